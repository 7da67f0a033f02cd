/*
 * Runs script text through host::parseScript and compares the result with tables of expected
 * commands or errors. Lines that should parse go one at a time through parseOne, which unwraps the
 * single command, while tests on line numbers and failures pass whole scripts and read the result
 * themselves. A good result has commands and no error; a failed one has a line number and a
 * message but no commands, even when earlier lines were fine. The tests share no state, so a new
 * command needs a row in the table of good lines and rows for its errors.
 */
#include "host/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::TouchPhase;
using host::ScriptCommand;
using host::ScriptVerb;

// The checks are EXPECT and not ASSERT because a fatal check can't be used in a function that
// returns a value. Execution therefore goes on after a failure, and the return line hands back a
// default command instead of calling front() on an empty vector.
ScriptCommand parseOne(const std::string& line) {
    const host::ScriptParseResult result = host::parseScript(line);
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.commands.size(), 1u);
    return result.commands.empty() ? ScriptCommand{} : result.commands.front();
}

TEST(Script, ParsesEveryCommand) {
    struct Case {
        const char* line;
        ScriptVerb verb;
        double seconds;
        float x;
        float y;
        TouchPhase phase;
        int touchId;
        const char* text;
    };
    // Fields that a verb does not use are listed with their defaults (0, Began, ""), so the loop
    // also catches a parser that fills in too much. The rows include the edges of the design space
    // (0, 480 and 800), a touch without an ID, which becomes ID 0, and a line ending in a carriage
    // return. In free text the blanks before it are dropped, but inner double blanks and '#' stay.
    // A screenshot path also loses its trailing blanks.
    const Case cases[] = {
        {"wait 2", ScriptVerb::Wait, 2.0, 0, 0, TouchPhase::Began, 0, ""},
        {"wait 0.25", ScriptVerb::Wait, 0.25, 0, 0, TouchPhase::Began, 0, ""},
        {"wait 0", ScriptVerb::Wait, 0.0, 0, 0, TouchPhase::Began, 0, ""},
        {"tap 400 240", ScriptVerb::Tap, 0, 400, 240, TouchPhase::Began, 0, ""},
        {"tap 0 480", ScriptVerb::Tap, 0, 0, 480, TouchPhase::Began, 0, ""},
        {"tap 12.5 7.25", ScriptVerb::Tap, 0, 12.5f, 7.25f, TouchPhase::Began, 0, ""},
        {"touch down 10 20", ScriptVerb::Touch, 0, 10, 20, TouchPhase::Began, 0, ""},
        {"touch move 800 0 1", ScriptVerb::Touch, 0, 800, 0, TouchPhase::Moved, 1, ""},
        {"touch up 30 40 9", ScriptVerb::Touch, 0, 30, 40, TouchPhase::Ended, 9, ""},
        {"back", ScriptVerb::Back, 0, 0, 0, TouchPhase::Began, 0, ""},
        {"type hello", ScriptVerb::Type, 0, 0, 0, TouchPhase::Began, 0, "hello"},
        {"type  two  words # not a comment", ScriptVerb::Type, 0, 0, 0, TouchPhase::Began, 0,
         "two  words # not a comment"},
        {"type\tTên nhân vật", ScriptVerb::Type, 0, 0, 0, TouchPhase::Began, 0, "Tên nhân vật"},
        {"dump", ScriptVerb::Dump, 0, 0, 0, TouchPhase::Began, 0, ""},
        {"screenshot shots/title.png", ScriptVerb::Screenshot, 0, 0, 0, TouchPhase::Began, 0, "shots/title.png"},
        {"screenshot  my shots/màn hình.png \t ", ScriptVerb::Screenshot, 0, 0, 0, TouchPhase::Began, 0,
         "my shots/màn hình.png"},
        {"background", ScriptVerb::Background, 0, 0, 0, TouchPhase::Began, 0, ""},
        {"foreground", ScriptVerb::Foreground, 0, 0, 0, TouchPhase::Began, 0, ""},
        {"quit", ScriptVerb::Quit, 0, 0, 0, TouchPhase::Began, 0, ""},
        {"  \twait   3  ", ScriptVerb::Wait, 3.0, 0, 0, TouchPhase::Began, 0, ""},
        {"tap 1 2\r", ScriptVerb::Tap, 0, 1, 2, TouchPhase::Began, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptCommand command = parseOne(c.line);
        EXPECT_EQ(command.verb, c.verb);
        // Line numbers count from 1, and each case is a one-line script.
        EXPECT_EQ(command.line, 1);
        // Exact comparison works here because the fractions used, such as 0.25, 12.5 and 7.25,
        // have exact binary forms. A value like 0.1 in a float column would need more care.
        EXPECT_EQ(command.seconds, c.seconds);
        EXPECT_EQ(command.designPoint.x, c.x);
        EXPECT_EQ(command.designPoint.y, c.y);
        EXPECT_EQ(command.phase, c.phase);
        EXPECT_EQ(command.touchId, c.touchId);
        EXPECT_EQ(command.text, c.text);
    }
}

TEST(Script, SkipsBlankAndCommentLinesButKeepsTheirNumbers) {
    // By line: 1 comment, 2 empty, 3 wait, 4 blanks, 5 indented comment ending in a carriage
    // return, 6 tap, 7 empty, 8 dump without a closing newline. The commands must therefore carry
    // 3, 6 and 8, not 1, 2 and 3.
    const host::ScriptParseResult result =
        host::parseScript("# start\n\nwait 1\n   \n  # indented comment\r\ntap 5 6\r\n\ndump");
    ASSERT_TRUE(result.ok()) << result.error;
    // Fatal, because the lines below index the first three commands.
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_EQ(result.commands[0].verb, ScriptVerb::Wait);
    EXPECT_EQ(result.commands[0].line, 3);
    EXPECT_EQ(result.commands[1].verb, ScriptVerb::Tap);
    EXPECT_EQ(result.commands[1].line, 6);
    EXPECT_EQ(result.commands[2].verb, ScriptVerb::Dump);
    EXPECT_EQ(result.commands[2].line, 8);
    // A script without commands is no error, whether it is empty or holds just comments.
    EXPECT_TRUE(host::parseScript("").commands.empty());
    EXPECT_TRUE(host::parseScript("\n\n# only comments\n").ok());
}

TEST(Script, ReportsTheFirstBadLineWithItsNumberAndKeepsNoCommands) {
    struct Case {
        const char* script;
        int line;
        const char* errorPart;
    };
    const Case cases[] = {
        {"jump 1", 1, "unknown command 'jump'"},
        {"Wait 1", 1, "unknown command 'Wait'"},
        {"wait 1\n\nwait\n", 3, "wait takes one value"},
        {"wait 1 2", 1, "wait takes one value"},
        {"wait -1", 1, "wait needs seconds"},
        {"wait soon", 1, "wait needs seconds"},
        {"wait 1e8", 1, "wait needs seconds"},
        {"# c\ntap 1", 2, "tap takes two values"},
        {"tap 1 2 3", 1, "tap takes two values"},
        {"tap a 2", 1, "is not a point"},
        {"tap 801 2", 1, "outside the 800x480 design space"},
        {"tap 2 480.5", 1, "outside the 800x480 design space"},
        {"tap -1 2", 1, "outside the 800x480 design space"},
        {"touch press 1 2", 1, "touch phase must be down, move or up"},
        {"touch down 1", 1, "touch down|move|up X Y [ID]"},
        {"touch down 1 2 3 4", 1, "touch down|move|up X Y [ID]"},
        {"touch up 1 2 10", 1, "touch ID must be a whole number from 0 to 9"},
        {"touch up 1 2 -1", 1, "touch ID must be a whole number"},
        {"touch move 1 2 x", 1, "touch ID must be a whole number"},
        {"type", 1, "type needs the text"},
        {"type   ", 1, "type needs the text"},
        {"back now", 1, "back takes no values"},
        {"dump all", 1, "dump takes no values"},
        {"screenshot", 1, "screenshot needs the PNG file"},
        {"screenshot \t ", 1, "screenshot needs the PNG file"},
        {"background 1", 1, "background takes no values"},
        {"foreground 1", 1, "foreground takes no values"},
        {"quit 0", 1, "quit takes no values"},
        {"wait 1\ntap 1 1\nbogus\nalso bogus", 3, "unknown command 'bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const host::ScriptParseResult result = host::parseScript(c.script);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.errorLine, c.line);
        // Searching for a fragment leaves the rest of the message free to change; the full message
        // is printed when the fragment is absent.
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
        EXPECT_TRUE(result.commands.empty());
    }
}

}  // namespace
