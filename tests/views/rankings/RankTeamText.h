/*
 * Builds the text of a sealed save document from plain structs, so a test can fix each hero,
 * skill, item and bond by number. teamText writes one "a" node per hero under "at", then an "a3"
 * node with the items that belong to no hero, and hands the finished document to the envelope with
 * the caller's key. addItem writes both kinds of item, so they share one attribute layout. Values
 * go in as given, without range checks.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/SaveEnvelope.h"
#include "core/SaveNodes.h"

namespace ranktest {

/// A ranked player's team as the hero-container save document holds it, sealed under
/// the save key: the stored form of the fields a team text carries, built by hand so a
/// test can set what no owned hero would hold.
struct TeamItem {
    int id = 1;
    int serial = 1;
    int cell = 0;
    int tier = 10;
    int state = 1;
    std::vector<std::pair<int, int>> lines{};  ///< (kind, value) from line 1
};
struct TeamSkill {
    int id = 0;
    int level = 1;
};
struct TeamHero {
    int type = 1;
    int serial = 1;
    int position = 1;  ///< -1 leaves "i" out
    int rebirths = 0;
    int level = 10;
    int grade = 1;
    int stars = 0;
    std::vector<TeamSkill> skills{};
    std::vector<TeamItem> items{};
    std::vector<int> bonds{};  ///< linked hero types
};

// Line k becomes the pair h(k+1) and i(k+1), counted from 1: lines {{3, 40}, {5, 7}} give h1=3,
// i1=40, h2=5, i2=7. An item without lines gets neither.
inline void addItem(pugi::xml_node parent, const TeamItem& item) {
    pugi::xml_node a = parent.append_child("a");
    // The serial goes into the packed id and again by itself in "b", so both must come from the
    // same item.
    a.append_attribute("a") = game::packItemId(item.id, item.serial);
    a.append_attribute("b") = item.serial;
    a.append_attribute("c") = item.tier;
    a.append_attribute("e") = item.state;
    a.append_attribute("f") = item.cell;
    for (std::size_t k = 0; k < item.lines.size(); ++k) {
        a.append_attribute(("h" + std::to_string(k + 1)).c_str()) = item.lines[k].first;
        a.append_attribute(("i" + std::to_string(k + 1)).c_str()) = item.lines[k].second;
    }
}

inline std::string teamText(const std::vector<TeamHero>& heroes, const std::vector<TeamItem>& arrayItems,
                            std::string_view key) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("at");
    for (const TeamHero& hero : heroes) {
        pugi::xml_node a = root.append_child("a");
        a.append_attribute("a") = game::packHeroType(hero.type, hero.serial);
        a.append_attribute("b") = hero.serial;
        a.append_attribute("r") = hero.rebirths;
        a.append_attribute("l") = hero.level;
        a.append_attribute("p") = hero.grade;
        a.append_attribute("s") = hero.stars;
        // Position 0 is still written; any negative value, not just -1, leaves the attribute out.
        if (hero.position >= 0) a.append_attribute("i") = hero.position;
        pugi::xml_node skills = a.append_child("sk");
        for (const TeamSkill& skill : hero.skills) {
            pugi::xml_node s = skills.append_child("a");
            s.append_attribute("a") = skill.id;
            s.append_attribute("b") = skill.level;
        }
        pugi::xml_node items = a.append_child("it");
        for (const TeamItem& item : hero.items) addItem(items, item);
        pugi::xml_node bonds = a.append_child("nd");
        // A bond is packed from the hero type alone, unlike the hero's own "a" above, which takes
        // the serial as well.
        for (const int linked : hero.bonds) bonds.append_child("a").append_attribute("a") = game::packBondType(linked);
    }
    pugi::xml_node slots = root.append_child("a3");
    for (const TeamItem& item : arrayItems) addItem(slots, item);
    root.append_child("a2");
    return game::SaveEnvelope::sealDocument(document, key);
}

}  // namespace ranktest
