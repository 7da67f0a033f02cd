/*
 * Converts between plain XML and the keyed file envelope, one file per call. Both commands pass
 * the same gates in order: options and file count, then the key name, then the file itself. The
 * first two fail with kUsageError, the file work with kFailed.
 */
#include "tools/datatool/EnvelopeCommands.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "tools/datatool/ExitCode.h"
#include "core/FileKeys.h"
#include "core/SaveEnvelope.h"
#include "engine/FileUtils.h"

namespace datatool {
namespace {

constexpr char kKeyOption[] = "key-name";

// The engine reads relative names from its assets folder; on the command line they mean
// the current folder.
std::string absolutePath(const std::string& path) { return std::filesystem::absolute(path).string(); }

/// The key named on the command line, or nothing after telling why.
std::optional<std::string> namedKey(const CommandLine& line, std::ostream& err) {
    // A missing option and an unknown name both print the list of valid names, so the caller only
    // needs to return.
    const std::optional<std::string> name = line.option(kKeyOption);
    if (!name) {
        err << "datatool " << line.command() << ": --key-name is required (one of " << game::keyNames() << ")\n";
        return std::nullopt;
    }
    std::optional<std::string> key = game::keyForName(*name);
    if (!key) err << "datatool: unknown key name '" << *name << "' (one of " << game::keyNames() << ")\n";
    return key;
}

// Unknown options are checked before the file count, so a mistyped option is named even when the
// count is wrong too; only the first one is reported. A missing --key-name passes here and is
// caught by namedKey.
bool hasUsage(const CommandLine& line, std::size_t files, const char* usage, std::ostream& err) {
    const auto unknown = line.optionsOtherThan({kKeyOption});
    if (!unknown.empty()) {
        err << "datatool " << line.command() << ": unknown option " << unknown.front() << "\nusage: " << usage << "\n";
        return false;
    }
    if (line.positionals().size() != files) {
        err << "usage: " << usage << "\n";
        return false;
    }
    return true;
}

}  // namespace

int runPack(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (!hasUsage(line, 2, "datatool pack --key-name NAME in.xml out", err)) return kUsageError;
    const std::optional<std::string> key = namedKey(line, err);
    if (!key) return kUsageError;

    const std::string& input = line.positionals()[0];
    const std::optional<std::string> text = engine::FileUtils::getInstance()->getDataFromFile(absolutePath(input));
    if (!text) {
        err << "datatool pack: cannot read " << input << "\n";
        return kFailed;
    }
    // Parsing comes before any writing, so input that is not XML leaves an existing output file
    // alone. What gets written is the parsed document, not the input's own bytes.
    const game::EnvelopeRead parsed = game::SaveEnvelope::parse(*text);
    if (!parsed) {
        err << "datatool pack: " << input << " is not XML\n";
        return kFailed;
    }
    const std::string& output = line.positionals()[1];
    if (!game::SaveEnvelope::writeFile(*parsed.document, absolutePath(output), *key)) {
        err << "datatool pack: cannot write " << output << "\n";
        return kFailed;
    }
    return kOk;
}

int runUnpack(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (!hasUsage(line, 1, "datatool unpack --key-name NAME file", err)) return kUsageError;
    const std::optional<std::string> key = namedKey(line, err);
    if (!key) return kUsageError;

    const std::string& input = line.positionals()[0];
    const game::EnvelopeRead read = game::SaveEnvelope::readFile(absolutePath(input), *key);
    if (!read) {
        err << "datatool unpack: " << input << ": damaged file: " << game::describeFault(read.fault) << "\n";
        return kFailed;
    }
    out << game::SaveEnvelope::print(*read.document);
    // A stream that went bad while printing becomes a failure code, which lets a script notice
    // output that was cut off.
    return out.good() ? kOk : kFailed;
}

}  // namespace datatool
