/*
 * Finds a file key by name in one fixed table and lists the accepted names from that same table,
 * so an entry added to it shows up in both.
 */
#include "core/FileKeys.h"

#include <array>

#include "core/GameConstants.h"

namespace game {
namespace {

struct NamedKey {
    std::string_view name;
    std::string_view key;
};

namespace k = constants;

// sizeof also counts the closing null, so 8 means 7 characters; a key of another length stops the
// build.
static_assert(sizeof(k::kSaveKey) == 8, "the save key has 7 characters");
static_assert(sizeof(k::kKeyText) == 8, "the text key has 7 characters");
static_assert(sizeof(k::kKeyHero) == 9 && sizeof(k::kKeyItem) == 9 && sizeof(k::kKeySkill) == 9 &&
                  sizeof(k::kKeyMonter) == 9 && sizeof(k::kKeyNpc) == 9 && sizeof(k::kKeyQuest) == 9 &&
                  sizeof(k::kKeyArchi) == 9 && sizeof(k::kKeyWorld) == 9,
              "the other static-data keys have 8 characters");

constexpr std::array<NamedKey, 10> kKeys{{
    {"save", k::kSaveKey},
    {"text", k::kKeyText},
    {"hero", k::kKeyHero},
    {"item", k::kKeyItem},
    {"skill", k::kKeySkill},
    {"monter", k::kKeyMonter},
    {"npc", k::kKeyNpc},
    {"quest", k::kKeyQuest},
    {"archi", k::kKeyArchi},
    {"world", k::kKeyWorld},
}};

}  // namespace

std::optional<std::string> keyForName(std::string_view name) {
    // Names must match whole and in case, so "Hero" finds nothing. The caller gets its own copy of
    // the key.
    for (const NamedKey& entry : kKeys)
        if (entry.name == name) return std::string(entry.key);
    return std::nullopt;
}

std::string keyNames() {
    std::string names;
    for (const NamedKey& entry : kKeys) {
        // The separator goes before each name but the first, so the list has none at its end.
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

}  // namespace game
