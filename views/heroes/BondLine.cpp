/*
 * Turns a bond's kind and value into one line of text, and works out whether the linked hero makes
 * the bond count. The kind is first reduced to a text id, which picks both the caption and,
 * through a table of id ranges, the shape of the line. Separately, stateIn searches the heroes for
 * the linked type, and its result selects the icon and the colour. Nothing is stored between
 * calls.
 */
#include "views/heroes/BondLine.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/HeroObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"

namespace game {
namespace {

// The bound is exclusive: 3000 itself is not reduced.
constexpr int kReducedAbove = 3000;
constexpr int kSkillOffset = 1000;
constexpr int kTextSkill = 23;
constexpr int kTextLevel = 16;
constexpr int kTextPoints = 192;
constexpr engine::Color3B kGrey{165, 165, 165};
constexpr engine::Color3B kWhite{255, 255, 255};

/// Every id outside these ranges shows the plain line.
struct ClassRange {
    int first;
    int last;
    int shape;
};

// The ranges do not overlap, so their order has no effect on the result. The array size must equal
// the number of rows: a larger one would append zero-filled rows that match id 0.
constexpr std::array<ClassRange, 34> kClasses{{
    {1001, 2999, BondLine::kSkill},
    {147, 151, BondLine::kPoints}, {185, 190, BondLine::kPoints}, {354, 360, BondLine::kPoints},
    {6, 7, BondLine::kPercent}, {43, 47, BondLine::kPercent}, {52, 52, BondLine::kPercent},
    {156, 157, BondLine::kPercent}, {160, 162, BondLine::kPercent}, {164, 164, BondLine::kPercent},
    {176, 181, BondLine::kPercent}, {183, 184, BondLine::kPercent}, {235, 235, BondLine::kPercent},
    {245, 246, BondLine::kPercent}, {248, 248, BondLine::kPercent}, {324, 324, BondLine::kPercent},
    {328, 328, BondLine::kPercent}, {331, 331, BondLine::kPercent}, {334, 334, BondLine::kPercent},
    {3147, 3151, BondLine::kPercent}, {3158, 3159, BondLine::kPercent}, {3182, 3182, BondLine::kPercent},
    {3185, 3190, BondLine::kPercent},
    {39, 42, BondLine::kPlusPoints}, {50, 50, BondLine::kPlusPoints}, {152, 155, BondLine::kPlusPoints},
    {158, 159, BondLine::kPlusPoints}, {163, 163, BondLine::kPlusPoints}, {182, 182, BondLine::kPlusPoints},
    {362, 362, BondLine::kPlusPoints},
    {166, 175, BondLine::kMinusPercent},
    {165, 165, BondLine::kMinus},
    {55, 55, BondLine::kCaption}, {69, 69, BondLine::kCaption},
}};

}  // namespace

// Expects an id that textIdOf has already reduced, as format passes it. The difference matters:
// 147 is a kPoints line, but 3147 given directly falls in a kPercent range.
int BondLine::checkUpcType(int textId) {
    for (const ClassRange& range : kClasses)
        if (textId >= range.first && textId <= range.last) return range.shape;
    return kPlain;
}

// Subtracts once at most, so kind 3147 becomes 147 and kind 6147 becomes 3147.
int BondLine::textIdOf(int kind) { return kind > kReducedAbove ? kind - kReducedAbove : kind; }

// The sign comes from the shape and not from the value: 15 prints as "-15%" under kMinusPercent,
// so the value is meant to be a positive amount there.
std::string BondLine::format(ActionDelegate& host, const PlayerClass& player, int kind, int value) {
    const int t = textIdOf(kind);
    const std::string caption = host.getText(t);
    switch (checkUpcType(t)) {
        case kSkill: {
            // Ids from 1001 to 2999 carry the skill in the id itself: 1025 looks up skill 25. An
            // unknown skill leaves the brackets empty but still prints the value.
            const SkillObjectOpen* skill = player.skillDefs.objectForKey(t - kSkillOffset);
            const std::string name = skill ? skill->name.str() : std::string();
            return formatText("%s [%s] +%d %s", host.getText(kTextSkill).c_str(), name.c_str(), value,
                              host.getText(kTextLevel).c_str());
        }
        case kPoints: return formatText("%s: %d %s", caption.c_str(), value, host.getText(kTextPoints).c_str());
        // The percent sign is passed as a character argument, so it cannot be read as the start of
        // another conversion.
        case kPercent: return formatText("%s: +%d%c", caption.c_str(), value, '%');
        case kPlusPoints: return formatText("%s: +%d %s", caption.c_str(), value, host.getText(kTextPoints).c_str());
        case kMinusPercent: return formatText("%s: -%d%c", caption.c_str(), value, '%');
        case kMinus: return formatText("%s: -%d", caption.c_str(), value);
        case kCaption: return caption;
        default: return formatText("%s: %d", caption.c_str(), value);
    }
}

// The best state among all heroes of the linked type wins, and an empty list gives NotOwned.
BondLine::State BondLine::stateIn(ActionDelegate& host, const engine::RefVector<HeroObject>& heroes, int linkedType) {
    bool owned = false;
    for (HeroObject* hero : heroes) {
        // A hero whose stored ck or ck4 differs from what the host returns for it is passed over,
        // as if it were not in the list.
        if (hero->ck.get() != static_cast<unsigned>(host.getHeroCk2(hero)) ||
            hero->ck4.get() != static_cast<unsigned>(host.getHeroCk4(hero)))
            continue;
        if (hero->a.get() != linkedType) continue;
        // One match with a positive i settles the result. A match without it is only remembered,
        // since a later hero of the same type may still put the bond in force.
        if (hero->i.get() > 0) return State::InForce;
        owned = true;
    }
    return owned ? State::Owned : State::NotOwned;
}

// NotOwned yields an empty name, so a caller must test for it before loading a picture.
std::string BondLine::iconOf(State state) {
    switch (state) {
        case State::InForce: return "mvatkicon.png";
        case State::Owned: return "mvatkicon_dis.png";
        case State::NotOwned: return {};
    }
    return {};
}

// Owned and NotOwned share the grey; only the icon tells them apart.
engine::Color3B BondLine::colourOf(State state) { return state == State::InForce ? kWhite : kGrey; }

}  // namespace game
