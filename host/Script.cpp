/*
 * Turns script text into a list of commands, one for each line that is neither blank nor a
 * comment. parseScript cuts out the lines, parseLine looks the first word up in the verb table,
 * and the row's parser fills the command from the remaining words or from the raw rest of the
 * line. Parsers answer with a complaint, where an empty string means success. The first complaint
 * empties the command list, so a script is taken whole or not at all.
 */
#include "host/Script.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "app/GameControl.h"
#include "host/NumberText.h"

namespace host {
namespace {

constexpr float kDesignWidth = game::GameControl::kDesignWidth;
constexpr float kDesignHeight = game::GameControl::kDesignHeight;
constexpr int kMaxTouchId = 9;  // ten fingers

// The words are views into `text`, not copies. parseLine relies on this to work out where the verb
// ends in the line.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return words;
        // A last word with no blank after it gives npos; min turns that into the text's size, and
        // the next search then ends the loop.
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
}

/// Fills `command` from the words after the verb; returns what is wrong, or "".
using ParseArgs = std::string (*)(ScriptCommand& command, std::span<const std::string_view> args,
                                  std::string_view restOfLine);

// Both bounds are inclusive: touch passes 3 and 4 because its ID may be left out.
std::string expectCount(std::string_view verb, std::span<const std::string_view> args, std::size_t low,
                        std::size_t high, std::string_view form) {
    if (args.size() >= low && args.size() <= high) return {};
    return std::string(verb) + " takes " + std::string(form);
}

std::string parsePoint(ScriptCommand& command, std::string_view x, std::string_view y) {
    const std::optional<double> px = parseFiniteNumber(x);
    const std::optional<double> py = parseFiniteNumber(y);
    if (!px || !py) return "'" + std::string(x) + " " + std::string(y) + "' is not a point X Y";
    // The edges count as inside: "800 480" is accepted, "800.5 0" is not. The comparison is made
    // on the doubles, before they are narrowed to float.
    if (*px < 0.0 || *px > kDesignWidth || *py < 0.0 || *py > kDesignHeight)
        return "point (" + std::string(x) + ", " + std::string(y) + ") lies outside the 800x480 design space";
    command.designPoint = engine::Vec2(static_cast<float>(*px), static_cast<float>(*py));
    return {};
}

std::string parseWait(ScriptCommand& command, std::span<const std::string_view> args, std::string_view) {
    if (std::string error = expectCount("wait", args, 1, 1, "one value: wait S"); !error.empty()) return error;
    const std::optional<double> seconds = parseGameSeconds(args[0]);
    if (!seconds) return "wait needs seconds from 0 to 10000000, not '" + std::string(args[0]) + "'";
    command.seconds = *seconds;
    return {};
}

std::string parseTap(ScriptCommand& command, std::span<const std::string_view> args, std::string_view) {
    if (std::string error = expectCount("tap", args, 2, 2, "two values: tap X Y"); !error.empty()) return error;
    return parsePoint(command, args[0], args[1]);
}

struct PhaseWord {
    std::string_view word;
    engine::TouchPhase phase;
};
// Cancelled has no word here, so a script cannot send that phase.
constexpr std::array<PhaseWord, 3> kPhaseWords{{
    {"down", engine::TouchPhase::Began},
    {"move", engine::TouchPhase::Moved},
    {"up", engine::TouchPhase::Ended},
}};

std::string parseTouch(ScriptCommand& command, std::span<const std::string_view> args, std::string_view) {
    if (std::string error = expectCount("touch", args, 3, 4, "the form touch down|move|up X Y [ID]"); !error.empty())
        return error;
    const PhaseWord* phase = nullptr;
    for (const PhaseWord& row : kPhaseWords)
        if (row.word == args[0]) phase = &row;
    if (!phase) return "touch phase must be down, move or up, not '" + std::string(args[0]) + "'";
    command.phase = phase->phase;
    if (std::string error = parsePoint(command, args[1], args[2]); !error.empty()) return error;
    // Without an ID, touchId keeps its default of 0.
    if (args.size() == 4) {
        const auto id = parseWholeNumber(args[3], 0, kMaxTouchId);
        if (!id) return "touch ID must be a whole number from 0 to 9, not '" + std::string(args[3]) + "'";
        command.touchId = static_cast<int>(*id);
    }
    return {};
}

/// Keeps the rest of the line as the command's text; `missing` says what an empty rest lacks.
std::string keepRestOfLine(ScriptCommand& command, std::string_view restOfLine, std::string_view missing) {
    if (restOfLine.empty()) return std::string(missing);
    // Copies the characters, so the command does not depend on the script text staying in memory.
    command.text = restOfLine;
    return {};
}

// Uses the raw rest of the line instead of the words, so blanks inside and after the text are
// typed as written.
std::string parseType(ScriptCommand& command, std::span<const std::string_view>, std::string_view restOfLine) {
    return keepRestOfLine(command, restOfLine, "type needs the text to type");
}

// For "shot.png" with two blanks after it, the last nonblank is at 7, so 8 of the 10 characters
// stay. On an empty rest npos + 1 wraps to 0 and nothing is removed. Blanks inside the name are
// kept.
std::string parseScreenshot(ScriptCommand& command, std::span<const std::string_view>, std::string_view restOfLine) {
    // Blanks after a file name are a slip, not part of it.
    restOfLine.remove_suffix(restOfLine.size() - std::min(restOfLine.find_last_not_of(" \t") + 1, restOfLine.size()));
    return keepRestOfLine(command, restOfLine, "screenshot needs the PNG file to write");
}

std::string parseNoArgs(std::string_view verb, std::span<const std::string_view> args) {
    if (args.empty()) return {};
    return std::string(verb) + " takes no values";
}

struct VerbRow {
    std::string_view word;
    ScriptVerb verb;
    ParseArgs parse;  // null: the verb takes no values
};

// Words must match exactly, case included. A new verb needs a row here, a larger array size and a
// case in ScriptRunner::runCommand, which otherwise passes over it.
constexpr std::array<VerbRow, 10> kVerbs{{
    {"wait", ScriptVerb::Wait, parseWait},
    {"tap", ScriptVerb::Tap, parseTap},
    {"touch", ScriptVerb::Touch, parseTouch},
    {"back", ScriptVerb::Back, nullptr},
    {"type", ScriptVerb::Type, parseType},
    {"dump", ScriptVerb::Dump, nullptr},
    {"screenshot", ScriptVerb::Screenshot, parseScreenshot},
    {"background", ScriptVerb::Background, nullptr},
    {"foreground", ScriptVerb::Foreground, nullptr},
    {"quit", ScriptVerb::Quit, nullptr},
}};

/// Parses one meaningful line; returns what is wrong, or "".
std::string parseLine(std::string_view line, ScriptCommand& command) {
    const std::vector<std::string_view> words = splitWords(line);
    // front() needs at least one word; parseScript has skipped blank lines before calling.
    const std::string_view verbWord = words.front();
    const VerbRow* row = nullptr;
    for (const VerbRow& candidate : kVerbs)
        if (candidate.word == verbWord) row = &candidate;
    if (!row) return "unknown command '" + std::string(verbWord) + "'";
    command.verb = row->verb;
    const std::span<const std::string_view> args = std::span(words).subspan(1);
    if (!row->parse) return parseNoArgs(row->word, args);
    // The text of "type" (and the file of "screenshot") is everything after the command word and the blanks that follow it.
    const std::size_t verbEnd = static_cast<std::size_t>(verbWord.data() - line.data()) + verbWord.size();
    // The offset of the verb's view counts blanks before it: in "  type hi" the verb starts at 2
    // and has 4 letters, so the rest begins at 6.
    std::string_view rest = line.substr(verbEnd);
    // When nothing follows the verb the search gives npos, and min then leaves an empty rest for
    // the parser to complain about.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    return row->parse(command, args, rest);
}

}  // namespace

ScriptParseResult parseScript(std::string_view text) {
    ScriptParseResult result;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // After a last line without a newline the text becomes empty, which ends the loop. A
        // newline at the very end adds no extra line.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Counted before blank and comment lines are skipped, so the number agrees with the file.
        ++lineNumber;
        // Accepts CRLF line ends; otherwise the carriage return would stick to the last word and
        // "back" would be unknown.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first nonblank character, so "type #1" keeps it.
        if (first == std::string_view::npos || line[first] == '#') continue;
        ScriptCommand command;
        command.line = lineNumber;
        std::string error = parseLine(line, command);
        if (!error.empty()) {
            result.commands.clear();
            result.errorLine = lineNumber;
            result.error = std::move(error);
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

std::string formatScriptError(const std::string& fileName, int line, const std::string& what) {
    return "script " + fileName + ":" + std::to_string(line) + ": " + what;
}

}  // namespace host
