/*
 * Runs a timed popup game: one press starts the pointer, the next lets it slow down, and its
 * resting place fills a slot. buildContent and iniView set up widgets and state; then
 * menuOpenCallback drives the timer, updateSecond turns the pointer, and land either lets the turn
 * go on or has endTurn offer the claim. menuGetCallback pays out the slots, and resetTurn follows
 * when the points read back as expected. A stored checksum covers speed and distance, so a change
 * to either needs storeState before the next press or tick.
 */
#include "views/summon/ChucphucView.h"

#include <cmath>

#include "core/ActionDelegate.h"
#include "core/BlessingPoints.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "items/FactoryChecks.h"
#include "items/ScoreStacks.h"
#include "views/PopupLook.h"
#include "views/summon/LuckyTables.h"
#include "views/summon/SmallButton.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kLineLeft = 250.0f;
constexpr engine::Vec2 kDiscAt{350.0f, 250.0f};
constexpr float kDiscRadius = 75.0f;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr const char* kEmptySlot = "mvitemback1x1.png";
constexpr const char* kTimerKey = "chucphuc";
/// The blessing game's own name: its title, roll caption, blessing line and claim toast.
constexpr int kGameText = 308;
constexpr int kStopText = 309;
constexpr int kClaimText = 131;
constexpr int kCostText = 96;
constexpr int kPointsText = 192;
constexpr int kScoreText = 326;
constexpr int kFigureList = 5;
constexpr std::size_t kFigureEntry = 28;
constexpr int kSlowest = 5;
constexpr int kSlowFrom = 7;
constexpr int kGiftSource = 3;
constexpr int kFeedItemLine = 10;
constexpr int kDefinitionPopup = 9999;
constexpr float kFullTurn = 360.0f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

}  // namespace

ChucphucView* ChucphucView::create() { return engine::createAutoreleased<ChucphucView>(); }

bool ChucphucView::init() { return Sprite::init(); }

ChucphucView::~ChucphucView() {
    unscheduleAllCallbacks();
    slots_.clear();
    icons_.clear();
    removeAllChildrenWithCleanup(true);
}

void ChucphucView::buildContent() {
    PopupLook::frame(*this);
    addChild(PopupWidgets::leftLabel(delegate_->getText(kGameText), kTextScale, 65.0f, 450.0f), 10);
    const PlayerClass::SkeletonList& figures = player_->skeletons[kFigureList];
    if (kFigureEntry < figures.size() && figures[kFigureEntry]) {
        engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(figures[kFigureEntry]);
        figure->setPosition(110.0f, 100.0f);
        figure->setScale(0.65f);
        figure->setAnimation(0, "stand1", true);
        addChild(figure, 5);
    }
    engine::Sprite* disc = engine::Sprite::createWithSpriteFrameName("mvchucphuc.png");
    disc->setPosition(kDiscAt);
    addChild(disc, 5);

    const GuardedReads reads(*delegate_, player_->character.get());
    const std::optional<int> blessing =
        player_->character ? BlessingPoints::read(*player_->character) : std::optional<int>{};
    // After a failed check or unreadable points just the frame, title, figure and disc are shown.
    // roll_, claim_ and pointer_ stay null, hence the test of roll_ in menuOpenCallback.
    if (!reads.hostChecksHold() || !blessing) return;
    shownPoints_ = *blessing;
    roll_ = smallButton(*delegate_, {350.0f, 30.0f}, kGameText, [this] { menuOpenCallback(); });
    claim_ = smallButton(*delegate_, {620.0f, 30.0f}, kClaimText, [this] { menuGetCallback(); });
    engine::MenuItemSprite* exchange =
        PopupWidgets::button("btguide.png", {440.0f, 375.0f}, [this](engine::Ref*) { menuGuideCallback(); });
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {roll_, claim_, exchange, close}, 20, kMenuTag);
    const int id = player_->character->id.get();
    // Must be set before iniView, whose storeState mixes the salt into the checksum. Id 1234 with
    // a fraction of 0.5 gives 1284.
    salt_ = RandomDraws::truncate(RandomDraws::fraction() * 100.0f + static_cast<float>(id));
    iniView();
}

void ChucphucView::iniView() {
    const std::string points = delegate_->getText(kPointsText);
    addChild(PopupWidgets::leftLabel(formatText("%s: %d %s", delegate_->getText(kGameText).c_str(), shownPoints_,
                                                points.c_str()),
                                     kTextScale, kLineLeft, 375.0f),
             10, kBlessingTag);
    addChild(PopupWidgets::leftLabel("", kTextScale, kLineLeft, 110.0f), 10, kPointsTag);
    addChild(PopupWidgets::leftLabel(formatText("%s: %d %s", delegate_->getText(kCostText).c_str(), kStake, points.c_str()),
                                     kTextScale, kLineLeft, 135.0f),
             10, kCostTag);
    for (int i = 0; i < LuckyTables::kSlots; ++i) addSlot(i);
    PopupLook::addMenu(*this, slots_, 10, kSlotMenuTag);
    addDisc();
    elements_.fill(0);
    chain_ = 0;
    storeState();
    updateScore();
}

// Slots stand 40 apart, from x 540 to 700. They start disabled and empty; land enables one when it
// puts a reward in.
void ChucphucView::addSlot(int index) {
    ControlObject* slot = ControlObject::create();
    const float x = 540.0f + 40.0f * static_cast<float>(index);
    slot->setPro(index + 1, "mvitembag1.png", "", nullptr, [this, index](engine::Ref*) { menuItemCallback(index); }, x,
                 75.0f);
    slot->setContentSize(engine::Size(30.0f, 30.0f));
    slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    slot->setEnabled(false);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kEmptySlot);
    icon->setPosition(15.0f, 15.0f);
    slot->addChild(icon, 5);
    slot->setIconSprite(icon);
    slots_.pushBack(slot);
}

// Sine goes to x and cosine to y, so places run clockwise from the top: place 1, at 72 degrees, is
// near (421, 273). The bright picture covers the dim one, and its tag holds the element that
// showSector compares.
void ChucphucView::addDisc() {
    for (int i = 0; i < LuckyTables::kSlots; ++i) {
        const int e = LuckyTables::discElement(i);
        const float angle = 72.0f * static_cast<float>(i) * kDegrees;
        const engine::Vec2 at(kDiscAt.x + kDiscRadius * std::sin(angle), kDiscAt.y + kDiscRadius * std::cos(angle));
        engine::Sprite* dim = engine::Sprite::createWithSpriteFrameName(formatText("herotype%d_dis.png", e));
        dim->setPosition(at);
        addChild(dim, 6);
        engine::Sprite* bright = engine::Sprite::createWithSpriteFrameName(formatText("herotype%d.png", e));
        bright->setPosition(at);
        bright->setTag(e);
        addChild(bright, 7);
        icons_.pushBack(bright);
    }
    pointer_ = engine::Sprite::createWithSpriteFrameName("mvchucphucmt.png");
    pointer_->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
    pointer_->setPosition(kDiscAt);
    addChild(pointer_, 8);
}

// The roll button follows a fresh count: 100 points are enough, 99 are not. As the claim goes off
// too, a call between endTurn and the claim would block the payout.
void ChucphucView::updateScore() {
    const int points = ScoreStacks(*player_).count(kScoreKind);
    const bool enough = points >= kStake;
    if (engine::Label* line = label(kPointsTag)) {
        line->setString(formatText("%s: %d %s", delegate_->getText(kScoreText).c_str(), points,
                                   delegate_->getText(kPointsText).c_str()));
        PopupWidgets::placeLeftEdge(line, kLineLeft);
        line->setColor(enough ? kGreen : kRed);
    }
    if (engine::Label* cost = label(kCostTag)) cost->setColor(enough ? kGreen : kRed);
    roll_->setEnabled(enough);
    claim_->setEnabled(false);
}

// One button does both jobs, and spinning_ tells a start press from a stop press. The checksum is
// tested first and stored again afterwards, since a start sets speed_ and a stop sets distance_.
void ChucphucView::menuOpenCallback() {
    if (!roll_) return;
    if (!stateHolds()) {
        refuse();
        return;
    }
    if (!spinning_) {
        speed_ = kFullSpeed;
        spinning_ = true;
        setRollCaption(kStopText);
    } else if (!stop()) {
        // stop has already ended the timer and reset the caption, so nothing may be scheduled
        // again.
        return;
    }
    storeState();
    unscheduleAllCallbacks();
    schedule([this](float dt) { updateSecond(dt); }, kTick, kTimerKey);
}

// chain_ is zero until the turn's first landing, so later stops of the same turn cost nothing. If
// the payment fails, the pointer halts where it is, no slot is filled and updateScore shows the
// current points.
bool ChucphucView::stop() {
    // Paid at the turn's first stop; the stacks must cover the stake before any is touched.
    if (chain_ == 0 && !ScoreStacks(*player_).pay(kScoreKind, kStake, ScoreStacks::Emptied::StaysAtZero)) {
        unschedule(kTimerKey);
        spinning_ = false;
        storeState();
        setRollCaption(kGameText);
        updateScore();
        return false;
    }
    // A fraction of 0 gives 1000 and 0.5 gives 1150. The roll button stays off until land hands it
    // back.
    distance_ = RandomDraws::truncate(RandomDraws::fraction() * 300.0f + 1000.0f);
    spinning_ = false;
    roll_->setEnabled(false);
    return true;
}

void ChucphucView::updateSecond(float) {
    if (!stateHolds()) {
        refuse();
        return;
    }
    float rotation = pointer_->getRotation() + static_cast<float>(speed_);
    // The speed is at most 50, so one subtraction is enough: 340 + 50 becomes 30. Exactly 360
    // stays, which elementAt accepts as its upper end.
    if (rotation > kFullTurn) rotation -= kFullTurn;
    pointer_->setRotation(rotation);
    showSector(LuckyTables::elementAt(rotation));
    if (spinning_) return;
    // The speed drops by one a tick from 50 to 5 and holds there. A distance of 1000 is used up in
    // 29 ticks, as 49 down to 21 sums to 1015; one of 1300 takes 62.
    speed_ = speed_ < kSlowFrom ? kSlowest : speed_ - 1;
    distance_ -= speed_;
    // Stored before land as well, because the next roll press tests the speed_ and distance_ left
    // here.
    storeState();
    if (distance_ > 0) return;
    land();
}

// Puts the element under the resting pointer into the first free slot. An element that breaks the
// run is still recorded and listed but earns no item, and it ends the turn; slots won before it
// keep their rewards.
void ChucphucView::land() {
    unschedule(kTimerKey);
    const int element = LuckyTables::elementAt(pointer_->getRotation());
    int slot = 0;
    while (slot < LuckyTables::kSlots && elements_[static_cast<std::size_t>(slot)] != 0) ++slot;
    // With no free slot, or elements_ not adding up to chain_, the turn ends without a new entry
    // and the claim becomes available.
    if (slot == LuckyTables::kSlots || chain_ != chainOf()) {
        endTurn();
        return;
    }
    elements_[static_cast<std::size_t>(slot)] = element;
    // chain_ has to grow together with elements_, or the next landing fails the test above.
    // Element 1 in slot 0 adds 7919 + 104729 = 112648.
    chain_ += chainTerm(element, slot);
    const bool chained = slot == 0 || elements_[static_cast<std::size_t>(slot - 1)] == element;
    if (chained) {
        // slotReward counts slots from 1. A fraction is drawn just for its slots 2 to 4, because
        // the first and fifth have fixed items.
        const LuckyTables::Reward reward = LuckyTables::slotReward(slot + 1, slot >= 1 && slot <= 3 ? RandomDraws::fraction() : 0.0f);
        ControlObject& box = *slots_.at(static_cast<std::size_t>(slot));
        box.value1.set(static_cast<std::uint32_t>(reward.item));
        box.value2.set(reward.max ? 1u : 0u);
        // Ties item and flag together; menuGetCallback recomputes this value and skips the slot if
        // it differs.
        box.value3.set(slotCheck(reward.item, reward.max ? 1 : 0));
        if (engine::Sprite* icon = box.getIconSprite()) {
            icon->setSpriteFrame(formatText("itemicon%d.png", reward.item));
            const float height = icon->getContentSize().height;
            icon->setScale(height > 30.0f ? 30.0f / height : 1.0f);
        }
        box.setEnabled(true);
    }
    std::string names;
    for (const int e : elements_) {
        if (e == 0) break;
        if (!names.empty()) names += ",";
        names += LuckyTables::elementName(e);
    }
    if (engine::Label* line = label(kPointsTag)) {
        line->setString(formatText("%s (%s)", delegate_->getText(kClaimText).c_str(), names.c_str()));
        PopupWidgets::placeLeftEdge(line, kLineLeft);
    }
    // The claim stays off while the run goes on, so the player has to stop again until the run
    // breaks or the fifth slot is filled.
    if (chained && slot + 1 < LuckyTables::kSlots) {
        roll_->setEnabled(true);
        setRollCaption(kGameText);
        return;
    }
    endTurn();
}

void ChucphucView::endTurn() {
    roll_->setEnabled(false);
    claim_->setEnabled(true);
}

void ChucphucView::menuGetCallback() {
    CharObject* character = player_->character.get();
    if (!GuardedReads(*delegate_, character).hostChecksHold()) {
        claim_->setEnabled(false);
        roll_->setEnabled(false);
        return;
    }
    const std::optional<int> before = BlessingPoints::read(*character);
    // Nothing has been given at this point, so the claim button stays on for another press.
    if (!before) return;
    // One grant per turn: the button goes off before anything is given, whatever the read-back says.
    claim_->setEnabled(false);
    int counted = 0;
    for (ControlObject* slot : slots_) {
        const int item = static_cast<int>(slot->value1.get());
        const int max = static_cast<int>(slot->value2.get());
        if (item == 0 || slot->value3.get() != slotCheck(item, max)) continue;
        // Counted before the item is looked up or made, so a slot whose item cannot be created
        // still raises the award.
        ++counted;
        ItemObjectOpen* definition = player_->itemDefs.objectForKey(item);
        if (!definition) continue;
        ItemObject* made = delegate_->newItem(definition, 1, 0, 0, false, 0, max, newItemFirstCheck(0, 1, max, item), 0,
                                              newItemSecondCheck(0));
        if (!made) continue;
        delegate_->openChat(kFeedItemLine, made, nullptr);
        delegate_->addFridx(made, kGiftSource, addFridxCheck(item, kGiftSource));
    }
    const int award = LuckyTables::award(counted);
    BlessingPoints::write(*character, *before + award);
    delegate_->openMessage(formatText("+%d %s %s", award, delegate_->getText(kPointsText).c_str(),
                                      delegate_->getText(kGameText).c_str()));
    storeCheckWords(*character);
    const std::optional<int> after = BlessingPoints::read(*character);
    if (engine::Label* line = label(kBlessingTag)) {
        line->setString(formatText("%s: %d %s", delegate_->getText(kGameText).c_str(), after.value_or(*before),
                                   delegate_->getText(kPointsText).c_str()));
        PopupWidgets::placeLeftEdge(line, kLineLeft);
    }
    // The expected total starts from shownPoints_, the last one this popup accepted, not from the
    // value read above. On a mismatch or a zero award the turn is not reset and both buttons stay
    // off, roll_ since endTurn.
    if (!after || *after != shownPoints_ + award || award <= 0) return;
    shownPoints_ = *after;
    resetTurn();
}

// elements_ and chain_ are cleared together, or land would find them at odds; the zero chain_ also
// makes the next turn's first stop pay. updateScore comes last because it may switch the roll
// button back on.
void ChucphucView::resetTurn() {
    roll_->setEnabled(false);
    claim_->setEnabled(false);
    elements_.fill(0);
    chain_ = 0;
    for (ControlObject* slot : slots_) {
        slot->value1.set(0);
        slot->value2.set(0);
        slot->value3.set(0);
        slot->setEnabled(false);
        if (engine::Sprite* icon = slot->getIconSprite()) {
            icon->setSpriteFrame(kEmptySlot);
            icon->setScale(1.0f);
        }
    }
    setRollCaption(kGameText);
    updateScore();
}

void ChucphucView::menuItemCallback(int slot) {
    const ControlObject& box = *slots_.at(static_cast<std::size_t>(slot));
    const int item = static_cast<int>(box.value1.get());
    if (item == 0) return;
    if (ItemObjectOpen* definition = player_->itemDefs.objectForKey(item))
        delegate_->viewItemOpen(kDefinitionPopup, definition, box.getPosition(), 0);
}

void ChucphucView::menuGuideCallback() { delegate_->actionDelegate(kTag, kExchangeReport, 0, 0); }

void ChucphucView::menuCloseCallback() {
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    PopupLook::setMenusEnabled(*this, {kMenuTag, kSlotMenuTag}, false);
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

int ChucphucView::rewardOf(int slot) const { return static_cast<int>(slots_.at(static_cast<std::size_t>(slot))->value1.get()); }

// Hiding a bright icon uncovers the dim one beneath, so one element at a time looks lit.
void ChucphucView::showSector(int element) {
    for (engine::Sprite* icon : icons_) icon->setVisible(icon->getTag() == element);
}

void ChucphucView::setRollCaption(int textId) {
    if (engine::Label* caption = PopupWidgets::captionOf(roll_)) caption->setString(delegate_->getText(textId));
}

// Ends play in this popup: with both buttons off and the timer gone, no press or tick can start
// another turn.
void ChucphucView::refuse() {
    roll_->setEnabled(false);
    claim_->setEnabled(false);
    unschedule(kTimerKey);
}

engine::Label* ChucphucView::label(int tag) const { return dynamic_cast<engine::Label*>(getChildByTag(tag)); }

// Unsigned arithmetic wraps instead of overflowing, and it also takes the distance_ below zero
// that a landing can leave behind.
std::uint32_t ChucphucView::stateCheck() const {
    std::uint32_t sum = static_cast<std::uint32_t>(salt_) * 2246822519u;
    sum += static_cast<std::uint32_t>(speed_) * 3266489917u;
    sum += static_cast<std::uint32_t>(distance_) * 668265263u;
    return sum ^ 0x27d4eb2fu;
}

// Using slot + 1 gives slot 0 a share too. The sum is therefore non-zero after the first landing,
// which stop relies on when it decides whether to charge.
std::uint32_t ChucphucView::chainTerm(int element, int slot) {
    return static_cast<std::uint32_t>(element) * 7919u + static_cast<std::uint32_t>(slot + 1) * 104729u;
}

std::uint32_t ChucphucView::chainOf() const {
    std::uint32_t sum = 0;
    for (int slot = 0; slot < LuckyTables::kSlots; ++slot)
        if (const int e = elements_[static_cast<std::size_t>(slot)]; e != 0) sum += chainTerm(e, slot);
    return sum;
}

std::uint32_t ChucphucView::slotCheck(int item, int max) {
    return (static_cast<std::uint32_t>(item) * 40503u + static_cast<std::uint32_t>(max) * 9973u) ^ 0x3c6ef372u;
}

}  // namespace game
