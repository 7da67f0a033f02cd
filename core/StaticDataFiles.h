#pragma once

#include <array>

namespace game {

/// What the records of a static data file become.
enum class StaticFileKind { Text, Hero, Item, Skill, Monter, Npc, Quest, Archi, World };

/// One static data file: its name in the data folder, the name of its key (FileKeys)
/// and what its records become.
struct StaticDataFile {
    const char* fileName;
    const char* keyName;
    StaticFileKind kind;
};

/// Where the game finds them, relative to its assets folder.
inline constexpr const char* kStaticDataFolder = "datastatic/";

/// The eleven files in the order they are read; the two item files share a key, and so
/// do the two skill files.
inline constexpr std::array<StaticDataFile, 11> kStaticDataFiles{{
    {"text17042023.bin", "text", StaticFileKind::Text},
    {"hero17042023.bin", "hero", StaticFileKind::Hero},
    {"item17042023_1.bin", "item", StaticFileKind::Item},
    {"item17042023_2.bin", "item", StaticFileKind::Item},
    {"skill17042023_1.bin", "skill", StaticFileKind::Skill},
    {"skill17042023_2.bin", "skill", StaticFileKind::Skill},
    {"monter17042023.bin", "monter", StaticFileKind::Monter},
    {"npc17042023.bin", "npc", StaticFileKind::Npc},
    {"quest17042023.bin", "quest", StaticFileKind::Quest},
    {"archi17042023.bin", "archi", StaticFileKind::Archi},
    {"world17042023.bin", "world", StaticFileKind::World},
}};

}  // namespace game
