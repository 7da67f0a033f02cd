/*
 * Runs a lucky draw: the player places sticks in boxes, six digits roll and settle one by one, and
 * matching digits earn a prize. buildContent adds only the frame and bag panel; openEvent builds
 * the rest. One button starts the draw and later claims, steered by started_ and finished_.
 * startDraw copies the sticks into drawnDigits_ and drawnWeights_ and uses them up, updateSecond
 * settles the digits, and claim pays by score. The draw's fields are covered by three stored sums,
 * so each change to them must be followed by storeChecks. Leaving the view returns unused sticks
 * to the bag.
 */
#include "views/summon/XamView.h"

#include <algorithm>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/CharObject.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/summon/BagPanelSide.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr const char* kDrawCaption = "Rút xăm";
constexpr const char* kClaimCaption = "Nhận thưởng";
constexpr const char* kTimerKey = "xam";
constexpr int kHitText = 52;
constexpr int kReceivedText = 60;
constexpr int kWrongItemText = 287;
constexpr int kLeaderText = 353;
constexpr int kMartialText = 354;
constexpr int kBagState = 0;
constexpr int kFirstDigitCode = 11;
constexpr int kWeightCode = 31;
constexpr int kColumns = 5;
constexpr int kRows = 2;
constexpr int kScoreCap = 80;
constexpr float kLeaderChance = 0.7f;

// Number of ticks until the next digit settles, from 50 up to about 90: a fraction of 0.5 gives
// 0.5 * 40 + 50 = 70.
int rollTicks() { return RandomDraws::truncate(RandomDraws::fraction() * 40.0f + 50.0f); }

}  // namespace

XamView* XamView::create() { return engine::createAutoreleased<XamView>(); }

bool XamView::init() { return Sprite::init(); }

XamView::~XamView() {
    unscheduleAllCallbacks();
    icons_.clear();
    boxes_.clear();
    digitLabels_.clear();
    stickLines_.clear();
    removeAllChildrenWithCleanup(true);
}

void XamView::onExit() {
    // Runs before the base class exits, while the bag panel is still a child that can show the
    // returned sticks.
    returnSticks();
    PopupView::onExit();
}

void XamView::buildContent() {
    PopupLook::frame(*this);
    BagPanelSide::build(*this, delegate_, player_, kTag);
}

void XamView::openEvent(int) {
    // draw_ doubles as the mark that the content exists, so a second call adds nothing.
    // setTouchEnd also refuses drops until it is set.
    if (draw_) return;
    addChild(PopupWidgets::leftLabel("Rút xăm may mắn", kTextScale, 65.0f, 450.0f), 10, kTitleTag);
    draw_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {115.0f, 60.0f}, [this](engine::Ref*) { menuOpenCallback(); });
    PopupWidgets::addCaption(draw_, kDrawCaption, kTextScale);
    // Stays off until updateCheck, at the end of this method, finds a readable placed stick.
    draw_->setEnabled(false);
    addChild(PopupWidgets::leftLabel("Số thưởng:", kTextScale, 20.0f, 375.0f), 10);
    for (int i = 0; i < kDigits; ++i) {
        engine::Label* digit = engine::Label::createWithBMFont("blood_number_bold.fnt", "0");
        digit->setPosition(70.0f + 18.0f * static_cast<float>(i), 340.0f);
        digit->setColor(kRed);
        addChild(digit, 10);
        digitLabels_.pushBack(digit);
    }
    // One line of text per box, 20 apart downwards; checkItem writes the digits of the placed
    // sticks into them.
    for (int i = 0; i < kBoxes; ++i) {
        engine::Label* line = engine::Label::createWithBMFont("fnt_number.fnt", "");
        line->setScale(kTextScale);
        line->setPosition(20.0f, 315.0f - 20.0f * static_cast<float>(i));
        PopupWidgets::placeLeftEdge(line, 20.0f);
        addChild(line, 10);
        stickLines_.pushBack(line);
    }
    engine::MenuItemSprite* guide =
        PopupWidgets::button("btguide.png", {185.0f, 60.0f}, [this](engine::Ref*) { menuGuideCallback(); });
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {draw_, guide, close}, 20, kMenuTag);
    // Gives the stored sums a first valid value; without it the comparison in startDraw would have
    // nothing to match.
    storeChecks();
    // iniItem creates the boxes and clears taken_, so it must come before updateItem, which
    // dresses icons on those boxes and marks them.
    iniItem();
    updateItem();
}

void XamView::iniItem() {
    addChild(PopupWidgets::leftLabel("", kTextScale, 30.0f, 95.0f), 10, kHitLineTag);
    // The label is added empty first because setHitLine looks it up by its tag.
    setHitLine(0);
    addChild(PopupWidgets::leftLabel("Đặt xăm (Tối đa 5 lá):", kTextScale, 20.0f, 215.0f), 10);
    for (const auto& [text, y] : {std::pair{"-Quay thưởng xăm sẽ mất", 190.0f}, std::pair{"-Đang quay thoát sẽ mất", 165.0f}}) {
        engine::Label* rule = PopupWidgets::leftLabel(text, kTextScale, 20.0f, y);
        rule->setColor(kRed);
        addChild(rule, 10);
    }
    for (int i = 0; i < kBoxes; ++i) {
        BagBoxObject* box = BagBoxObject::create();
        box->setPro("mvitembag1.png", 55.0f + 30.0f * static_cast<float>(i), 135.0f);
        box->setContentSize(engine::Size(30.0f, 30.0f));
        box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(box, 10);
        boxes_.pushBack(box);
    }
    taken_.fill(false);
}

void XamView::updateItem() {
    // Placed sticks stay in the player's bag list and differ from bag items only by state, with
    // the box number in the cell field. This picks up sticks still placed from before, such as
    // those a full bag could not take back.
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kPlacedState) continue;
        const int box = item->f.get();
        if (box < 0 || box >= kBoxes) continue;
        if (BagItemObject* icon = dress(nullptr, item, box)) icons_.pushBack(icon);
        markBoxes(*item, true);
    }
    updateCheck();
}

// --- sticks

bool XamView::readStick(ItemObject& item, Stick& stick) const {
    // Returns false when the definition, the item's words or one of the first two digits fails its
    // check. The stick may then be partly filled, so callers must drop it.
    const ViewReads reads(delegate_, player_);
    if (!reads.definitionHolds(player_->itemDefs.objectForKey(item.a.get())) || !reads.itemWordsHold(&item)) return false;
    const GuardedReads guarded(*delegate_, player_->character.get());
    for (int p = 0; p < kDigits; ++p) {
        int digit = 0;
        if (p < 2) {
            // Digit p is stored under code 11 + p, so the first is read with 11 and the sixth with
            // 16. Only the first two can make the read fail.
            if (!reads.verified(kFirstDigitCode + p, &item, digit)) return false;
        } else {
            digit = guarded.item(kFirstDigitCode + p, &item);
        }
        stick.digits[static_cast<std::size_t>(p)] = digit;
    }
    stick.weight = guarded.item(kWeightCode, &item);
    return true;
}

bool XamView::checkItem() {
    // Besides answering whether a draw is possible, this rewrites the stick lines, so each call
    // refreshes the display. One unreadable stick makes the answer false even if others were fine;
    // no placed stick gives false too.
    for (engine::Label* line : stickLines_) line->setString("");
    std::size_t next = 0;
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kPlacedState) continue;
        Stick stick;
        if (!readStick(*item, stick)) return false;
        // Once the lines run out the loop still goes on, so the remaining placed sticks are
        // checked as well.
        if (next >= stickLines_.size()) continue;
        engine::Label* line = stickLines_[next++];
        const auto& d = stick.digits;
        line->setString(formatText("%d%d%d%d%d%d", d[0], d[1], d[2], d[3], d[4], d[5]));
        PopupWidgets::placeLeftEdge(line, 20.0f);
        line->setColor(kGreen);
    }
    return next > 0;
}

void XamView::updateCheck() {
    // Does nothing while a draw is under way, so the button cannot be enabled by a stick placed
    // during the roll.
    if (draw_ && !started_) draw_->setEnabled(checkItem());
}

// --- the draw

void XamView::menuOpenCallback() {
    // The same button has three meanings: before a draw it starts one, during the roll a press is
    // ignored, and after a winning draw it claims.
    if (!started_) {
        startDraw();
        return;
    }
    if (finished_) claim();
}

void XamView::startDraw() {
    draw_->setEnabled(false);
    // The flags and digits must still give the sum stored at their last change; otherwise the draw
    // ends here without a message and with nothing used up.
    if (!GuardedReads(*delegate_, player_->character.get()).hostChecksHold() || stateCheck_ != stateCheck()) return;
    if (!checkItem()) return;
    // The sticks are collected and read first and the state is changed only afterwards, so a
    // return from this loop costs the player nothing.
    std::vector<ItemObject*> used;
    std::vector<Stick> read;
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kPlacedState) continue;
        Stick stick;
        if (!readStick(*item, stick)) return;  // one bad stick cancels the whole draw
        // Sticks beyond the number of boxes are left unused. The test follows the read, so an
        // extra stick that cannot be read still cancels the draw.
        if (read.size() == static_cast<std::size_t>(kBoxes)) break;
        read.push_back(stick);
        used.push_back(item);
    }
    drawnDigits_.fill(0);
    drawnWeights_.fill(0);
    sticks_ = static_cast<int>(read.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        // The digits lie in one flat array, six for each stick: digit p of stick k is at k * 6 +
        // p, so digit 2 of stick 1 is at index 8.
        std::copy(read[k].digits.begin(), read[k].digits.end(), drawnDigits_.begin() + static_cast<long>(k * kDigits));
        drawnWeights_[k] = read[k].weight;
    }
    // The sticks are used up at once.
    for (ItemObject* item : used) {
        // Keeps the stick alive until its turn in the loop ends, since the bag list drops it
        // below.
        const engine::RefPtr<ItemObject> held(item);
        // The boxes are found through the stick's cell field, so they are freed before the stick
        // goes.
        markBoxes(*item, false);
        for (BagItemObject* icon : icons_) {
            if (static_cast<int>(icon->value.get()) != item->b.get()) continue;
            const engine::RefPtr<BagItemObject> keep(icon);
            icon->removeFromParentAndCleanup(true);
            icons_.eraseObject(icon);
            // The icon list has just changed, so the search must stop here.
            break;
        }
        player_->bag.eraseObject(item);
    }
    checkItem();
    setHitLine(0);
    started_ = true;
    finished_ = false;
    // A fraction of 0.37 gives 3; the remainder turns a 10, which a fraction of exactly 1 would
    // yield, into 0.
    for (int& digit : lucky_) digit = RandomDraws::truncate(RandomDraws::fraction() * 10.0f) % 10;
    showDigits();
    // Counts the settled digits from the left; those before fixed_ no longer roll, and only they
    // can score.
    fixed_ = 0;
    ticksLeft_ = rollTicks();
    // Must follow the new flags, digits and tick count and come before the timer starts, because
    // the first tick already compares the sums.
    storeChecks();
    unscheduleAllCallbacks();
    schedule([this](float dt) { updateSecond(dt); }, kTick, kTimerKey);
}

void XamView::updateSecond(float) {
    // If the tick count and settled count no longer match their sum, the timer is stopped and the
    // digits stay as they are.
    if (timerCheck_ != timerCheck()) {
        unschedule(kTimerKey);
        return;
    }
    // Every digit not yet settled moves on by one, with 9 going to 0. The first digit, starting at
    // 3 with 70 ticks to go, is moved 70 times and settles on (3 + 70) % 10 = 3.
    for (int p = fixed_; p < kDigits; ++p) lucky_[static_cast<std::size_t>(p)] = (lucky_[static_cast<std::size_t>(p)] + 1) % 10;
    showDigits();
    const int before = ticksLeft_--;
    // The count is compared before its decrease, so a start of 70 gives 69 plain ticks and settles
    // a digit on the 70th.
    if (before >= 2) {
        storeChecks();
        return;
    }
    ++fixed_;
    ticksLeft_ = rollTicks();
    // Taken after fixed_ went up, so the digit that has just settled already counts.
    const int scored = score();
    for (int k = 0; k < sticks_ && k < static_cast<int>(stickLines_.size()); ++k) {
        bool hit = false;
        for (int p = 0; p < fixed_; ++p)
            if (drawnDigits_[static_cast<std::size_t>(k * kDigits + p)] == lucky_[static_cast<std::size_t>(p)]) hit = true;
        stickLines_[static_cast<std::size_t>(k)]->setColor(hit ? kGreen : kRed);
    }
    setHitLine(std::min(scored, kScoreCap));
    // After the last digit a winning draw leaves started_ set, so the next press reaches claim. A
    // draw without a match ends at once.
    if (fixed_ >= kDigits) {
        unschedule(kTimerKey);
        if (scored > 0) {
            finished_ = true;
            draw_->setEnabled(true);
            setDrawCaption(kClaimCaption);
        } else {
            // Must be cleared before updateCheck, which does nothing while a draw is running.
            started_ = false;
            updateCheck();
        }
    }
    storeChecks();
}

// Each settled digit that matches the stick's digit in the same place adds (weight + 1) times the
// place counted from 1. A stick of weight 2 matching in the first and fourth places gives 3 * 1 +
// 3 * 4 = 15.
int XamView::score() const {
    int sum = 0;
    for (int k = 0; k < sticks_; ++k)
        for (int p = 0; p < fixed_; ++p)
            if (drawnDigits_[static_cast<std::size_t>(k * kDigits + p)] == lucky_[static_cast<std::size_t>(p)])
                sum += (drawnWeights_[static_cast<std::size_t>(k)] + 1) * (p + 1);
    return sum;
}

void XamView::claim() {
    CharObject* character = player_->character.get();
    // Both the flags with the lucky digits and the copied sticks must match their sums, since the
    // prize is worked out from them again. On a mismatch nothing is paid or reset.
    if (!GuardedReads(*delegate_, character).hostChecksHold() || stateCheck_ != stateCheck() ||
        drawCheck_ != drawCheck())
        return;
    const int scored = score();
    if (scored > 0) {
        // The score is capped at 80 and a fifth of it plus 1 is paid, cut to a whole number: 12
        // gives 3, and 80 or more gives 17. A win pays at least 1.
        const int amount = RandomDraws::truncate(static_cast<float>(std::min(scored, kScoreCap)) * 0.2f + 1.0f);
        // About seven wins in ten pay the second honour currency, the others the first. Currency,
        // term and message text all follow from this one choice.
        const bool leader = RandomDraws::fraction() < kLeaderChance;
        const int currency = leader ? kCurrencyHonourSecond : kCurrencyHonourFirst;
        const LmrTerm term = leader ? LmrTerm::HonourSecond : LmrTerm::HonourFirst;
        // The change of the currency must stay between this call and putBackLmrTerm, and both must
        // name the same term.
        takeOutLmrTerm(*character, term);
        delegate_->x7m21g42(currency, amount, currencyCheck(currency, amount, kReasonGain), kReasonGain);
        putBackLmrTerm(*character, term);
        delegate_->openMessage(formatText("%s %d %s", delegate_->getText(kReceivedText).c_str(), amount,
                                          delegate_->getText(leader ? kLeaderText : kMartialText).c_str()));
        // Both character sums are worked out anew here, after the currency has changed.
        character->ck.set(static_cast<std::uint32_t>(delegate_->getData2Ck(character)));
        character->ck4.set(static_cast<std::uint32_t>(delegate_->getData4Ck(character)));
    }
    setHitLine(0);
    started_ = false;
    finished_ = false;
    draw_->setEnabled(false);
    setDrawCaption(kDrawCaption);
    // The digits go back to 0 on screen and in the sum, so storeChecks has to come after this and
    // after the flags.
    lucky_.fill(0);
    showDigits();
    storeChecks();
    delegate_->actionDelegate(kSaveReport, 0, 0, 0);
    // Comes last because started_ must be false by now; it enables the button again if sticks were
    // placed during the draw.
    updateCheck();
}

// --- the drag

BagItemObject* XamView::setTouchBegin(engine::Vec2 point) {
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    if (at.x >= BagPanelSide::kLine) return bagPanel() ? bagPanel()->setTouchBegin(at) : nullptr;
    return iconUnder(icons_, at);
}

void XamView::updateItemTouchBegin(ItemObject* item) {
    // Lifting a placed stick frees its boxes, so that fits does not find the stick blocked by
    // itself. The draw is switched off while the stick is in the air.
    if (!item || item->e.get() != kPlacedState) return;
    if (draw_) draw_->setEnabled(false);
    markBoxes(*item, false);
}

bool XamView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!item || !draw_) return false;
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    const bool placed = item->e.get() == kPlacedState;
    // Each refusal on the box side goes through here: it marks the boxes of a lifted stick as
    // taken again and works out the button state anew.
    const auto refuse = [&] {
        if (placed) markBoxes(*item, true);
        updateCheck();
        return false;
    };
    if (at.x >= BagPanelSide::kLine) {
        // On the line itself the city moves nothing, so a placed stick may not take bag cells.
        if (placed && at.x == BagPanelSide::kLine) return refuse();
        return bagPanel() && bagPanel()->setTouchEnd(icon, item, at);
    }
    const int under = boxUnder(at);
    if (under < 0) return refuse();
    if (item->a.get() != kStick) {
        delegate_->openMessage(delegate_->getText(kWrongItemText));
        return refuse();
    }
    const int target = targetBox(under, *item);
    // Dropping a placed stick where it already lies counts as a refusal, which simply restores its
    // marks.
    if ((placed && item->f.get() == target) || !fits(target, *item)) return refuse();
    // Runs while the cell field still holds the bag cell; the box number replaces it on the next
    // line.
    if (!placed) delegate_->updateBox(item, false);
    item->f.set(target);
    BagItemObject* shown = dress(icon, item, target);
    if (shown && !icons_.contains(shown)) icons_.pushBack(shown);
    markBoxes(*item, true);
    return true;
}

void XamView::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() == kPlacedState) {
        dress(icon, item, item->f.get());
        return;
    }
    if (bagPanel()) bagPanel()->resetTouch(icon, item);
}

void XamView::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() == kBagState) {
        if (bagPanel()) bagPanel()->removeTouch(icon, item);
        return;
    }
    // The boxes are not freed here; updateItemTouchBegin does that when the stick is lifted.
    if (icon) icons_.eraseObject(icon);
}

// --- boxes

int XamView::targetBox(int box, const ItemObject& item) const {
    // Centres an item of w by h boxes on the one under the finger and gives its top left box. An
    // item without a definition counts as 1 by 1.
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item.a.get());
    const int w = definition ? std::max(definition->c.get(), 1) : 1;
    const int h = definition ? std::max(definition->h.get(), 1) : 1;
    // Columns and rows of the box are counted from 0, the target's from 1.
    const int column = std::min(std::max(1, box % kColumns - w / 2 + 1), kColumns);
    const int shifted = box / kColumns - h / 2 + 1;
    const int row = std::min(shifted > 1 ? shifted : 1, kColumns);
    // Taking off 6 turns column and row counted from 1 into an index from 0. A 1 by 1 item over
    // box 7 has column 3 and row 2, so 3 + 10 - 6 = 7; one 3 wide has column 2 and starts at box
    // 6.
    return column + kColumns * row - 6;
}

bool XamView::fits(int box, const ItemObject& item) const {
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item.a.get());
    const int w = definition ? std::max(definition->c.get(), 1) : 1;
    const int h = definition ? std::max(definition->h.get(), 1) : 1;
    const int column = box % kColumns;
    const int row = box / kColumns;
    // An item may not cross the right edge or the last row: 2 wide at box 4 would need columns 4
    // and 5, but the last is 4.
    if (box < 0 || column + w > kColumns || row + h > kRows) return false;
    for (int r = row; r < row + h; ++r)
        for (int c = column; c < column + w; ++c) {
            const int covered = r * kColumns + c;
            if (covered >= kBoxes || taken_[static_cast<std::size_t>(covered)]) return false;
        }
    return true;
}

// Marks or frees the same area that fits tests, starting at the box in the item's cell field. That
// field must therefore still hold the old box when freeing and already hold the new one when
// marking.
void XamView::markBoxes(const ItemObject& item, bool taken) {
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item.a.get());
    const int w = definition ? std::max(definition->c.get(), 1) : 1;
    const int h = definition ? std::max(definition->h.get(), 1) : 1;
    const int box = item.f.get();
    for (int r = box / kColumns; r < box / kColumns + h; ++r)
        for (int c = box % kColumns; c < box % kColumns + w; ++c)
            if (const int covered = r * kColumns + c; covered >= 0 && covered < kBoxes)
                taken_[static_cast<std::size_t>(covered)] = taken;
}

int XamView::boxUnder(engine::Vec2 at) const {
    for (std::size_t box = 0; box < boxes_.size(); ++box)
        if (boxes_[box]->getBoundingBox().containsPoint(at)) return static_cast<int>(box);
    return -1;
}

BagItemObject* XamView::dress(BagItemObject* icon, ItemObject* item, int box) {
    if (box < 0 || box >= kBoxes) return nullptr;
    return BagPanelSide::dress(*this, *delegate_, *player_, icon, item, boxes_[static_cast<std::size_t>(box)]);
}

// --- leaving

void XamView::returnSticks() {
    // Works once only. The pointer test covers a view that leaves before it was given its player
    // and delegate.
    if (returned_ || !player_ || !delegate_) return;
    returned_ = true;
    // Sticks used by a draw have already left the bag list, so leaving during the roll does not
    // bring them back.
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kPlacedState) continue;
        const int cell = delegate_->getBox(player_->itemDefs.objectForKey(item->a.get()));
        if (cell >= 1000) return;  // a full bag keeps the rest placed
        // State and cell are set before updateBox and addItemToBag, so both work on the stick as
        // an ordinary bag item in its new cell.
        item->e.set(kBagState);
        item->f.set(cell);
        delegate_->updateBox(item, true);
        if (bagPanel()) bagPanel()->addItemToBag(item->b.get());
    }
}

void XamView::menuGuideCallback() { delegate_->openMessage("Chọn rút xăm để xin số may mắn"); }

void XamView::menuCloseCallback() {
    PopupLook::setMenusEnabled(*this, {kMenuTag}, false);
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

// --- labels and checks

void XamView::showDigits() {
    for (int p = 0; p < kDigits && p < static_cast<int>(digitLabels_.size()); ++p)
        digitLabels_[static_cast<std::size_t>(p)]->setString(std::to_string(lucky_[static_cast<std::size_t>(p)]));
}

void XamView::setHitLine(int percent) {
    // Before iniItem has added the label the lookup finds nothing and the call has no effect.
    if (auto* line = dynamic_cast<engine::Label*>(getChildByTag(kHitLineTag))) {
        line->setString(formatText("%s: %d%c", delegate_->getText(kHitText).c_str(), percent, '%'));
        // The text's width changes with the number, so the left edge has to be set again each
        // time.
        PopupWidgets::placeLeftEdge(line, 30.0f);
    }
}

void XamView::setDrawCaption(const char* caption) {
    if (engine::Label* label = PopupWidgets::captionOf(draw_)) label->setString(caption);
}

CardBagView* XamView::bagPanel() const { return BagPanelSide::of(*this); }

// Multiplying before each addition makes the order count: digits 1, 2 from a zero start give 33,
// but 2, 1 give 63. Overflow is harmless because unsigned arithmetic wraps.
std::uint32_t XamView::stateCheck() const {
    std::uint32_t sum = (started_ ? 7919u : 0u) + (finished_ ? 104729u : 0u);
    for (const int digit : lucky_) sum = sum * 31u + static_cast<std::uint32_t>(digit);
    return sum ^ 0x1b873593u;
}

// Covers the number of sticks and the whole digit and weight arrays. startDraw fills both with 0
// first, so unused places have a fixed value.
std::uint32_t XamView::drawCheck() const {
    std::uint32_t sum = static_cast<std::uint32_t>(sticks_) * 2654435761u;
    for (const int digit : drawnDigits_) sum = sum * 37u + static_cast<std::uint32_t>(digit);
    for (const int weight : drawnWeights_) sum = sum * 41u + static_cast<std::uint32_t>(weight);
    return sum ^ 0xcc9e2d51u;
}

std::uint32_t XamView::timerCheck() const {
    return (static_cast<std::uint32_t>(ticksLeft_) * 40503u + static_cast<std::uint32_t>(fixed_) * 9973u) ^ 0xe6546b64u;
}

// Call this after every change to the flags, lucky digits, copied sticks, tick count or settled
// count. If it is left out, the next comparison fails: startDraw and claim return early and the
// roll timer stops.
void XamView::storeChecks() {
    stateCheck_ = stateCheck();
    drawCheck_ = drawCheck();
    timerCheck_ = timerCheck();
}

}  // namespace game
