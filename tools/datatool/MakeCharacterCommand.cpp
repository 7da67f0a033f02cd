/*
 * Creates a ready character by running the game's own loader and PreparedCharacter without a frame
 * loop. The options become a checked spec before the disk is touched; then the clock, the fresh
 * folder and the engine's paths are set up, the static data is loaded into a PlayerClass, and
 * PreparedCharacter makes the character from it. Clock, log and FileUtils are engine-wide state,
 * so their set-up has to come before the load and the make. Bad options return kUsageError; a used
 * folder, unreadable data or a failed make return kFailed.
 */
#include "tools/datatool/MakeCharacterCommand.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/PlayerClass.h"
#include "core/StaticDataFiles.h"
#include "core/StaticDataReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "items/PreparedCharacter.h"
#include "tools/datatool/ExitCode.h"

namespace datatool {
namespace {

namespace fs = std::filesystem;

// Item id that --tokens appends to the list from --items: "--items 5 --tokens 3" yields 5, 926,
// 926, 926.
constexpr int kSummonToken = 926;

constexpr char kUsage[] =
    "datatool make-character DIR --level L --heroes N [--hero-level H] [--clock T] [--idx50 I] [--silver S] [--coins C] [--honour H] [--tokens T]\n"
    "    [--seed K] [--items ID,ID,...] [--buildings L,L,...] [--accid A --user U --pass P] [--assets DIR]";

/// A whole number option; `fallback` when absent, nothing after telling why when bad.
std::optional<long long> number(const CommandLine& line, const char* name, std::optional<long long> fallback,
                                std::ostream& err) {
    const std::optional<std::string> text = line.option(name);
    if (!text) {
        // An absent fallback marks the option as required. The caller gets nothing for a missing
        // and for a bad value alike; the message has been printed by then.
        if (!fallback) err << "datatool make-character: --" << name << " is required\n";
        return fallback;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text has to be consumed, so "12x" and an empty value are refused. The bounds span
    // int and uint32 together, -2147483648 to 4294967295, which lets the unsigned seed use its
    // full range.
    if (error != std::errc() || end != text->data() + text->size() || value < INT32_MIN || value > UINT32_MAX) {
        err << "datatool make-character: --" << name << " needs a whole number, not '" << *text << "'\n";
        return std::nullopt;
    }
    return value;
}

/// The numbers of a comma-separated list option, each at least `least`; none when it is absent.
std::optional<std::vector<int>> listOf(const CommandLine& line, const char* name, int least, const char* what,
                                       std::ostream& err) {
    std::vector<int> numbers;
    const auto text = line.option(name);
    // An absent option gives an empty list rather than nothing, since nothing means a bad value
    // here.
    if (!text) return numbers;
    std::istringstream list(*text);
    for (std::string entry; std::getline(list, entry, ',');) {
        int value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // An empty entry as in "3,,5", a space after a comma or a value under `least` rejects the
        // whole list.
        if (entry.empty() || error != std::errc() || end != entry.data() + entry.size() || value < least) {
            err << "datatool make-character: --" << name << " takes " << what << " separated by commas, not '" << *text
                << "'\n";
            return std::nullopt;
        }
        numbers.push_back(value);
    }
    return numbers;
}

std::optional<game::PreparedCharacterSpec> specOf(const CommandLine& line, std::ostream& err) {
    // Level and heroes have no fallback and are therefore required. With --level missing, the hero
    // level falls back to 1 merely to avoid a second complaint; the spec is refused below anyway.
    const auto level = number(line, "level", std::nullopt, err);
    const auto heroes = number(line, "heroes", std::nullopt, err);
    // Heroes come at the character's level unless told otherwise.
    const auto heroLevel = number(line, "hero-level", level.value_or(1), err);
    const auto idx50 = number(line, "idx50", 0, err);
    const auto silver = number(line, "silver", game::kPreparedSilver, err);
    const auto seed = number(line, "seed", 1, err);
    const auto coins = number(line, "coins", game::kPreparedPremium, err);
    const auto honour = number(line, "honour", 0, err);
    const auto tokens = number(line, "tokens", 0, err);
    const auto accid = number(line, "accid", 0, err);
    auto items = listOf(line, "items", 1, "item ids", err);
    auto buildings = listOf(line, "buildings", 0, "building levels", err);
    // Tested only after every option above has been read, so one run reports all the malformed
    // ones.
    if (!level || !heroes || !heroLevel || !idx50 || !silver || !seed || !coins || !honour || !tokens || !accid || !items || !buildings) return std::nullopt;
    // Checked before the count is cast to size_t, where a negative number would turn into a huge
    // one.
    if (*tokens < 0 || *tokens > static_cast<long long>(game::PlayerClass::kBagCells)) {
        err << "datatool make-character: --tokens takes 0 to 99\n";
        return std::nullopt;
    }
    game::PreparedCharacterSpec spec;
    spec.level = static_cast<int>(*level);
    spec.heroes = static_cast<int>(*heroes);
    spec.heroLevel = static_cast<int>(*heroLevel);
    spec.idx50 = static_cast<int>(*idx50);
    spec.silver = static_cast<int>(*silver);
    spec.seed = static_cast<std::uint32_t>(*seed);
    spec.coins = static_cast<int>(*coins);
    spec.leaderHonour = static_cast<int>(*honour);
    spec.items = std::move(*items);
    spec.buildings = std::move(*buildings);
    // Summon tokens are bag items of their own, one each.
    spec.items.insert(spec.items.end(), static_cast<std::size_t>(*tokens), kSummonToken);
    spec.account = {static_cast<int>(*accid), line.option("user").value_or(""), line.option("pass").value_or("")};
    // Judged last, on the complete spec with the tokens added; an empty string means no objection.
    if (const std::string problem = game::PreparedCharacter::problemWith(spec); !problem.empty()) {
        err << "datatool make-character: " << problem << "\n";
        return std::nullopt;
    }
    return spec;
}

// A given folder is resolved against the current one. Otherwise /proc/self/exe, Linux's link to
// the running program, leads to the tool's own folder: /opt/tool/datatool yields /opt/tool/assets.
// If the link cannot be read, the path comes back empty and the result is the relative "assets".
fs::path assetsFolder(const CommandLine& line) {
    if (const auto given = line.option("assets")) return fs::absolute(*given);
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

/// Log lines go to standard error while the command runs, errors only.
class ErrorsTo {
public:
    // The old level is saved in the initializer, before the body overwrites it. The sink holds a
    // reference to err, so the stream must outlive this object.
    explicit ErrorsTo(std::ostream& err) : levelWas_(engine::Log::getLevel()) {
        engine::Log::setLevel(engine::LogLevel::Error);
        engine::Log::setSink([&err](const engine::LogLine& line) { err << "datatool make-character: " << line.text << "\n"; });
    }
    ~ErrorsTo() {
        engine::Log::resetSink();
        engine::Log::setLevel(levelWas_);
    }
    // A copy would reset the sink and the level when it died, while the first object was still in
    // use.
    ErrorsTo(const ErrorsTo&) = delete;
    ErrorsTo& operator=(const ErrorsTo&) = delete;

private:
    engine::LogLevel levelWas_;
};

}  // namespace

int runMakeCharacter(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto unknown = line.optionsOtherThan({"level", "heroes", "hero-level", "clock", "idx50", "silver", "coins", "honour", "tokens", "seed",
                                                   "items", "buildings", "accid", "user", "pass", "assets"});
    if (!unknown.empty() || line.positionals().size() != 1) {
        if (!unknown.empty()) err << "datatool make-character: unknown option " << unknown.front() << "\n";
        err << "usage: " << kUsage << "\n";
        return kUsageError;
    }
    const std::optional<game::PreparedCharacterSpec> spec = specOf(line, err);
    if (!spec) {
        err << "usage: " << kUsage << "\n";
        return kUsageError;
    }
    // The entry time comes from the device clock, as on a phone: the given second, or now.
    if (line.option("clock")) {
        // The option is present here, so nothing back means a malformed number that number() has
        // already reported; a negative one gets its own message below.
        const std::optional<long long> clock = number(line, "clock", std::nullopt, err);
        if (!clock || *clock < 0) {
            if (clock) err << "datatool make-character: --clock takes seconds since 1970, not a negative number\n";
            err << "usage: " << kUsage << "\n";
            return kUsageError;
        }
        engine::Clock::setDeviceSeconds(*clock);
    }
    const fs::path folder = fs::absolute(line.positionals().front());
    std::error_code error;
    // A missing or empty folder passes. is_empty returns false when it fails, so a folder that
    // cannot be inspected counts as filled and is refused.
    if (fs::exists(folder, error) && !fs::is_empty(folder, error)) {
        err << "datatool make-character: " << folder.string() << " is not empty; a prepared character needs a fresh folder\n";
        return kFailed;
    }
    fs::create_directories(folder, error);
    if (error) {
        err << "datatool make-character: cannot create " << folder.string() << "\n";
        return kFailed;
    }
    const fs::path assets = assetsFolder(line);
    // Lives until the function returns, so errors logged during both loading and making reach err.
    const ErrorsTo log(err);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Both paths must be set before the reader runs: the static data comes from the assets folder,
    // while the character goes to DIR.
    files->setAssetsPath(assets.string());
    files->setWritablePath(folder.string());
    game::PlayerClass player;
    const game::StaticDataLoad load = game::StaticDataReader().read(player);
    // The records are autoreleased; with no frame loop here, hand them to their owners now.
    engine::AutoreleasePool::instance().drain();
    if (!load.everyFileRead) {
        err << "datatool make-character: the static data in " << (assets / game::kStaticDataFolder).string()
            << " does not load\n";
        return kFailed;
    }
    const bool made = game::PreparedCharacter(player).make(*spec);
    // Drained on success and failure alike, while player is still alive; it is destroyed when the
    // function returns.
    engine::AutoreleasePool::instance().drain();
    if (!made) return kFailed;
    out << "made a level " << spec->level << " character with " << spec->heroes << " squad heroes in " << folder.string()
        << "\n";
    return kOk;
}

}  // namespace datatool
