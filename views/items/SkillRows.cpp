/*
 * Builds the text rows of a skill popup and tracks the height and width they need, so that the
 * popup can be sized afterwards. The single-row methods turn a text into a label through makeLabel
 * and pass its scaled width to addRow, which stores the node. addHead and addFigures string such
 * rows together from a skill definition. Rows are stacked in call order, so the caller's sequence
 * of calls is the popup's layout. Wording and colours come from SkillRowText, names from the
 * player's definition tables.
 */
#include "views/items/SkillRows.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/ActionDelegate.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"

namespace game {
namespace {

constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr int kNameZ = 5;
constexpr int kTextZ = 600;
constexpr float kPairGap = 10.0f;

constexpr int kCaptionText = 133;
constexpr int kSkillText = 23;
constexpr int kStageText = 251;
constexpr int kStage = 2;
// A tip colour code, unrelated to the text id above that has the same number.
constexpr int kStageColour = 251;
constexpr int kManaCostText = 242;
constexpr int kLifeCostText = 243;
constexpr int kLifeOwner = 6;
constexpr int kWeaponCountText = 143;
constexpr int kWeaponShareText = 144;
constexpr int kDurationText = 75;
constexpr int kChanceText = 310;
constexpr int kSecondsText = 142;
constexpr int kTriggeredFrom = 51;

/// Tiers whose weapon skills show a second stage instead of support rows.
bool isStagedTier(int tier) { return tier == 90 || tier == 100 || tier == 150; }

/// Types without a cost row.
bool hasCost(int type) { return type != 0 && type != 10 && type != 40; }

}  // namespace

// Host and player are kept by reference and must outlive this object. The style must carry a
// callable newRow, since addRow calls it unchecked.
SkillRows::SkillRows(ActionDelegate& host, PlayerClass& player, Style style)
    : host_(host), player_(player), style_(std::move(style)) {}

const std::string& SkillRows::text(int id) const { return host_.getText(id); }

// Returns a string of its own, so the second label of addPair may overwrite the buffer without
// changing the first label's text.
std::string SkillRows::shared(const std::string& text) const {
    player_.sharedText.set(text);
    return player_.sharedText.str();
}

// The lambdas capture this, so the bundle is usable only while this SkillRows lives. An id without
// a definition yields no name, which leaves the wording of that case to SkillRowText.
SkillRowText::Lookups SkillRows::lookups() const {
    const auto skillName = [this](int id) -> std::optional<std::string> {
        const SkillObjectOpen* skill = player_.skillDefs.objectForKey(id);
        if (!skill) return std::nullopt;
        return skill->name.str();
    };
    const auto monsterName = [this](int id) -> std::optional<std::string> {
        const MonterObjectOpen* monster = player_.monterDefs.objectForKey(id);
        if (!monster) return std::nullopt;
        return monster->name.str();
    };
    return {[this](int id) { return text(id); }, skillName, monsterName};
}

// --- rows

engine::Sprite* SkillRows::addRow(float width) {
    engine::Sprite* row = style_.newRow();
    rows_.pushBack(row);
    height_ += kRowHeight;
    // Callers pass the width already multiplied by kTextScale, because the content size of a label
    // is unscaled. A blank row passes 0 and so never widens the popup.
    widest_ = std::max(widest_, width);
    return row;
}

engine::Label* SkillRows::makeLabel(const std::string& text, engine::Color3B colour) {
    engine::Label* label = PopupWidgets::label(shared(text), kTextScale, engine::Vec2(0.0f, style_.labelY));
    label->setColor(colour);
    return label;
}

void SkillRows::openItemName(const std::string& name) {
    engine::Label* label = makeLabel(name, kYellow);
    addRow(label->getContentSize().width * kTextScale)->addChild(label, kNameZ, kNameTag);
}

void SkillRows::openItemDes(const std::string& description) {
    engine::Label* label = makeLabel(description, kWhite);
    addRow(label->getContentSize().width * kTextScale)->addChild(label, kTextZ, kTextTag);
}

void SkillRows::openItemCurrentUPC(int mode, int code, int value, int kind) {
    engine::Label* label =
        makeLabel(SkillRowText::valueText(code, value, kind, lookups()), SkillRowText::valueColour(mode, kind));
    addRow(label->getContentSize().width * kTextScale)->addChild(label, kTextZ, kTextTag);
}

// Places both labels around the row's x of 0. With scaled widths 60 and 40 the pair is 110 wide
// and halfPair is 55, so the caption is centred at -25 and the second label at 35, which leaves
// the gap of 10 between them.
void SkillRows::addPair(const std::string& second, engine::Color3B colour) {
    engine::Label* caption = makeLabel(formatText("%s:", text(kCaptionText).c_str()), kWhite);
    engine::Label* shown = makeLabel(second, colour);
    const float w1 = caption->getContentSize().width * kTextScale;
    const float w2 = shown->getContentSize().width * kTextScale;
    const float pair = w1 + w2 + kPairGap;
    // Halving as an integer keeps the offset whole: a pair of 111 also gives 55, and the gap
    // shrinks to 9.
    const float halfPair = static_cast<float>(static_cast<int>(pair) / 2);
    caption->setPositionX(w1 / 2.0f - halfPair);
    shown->setPositionX(halfPair - w2 / 2.0f);
    engine::Sprite* row = addRow(pair);
    row->addChild(caption, kTextZ, kTextTag);
    row->addChild(shown, kTextZ, kSecondTag);
}

void SkillRows::openWeaporequired(int weaponKind, int firstCode, bool heroGiven) {
    addPair(SkillRowText::weaponText(weaponKind, firstCode, [this](int id) { return text(id); }),
            SkillRowText::weaponColour(weaponKind, heroGiven));
}

void SkillRows::openItemType(int type) {
    const SkillRowText::TypeCaption caption = SkillRowText::typeCaption(type);
    addPair(text(caption.textId), caption.colour);
}

void SkillRows::openItemTip(int colourCode, const std::string& tip) {
    engine::Label* label = makeLabel(tip, SkillRowText::tipColour(colourCode));
    addRow(label->getContentSize().width * kTextScale)->addChild(label, kTextZ, kTextTag);
}

void SkillRows::openSkillSupport(int mode, int skillId, int value) {
    const SkillObjectOpen* skill = player_.skillDefs.objectForKey(skillId);
    if (!skill) {
        // No row, but the popup keeps the place it would have taken.
        height_ += kRowHeight;
        return;
    }
    const std::string line = formatText("%s %s: +%d%c", text(kSkillText).c_str(), skill->name.c_str(), value, '%');
    // Support rows know only red and white; the grey of mode -1 exists for value rows alone.
    engine::Label* label = makeLabel(line, mode == 1 ? kRed : kWhite);
    addRow(label->getContentSize().width * kTextScale)->addChild(label, kTextZ, kTextTag);
}

void SkillRows::openLine() { addRow(0.0f); }

// --- blocks

void SkillRows::addHead(const SkillObjectOpen& skill, bool heroGiven) {
    openItemName(skill.name.str());
    openItemDes(skill.description.str());
    if (skill.r.get() >= 1) openItemCurrentUPC(0, kSecondsText, skill.r.get(), 98);
    if (isWeaponSkill(skill.t.get())) {
        openWeaporequired(skill.w.get(), skill.u[0].get(), heroGiven);
    } else {
        openItemType(skill.t.get());
    }
}

// The same definition slots are read differently by type and tier. Slot 3 holds the count and
// share of a weapon skill but an effect line of other skills below tier 150, and slot 2 is either
// a value line or a set of support skill ids. Check every branch before changing how a slot is
// used.
void SkillRows::addFigures(const SkillObjectOpen& skill, const Figures& figures) {
    const int type = skill.t.get();
    const int tier = skill.l.get();
    const int mode = figures.mode;
    const bool weapon = isWeaponSkill(type);
    // Base plus step times level: v 10, n 3 and lineLevel 4 give 22.
    const auto line = [&skill, &figures](std::size_t k) {
        return skill.v[k].get() + skill.n[k].get() * figures.lineLevel;
    };
    const auto valueRow = [this, mode, type](int code, int value) { openItemCurrentUPC(mode, code, value, kindOf(code, type)); };
    // An h of 6 changes only the caption; the amount is computed the same way, so o 20, j 2 and
    // costLevel 5 show 30.
    if (hasCost(type))
        openItemCurrentUPC(mode, skill.h.get() == kLifeOwner ? kLifeCostText : kManaCostText,
                           skill.o.get() + skill.j.get() * figures.costLevel, 0);
    if (weapon) {
        openItemCurrentUPC(mode, kWeaponCountText, skill.v[3].get(), 0);
        openItemCurrentUPC(mode, kWeaponShareText, skill.u[3].get(), 1);
    }
    for (const std::size_t k : {0u, 1u}) {
        if (skill.u[k].get() >= 1) valueRow(skill.u[k].get(), line(k));
    }
    if (skill.u[4].get() >= 1) {
        // The fifth line's step is real: single precision, truncated toward zero.
        const float fifth = static_cast<float>(skill.v[4].get()) + skill.n5.get() * static_cast<float>(figures.lineLevel);
        // With v[4] 5, n5 0.5 and level 3 the sum 6.5 is shown as 6.
        valueRow(skill.u[4].get(), static_cast<int>(fifth));
    }
    // Adds a blank row, a heading and the value together, or nothing at all, so the height changes
    // by 60 or stays.
    const auto stage = [&] {
        if (!figures.stageShown || skill.u[2].get() < 1) return;
        openLine();
        openItemTip(kStageColour, formatText("%s %d", text(kStageText).c_str(), kStage));
        valueRow(skill.u[2].get(), line(2));
    };
    if (weapon && isStagedTier(tier)) {
        stage();
        // Here n[3] is read as the id of the supported skill and the rate is fixed at 2 per level,
        // so supportLevel 5 gives +10%. The next branch reads n[3] as the rate itself.
        if (tier == 90 && skill.n[3].get() >= 1) openSkillSupport(mode, skill.n[3].get(), 2 * figures.supportLevel);
    } else if (weapon) {
        if (figures.blankBeforeSupport) openLine();
        // The three fields of slot 2 are read as skill ids that share one percentage: n[3] 3 and
        // supportLevel 4 give each +12%. Ids below 1 are skipped without taking up height.
        for (const int id : {skill.u[2].get(), skill.v[2].get(), skill.n[2].get()}) {
            if (id >= 1) openSkillSupport(mode, id, skill.n[3].get() * figures.supportLevel);
        }
    } else if (tier == 150) {
        stage();
    } else {
        for (const std::size_t k : {2u, 3u}) {
            if (skill.u[k].get() >= 1) valueRow(skill.u[k].get(), line(k));
        }
    }
    // These two figures do not grow with the level, so the current and the next block show the
    // same numbers; s loses its fraction.
    if (type >= kTriggeredFrom) {
        openItemCurrentUPC(mode, kDurationText, skill.e.get(), 98);
        openItemCurrentUPC(mode, kChanceText, static_cast<int>(skill.s.get()), 1);
    }
}

}  // namespace game
