/*
 * Picks the subcommand from a table and runs it. A help flag is answered first; otherwise the
 * arguments are parsed once, and the row whose name equals the command gets the parsed line and
 * both streams. Its return value becomes the exit code. Malformed lines and unknown commands print
 * the usage to the error stream and give kUsageError.
 */
#include "tools/datatool/Commands.h"

#include <array>
#include <ostream>
#include <string_view>

#include "tools/datatool/BuildCommand.h"
#include "tools/datatool/CommandLine.h"
#include "tools/datatool/EnvelopeCommands.h"
#include "tools/datatool/ExitCode.h"
#include "tools/datatool/MakeCharacterCommand.h"

namespace datatool {
namespace {

using Handler = int (*)(const CommandLine&, std::ostream&, std::ostream&);

// One row serves both dispatch and help. The usage text is printed after two spaces, so a longer
// one carries its own line breaks and indents.
struct Command {
    std::string_view name;
    std::string_view usage;
    Handler handler;
};

// The array size has to grow with each added row; a surplus row does not compile.
constexpr std::array<Command, 4> kCommands{{
    {"pack", "datatool pack --key-name NAME in.xml out     write in.xml in the file envelope", runPack},
    {"unpack", "datatool unpack --key-name NAME file         print the XML held in an envelope", runUnpack},
    {"build", "datatool build DATA_DIR OUT_DIR [--total-source FILE]  build the static data and first-run defaults", runBuild},
    {"make-character",
     "datatool make-character DIR --level L --heroes N [--hero-level H] [--clock T] [--idx50 I] [--silver S] [--coins C] [--honour H] [--tokens T]\n"
     "    [--seed K] [--items ID,ID,...] [--buildings L,L,...] [--accid A --user U --pass P] [--assets DIR]\n"
     "                                               write a character ready for Play into the fresh data folder DIR",
     runMakeCharacter},
}};

void printUsage(std::ostream& to) {
    to << "usage:\n";
    for (const Command& command : kCommands) to << "  " << command.usage << "\n";
    to << "  datatool --help                               show this text\n";
    to << "NAME is a key name: save for the save files, or a static file's base name\n"
           "without its date and _1/_2 suffix (text, hero, item, ...).\n";
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Checked before parsing, and only in first place: "pack --help" would reach the parser, which
    // wants a value after --help.
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        printUsage(out);
        return kOk;
    }
    std::string error;
    const std::optional<CommandLine> line = CommandLine::parse(args, error);
    if (!line) {
        err << "datatool: " << error << "\n";
        printUsage(err);
        return kUsageError;
    }
    for (const Command& command : kCommands)
        if (command.name == line->command()) return command.handler(*line, out, err);
    err << "datatool: unknown command '" << line->command() << "'\n";
    printUsage(err);
    return kUsageError;
}

}  // namespace datatool
