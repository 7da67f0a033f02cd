#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/ArchiObjectOpen.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/SkillObjectOpen.h"
#include "core/WorldObject.h"

namespace game {

class RowLayout;

/// The one way definition records are made from static data elements: every attribute
/// read by name with its default, texts in the chosen language, then the record's extra
/// step and its static check. Records come back autoreleased, or null when one fails
/// to initialise. A loader passes one layout per file, so each row after the first is
/// read in one walk over its attributes.
class StaticRecordFactory {
public:
    /// Language setting 1 is Vietnamese; every other value English.
    explicit StaticRecordFactory(int language) : vietnamese_(language == 1) {}

    /// The text table entry of a text record (empty when the language's text is absent).
    const char* text(const pugi::xml_node& element) const;
    HeroObjectOpen* hero(const pugi::xml_node& element) const;
    ItemObjectOpen* item(const pugi::xml_node& element) const;
    SkillObjectOpen* skill(const pugi::xml_node& element) const;
    MonterObjectOpen* monter(const pugi::xml_node& element) const;
    NpcObjectOpen* npc(const pugi::xml_node& element) const;
    QuestObjectOpen* quest(const pugi::xml_node& element) const;
    ArchiObjectOpen* archi(const pugi::xml_node& element) const;
    WorldObject* world(const pugi::xml_node& element) const;

    // --- the same, reading the rows of one file through its layout (one per file and kind)
    HeroObjectOpen* hero(const pugi::xml_node& element, RowLayout& layout) const;
    ItemObjectOpen* item(const pugi::xml_node& element, RowLayout& layout) const;
    SkillObjectOpen* skill(const pugi::xml_node& element, RowLayout& layout) const;
    MonterObjectOpen* monter(const pugi::xml_node& element, RowLayout& layout) const;
    NpcObjectOpen* npc(const pugi::xml_node& element, RowLayout& layout) const;
    QuestObjectOpen* quest(const pugi::xml_node& element, RowLayout& layout) const;
    ArchiObjectOpen* archi(const pugi::xml_node& element, RowLayout& layout) const;
    WorldObject* world(const pugi::xml_node& element, RowLayout& layout) const;

    /// The achievement's value check: its id times a fixed weighted sum of its rewards.
    static std::int32_t archiValueCheck(const ArchiObjectOpen& archi);

    static constexpr int kSkillCappedDuration = 30;
    static constexpr int kWorldMarkTop = 480;

private:
    bool vietnamese_ = false;
};

}  // namespace game
