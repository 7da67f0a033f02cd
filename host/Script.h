#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TouchDispatcher.h"

namespace host {

enum class ScriptVerb { Wait, Tap, Touch, Back, Type, Dump, Screenshot, Background, Foreground, Quit };

/// One script line. Only the fields of its verb carry meaning.
struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Wait;
    int line = 0;                 ///< 1-based line in the script file
    double seconds = 0.0;         ///< wait
    engine::Vec2 designPoint;     ///< tap, touch: 800x480 design space, y up
    engine::TouchPhase phase = engine::TouchPhase::Began;  ///< touch
    int touchId = 0;              ///< touch
    std::string text;             ///< type: the text; screenshot: the PNG file
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;   ///< 1-based; 0 when the script was good
    std::string error;   ///< what is wrong with that line
    bool ok() const { return error.empty(); }
};

/// Parses a whole script; stops at the first bad line.
ScriptParseResult parseScript(std::string_view text);

/// "script FILE:LINE: what" — the form every script complaint takes.
std::string formatScriptError(const std::string& fileName, int line, const std::string& what);

}  // namespace host
