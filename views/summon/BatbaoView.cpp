/*
 * Runs a press-your-luck wheel paid with score points. The first spin of a round takes the stake
 * and its landing fixes the kind to repeat; each later spin is free and either climbs the ladder
 * on the same kind or ends the round with nothing. A timer moves the highlight from
 * menuOpenCallback through updateSecond to land, which hands over to climb or finishQuay. The
 * player may claim an item for the level reached between spins. Stake, level, chosen kind and spin
 * count are covered by a check word, so storeState must follow a change to them before the next
 * stateHolds.
 */
#include "views/summon/BatbaoView.h"

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/ControlObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "items/FactoryChecks.h"
#include "items/ScoreStacks.h"
#include "views/PopupLook.h"
#include "views/summon/LuckyTables.h"
#include "views/summon/SmallButton.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kRightColumn = 495.0f;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kMagenta{255, 0, 255};
constexpr const char* kFaceIdle = "questct1_dis.png";
constexpr const char* kFaceChosen = "questct1_select.png";
constexpr const char* kTampered = "Vòng quay có chỉnh sửa";
constexpr const char* kChestText = "Quay vào bảo rương nhận bảo vật bất ngờ trong hòm đồ";
constexpr const char* kFailText = "Vòng quay thất bại. Hãy thử vận may thêm lần nữa";
constexpr const char* kTimerKey = "batbao";
constexpr int kTitleText = 327;
constexpr int kSpinText = 58;
constexpr int kClaimText = 131;
constexpr int kCostText = 96;
constexpr int kPointsText = 192;
constexpr int kScoreText = 326;
constexpr int kLevelText = 16;
constexpr int kReceivedText = 61;
constexpr int kGiftSource = 2;
constexpr int kHighlightTag = 2;
constexpr int kFlagZ = -1;
constexpr int kHighlightZ = 5;
// Row j of the ladder has its label under tag 80 + j, so row 1 is 81.
constexpr int kLadderLabelTag = 80;
// Upper limit of ticks per highlight step, which stops the slowdown from growing further.
constexpr int kMaxStep = 30;
constexpr float kLadderTop = 345.0f;
constexpr float kLadderStep = 25.0f;

}  // namespace

BatbaoView* BatbaoView::create() { return engine::createAutoreleased<BatbaoView>(); }

bool BatbaoView::init() {
    if (!Sprite::init()) return false;
    // For a draw from 0 up to but not including 1 the salt is 1 to 9999, so it is not zero.
    salt_ = RandomDraws::truncate(RandomDraws::fraction() * 9999.0f + 1.0f);
    return true;
}

// The timer's lambda captures this, so callbacks are removed before the cells and children they
// use.
BatbaoView::~BatbaoView() {
    unscheduleAllCallbacks();
    cells_.clear();
    removeAllChildrenWithCleanup(true);
}

void BatbaoView::buildContent() {
    PopupLook::frame(*this);
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTitleText), kTextScale, 65.0f, 450.0f), 10);
    const auto rule = [this](const char* text, float top) {
        engine::Label* line = PopupWidgets::wrappedLabel(text, kTextScale, 500.0f);
        line->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        line->setPosition(kRightColumn, top);
        line->setColor(kRed);
        addChild(line, 10);
    };
    rule("-Thoát bảo điện không nhận thưởng sẽ bị mất phần thưởng", 385.0f);
    rule("-Chiễn lũy càng cao vật phẩm càng có giá trị", 335.0f);
    claim_ = smallButton(*delegate_, {680.0f, 45.0f}, kClaimText, [this] { menuGet2Callback(); });
    spin_ = smallButton(*delegate_, {560.0f, 45.0f}, kSpinText, [this] { menuOpenCallback(); });
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {claim_, spin_, close}, 20, kMenuTag);
    // iniView ends with storeState, which gives the stateHolds test below a matching check word to
    // start from.
    iniView();
    if (!stateHolds()) return;
    if (spinning_ || atTop_) return;
    // The stake must be set before updateChienluy, because a zero stake keeps the spin button off
    // and paints the points line red.
    stake_ = kStake;
    level_ = 0;
    storeState();
    updateChienluy();
    for (int j = 1; j <= LuckyTables::kTopLevel; ++j)
        if (engine::Label* line = label(kLadderLabelTag + j)) line->setString("");
}

void BatbaoView::iniView() {
    addChild(PopupWidgets::leftLabel("", kTextScale, kRightColumn, 175.0f), 10, kPointsTag);
    const std::string cost =
        formatText("%s: %d %s", delegate_->getText(kCostText).c_str(), kStake, delegate_->getText(kPointsText).c_str());
    addChild(PopupWidgets::leftLabel(cost, kTextScale, kRightColumn, 145.0f), 10);
    engine::Label* status = PopupWidgets::wrappedLabel("", kTextScale, 310.0f);
    status->setAlignment(engine::TextHAlignment::Center);
    status->setPosition(250.0f, 160.0f);
    status->setColor(kMagenta);
    addChild(status, 10, kStatusTag);
    for (int i = 0; i < LuckyTables::kCells; ++i) addCell(i);
    PopupLook::addMenu(*this, cells_, 10, kRingMenuTag);
    addLadder();
    storeState();
}

// The cell keeps its kind and value with a check word, and land reads the result from there
// instead of from the table. Cells are appended in ring order, so highlight_ indexes cells_
// directly. They are disabled because they only display. The flag and glow sit at 40, the middle
// of the 80-point cell, one below the face and the other above it.
void BatbaoView::addCell(int index) {
    const LuckyTables::Cell& rule = LuckyTables::ring()[static_cast<std::size_t>(index)];
    const engine::Vec2 at = LuckyTables::cellPosition(index);
    ControlObject* cell = ControlObject::create();
    cell->setPro(index + 1, kFaceIdle, "", nullptr, [](engine::Ref*) {}, at.x, at.y);
    cell->setContentSize(engine::Size(80.0f, 80.0f));
    cell->setScale(0.75f);
    cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cell->setEnabled(false);
    engine::Sprite* flag = engine::Sprite::createWithSpriteFrameName(formatText("mvflag%d_%d.png", rule.kind, rule.value));
    flag->setPosition(40.0f, 40.0f);
    cell->addChild(flag, kFlagZ);
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("questct1_eff.png");
    glow->setPosition(40.0f, 40.0f);
    glow->setVisible(false);
    cell->addChild(glow, kHighlightZ, kHighlightTag);
    cell->value1.set(static_cast<std::uint32_t>(rule.kind));
    cell->value2.set(static_cast<std::uint32_t>(rule.value));
    cell->value3.set(cellCheck(rule.kind, rule.value));
    cells_.pushBack(cell);
}

// Row j has j stars and an empty label after the last one. Row 3 lies at y = 345 - 75 = 270, with
// stars at x = 103, 120 and 137 and the label at 154. climb uses the same formula for its marker,
// so change both together.
void BatbaoView::addLadder() {
    for (int j = 1; j <= LuckyTables::kTopLevel; ++j) {
        const float y = kLadderTop - kLadderStep * static_cast<float>(j);
        for (int k = 0; k < j; ++k) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("mvstarsmall.png");
            star->setPosition(103.0f + 17.0f * static_cast<float>(k), y);
            addChild(star, 10);
        }
        addChild(PopupWidgets::leftLabel("", kTextScale, 103.0f + 17.0f * static_cast<float>(j), y), 10,
                 kLadderLabelTag + j);
    }
}

int BatbaoView::updateChienluy() {
    const int points = ScoreStacks(*player_).count(kScoreKind);
    writePoints(points);
    spin_->setEnabled(points >= stake_ && stake_ > 0);
    return points;
}

void BatbaoView::writePoints(int points) {
    engine::Label* line = label(kPointsTag);
    if (!line) return;
    const WorldObject* world = player_->worldDefs.objectForKey(kScoreKind);
    line->setString(formatText("%s %s: %d %s", world ? world->name.c_str() : "", delegate_->getText(kScoreText).c_str(),
                               points, delegate_->getText(kPointsText).c_str()));
    // The edge is placed again after the text changes, since a new width would otherwise shift the
    // line's left side.
    PopupWidgets::placeLeftEdge(line, kRightColumn);
    line->setColor(points >= stake_ && stake_ > 0 ? kGreen : kRed);
}

// False means nothing was paid and the round must not start. The points line is rewritten in both
// cases, so it shows what the stacks hold now.
bool BatbaoView::beginQuay() {
    ScoreStacks stacks(*player_);
    const bool paid = stake_ > 0 && stacks.pay(kScoreKind, stake_, ScoreStacks::Emptied::LeavesBag);
    writePoints(stacks.count(kScoreKind));
    return paid;
}

void BatbaoView::menuOpenCallback() {
    if (!stateHolds() || atTop_) return;
    // Switching the whole menu off first blocks a second tap and also the close button until the
    // spin ends. A failed payment must switch it on again.
    PopupLook::setMenusEnabled(*this, {kMenuTag}, false);
    // A count of zero marks a new round; with a streak running, payment and reset are skipped.
    if (spins_ == 0) {
        if (!beginQuay()) {
            PopupLook::setMenusEnabled(*this, {kMenuTag}, true);
            return;
        }
        resetQuay();
    }
    spinning_ = true;
    claim_->setEnabled(false);
    spin_->setEnabled(false);
    const float x1 = RandomDraws::fraction();
    const float x2 = RandomDraws::fraction();
    ticksLeft_ = LuckyTables::spinTicks(x1, x2, player_->character ? player_->character->id.get() : 0);
    // The slowdown starts when 60% of the ticks remain. With 100 ticks the highlight moves on each
    // of the first 40, then at 60, 58, 55 and 51 left, as every step waits one tick longer.
    slowMark_ = RandomDraws::truncate(static_cast<float>(ticksLeft_) * 0.6f);
    waited_ = 0;
    perStep_ = 1;
    storeState();
    // Clearing old callbacks keeps a single timer running; two would use up the ticks twice as
    // fast.
    unscheduleAllCallbacks();
    schedule([this](float dt) { updateSecond(dt); }, kTick, kTimerKey);
}

void BatbaoView::updateSecond(float) {
    if (!stateHolds()) {
        // Without this the message from stateHolds would open again on each tick.
        unschedule(kTimerKey);
        return;
    }
    const int before = ticksLeft_;
    ticksLeft_ = before - 1;
    // The last tick lands without moving, so the result is the cell already lit. The highlight is
    // not sent back to a start cell, and the next spin continues from there.
    if (before <= 1) {
        land();
        return;
    }
    if (++waited_ < perStep_) return;
    waited_ = 0;
    if (perStep_ < kMaxStep && before <= slowMark_) ++perStep_;
    showHighlight(highlight_, false);
    highlight_ = (highlight_ + 1) % LuckyTables::kCells;
    showHighlight(highlight_, true);
}

// Settles the spin. If the first landing is kind 3 with value 2, kind 3 is chosen and the level
// becomes 2; another kind 3 with value 1 makes it 3, while any other kind drops the round. The
// chest pays out only on the first landing; later it counts as a mismatch like the rest.
void BatbaoView::land() {
    unschedule(kTimerKey);
    ControlObject* cell = cells_.at(static_cast<std::size_t>(highlight_));
    const int kind = static_cast<int>(cell->value1.get());
    const int value = static_cast<int>(cell->value2.get());
    if (cell->value3.get() != cellCheck(kind, value)) return;
    const bool first = spins_ == 0;
    ++spins_;
    if (first) {
        chosen_ = kind;
        storeState();
        if (kind == LuckyTables::kChestKind) {
            finishQuay(true, false, kChestText);
            return;
        }
        setFaces(kind);
    } else if (kind != chosen_) {
        // spins_ has just changed, and finishQuay returns early unless the check word is stored
        // first.
        storeState();
        finishQuay(false, false, kFailText);
        delegate_->openMessage(kFailText);
        return;
    }
    climb(value);
}

void BatbaoView::climb(int value) {
    // The level is capped at the top, so a large value cannot put the marker below the last row.
    level_ = std::min(level_ + value, LuckyTables::kTopLevel);
    const engine::Vec2 mark(250.0f, kLadderTop - kLadderStep * static_cast<float>(level_));
    if (engine::Node* marker = getChildByTag(kMarkerTag)) {
        marker->setPosition(mark);
    } else {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("mvlvstar.png");
        star->setPosition(mark);
        addChild(star, 20, kMarkerTag);
    }
    setStatus(formatText("%s %s %d", delegate_->getText(kClaimText).c_str(), delegate_->getText(kLevelText).c_str(), level_));
    spinning_ = false;
    // No points test is needed here, because the next spin of this round is free. At the top the
    // spin button stays off and only claiming or closing is left.
    if (level_ < LuckyTables::kTopLevel)
        spin_->setEnabled(true);
    else
        atTop_ = true;
    PopupLook::setMenusEnabled(*this, {kMenuTag}, true);
    claim_->setEnabled(true);
    storeState();
}

// buildContent leaves the claim button on, so the level test is what refuses a claim before the
// first climb. If no item could be made, the round stays open and the level is kept. Otherwise
// finishQuay sets the level to 0, which prevents a second claim.
void BatbaoView::menuGet2Callback() {
    if (!stateHolds() || level_ == 0) return;
    const int id = LuckyTables::claimItem(level_, RandomDraws::fraction());
    ItemObject* item = give(id);
    if (!item) return;
    finishQuay(false, false, formatText("%s [%s]", delegate_->getText(kReceivedText).c_str(),
                                        player_->itemDefs.objectForKey(id)->name.c_str()));
}

// The id and gift source go into both the calls and their check words, so a change to one needs
// the other. Null means the definition is unknown or the host made no item.
ItemObject* BatbaoView::give(int id) {
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(id);
    if (!definition) return nullptr;
    ItemObject* item = delegate_->newItem(definition, 1, 0, 0, false, 0, 0, newItemFirstCheck(0, 1, 0, id), 0,
                                          newItemSecondCheck(0));
    if (item) delegate_->addFridx(item, kGiftSource, addFridxCheck(id, kGiftSource));
    return item;
}

// Ends a round, whether won, lost or claimed. A chest whose item cannot be made still ends it,
// just without the received message. The landing cell stays lit until resetQuay at the next paid
// spin.
void BatbaoView::finishQuay(bool chest, bool, const std::string& message) {
    if (!stateHolds()) return;
    claim_->setEnabled(false);
    spin_->setEnabled(true);
    if (chest) {
        const int id = LuckyTables::chestItem(RandomDraws::fraction());
        if (give(id))
            delegate_->openMessage(formatText("%s [%s]", delegate_->getText(kReceivedText).c_str(),
                                              player_->itemDefs.objectForKey(id)->name.c_str()));
    }
    removeChildByTag(kMarkerTag, true);
    level_ = 0;
    spins_ = 0;
    chosen_ = 0;
    spinning_ = false;
    atTop_ = false;
    storeState();
    setFaces(-1);
    setStatus(message);
    PopupLook::setMenusEnabled(*this, {kMenuTag}, true);
    // This comes last because it decides by the remaining points whether the spin button stays on.
    updateChienluy();
}

void BatbaoView::resetQuay() {
    if (!stateHolds()) return;
    setFaces(-1);
    for (int i = 0; i < LuckyTables::kCells; ++i) showHighlight(i, false);
    setStatus("");
    // The first landing overwrites this before any comparison is made.
    chosen_ = -1;
    storeState();
}

// Closing grants nothing for the level reached. The menu goes off first so that a second tap
// cannot send the reports twice.
void BatbaoView::menuCloseCallback() {
    PopupLook::setMenusEnabled(*this, {kMenuTag}, false);
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

// Passing -1 turns all faces idle, which relies on no ring cell having that kind.
void BatbaoView::setFaces(int kind) {
    for (ControlObject* cell : cells_)
        cell->setNormal(static_cast<int>(cell->value1.get()) == kind ? kFaceChosen : kFaceIdle);
}

void BatbaoView::showHighlight(int index, bool shown) {
    if (engine::Node* glow = cells_.at(static_cast<std::size_t>(index))->getChildByTag(kHighlightTag))
        glow->setVisible(shown);
}

void BatbaoView::setStatus(const std::string& text) {
    if (engine::Label* line = label(kStatusTag)) line->setString(text);
}

engine::Label* BatbaoView::label(int tag) const { return dynamic_cast<engine::Label*>(getChildByTag(tag)); }

// Unsigned arithmetic wraps, so overflow is harmless. Adding 2 to chosen_ turns its -1 into 1 and
// keeps the term positive. The timer fields, spinning_ and atTop_ are not covered and may change
// without storeState.
std::uint32_t BatbaoView::stateCheck() const {
    // Odd multipliers spread each field over the word; the salt makes it differ per popup.
    std::uint32_t sum = static_cast<std::uint32_t>(salt_) * 2654435761u;
    sum += static_cast<std::uint32_t>(stake_) * 40503u;
    sum += static_cast<std::uint32_t>(level_) * 1299709u;
    sum += static_cast<std::uint32_t>(chosen_ + 2) * 15485863u;
    sum += static_cast<std::uint32_t>(spins_) * 104729u;
    return sum ^ 0x5bd1e995u;
}

// A mismatch also opens a message, so call it once per action and stop when it is false.
bool BatbaoView::stateHolds() {
    if (stateCheck_ == stateCheck()) return true;
    delegate_->openMessage(kTampered);
    return false;
}

// Kind 1 with value 2 gives 7919 + 12014 = 19933 before the final xor. addCell and land must use
// this same function.
std::uint32_t BatbaoView::cellCheck(int kind, int value) {
    return (static_cast<std::uint32_t>(kind) * 7919u + static_cast<std::uint32_t>(value) * 6007u) ^ 0x2f6b1c3du;
}

}  // namespace game
