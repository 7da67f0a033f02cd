/*
 * Sorts raw arguments into a command, positionals and options, then answers queries about them.
 * The first argument is taken as the command unchecked; after it, options must come as pairs of
 * name and value.
 */
#include "tools/datatool/CommandLine.h"

#include <algorithm>

namespace datatool {

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    line.command_ = args.front();
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A bare "--" and single-dash words such as "-5" count as positionals.
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
            line.positionals_.push_back(arg);
            continue;
        }
        const std::string name = arg.substr(2);
        if (i + 1 >= args.size()) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is consumed as the value whatever it looks like, so "--seed -1" works.
        // emplace leaves an existing entry alone and returns false, which exposes a repeat.
        if (!line.options_.emplace(name, args[++i]).second) {
            error = "option " + arg + " given twice";
            return std::nullopt;
        }
    }
    return line;
}

std::optional<std::string> CommandLine::option(const std::string& name) const {
    const auto it = options_.find(name);
    if (it == options_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> CommandLine::optionsOtherThan(const std::vector<std::string>& known) const {
    std::vector<std::string> unknown;
    for (const auto& [name, value] : options_)
        if (std::find(known.begin(), known.end(), name) == known.end()) unknown.push_back("--" + name);
    return unknown;
}

}  // namespace datatool
