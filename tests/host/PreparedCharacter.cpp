/*
 * Prepares a character's data folder with datatool, then runs the built game on it as a separate
 * process. The usual path is make(), a first start that writes the config, and keep(); after that
 * restore() puts the kept copy back before each replay. The data folder, its kept copy and its log
 * lie side by side under one base path, so replacing the folder leaves the other two alone. State
 * lives on disk rather than in the object, which is why the methods are const and why their order
 * matters.
 */
#include "PreparedCharacter.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "support/DumpLines.h"
#include "support/ToolRun.h"

namespace hosttest {

namespace fs = std::filesystem;

// Stores a pointer to the temporary folder, which must therefore outlive this object. Nothing is
// created on disk yet.
PreparedCharacter::PreparedCharacter(const testsupport::TempFolder& temp, const std::string& name)
    : temp_(&temp), data_(temp.file(name)) {}

::testing::AssertionResult PreparedCharacter::make(const std::string& options) const {
    // Made at the script clock, so no run at or after it sees a clock set back.
    const std::string clock =
        options.find("--clock") == std::string::npos ? " --clock " + std::to_string(citytest::kScriptClock) : "";
    // The tool's error stream is joined to its output, so the failure message below carries the
    // reason the tool gave.
    const testsupport::ToolRun made = testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") +
                                                           " make-character " + testsupport::quoted(data_) + " " +
                                                           options + clock + " 2>&1");
    if (made.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "make-character " << options << " exited with " << made.exitCode << "\n"
                                         << made.out;
}

// Collects the number after each "kt end = ". For "kt end = -2" the sign and one digit are taken
// and -2 is stored; "kt end = 0" adds nothing.
std::vector<int> PreparedCharacter::battleEndMarks() const {
    const std::string text = logText();
    constexpr std::string_view kEnd = "kt end = ";
    std::vector<int> marks;
    for (std::size_t at = text.find(kEnd); at != std::string::npos; at = text.find(kEnd, at + kEnd.size())) {
        const std::size_t from = at + kEnd.size();
        const std::size_t sign = from < text.size() && text[from] == '-' ? 1 : 0;
        const std::size_t digits = testsupport::digitsAt(text, from + sign);
        // Without a digit std::stoi would throw, so such a line is passed over.
        if (digits == 0) continue;
        if (const int mark = std::stoi(text.substr(from, sign + digits)); mark != 0) marks.push_back(mark);
    }
    return marks;
}

::testing::AssertionResult PreparedCharacter::start(const GameOptions& options) const {
    const GameRun first = run("wait 7\n", options);
    if (first.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the first start exited with " << first.exitCode << "\n" << first.err;
}

// Error output is not joined here as it is in make(), because the result is parsed as XML. The
// exit code is not looked at: when the unpacked text lacks an attribute, setConfig() reports it
// and shows the text.
std::string PreparedCharacter::config() const {
    return testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") + " unpack --key-name save " +
                                testsupport::quoted(configPath()))
        .out;
}

::testing::AssertionResult PreparedCharacter::setConfig(
    const std::vector<std::pair<std::string, std::string>>& values) const {
    // Sets every `name="..."` where name stands as a word of its own; false when none does.
    const auto replaceAttribute = [](std::string& xml, const std::string& name, const std::string& value) {
        // The cast is needed because isalnum is undefined for negative char values, which bytes of
        // UTF-8 text can be.
        const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        const std::string key = name + "=\"";
        bool found = false;
        for (std::size_t at = xml.find(key); at != std::string::npos; at = xml.find(key, at + 1)) {
            const std::size_t end = xml.find('"', at + key.size());
            if (end == std::string::npos) break;
            // Keeps a longer name that ends in this one from matching: for "volume", the match
            // inside musicvolume="3" follows the letter c and is skipped.
            if (!name.empty() && wordChar(name.front()) && at > 0 && wordChar(xml[at - 1])) continue;
            xml.replace(at + key.size(), end - at - key.size(), value);
            // Moves on to the closing quote of the new value, so text just written is never
            // searched. With volume="5" at 0 and the value 10, at becomes 0 + 8 + 2 = 10, and the
            // search resumes at 11.
            at += key.size() + value.size();
            found = true;
        }
        return found;
    };
    std::string xml = config();
    for (const auto& [name, value] : values) {
        // Returns before anything is packed, so one unknown name leaves the config file on disk as
        // it was, even if earlier names were replaced in memory.
        if (!replaceAttribute(xml, name, value)) return ::testing::AssertionFailure() << "no " << name << " in\n" << xml;
    }
    const std::string plain = temp_->write("config.xml", xml);
    const testsupport::ToolRun packed =
        testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") + " pack --key-name save " +
                             testsupport::quoted(plain) + " " + testsupport::quoted(configPath()) + " 2>&1");
    if (packed.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pack exited with " << packed.exitCode << "\n" << packed.out;
}

void PreparedCharacter::keep() const {
    // An older copy must go first: the recursive copy has no overwrite option and throws on a file
    // that already exists.
    fs::remove_all(kept());
    fs::copy(data_, kept(), fs::copy_options::recursive);
}

::testing::AssertionResult PreparedCharacter::prepare(const std::string& options, const GameOptions& first) const {
    ::testing::AssertionResult made = make(options);
    if (!made) return made;
    ::testing::AssertionResult started = start(first);
    // Copied only after a successful start, so the kept folder already holds what the first start
    // wrote.
    if (started) keep();
    return started;
}

// Deletes the folder instead of copying over it, so files made by a run disappear too. keep() must
// have been called before: the data is gone by the time the copy throws for a missing source. A
// log that does not exist is no error.
void PreparedCharacter::restore() const {
    fs::remove_all(data_);
    fs::remove(log());
    fs::copy(kept(), data_, fs::copy_options::recursive);
}

std::vector<std::string> PreparedCharacter::argsFor(const std::string& script, const GameOptions& options) const {
    // The script goes to the same run.txt each time, replacing the one of the run before.
    std::vector<std::string> args{"--data", data_, "--script", temp_->write("run.txt", script)};
    if (options.clock) args.insert(args.end(), {"--clock", std::to_string(*options.clock)});
    if (options.seed) args.insert(args.end(), {"--seed", std::to_string(*options.seed)});
    if (options.log) args.insert(args.end(), {"--log", log(), "--log-level", "debug"});
    args.insert(args.end(), options.more.begin(), options.more.end());
    return args;
}

GameRun PreparedCharacter::run(const std::string& script, const GameOptions& options) const {
    return runGame(argsFor(script, options), temp_->path());
}

GameRun PreparedCharacter::runKilledAt(const std::string& script, KillPoint point, bool& killed,
                                       const GameOptions& options) const {
    // The point was passed by value, so filling in the folder does not alter the caller's
    // KillPoint.
    point.folder = data_;
    return runGameKilledAt(argsFor(script, options), temp_->path(), point, killed);
}

}  // namespace hosttest
