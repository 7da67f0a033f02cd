/*
 * Shows the battle arrays as a grid of buttons and stores the chosen one in the player's
 * character. setPlayer() builds the tab from the delegate and the character, so setDelegate() must
 * come before it; if either is absent, nothing is built. Each button carries its array number and
 * needed level signed by RowCheck, and pressArray() checks these and reads the Guest House level
 * again before it changes the array. A locked array leads to a question, an open one to a write,
 * new check words and a message.
 */
#include "views/heroes/TranphapBonusTab1.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/RowCheck.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr std::array<const char*, TranphapBonusTab1::kButtons> kNames{
    "Không có trận", "Càn khôn trận", "Bắc đẩu trận", "Bát quái trận",
    "Phong sát trận", "Âm dương trận", "Thất sát trận", "Ngũ hành trận"};

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kChosen{0, 255, 0};
constexpr engine::Color3B kOpen{77, 96, 77};
constexpr float kLabelScale = 0.5f;
constexpr float kLineScale = 0.6f;
constexpr int kLabelZ = 600;
constexpr int kTextLevel = 16;
constexpr int kConfirmQuestion = -6666;

struct ExplanationLine {
    const char* text;
    float y;
};
constexpr std::array<ExplanationLine, 4> kLines{{{"-Đứng đúng vị trí trận pháp mở sẽ được", 90},
                                                  {" cộng thêm hỗ trợ từ trang bị trận pháp", 70},
                                                  {"-Nhà hiệp khách càng cao càng mở nhiều", 50},
                                                  {" trận pháp", 30}}};

}  // namespace

TranphapBonusTab1* TranphapBonusTab1::create() { return engine::createAutoreleased<TranphapBonusTab1>(); }

bool TranphapBonusTab1::init() { return Sprite::init(); }

TranphapBonusTab1::~TranphapBonusTab1() {
    buttons_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME 1");
}

const char* TranphapBonusTab1::arrayName(int array) {
    return array >= 0 && array < kButtons ? kNames[static_cast<std::size_t>(array)] : "";
}

// --- building

void TranphapBonusTab1::setPlayer(PlayerClass* player) {
    player_ = player;
    if (!delegate_ || !player_ || !player_->character || !characterChecks()) return;
    const GuardedReads reads(*delegate_, player_->character.get());
    const int chosen = reads.stat(CharacterRead::BattleArray);
    const int guestHouse = reads.stat(CharacterRead::Building2);
    // This level decides which arrays open, so statIs() confirms it before use; a failed check
    // leaves the tab without buttons, menu or explanation.
    if (!reads.statIs(CharacterRead::Building2, guestHouse)) return;
    for (int array = 0; array < kButtons; ++array) addButton(array, chosen, guestHouse);
    engine::Menu* menu = engine::Menu::createWithArray(std::vector<engine::MenuItem*>(buttons_.begin(), buttons_.end()));
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kMenuTag);
    for (const ExplanationLine& line : kLines) addChild(PopupWidgets::leftLabel(line.text, kLineScale, 65.0f, line.y), kLabelZ);
}

void TranphapBonusTab1::addButton(int array, int chosen, int guestHouse) {
    ControlObject* button = ControlObject::create();
    const std::string normal = formatText("mvtranphap%d_dis.png", array);
    // Three to a row: array 5 has column 2 and row 1, so it sits at (125 + 220, 375 - 93) = (345,
    // 282).
    button->setPro(array, normal, normal, nullptr, [this, array](engine::Ref*) { pressArray(array); },
                   125.0f + 110.0f * static_cast<float>(array % 3), 375.0f - 93.0f * static_cast<float>(array / 3));
    // The disabled picture marks the chosen array, since being chosen is what disables a button.
    button->setDisabledImage(engine::Sprite::createWithSpriteFrameName(formatText("mvtranphap%d.png", array)));
    button->setContentSize(engine::Size(100.0f, 100.0f));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const int needed = requiredLevel(array);
    RowCheck::sign(*button, array, needed);
    // At Guest House level 15, arrays 0 to 2 need -10, 0 and 10 and are open; array 3 needs 20 and
    // is locked.
    const bool open = guestHouse >= needed;
    button->flag1.set(open);
    // Being locked does not disable a button: its press must still reach the Guest House question.
    button->setEnabled(array != chosen);
    if (open) {
        engine::Label* name = PopupWidgets::label(kNames[static_cast<std::size_t>(array)], kLabelScale, {50.0f, -20.0f});
        name->setColor(array == chosen ? kChosen : kOpen);
        button->addChild(name, kLabelZ, kLabelTag);
    } else {
        engine::Label* closed = PopupWidgets::label(isVietnamese() ? "(Chưa mở)" : "(Not open)", kLabelScale, {50.0f, -10.0f});
        closed->setColor(kRed);
        // Added without kLabelTag, which goes to the level line below, so labelOf() returns that
        // line for a locked array.
        button->addChild(closed, kLabelZ);
        engine::Label* level = PopupWidgets::label(
            formatText("%s %d", delegate_->getText(kTextLevel).c_str(), needed), kLabelScale, {50.0f, -30.0f});
        level->setColor(kRed);
        button->addChild(level, kLabelZ, kLabelTag);
    }
    // Pushed in array order, so the index in buttons_ equals the array number, as button()
    // expects.
    buttons_.pushBack(button);
}

// --- the press

void TranphapBonusTab1::pressArray(int array) {
    ControlObject* pressed = button(array);
    if (!pressed || !delegate_ || !player_ || !player_->character) return;
    // Sent ahead of the checks, so the host receives it for a refused press too.
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (!characterChecks()) return;
    engine::log("ct1 ");
    const int id = RowCheck::idOf(*pressed);
    // The stored id must match the tag, the signature must hold and the stored level must equal
    // the computed one, 30 for array 4; otherwise the press ends without a message.
    if (id != pressed->getTag() || !RowCheck::holds(*pressed) || RowCheck::auxOf(*pressed) != requiredLevel(id)) return;
    engine::log("ct2 ");
    CharObject* character = player_->character.get();
    const GuardedReads reads(*delegate_, character);
    const int guestHouse = reads.stat(CharacterRead::Building2);
    if (!reads.statIs(CharacterRead::Building2, guestHouse)) return;
    engine::log("ct3 ");
    const int needed = RowCheck::auxOf(*pressed);
    if (needed > guestHouse) {
        player_->sharedText.set(formatText(isVietnamese() ? "Cần nâng cấp Nhà hiệp khách lên cấp %d"
                                                          : "Need to upgrade Guest House to level %d",
                                           needed));
        delegate_->viewDialog(kConfirmQuestion, tags::kTranphapBonusView, kGuestHouseAnswer, player_->sharedText.str(),
                              true, 0, 0);
        // Ends here with the stored array and the buttons unchanged.
        return;
    }
    engine::log("ct4 ");
    if (reads.stat(CharacterRead::BattleArray) == id) return;
    // Moves the choice: the pressed button turns disabled and green, and the other open ones are
    // enabled again, which frees the previous choice without looking it up. Locked ones are
    // skipped and keep their red text.
    for (ControlObject* other : buttons_) {
        auto* label = dynamic_cast<engine::Label*>(other->getChildByTag(kLabelTag));
        if (other == pressed) {
            other->setEnabled(false);
            if (label) label->setColor(kChosen);
        } else if (RowCheck::auxOf(*other) <= guestHouse) {
            other->setEnabled(true);
            if (label) label->setColor(kOpen);
        }
    }
    reads.writeStat(CharacterWrite::BattleArray, id);
    // Both words are computed from the character, so this follows the write; done earlier, they
    // would be computed while it still held the old array.
    character->ck.set(static_cast<std::uint32_t>(delegate_->getData2Ck(character)));
    character->ck4.set(static_cast<std::uint32_t>(delegate_->getData4Ck(character)));
    engine::log("ct5 ");
    const bool vietnamese = isVietnamese();
    if (id == 0) {
        delegate_->openMessage(vietnamese ? "Bỏ chọn trận pháp" : "Deselect the team");
        return;
    }
    delegate_->openMessage(formatText(vietnamese ? "Chọn trận pháp %s" : "Team select %s", labelOf(array).c_str()));
}

// --- look-ups

ControlObject* TranphapBonusTab1::button(int array) const {
    return array >= 0 && array < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(array)] : nullptr;
}

std::string TranphapBonusTab1::labelOf(int array) const {
    const ControlObject* shown = button(array);
    const auto* label = shown ? dynamic_cast<const engine::Label*>(shown->getChildByTag(kLabelTag)) : nullptr;
    return label ? label->getString() : "";
}

// Dereferences delegate_ and player_ without a test, so callers test them first.
bool TranphapBonusTab1::characterChecks() const {
    return GuardedReads(*delegate_, player_->character.get()).hostChecksHold();
}

bool TranphapBonusTab1::isVietnamese() const { return player_ && player_->l.get() == 1; }

}  // namespace game
