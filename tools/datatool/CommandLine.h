#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace datatool {

/// One invocation: the subcommand, its "--name value" options and its other arguments,
/// in order. Options may stand anywhere after the subcommand.
class CommandLine {
public:
    /// Nothing when an option lacks its value or is given twice.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);

    const std::string& command() const { return command_; }
    const std::vector<std::string>& positionals() const { return positionals_; }
    std::optional<std::string> option(const std::string& name) const;
    /// Options other than the ones named, so a command can refuse what it does not know.
    std::vector<std::string> optionsOtherThan(const std::vector<std::string>& known) const;

private:
    std::string command_;
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> options_;
};

}  // namespace datatool
