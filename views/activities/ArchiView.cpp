/*
 * Lists the achievements with their rewards and pays out a claim. openlistmap builds empty slots
 * and one row per record that passes holds(); setUpdateArchi then fills the slots, name and state
 * for one id. The slots carry signed reward codes, which a claim hands out after comparing them
 * with the record. receiveUpdateArchi runs its refusing checks before the first grant, then marks
 * the record claimed, reseals record and character, and asks the host to save.
 */
#include "views/activities/ArchiView.h"

#include <algorithm>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/StaticRecordFactory.h"
#include "core/TextFormat.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "views/PopupLook.h"
#include "views/RowCheck.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kTitleText = 282;
constexpr int kClaimText = 60;
constexpr int kNotDoneText = 62;
constexpr int kDoneText = 63;
constexpr int kClaimedText = 64;
constexpr int kNoRoomText = 197;
constexpr int kLevelText = 16;
constexpr int kRandomHeroText = 291;
constexpr int kSaveAll = 28;
constexpr int kRewardSource = 33;
/// A claim needs at least this many free bag cells.
constexpr int kFreeCellsNeeded = 10;
constexpr int kManual = 551;
constexpr int kManualRoll = 90;
constexpr int kMysteryBox = 851;
constexpr int kItemLevel = 1;
constexpr int kLabelZ = 100;
constexpr float kNameLeft = 315.0f;
constexpr float kStateLeft = 320.0f;
constexpr float kIconHeight = 28.0f;
// Thirty-two frames at 0.08 seconds make a turn of 2.56 seconds.
constexpr int kHaloFrames = 32;
constexpr float kHaloSeconds = 0.08f;
constexpr const char* kHaloPrefix = "vongsang1_1_";
constexpr const char* kEmptySlot = "mvitemback1x1.png";
constexpr engine::Color3B kGrey{120, 120, 120};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

struct StateLook {
    int text;
    engine::Color3B colour;
};

StateLook lookOf(const ArchiObjectOpen& achievement) {
    if (!achievement.done.get()) return {kNotDoneText, kGrey};
    return achievement.claimed.get() ? StateLook{kClaimedText, kRed} : StateLook{kDoneText, kGreen};
}

/// The item a reward code gives; 0 for none.
int itemOf(int code) { return code > ArchiView::kRolledReward ? code - ArchiView::kRolledReward : code; }

}  // namespace

ArchiView* ArchiView::create() { return engine::createAutoreleased<ArchiView>(); }

bool ArchiView::init() {
    if (!Sprite::init()) return false;
    slots_.clear();
    return true;
}

ArchiView::~ArchiView() {
    slots_.clear();
    removeAllChildrenWithCleanup(true);
}

void ArchiView::buildContent() {
    if (!delegate_ || !player_) return;
    PopupLook::frame(*this);
    PopupLook::title(*this, text(kTitleText))->setLocalZOrder(kLabelZ);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("formview3.png");
    panel->setContentSize({240.0f, 420.0f});
    panel->setPosition(135.0f, 225.0f);
    addChild(panel, 0);
    claimButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {410.0f, 60.0f},
                                        [this](engine::Ref*) { menuOpenCallback(); });
    PopupWidgets::addCaption(claimButton_, text(kClaimText), kTextScale);
    claimButton_->setEnabled(false);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {claimButton_, close}, 50, kButtonMenuTag);

    ListApp* list = ListApp::create();
    list->setDelegate(delegate_);
    // Only a row's select button reports; a touch on the row itself does nothing.
    list->setTable(220, 385, 25, 30, 220, 30, true, kRowReport, true, true);
    addChild(list, 10, kListTag);
    // Comes last: it finds the list by its tag and, through setUpdateArchi, uses the claim button.
    openlistmap();
}

ListApp* ArchiView::getList() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

// --- the list and the slots

void ArchiView::openlistmap() {
    engine::Label* name = PopupWidgets::label("", kTextScale, {kNameLeft, 350.0f});
    addChild(name, kLabelZ, kNameTag);
    for (int i = 0; i < kSlotCount; ++i) {
        ControlObject* slot = ControlObject::create();
        // Five slots to a row: index 7 is column 2 of the second row, at x 330 + 2 * 38 = 406 and
        // y 300 - 38 = 262.
        slot->setPro(i + 1, "mvitembag1.png", "mvitembag1.png", nullptr,
                     [this, slot](engine::Ref*) { menuItemCallback(slot); },
                     330.0f + static_cast<float>(i % 5) * 38.0f, 300.0f - static_cast<float>(i / 5) * 38.0f);
        slot->setContentSize({30.0f, 30.0f});
        slot->setAnchorPoint({0.5f, 0.5f});
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kEmptySlot);
        icon->setPosition(15.0f, 15.0f);
        slot->addChild(icon, 5);
        slot->setIconSprite(icon);
        // Code 0 marks the slot empty, so taps and grants pass over it until showSlot signs a
        // reward.
        RowCheck::sign(*slot, 0, i);
        slots_.pushBack(slot);
    }
    PopupLook::addMenu(*this, slots_, 100, kSlotMenuTag);
    engine::Label* state = PopupWidgets::label("", kTextScale, {kStateLeft, 120.0f});
    addChild(state, kLabelZ, kStateTag);

    ListApp* list = getList();
    list->getRows().clear();
    for (const auto& [id, achievement] : player_->archiDefs)
        if (holds(*achievement)) addRow(*achievement);
    list->setPro(false, false);
    // Shows the first row at once; with no rows the slots stay empty and the claim button off.
    if (!list->getRows().empty()) setUpdateArchi(list->getRows()[0]->rowId.get());
}

void ArchiView::addRow(const ArchiObjectOpen& achievement) {
    AppObject* row = AppObject::create();
    row->setContentSize({220.0f, 30.0f});
    // Its children stand in cell coordinates; anchored at its centre they would hang half a
    // row to the left of the list, off the screen.
    row->setAnchorPoint({0.0f, 0.0f});
    row->rowId.set(achievement.i.get());
    engine::Label* label = PopupWidgets::leftLabel(achievement.name.str(), kTextScale, 0.0f, 15.0f);
    label->setColor(lookOf(achievement).colour);
    row->addChild(label, kLabelZ, kNameTag);
    row->setDelegate(delegate_, kRowReport);
    row->addButton("btadd.png", "btadd_dis.png", 0, 207.0f, 15.0f, true);
    getList()->getRows().pushBack(row);
}

// --- showing one

void ArchiView::setUpdateArchi(int id) {
    // Stored before the checks, so menuOpenCallback passes the last id asked for even if nothing
    // was drawn; receiveUpdateArchi looks it up and checks it again.
    shownId_ = id;
    if (!player_ || !delegate_ || slots_.empty()) return;
    ArchiObjectOpen* achievement = player_->archiDefs.objectForKey(id);
    if (!achievement) return;
    if (!holds(*achievement)) {
        claimButton_->setEnabled(false);
        return;
    }
    if (auto* name = dynamic_cast<engine::Label*>(getChildByTag(kNameTag))) {
        name->setString(achievement->name.str());
        PopupWidgets::placeLeftEdge(name, kNameLeft);
    }
    for (int i = 0; i < kSlotCount; ++i)
        showSlot(*slots_[static_cast<std::size_t>(i)], i, achievement->rewards[static_cast<std::size_t>(i)].get());
    const StateLook look = lookOf(*achievement);
    if (auto* state = dynamic_cast<engine::Label*>(getChildByTag(kStateTag))) {
        state->setString(text(look.text));
        state->setColor(look.colour);
        PopupWidgets::placeLeftEdge(state, kStateLeft);
    }
    claimButton_->setEnabled(achievement->done.get() && !achievement->claimed.get());
}

void ArchiView::showSlot(ControlObject& slot, int index, int code) {
    // Even an empty code is signed, or the slot would keep the previous achievement's reward and
    // grantRewards would read it.
    RowCheck::sign(slot, code, index);
    // The slot is reused, so an old halo has to go before the next one is added.
    slot.removeChildByTag(kHaloTag, true);
    engine::Sprite* icon = slot.getIconSprite();
    if (code < 1) {
        icon->setSpriteFrame(kEmptySlot);
        icon->setScale(1.0f);
        slot.setEnabled(false);
        return;
    }
    slot.setEnabled(true);
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemOf(code));
    icon->setSpriteFrame(formatText("itemicon%d.png", definition ? definition->a.get() : itemOf(code)));
    const float height = icon->getContentSize().height;
    // Scales both ways: a height of 56 gives 0.5 and 14 gives 2. A height of zero keeps scale 1
    // instead of dividing by zero.
    icon->setScale(height > 0.0f ? kIconHeight / height : 1.0f);
    if (code <= kRolledReward) return;
    engine::Sprite* halo = engine::Sprite::createWithSpriteFrameName(std::string(kHaloPrefix) + "1.png");
    halo->setPosition(14.0f, 14.0f);
    slot.addChild(halo, 15, kHaloTag);
    halo->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::createWithNumberedFrames(kHaloPrefix, kHaloFrames, kHaloSeconds))));
}

// --- the claim

void ArchiView::receiveUpdateArchi(int id) {
    if (!delegate_ || !player_ || !player_->character) return;
    setMenuEnabled(false);
    CharObject& c = *player_->character;
    ArchiObjectOpen* achievement = player_->archiDefs.objectForKey(id);
    if (!achievement || !GuardedReads(*delegate_, &c).hostChecksHold() || !holds(*achievement)) {
        claimButton_->setEnabled(false);
        setMenuEnabled(true);
        return;
    }
    // Ten free cells, and room for every reward in slot order: no reward is ever lost
    // to a full bag.
    if (BagGrid(*player_).freeCells() < kFreeCellsNeeded || !rewardsFit(*achievement)) {
        delegate_->openMessage(text(kNoRoomText));
        setMenuEnabled(true);
        return;
    }
    // grantRewards pays by the codes in the slots, so they are compared with the record before
    // anything is handed out.
    if (!rewardsUntouched(*achievement)) {
        setMenuEnabled(true);
        return;
    }
    grantRewards();

    achievement->claimed.set(true);
    // Computed after claimed is set, since the word has to match the new value; the refresh in
    // menuOpenCallback tests it through holds().
    achievement->staticCheck.set(delegate_->getStaticCk(kStaticArchi, nullptr, achievement, nullptr, nullptr, nullptr, nullptr));
    // The sum is formed unsigned because signed overflow is undefined: 2147483647 plus a term of 1
    // wraps to -2147483648.
    const auto sumBefore = static_cast<std::uint32_t>(c.cah.get());
    c.cah.set(static_cast<std::int32_t>(sumBefore + CharacterChecks::archiClaimTerm(*achievement)));
    // Both character words follow the new cah, and the save request follows both, so the host is
    // asked to save matching values.
    c.ck.set(static_cast<std::uint32_t>(delegate_->getData2Ck(&c)));
    c.ck4.set(static_cast<std::uint32_t>(delegate_->getData4Ck(&c)));
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    if (!achievement->claimed.get() || static_cast<std::uint32_t>(c.cah.get()) == sumBefore) return;
    claimButton_->setEnabled(false);
    // The list is not rebuilt after a claim, so the row's colour is changed on its own.
    recolourRow(id);
    setMenuEnabled(true);
}

bool ArchiView::rewardsFit(const ArchiObjectOpen& achievement) const {
    std::vector<const ItemObjectOpen*> definitions;
    for (const IntCell& code : achievement.rewards)
        if (code.get() > 0) definitions.push_back(player_->itemDefs.objectForKey(itemOf(code.get())));
    return BagGrid(*player_).fitsInOrder(definitions);
}

bool ArchiView::rewardsUntouched(const ArchiObjectOpen& achievement) const {
    for (const ControlObject* slot : slots_) {
        const int code = RowCheck::idOf(*slot);
        if (code <= 0) continue;
        const int index = RowCheck::auxOf(*slot);
        // The index is read from the slot, so its range is tested before it becomes a subscript;
        // the chain stops at the first failure.
        if (!RowCheck::holds(*slot) || index < 0 || index >= kSlotCount ||
            achievement.rewards[static_cast<std::size_t>(index)].get() != code)
            return false;
    }
    // itemOf takes off the rolled offset first, so the forbidden item is found behind a rolled
    // code as well.
    return std::none_of(achievement.rewards.begin(), achievement.rewards.end(),
                        [](const IntCell& code) { return itemOf(code.get()) == kForbiddenReward; });
}

void ArchiView::grantRewards() {
    for (const ControlObject* slot : slots_) {
        const int code = RowCheck::idOf(*slot);
        if (code <= 0) continue;
        const int itemId = itemOf(code);
        ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemId);
        if (!definition) continue;
        // A code of kRolledReward + 551 gets kManualRoll, 90. A rolled code for an item other than
        // the two named below keeps 0.
        int roll = 0;
        if (code > kRolledReward && itemId == kManual) roll = kManualRoll;
        if (code > kRolledReward && itemId == kMysteryBox && !player_->heroDefs.empty()) {
            // Hero types are map keys and may have gaps, so a position is drawn in a list of them:
            // with types 3, 8 and 20, index 1 gives 8. With no hero definitions the branch is
            // skipped and the box keeps roll 0.
            std::vector<int> heroTypes;
            for (const auto& [type, hero] : player_->heroDefs) heroTypes.push_back(type);
            roll = heroTypes[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(heroTypes.size())))];
        }
        // The check arguments are computed from the same roll, level and id that are passed for
        // the item; a change to one has to be made in both.
        ItemObject* item = delegate_->newItem(definition, kItemLevel, 0, 0, false, roll, 0,
                                              newItemFirstCheck(roll, kItemLevel, 0, itemId), 0, newItemSecondCheck(0));
        // A null item is skipped and the loop goes on to the next slot. kRewardSource goes into
        // both the call and its check.
        if (item) delegate_->addFridx(item, kRewardSource, addFridxCheck(itemId, kRewardSource));
    }
}

void ArchiView::recolourRow(int id) {
    ListApp* list = getList();
    if (!list) return;
    for (AppObject* row : list->getRows())
        if (row->rowId.get() == id)
            if (auto* label = dynamic_cast<engine::Label*>(row->getChildByTag(kNameTag))) label->setColor(kRed);
}

// --- buttons

void ArchiView::menuOpenCallback() {
    const int id = shownId_;
    receiveUpdateArchi(id);
    // The refresh runs after a refused claim as well; if the record passes holds(), it signs the
    // slots anew and sets the claim button by the record's state.
    setUpdateArchi(id);
}

void ArchiView::menuCloseCallback() { PopupLook::close(*this, delegate_, kTag, {kButtonMenuTag}, true); }

void ArchiView::menuItemCallback(ControlObject* slot) {
    if (!delegate_ || !player_ || !slot) return;
    const int code = RowCheck::idOf(*slot);
    if (code <= 0) return;
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemOf(code));
    if (!definition) return;
    // These messages have to follow the rolls in grantRewards: the manual is granted at
    // kManualRoll, so the same constant is shown here.
    if (code > kRolledReward && itemOf(code) == kManual) {
        delegate_->openMessage(formatText("%s [%s %d]", definition->name.c_str(), text(kLevelText).c_str(), kManualRoll));
        return;
    }
    // The hero is drawn only at the grant, so the message can just say that it is random.
    if (code > kRolledReward && itemOf(code) == kMysteryBox) {
        delegate_->openMessage(formatText("%s [%s]", definition->name.c_str(), text(kRandomHeroText).c_str()));
        return;
    }
    // Any other rolled item reads as a plain one.
    delegate_->openMessage(formatText("[%s] %s", definition->name.c_str(), definition->description.c_str()));
}

// --- helpers

bool ArchiView::holds(ArchiObjectOpen& achievement) const {
    // Both words must match: the first is asked of the host, the second comes from
    // StaticRecordFactory. Either mismatch keeps the record out of the list and blocks a claim.
    return achievement.staticCheck.get() ==
               delegate_->getStaticCk(kStaticArchi, nullptr, &achievement, nullptr, nullptr, nullptr, nullptr) &&
           achievement.valueCheck.get() == StaticRecordFactory::archiValueCheck(achievement);
}

void ArchiView::setMenuEnabled(bool enabled) { PopupLook::setMenusEnabled(*this, {kButtonMenuTag}, enabled); }

std::string ArchiView::text(int id) const { return delegate_ ? delegate_->getText(id) : std::string(); }

}  // namespace game
