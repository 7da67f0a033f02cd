#include "PreparedCharacter.h"

#include <filesystem>
#include <regex>

#include "support/ToolRun.h"

namespace hosttest {

namespace fs = std::filesystem;

PreparedCharacter::PreparedCharacter(const testsupport::TempFolder& temp, const std::string& name)
    : temp_(&temp), data_(temp.file(name)) {}

::testing::AssertionResult PreparedCharacter::make(const std::string& options) const {
    // Made at the script clock, so no run at or after it sees a clock set back.
    const std::string clock =
        options.find("--clock") == std::string::npos ? " --clock " + std::to_string(citytest::kScriptClock) : "";
    const testsupport::ToolRun made = testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") +
                                                           " make-character " + testsupport::quoted(data_) + " " +
                                                           options + clock + " 2>&1");
    if (made.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "make-character " << options << " exited with " << made.exitCode << "\n"
                                         << made.out;
}

std::vector<int> PreparedCharacter::battleEndMarks() const {
    const std::string text = logText();
    static const std::regex endLine(R"(kt end = (-?\d+))");
    std::vector<int> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), endLine); it != std::sregex_iterator(); ++it)
        if (const int mark = std::stoi((*it)[1].str()); mark != 0) marks.push_back(mark);
    return marks;
}

::testing::AssertionResult PreparedCharacter::start(const GameOptions& options) const {
    const GameRun first = run("wait 7\n", options);
    if (first.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the first start exited with " << first.exitCode << "\n" << first.err;
}

std::string PreparedCharacter::config() const {
    return testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") + " unpack --key-name save " +
                                testsupport::quoted(configPath()))
        .out;
}

::testing::AssertionResult PreparedCharacter::setConfig(
    const std::vector<std::pair<std::string, std::string>>& values) const {
    std::string xml = config();
    for (const auto& [name, value] : values) {
        const std::regex attribute("\\b" + name + "=\"[^\"]*\"");
        if (!std::regex_search(xml, attribute)) return ::testing::AssertionFailure() << "no " << name << " in\n" << xml;
        xml = std::regex_replace(xml, attribute, name + "=\"" + value + "\"");
    }
    const std::string plain = temp_->write("config.xml", xml);
    const testsupport::ToolRun packed =
        testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") + " pack --key-name save " +
                             testsupport::quoted(plain) + " " + testsupport::quoted(configPath()) + " 2>&1");
    if (packed.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pack exited with " << packed.exitCode << "\n" << packed.out;
}

void PreparedCharacter::keep() const {
    fs::remove_all(kept());
    fs::copy(data_, kept(), fs::copy_options::recursive);
}

::testing::AssertionResult PreparedCharacter::prepare(const std::string& options, const GameOptions& first) const {
    ::testing::AssertionResult made = make(options);
    if (!made) return made;
    ::testing::AssertionResult started = start(first);
    if (started) keep();
    return started;
}

void PreparedCharacter::restore() const {
    fs::remove_all(data_);
    fs::remove(log());
    fs::copy(kept(), data_, fs::copy_options::recursive);
}

std::vector<std::string> PreparedCharacter::argsFor(const std::string& script, const GameOptions& options) const {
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
    point.folder = data_;
    return runGameKilledAt(argsFor(script, options), temp_->path(), point, killed);
}

}  // namespace hosttest
