/*
 * Builds the popup for a character's single mission, held in the character's stt (target id) and
 * stv (map id), where an stt of 0 means that none is set. buildContent lays out the frame and
 * buttons and ends in updateSatthu, which draws a mission if needed and then shows its figure,
 * lines and reward slots. The go and cancel buttons first raise a question through ask; the answer
 * comes back to buttonDelegate, which reports to the host or cancels the mission. Opening the
 * board, asking and answering each pass checksHold before the mission fields are used.
 */
#include "views/activities/SatthuView.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "views/PopupLook.h"
#include "views/activities/MissionBoard.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kBoardText = 252;
constexpr int kMapText = 238;
constexpr int kLevelText = 16;
constexpr int kGoText = 229;
constexpr int kCancelText = 288;
// This and kSaveAll go to the host as the first argument of actionDelegate, in the place where the
// view otherwise passes its own kTag.
constexpr int kTopBarReport = 1;
constexpr int kSaveAll = 28;
constexpr int kTrainingMap = 3;
// A base rather than a target: drawMission adds a k of 1 or more to it and maps k = 0 to
// kLastTarget, so 100 itself is not drawn.
constexpr int kFirstTarget = 100;
constexpr int kTargetKinds = 6;
/// k = 0 stands for the last kind.
constexpr int kLastTarget = 106;
constexpr int kFigureKind = 1;
constexpr int kVietnamese = 1;
constexpr int kMenuZ = 5;
constexpr int kLineZ = 10;
constexpr float kLineLeft = 320.0f;
constexpr float kIconSide = 28.0f;
constexpr engine::Color3B kGreen{0, 255, 0};

}  // namespace

SatthuView* SatthuView::create() { return engine::createAutoreleased<SatthuView>(); }

bool SatthuView::init() {
    if (!Sprite::init()) return false;
    slots_.clear();
    return true;
}

SatthuView::~SatthuView() {
    slots_.clear();
    removeAllChildrenWithCleanup(true);
}

// Leaves the popup empty without a host, player or character, since the lines below dereference
// all three. The title shows sti plus one, so a counter of 0 reads as 1, which is also where
// cancelMission puts it back.
void SatthuView::buildContent() {
    if (!delegate_ || !player_ || !player_->character) return;
    PopupLook::frame(*this);
    PopupLook::title(*this, formatText("%s: %d", text(kBoardText).c_str(), player_->character->sti.get() + 1));
    engine::MenuItemSprite* cancel =
        PopupWidgets::button("btsmall.png", {465.0f, 30.0f}, [this](engine::Ref*) { menuCancelCallback(); });
    PopupWidgets::addCaption(cancel, text(kCancelText), kTextScale);
    engine::MenuItemSprite* go =
        PopupWidgets::button("btsmall.png", {565.0f, 30.0f}, [this](engine::Ref*) { menuOpenCallback(); });
    PopupWidgets::addCaption(go, text(kGoText), kTextScale);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    // The three buttons share kMenuTag, the tag that setEnable, ask and menuCloseCallback use to
    // reach them; the reward slots sit in a separate menu.
    PopupLook::addMenu(*this, {cancel, go, close}, kMenuZ, kMenuTag);

    MissionBoard::addCostLine(*this, *delegate_, 410.0f, 20.0f, kLineZ);
    updateSatthu();
}

// --- the mission

void SatthuView::updateSatthu() {
    // Runs before the mission is read, and also guards the dereference of player_ and its
    // character on the next line.
    if (!checksHold()) return;
    CharObject& c = *player_->character;
    // A mission already set is kept, so reopening the board shows the same target. If drawing
    // fails, the frame and buttons stay but no figure, lines or slots are added.
    if (c.stt.get() == 0 && !drawMission()) return;
    showFigure(c.stt.get());
    addLines(c.stt.get(), c.stv.get());
    addSlots();
}

// Picks a target and a map whose t equals kTrainingMap, and writes both to the character. Returns
// false with the character untouched when no map qualifies.
bool SatthuView::drawMission() {
    std::vector<int> maps;
    for (const auto& [id, map] : player_->worldDefs)
        if (map->t.get() == kTrainingMap) maps.push_back(id);
    // Without a training map there is nowhere to send the target.
    if (maps.empty()) return false;
    // Scales the fraction to the number of kinds and cuts off the decimals: 0.5 gives 3 and so
    // target 103, while 0.1 gives 0.6, cut to 0, and so target 106.
    const int k = RandomDraws::truncate(RandomDraws::fraction() * static_cast<float>(kTargetKinds));
    const int j = RandomDraws::pickIndex(static_cast<int>(maps.size()));
    CharObject& c = *player_->character;
    c.stt.set(k == 0 ? kLastTarget : kFirstTarget + k);
    c.stv.set(maps[static_cast<std::size_t>(j)]);
    // Must follow both set calls, so that the check words are stored for the new mission and not
    // for the old values.
    MissionBoard::storeCheckWords(*delegate_, c);
    return true;
}

// Adds the monster's figure, or nothing when the definition or the animation is missing;
// updateSatthu goes on to the text lines either way.
void SatthuView::showFigure(int target) {
    const MonterObjectOpen* monster = player_->monterDefs.objectForKey(target);
    if (!monster) return;
    engine::SkeletonAnimation* figure = delegate_->getAnimationDelegate(kFigureKind, monster->a.get(), 155.0f, 220.0f);
    if (!figure) return;
    // The size is twice the monster's s with the sign dropped, so an s of -0.5 gives a scale of 1
    // and not a mirrored figure.
    figure->setScale(std::fabs(2.0f * monster->s.get()));
    figure->setPosition(155.0f, 220.0f);
    addChild(figure, kLineZ, kFigureTag);
}

// Tolerates ids without a definition: an unknown monster leaves the name blank, and an unknown map
// leaves its name blank and shows level 0.
void SatthuView::addLines(int target, int mapId) {
    const MonterObjectOpen* monster = player_->monterDefs.objectForKey(target);
    const WorldObject* map = player_->worldDefs.objectForKey(mapId);
    const auto line = [this](const std::string& words, float y, int tag, bool green) {
        engine::Label* label = PopupWidgets::label(words, kTextScale, {kLineLeft, y});
        // Moves the label after its text is set, since where the left edge falls depends on the
        // width; this lines up texts of different length at kLineLeft.
        PopupWidgets::placeLeftEdge(label, kLineLeft);
        if (green) label->setColor(kGreen);
        addChild(label, kLineZ, tag);
    };
    line(monster ? monster->name.str() : "", 330.0f, kNameTag, true);
    line(formatText("%s %s", text(kMapText).c_str(), map ? map->name.c_str() : ""), 305.0f, kMapTag, false);
    line(formatText("%s %d", text(kLevelText).c_str(), map ? map->l.get() : 0), 280.0f, kLevelTag, false);
    line(player_->l.get() == kVietnamese ? "Phần thưởng ngẫu nhiên nhận:" : "Random reward received:", 210.0f,
         kLevelTag, true);
}

// Lays the slots out in rows of five, 38 apart. Index 7 is column 2 of row 1, so it lands at x =
// 439 + 76 = 515 and y = 175 - 38 = 137.
void SatthuView::addSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        ControlObject* slot = ControlObject::create();
        slot->setPro(i + 1, "mvitembag1.png", "mvitembag1.png", nullptr,
                     [this, slot](engine::Ref*) { menuItemCallback(slot); },
                     439.0f + static_cast<float>(i % 5) * 38.0f, 175.0f - static_cast<float>(i / 5) * 38.0f);
        slot->setContentSize({30.0f, 30.0f});
        slot->setAnchorPoint({0.5f, 0.5f});
        // Slots past the end of kPreviewItems get id 0, which skips the lookup and leaves them
        // with the blank picture.
        const int id = i < static_cast<int>(std::size(kPreviewItems)) ? kPreviewItems[i] : 0;
        const ItemObjectOpen* definition = id ? player_->itemDefs.objectForKey(id) : nullptr;
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(
            definition ? formatText("itemicon%d.png", definition->a.get()) : "mvitemback1x1.png");
        if (definition) {
            const engine::Size size = icon->getContentSize();
            // Fits the longer side to kIconSide and keeps the proportions: a 56 by 40 icon is
            // scaled by 28 / 56 = 0.5. The test below avoids a division by zero for an empty
            // picture.
            const float side = std::max(size.width, size.height);
            if (side > 0.0f) icon->setScale(kIconSide / side);
        }
        icon->setPosition(15.0f, 15.0f);
        slot->addChild(icon, 5);
        slot->setIconSprite(icon);
        // Keeps the item id for menuItemCallback, with 0 marking a slot that has nothing to
        // describe; such a slot is disabled as well.
        slot->value1.set(static_cast<std::uint32_t>(definition ? id : 0));
        slot->setEnabled(definition != nullptr);
        slots_.pushBack(slot);
    }
    PopupLook::addMenu(*this, slots_, 100, kSlotMenuTag);
}

// --- buttons and answers

void SatthuView::menuOpenCallback() {
    ask(kGoAnswer, "Đi tới bản đồ của nhiệm vụ?", "Do you agree to go to the map of the quest?");
}

void SatthuView::menuCancelCallback() {
    ask(kCancelAnswer, "Hủy bỏ nhiệm vụ này. Sẽ tiêu tốn 1 vạn bạc?", "Cancel this mission. Will cost 10000 silver?");
}

// Puts the question in the player's language, with English for any l other than kVietnamese. The
// answer code passed here is the one buttonDelegate later compares.
void SatthuView::ask(int answer, const char* vietnamese, const char* english) {
    if (!checksHold()) return;
    MissionBoard::ask(*this, *delegate_, kTag, kMenuTag, answer, player_->l.get() == kVietnamese ? vietnamese : english);
}

// Repeats the check because the mission may have changed while the question was open, then turns
// the buttons back on before acting on the answer. An unknown answer does nothing more.
void SatthuView::buttonDelegate(int answer) {
    if (!checksHold()) return;
    setEnable(true);
    const CharObject& c = *player_->character;
    // Sends the target and map under the view's own tag; cancelMission uses the same tag with
    // zeros, so the arguments tell the two reports apart.
    if (answer == kGoAnswer) delegate_->actionDelegate(kTag, c.stt.get(), c.stv.get(), 0);
    if (answer == kCancelAnswer) cancelMission();
}

void SatthuView::cancelMission() {
    CharObject& c = *player_->character;
    // Payment comes first: when it is refused, the mission and its counter stay as they were and
    // the host gets no report from here.
    if (!MissionBoard::payCancel(*delegate_, c)) return;
    c.sti.set(0);
    c.stt.set(0);
    // With stt back at 0, the next updateSatthu draws a fresh mission; none is drawn here.
    c.stv.set(0);
    delegate_->openMessage(formatText("%s %s", text(kCancelText).c_str(), text(kBoardText).c_str()));
    // Stored once all three fields are cleared and before the save is requested, so the saved
    // character and its check words agree.
    MissionBoard::storeCheckWords(*delegate_, c);
    delegate_->actionDelegate(kTopBarReport, 1, 0, 0);
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

void SatthuView::menuCloseCallback() { PopupLook::close(*this, delegate_, kTag, {kMenuTag}, true); }

void SatthuView::menuItemCallback(ControlObject* slot) {
    if (!delegate_ || !player_ || !slot) return;
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(static_cast<int>(slot->value1.get()));
    if (!definition || slot->value1.get() == 0) return;
    delegate_->openMessage(formatText("[%s] %s", definition->name.c_str(), definition->description.c_str()));
}

void SatthuView::setEnable(bool enabled) { PopupLook::setMenusEnabled(*this, {kMenuTag}, enabled); }

bool SatthuView::checksHold() const { return MissionBoard::checksHold(delegate_, player_); }

std::string SatthuView::text(int id) const { return delegate_ ? delegate_->getText(id) : std::string(); }

}  // namespace game
