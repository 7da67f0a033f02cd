/*
 * Measures how fast a save document goes through its envelope, first as separate stages in memory
 * and then as a full round trip on disk. One synthetic document, its printed text and the key are
 * each built on first use and shared by the benchmarks that need them. Printing and parsing alone
 * give the baseline against which sealing and reading can be compared, since every benchmark
 * reports throughput over the same printed size.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/FileKeys.h"
#include "core/SaveEnvelope.h"
#include "engine/FileUtils.h"

namespace {

constexpr std::size_t kTargetBytes = 1 << 20;

/// A save-like document of about 1 MiB printed: one `a` per record with a dozen attributes.
const pugi::xml_document& megabyteDocument() {
    static pugi::xml_document document = [] {
        pugi::xml_document built;
        pugi::xml_node root = built.append_child("at");
        std::size_t bytes = 0;
        // The size is a flat estimate of 120 bytes per record, not a measurement: the loop stops
        // after 8739 records, as 8739 * 120 = 1048680 first passes 1048576.
        for (int i = 0; bytes < kTargetBytes; ++i) {
            pugi::xml_node a = root.append_child("a");
            a.append_attribute("i").set_value(i);
            a.append_attribute("n").set_value("Thiếu Lâm quyền pháp");
            // The largest i is 8738, so i * 7919 peaks near 69.2 million and stays within int
            // before the remainder is taken.
            for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "k", "z"})
                a.append_attribute(name).set_value(i * 7919 % 100000);
            bytes += 120;
        }
        return built;
    }();
    return document;
}

const std::string& printedText() {
    static const std::string text = game::SaveEnvelope::print(megabyteDocument());
    return text;
}

const std::string& key() {
    static const std::string value = *game::keyForName("save");
    return value;
}

void setBytes(benchmark::State& state) {
    // Counts the plain printed text even where the work handles sealed contents, so the rates stay
    // comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(printedText().size()));
}

void BM_PugixmlPrint(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveEnvelope::print(megabyteDocument()));
    setBytes(state);
}
BENCHMARK(BM_PugixmlPrint)->Unit(benchmark::kMillisecond);

void BM_PugixmlParse(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document document;
        // load_buffer parses a private copy, which leaves the shared text intact for the next
        // iteration.
        benchmark::DoNotOptimize(document.load_buffer(printedText().data(), printedText().size()));
    }
    setBytes(state);
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);

/// Print, encrypt and encode: the envelope's own cost without the disk.
void BM_EnvelopeSeal(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(game::SaveEnvelope::seal(game::SaveEnvelope::print(megabyteDocument()), key()));
    setBytes(state);
}
BENCHMARK(BM_EnvelopeSeal)->Unit(benchmark::kMillisecond);

/// Decode, decrypt and parse the file's contents.
void BM_EnvelopeRead(benchmark::State& state) {
    // Sealed once ahead of the loop, so only the reading is timed.
    const std::string contents = game::SaveEnvelope::seal(printedText(), key());
    for (auto _ : state) {
        game::EnvelopeRead read = game::SaveEnvelope::read(contents, key());
        if (!read) state.SkipWithError("the envelope did not open");
        benchmark::DoNotOptimize(read);
    }
    setBytes(state);
}
BENCHMARK(BM_EnvelopeRead)->Unit(benchmark::kMillisecond);

/// The whole save and load through the writable folder (atomic write included).
void BM_EnvelopeWriteAndReadFile(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "envelope-bench-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so folder holds the real name from here on.
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder);
    const std::string name = "\\dbb_bench.xml";
    for (auto _ : state) {
        if (!game::SaveEnvelope::write(megabyteDocument(), name, key())) state.SkipWithError("write failed");
        game::EnvelopeRead read = game::SaveEnvelope::readFile(files->writablePathFor(name), key());
        if (!read) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read);
    }
    setBytes(state);
    // The FileUtils instance outlives this benchmark, so it is turned away from the folder before
    // that is deleted.
    files->setWritablePath("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EnvelopeWriteAndReadFile)->Unit(benchmark::kMillisecond);

}  // namespace
