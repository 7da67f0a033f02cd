#include "core/ControlChatPlay.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace game {
namespace {

constexpr float kLabelScale = 0.6f;
constexpr float kLabelCentreY = 15.0f;
constexpr float kLabelGap = 5.0f;
constexpr int kRowWidth = 250;
constexpr int kRowHeight = 20;

struct KindColour {
    int kind;
    engine::Color3B colour;
};
constexpr std::array<KindColour, 5> kChatColours{{
    {0, {31, 119, 155}},
    {2, {255, 90, 0}},
    {3, {255, 0, 255}},
    {4, {255, 255, 0}},
    {5, {255, 0, 0}},
}};

struct GradeColour {
    int lowest;
    int highest;
    engine::Color3B colour;
};
constexpr std::array<GradeColour, 4> kGradeColours{{
    {2, 2, {0, 120, 255}},
    {3, 3, {255, 0, 255}},
    {10, 10, {255, 255, 0}},
    {15, 25, {211, 249, 255}},
}};
constexpr engine::Color3B kPlainGradeColour{255, 255, 255};
/// Definitions above this type (goods, books, tokens) show their name in yellow.
constexpr int kLastGearType = 50;
constexpr engine::Color3B kGoodsColour{255, 255, 0};
constexpr engine::Color3B kExpColour{255, 0, 0};
constexpr engine::Color3B kLevelColour{255, 174, 0};
constexpr engine::Color3B kSkillColour{255, 255, 0};

constexpr int kTextGained = 279;
constexpr int kTextReceived = 280;
constexpr int kTextLevel = 281;
constexpr int kTextExp = 80;
constexpr int kTextSilver = 81;
constexpr int kTextSkillLearned = 193;
constexpr int kTextWelcome = 291;
/// The silver pouch names its amount (its first option value) before its name.
constexpr int kSilverPouch = 668;

engine::Label* makeLabel(const std::string& text, const std::optional<engine::Color3B>& colour) {
    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", text);
    label->setScale(kLabelScale);
    if (colour) label->setColor(*colour);
    return label;
}

}  // namespace

std::optional<engine::Color3B> ControlChatPlay::chatColour(int kind) {
    for (const KindColour& row : kChatColours)
        if (row.kind == kind) return row.colour;
    return std::nullopt;
}

engine::Color3B ControlChatPlay::itemNameColour(int grade, int definitionType) {
    if (definitionType > kLastGearType) return kGoodsColour;
    for (const GradeColour& row : kGradeColours)
        if (grade >= row.lowest && grade <= row.highest) return row.colour;
    return kPlainGradeColour;
}

ControlChatPlay::ControlChatPlay() = default;
ControlChatPlay::~ControlChatPlay() = default;

void ControlChatPlay::addControl(engine::Node* parent) {
    if (!parent) {
        engine::logTagged("chat", "feed built without a parent");
        return;
    }
    list_ = ListApp::create();
    list_->setDelegate(delegate_);
    list_->setTable(kRowWidth, 80, 5, 335, kRowWidth, kRowHeight, true, kListCode, true, false);
    parent->addChild(list_.get(), kListZ);
    addChat(0, "Boss: 10,14,17,21,23h");
    addChat(0, "Map boss 50,60,70,80,90");
    addChat(0, text(kTextWelcome));
}

void ControlChatPlay::addChat(int kind, const std::string& line) { addLine(kind, 0, {line, chatColour(kind)}, {}); }

void ControlChatPlay::addExp(int kind, int amount, int heroType) {
    if (amount == 0) return;
    const HeroObjectOpen* definition = player_ && heroType != 0 ? player_->heroDefs.objectForKey(heroType) : nullptr;
    const std::string line =
        definition ? formatText("%s %s %d %s", definition->name.c_str(), gainWord(kind).c_str(), amount, text(kTextExp).c_str())
                   : formatText("%s %d %s", gainWord(kind).c_str(), amount, text(kTextExp).c_str());
    addLine(kind, 0, {line, kExpColour}, {});
}

void ControlChatPlay::addGold(int kind, int amount) {
    if (amount == 0) return;
    addLine(kind, 0, {formatText("%s %d %s", gainWord(kind).c_str(), amount, text(kTextSilver).c_str()), std::nullopt}, {});
}

void ControlChatPlay::addLv(int kind, int level, int experience) {
    addLine(kind, 0, {formatText("(+EXP %d) %s %d", experience, text(kTextLevel).c_str(), level), kLevelColour}, {});
}

void ControlChatPlay::addItem(int kind, ItemObject* item) {
    engine::log("it1");
    if (!item || !player_ || !delegate_) {
        engine::logTagged("chat", "item line without an item");
        return;
    }
    const int definitionId = item->a.get();
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(definitionId);
    if (!definition) {
        engine::logTagged("chat", "item line: no definition %d", definitionId);
        return;
    }
    const auto guardedRead = [&](int code) {
        const int scaled = code * kItemScale;
        return delegate_->gxxxxxxxxxxxxt(code, scaled, item, player_->character.get(),
                                         itemReadCheck(code, scaled, definitionId));
    };
    const std::string name =
        definitionId == kSilverPouch ? formatText("%d %s", guardedRead(ItemCode::FirstOptionValue), definition->name.c_str())
                                     : definition->name.str();
    const engine::Color3B colour = itemNameColour(guardedRead(ItemCode::Tier), definition->t.get());
    engine::log("it2");
    addLine(kind, item->b.get(), {text(kTextGained), std::nullopt}, Piece{name, colour});
}

void ControlChatPlay::addSkill(int kind, SkillObject* skill) {
    if (!skill || !player_) {
        engine::logTagged("chat", "skill line without a skill");
        return;
    }
    const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
    if (!definition) {
        engine::logTagged("chat", "skill line: no definition %d", skill->a.get());
        return;
    }
    addLine(kind, skill->a.get(), {text(kTextSkillLearned), std::nullopt}, Piece{definition->name.str(), kSkillColour});
}

void ControlChatPlay::setEnable(bool enabled) {
    if (list_) list_->setEnable(enabled);
}

void ControlChatPlay::addLine(int kind, int value, const Piece& first, const std::optional<Piece>& second) {
    if (!list_) {
        engine::logTagged("chat", "line before the feed was built: %s", first.text.c_str());
        return;
    }
    AppObject* row = AppObject::create();
    row->setContentSize(engine::Size(kRowWidth, kRowHeight));
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    row->rowId.set(kind);
    row->secondValue.set(0);
    row->thirdValue.set(value);

    engine::Label* firstLabel = makeLabel(first.text, first.colour);
    const float firstWidth = firstLabel->getContentSize().width * kLabelScale;
    firstLabel->setPosition(firstWidth / 2.0f, kLabelCentreY);
    row->addChild(firstLabel, kFirstLabelZ, kFirstLabelTag);
    if (second) {
        engine::Label* secondLabel = makeLabel(second->text, second->colour);
        const float secondWidth = secondLabel->getContentSize().width * kLabelScale;
        secondLabel->setPosition(firstWidth + kLabelGap + secondWidth / 2.0f, kLabelCentreY);
        row->addChild(secondLabel, kSecondLabelZ);
    }

    engine::RefVector<AppObject>& rows = list_->getRows();
    rows.pushBack(row);
    if (rows.size() > static_cast<std::size_t>(kMaxLines)) {
        AppObject* oldest = rows.front();
        oldest->removeFromParentAndCleanup(true);
        rows.erase(0);
    }
    list_->setPro(false, true);
}

const std::string& ControlChatPlay::text(int id) const {
    static const std::string kNone;
    return delegate_ ? delegate_->getText(id) : kNone;
}

const std::string& ControlChatPlay::gainWord(int kind) const {
    return text(kind == kGainKind ? kTextGained : kTextReceived);
}

}  // namespace game
