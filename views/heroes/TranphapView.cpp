/*
 * Builds the formation screen and keeps four records of who stands where in step: the hero's slot,
 * the position button's value2, the player's squad list and the sealed count. A press on a
 * position goes through menuTranCallback to pressEmpty or pressOccupied, and these change the
 * squad through addTran and removeTran. The selected hero comes from the list, whose row reports
 * return through the host to setHeroInfoView. Construction order matters: the count, its label and
 * the positions must exist before the first addTran, and the list before the kind buttons.
 */
#include "views/heroes/TranphapView.h"

#include <cmath>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "items/BattleArrays.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroCardLook.h"
#include "views/heroes/HeroViewTab2.h"

namespace game {
namespace {

constexpr int kTextTitle = 284;
constexpr int kArrays = 8;
constexpr int kMenuZ = 100;
constexpr int kCloseReport = 0;
constexpr int kOpenHero = 9999;
// Compared with "more than", so 40 still lets a hero leave and 41 does not.
constexpr int kWornLimitOutside = 40;
constexpr float kLabelScale = 0.6f;
constexpr float kFigureScale = 1.2f;
constexpr engine::Size kPositionSize{140.0f, 72.0f};
constexpr engine::Size kRowSize{200.0f, 64.0f};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr const char* kRowFrame = "mvcardlist.png";
constexpr const char* kSelectedRowFrame = "mvcardlist_select.png";

// A linear function of the count in unsigned arithmetic, so a large product wraps instead of
// overflowing. changeCount stores the result beside the count and countHolds recomputes it.
std::uint32_t countCheck(int count) {
    return constants::kSquadCountCheck[0] * static_cast<std::uint32_t>(count) + constants::kSquadCountCheck[1];
}

}  // namespace

TranphapView* TranphapView::create() { return engine::createAutoreleased<TranphapView>(); }

bool TranphapView::init() { return PopupView::init(); }

// emptyList finds the list by its tag, so it has to run before the list child is removed.
TranphapView::~TranphapView() {
    emptyList();
    removeChildByTag(kListTag, true);
    positions_.clear();
    kindButtons_.clear();
    removeAllChildrenWithCleanup(true);
}

// Positions fill a column top to bottom, then move one column left; each lower row is also shifted
// 30 to the left. For n = 5, k is 4, column 1 and row 1, giving x = 470 - 120 - 30 = 320 and y =
// 310 - 115 = 195.
engine::Vec2 TranphapView::positionAt(int n) {
    const int k = n - 1;
    return {470.0f - 120.0f * static_cast<float>(k / 3) - 30.0f * static_cast<float>(k % 3),
            310.0f - 115.0f * static_cast<float>(k % 3)};
}

// A smaller y gives a higher order: position 1 at y 310 gets 691, position 3 at y 80 gets 923.
// Between positions of one row n decides, so 4 gets 694 and is drawn over 1.
int TranphapView::localZOf(int n) { return 1000 + n - static_cast<int>(positionAt(n).y); }

// --- building

void TranphapView::buildContent() {
    // Without these the popup stays empty; position() and list() then return null, and pressKind
    // does nothing.
    if (!player_ || !delegate_ || !player_->character) return;
    PopupLook::frame(*this);
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTextTitle), kLabelScale, PopupLook::kTitleLeft,
                                     PopupLook::kTitleY),
             100);
    const int array = ViewReads(delegate_, player_).stat(CharacterRead::BattleArray);
    // An array outside 0 to 7 falls back to 0, because the value goes into an image name and into
    // BattleArrays::covers.
    array_.set(array >= 0 && array < kArrays ? array : 0);
    addButtons();
    // Starts empty; changeCount finds it by tag and writes the text when the first hero is placed.
    addChild(PopupWidgets::leftLabel("", kLabelScale, 20.0f, 25.0f), 100, kCounterTag);
    // The count and its check value are set as a pair before any hero is placed, since changeCount
    // refuses to work on a pair that does not match.
    squadCount_.set(0);
    squadCountCheck_.set(countCheck(0));
    // Must precede the placing loop, because addTran writes into the position buttons.
    addPositions();
    // A copy: placing a hero may append it to the squad list the walk does not cover.
    const std::vector<engine::RefPtr<HeroObject>> heroes(player_->heroes.begin(), player_->heroes.end());
    const ViewReads reads(delegate_, player_);
    for (const engine::RefPtr<HeroObject>& hero : heroes)
        if (reads.heroWordsHold(hero.get()) && hero->i.get() != 0) addTran(hero.get());
    // The list comes before the kind buttons: addKindButtons ends with pressKind(0), which returns
    // at once when there is no list to fill.
    addHeroList();
    addKindButtons();
}

void TranphapView::addButtons() {
    // The close button first, where every popup keeps it; the array button beside it.
    engine::MenuItemSprite* back =
        PopupWidgets::button("btformback.png", engine::Vec2(30.0f, 450.0f), [this](engine::Ref*) { close(0); });
    // The button shows the current array, so array 3 uses mvtranphap3.png.
    const std::string arrayFrame = formatText("mvtranphap%d.png", array_.get());
    engine::MenuItemSprite* arrays = PopupWidgets::button(arrayFrame, engine::Vec2(30.0f, 390.0f),
                                                          [this](engine::Ref*) { close(kToBattleArrays); });
    PopupLook::addMenu(*this, {back, arrays}, PopupLook::kCloseMenuZ, kMenuTag);
}

void TranphapView::addPositions() {
    std::vector<engine::MenuItem*> buttons;
    for (int n = 1; n <= kPositions; ++n) {
        const char* frame = BattleArrays::covers(array_.get(), n) ? "mvherocardstand1.png" : "mvherocardstand.png";
        ControlObject* button = HeroCardLook::button(n, frame, frame, "", positionAt(n), kPositionSize,
                                                     [this, n](engine::Ref*) { menuTranCallback(n); });
        // value2 holds the serial of the hero standing here, with 0 for an empty position. value3
        // holds the position number, which pressEmpty later writes into the hero as its slot.
        button->value2.set(0);
        button->value3.set(static_cast<std::uint32_t>(n));
        positions_.pushBack(button);
        buttons.push_back(button);
    }
    PopupLook::addMenu(*this, buttons, kMenuZ, kPositionMenuTag);
    for (int n = 1; n <= kPositions; ++n) position(n)->setLocalZOrder(localZOf(n));
}

void TranphapView::addHeroList() {
    ListApp* heroes = ListApp::create();
    heroes->setDelegate(delegate_);
    heroes->setTable(200, 370, 580, 20, 200, 64, true, tags::kTranphapView, false, true);
    addChild(heroes, 10, kListTag);
}

void TranphapView::addKindButtons() {
    std::vector<engine::MenuItem*> buttons;
    for (int kind = 0; kind < kKinds; ++kind) {
        ControlObject* button = HeroCardLook::kindButton(kind, engine::Vec2(590.0f + 36.0f * static_cast<float>(kind), 413.0f),
                                                         [this, kind](engine::Ref*) { pressKind(kind); });
        button->setScale(0.8f);
        kindButtons_.pushBack(button);
        buttons.push_back(button);
    }
    PopupLook::addMenu(*this, buttons, kMenuZ, kKindMenuTag);
    // Selects kind 0 and thereby fills the list for the first time.
    pressKind(0);
}

// --- the hero list

void TranphapView::pressKind(int kind) {
    ListApp* heroes = list();
    if (kind < 0 || kind >= kKinds || !heroes) return;
    HeroCardLook::choose(kindButtons_, kindButtons_[static_cast<std::size_t>(kind)]);
    emptyList();
    const ViewReads reads(delegate_, player_);
    // Counts skipped heroes too, so a row id stays the hero's place in the player's list plus 1
    // under any filter. If the first two heroes are filtered out, the third still gets row id 3,
    // and setHeroInfoView finds it at index 2.
    int index = 0;
    for (HeroObject* hero : player_->heroes) {
        const int at = index++;
        if (!reads.heroWordsHold(hero)) continue;
        const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero->a.get());
        // Kind 0 lets every kind through. A hero without a definition has no kind to compare and
        // appears under kind 0 alone.
        if (kind != 0 && (!definition || definition->b.get() != kind)) continue;
        addRow(hero, at);
    }
    // The list reports its first row through the host, which selects it here.
    heroes->setPro(true, false);
}

void TranphapView::emptyList() {
    ListApp* heroes = list();
    if (!heroes) return;
    // The copy keeps a reference to each row, so the rows stay alive after the list's own vector
    // is cleared and until they are detached.
    const std::vector<engine::RefPtr<AppObject>> rows(heroes->getRows().begin(), heroes->getRows().end());
    heroes->getRows().clear();
    for (const engine::RefPtr<AppObject>& row : rows) {
        row->removeAllChildrenWithCleanup(true);
        row->removeFromParentAndCleanup(true);
    }
}

bool TranphapView::addRow(HeroObject* hero, int index) {
    const ViewReads reads(delegate_, player_);
    int star = 0;
    int grade = 0;
    int level = 0;
    // If one of the three values fails its check, the hero gets no row. pressKind ignores the
    // result and goes on with the next hero.
    if (!reads.verified(HeroRead::Star, hero, star) || !reads.verified(HeroRead::Grade, hero, grade) ||
        !reads.verified(HeroRead::Level, hero, level))
        return false;
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero->a.get());
    AppObject* row = AppObject::create();
    row->setPro(kRowFrame, 0.0f, 0.0f);
    row->setContentSize(kRowSize);
    row->rowId.set(index + 1);
    // The serial lets rowOfSerial find the row when a press on a position knows the hero but not
    // its row id.
    row->thirdValue.set(hero->b.get());
    row->addChild(HeroCardLook::sprite(formatText("heroimg%d.png", hero->a.get()), 170.0f, 30.0f, 1.0f));
    // Without a definition the row still appears, with herotype0.png and an empty name.
    row->addChild(HeroCardLook::sprite(formatText("herotype%d.png", definition ? definition->b.get() : 0), 15.0f, 50.0f, 0.5f));
    engine::Label* name =
        PopupWidgets::leftLabel(definition ? definition->name.str() : std::string(), kLabelScale, 30.0f, 53.0f);
    row->addChild(name, 600, kRowNameTag);
    // Placed by the scaled width of the name: a name 100 wide puts the mark at 100 * 0.6 + 45 =
    // 105.
    engine::Sprite* mark = HeroCardLook::sprite("mvatkicon.png", name->getContentSize().width * kLabelScale + 45.0f, 50.0f, 0.5f);
    // The mark is added even for a hero outside the squad, so setSquadMark can switch it later by
    // visibility alone.
    mark->setVisible(hero->i.get() != 0);
    row->addChild(mark, 300, kRowSquadTag);
    engine::Label* levelLabel = PopupWidgets::leftLabel(formatText("Lv.%d", level), kLabelScale, 10.0f, 33.0f);
    row->addChild(levelLabel, 600, kRowLevelTag);
    row->addChild(HeroCardLook::sprite(formatText("mvstar%d.png", HeroViewTab2::starCount(grade, star)),
                         levelLabel->getContentSize().width * kLabelScale + 62.0f, 30.0f, 0.8f));
    row->addChild(HeroCardLook::sprite(formatText("donghanh%d.png", grade), 20.0f, 10.0f, 0.4f));
    row->setDelegate(delegate_, kInfoReport);
    row->addButton("btinfo.png", "btinfo.png", 0, 188.0f, 50.0f, true);
    row->getButton()->setScale(0.45f);
    list()->getRows().pushBack(row);
    return true;
}

// --- selecting

void TranphapView::setHeroInfoView(int rowId, bool closeDetail) {
    // Row ids start at 1. A report of the row handled last is ignored, so the highlight and the
    // effect are not rebuilt for it.
    if (!player_ || rowId < 1 || rowId > static_cast<int>(player_->heroes.size()) || rowId == lastRow_.get()) return;
    lastRow_.set(rowId);
    currentRow_.set(rowId);
    selectedHero_ = player_->heroes[static_cast<std::size_t>(rowId - 1)];
    if (!ViewReads(delegate_, player_).heroWordsHold(selectedHero_)) {
        // With no selected hero, a press on an empty position does nothing.
        selectedHero_ = nullptr;
        return;
    }
    if (!player_->heroDefs.objectForKey(selectedHero_->a.get())) return;
    // setHeroInfoView2 passes false here, so the detail view it has just requested is not followed
    // by this call with code 0.
    if (closeDetail) delegate_->viewHero(0, nullptr, true, nullptr);
    if (ListApp* heroes = list()) {
        for (AppObject* shown : heroes->getRows()) {
            // secondValue is 1 on the highlighted row. At most one row carries it, so the walk
            // stops after resetting the first one found.
            if (shown->secondValue.get() == 0) continue;
            shown->secondValue.set(0);
            shown->setSpriteFrame(kRowFrame);
            break;
        }
    }
    // The row can be absent when the chosen kind filters this hero out; the selection itself still
    // holds.
    if (AppObject* current = row(rowId)) {
        current->secondValue.set(1);
        current->setSpriteFrame(kSelectedRowFrame);
    }
    for (ControlObject* spot : positions_) {
        // Moves the effect to the position where the selected hero stands. A hero outside the
        // squad matches no position, and the effect disappears from the grid.
        if (static_cast<int>(spot->value2.get()) == selectedHero_->b.get()) {
            showEffect(*spot);
        } else {
            spot->removeChildByTag(kEffectTag, true);
        }
    }
}

void TranphapView::setHeroInfoView2(int rowId) {
    if (!player_ || rowId < 1 || rowId > static_cast<int>(player_->heroes.size())) return;
    // Set here as well as in setHeroInfoView, which returns early for a repeated row; the detail
    // view needs the hero in that case too.
    selectedHero_ = player_->heroes[static_cast<std::size_t>(rowId - 1)];
    delegate_->viewHero(kOpenHero, selectedHero_, true, &player_->squad);
    currentRow_.set(rowId);
    setHeroInfoView(rowId, false);
}

void TranphapView::showEffect(ControlObject& spot) {
    // Removing the previous effect first keeps a position from stacking several under one tag.
    spot.removeChildByTag(kEffectTag, true);
    engine::Sprite* effect = HeroCardLook::sprite("daneff10564_1.png", 70.0f, 40.0f, 1.3f);
    effect->runAction(
        engine::RepeatForever::create(engine::Animate::create(engine::Animation::createWithNumberedFrames("daneff10564_", 5, 0.08f))));
    spot.addChild(effect, 50, kEffectTag);
}

// --- the positions

void TranphapView::menuTranCallback(int n) {
    delegate_->viewHero(0, nullptr, true, nullptr);
    ControlObject* spot = position(n);
    if (!spot) return;
    // A value2 of 0 means that nobody stands here: the press then places the selected hero,
    // otherwise it takes the standing one out.
    if (spot->value2.get() == 0) {
        pressEmpty(*spot);
    } else {
        pressOccupied(*spot);
    }
}

void TranphapView::pressEmpty(ControlObject& spot) {
    HeroObject* hero = selectedHero_;
    const ViewReads reads(delegate_, player_);
    if (!hero || !reads.heroWordsHold(hero)) return;
    // Holds the hero while it leaves the squad list and comes back.
    const engine::RefPtr<HeroObject> held(hero);
    // A standing hero is taken out before the limit is tested, so it can move even in a full
    // squad: the count goes from 5 to 4, passes the test and returns to 5 in addTran.
    if (hero->i.get() != 0) removeTran(hero);
    if (!countHolds()) return;
    if (squadCount_.get() >= kMostStanding) {
        delegate_->openMessage("Đã đủ 5 anh hùng xuất trận");
        return;
    }
    // The slot must be written and the hero resealed before addTran, which checks the hero's words
    // again and reads the position from the slot.
    hero->i.set(static_cast<int>(spot.value3.get()));
    reads.resealHero(hero);
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero->a.get());
    delegate_->updateHeroUpc(hero, &player_->squad, true, nullptr, nullptr, definition ? definition->b.get() : 0);
    addTran(hero);
    showEffect(spot);
    setSquadMark(row(currentRow_.get()), true);
}

void TranphapView::pressOccupied(const ControlObject& spot) {
    const ViewReads reads(delegate_, player_);
    for (HeroObject* hero : player_->heroes) {
        // A hero that fails the check ends the whole press, even if the hero sought comes later in
        // the list.
        if (!reads.heroWordsHold(hero)) return;
        if (static_cast<std::uint32_t>(hero->b.get()) != spot.value2.get()) continue;
        // The squad never becomes empty through a press: its last hero is refused here.
        if (player_->squad.size() == 1) {
            say("Chỉ còn 1 tướng không thể rời đội hình", "Only 1 hero can't leave the squad");
            return;
        }
        // The total covers heroes already outside the squad, not the one leaving. A hero whose own
        // list is empty skips this limit.
        if (!hero->it.empty() && wornOutsideSquad() > kWornLimitOutside) {
            say("Cần bỏ trang bị ra khỏi tướng mới có thể rời đội hình",
                "You need to remove the item from the hero to leave the squad");
            return;
        }
        const int serial = hero->b.get();
        removeTran(hero);
        setSquadMark(rowOfSerial(serial), false);
        return;
    }
}

// Adds up list sizes over heroes whose slot is 0 or less; heroes on a position do not count.
int TranphapView::wornOutsideSquad() const {
    int worn = 0;
    for (const HeroObject* hero : player_->heroes)
        if (hero->i.get() <= 0) worn += static_cast<int>(hero->it.size());
    return worn;
}

// Expects the slot to be set already. A slot outside 1 to 9 changes nothing, neither the grid nor
// the count.
void TranphapView::addTran(HeroObject* hero) {
    const int slot = hero ? hero->i.get() : 0;
    if (!ViewReads(delegate_, player_).heroWordsHold(hero) || slot < 1 || slot > kPositions) return;
    ControlObject* spot = position(slot);
    spot->value2.set(static_cast<std::uint32_t>(hero->b.get()));
    spot->removeChildByTag(kFigureTag, true);
    if (const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero->a.get())) {
        if (engine::SkeletonAnimation* figure = delegate_->getAnimationDelegate(0, definition->i.get(), 70.0f, 36.0f)) {
            const float scale = definition->s.get();
            // The minus sign mirrors the figure horizontally. The vertical scale also takes in
            // uiScale and is made absolute, so the figure is not turned upside down.
            figure->setScaleX(-kFigureScale * scale);
            figure->setScaleY(std::fabs(kFigureScale * scale * player_->uiScale.get()));
            spot->addChild(figure, 100, kFigureTag);
        }
    }
    changeCount(1);
    bool listed = false;
    // While the screen is being built, a placed hero may already be in the squad list; comparing
    // serials prevents a second entry.
    for (const HeroObject* member : player_->squad) listed = listed || member->b.get() == hero->b.get();
    if (!listed) player_->squad.pushBack(hero);
    delegate_->updateTranView(hero);
}

void TranphapView::removeTran(HeroObject* hero) {
    const ViewReads reads(delegate_, player_);
    const int slot = hero ? hero->i.get() : 0;
    if (!reads.heroWordsHold(hero) || slot < 1 || slot > kPositions) return;
    // Erasing the hero from the squad list drops a reference, and the hero is still needed for
    // updateTranView afterwards.
    const engine::RefPtr<HeroObject> held(hero);
    ControlObject* spot = position(slot);
    spot->value2.set(0);
    spot->removeChildByTag(kFigureTag, true);
    spot->removeChildByTag(kEffectTag, true);
    // The slot was read into a local above, because from here on the hero no longer knows its
    // position. The reseal has to follow this write so that later checks accept the hero.
    hero->i.set(0);
    reads.resealHero(hero);
    changeCount(-1);
    for (HeroObject* member : player_->squad) {
        if (member->b.get() != hero->b.get()) continue;
        player_->squad.eraseObject(member);
        // The loop must end here, since erasing changes the list being walked.
        break;
    }
    delegate_->updateTranView(hero);
}

bool TranphapView::countHolds() const { return squadCountCheck_.get() == countCheck(squadCount_.get()); }

// Count and check value change together or not at all. The label is optional, so the count works
// without it.
bool TranphapView::changeCount(int by) {
    if (!countHolds()) return false;
    squadCount_.set(squadCount_.get() + by);
    squadCountCheck_.set(countCheck(squadCount_.get()));
    if (auto* counter = dynamic_cast<engine::Label*>(getChildByTag(kCounterTag))) {
        counter->setString(formatText("%s: %d/%d", delegate_->getText(kTextTitle).c_str(), squadCount_.get(), kMostStanding));
        // The new text may have another width, so the left edge is set to 20 again.
        PopupWidgets::placeLeftEdge(counter, 20.0f);
        // White below five standing heroes, red once the squad is full.
        counter->setColor(squadCount_.get() < kMostStanding ? kWhite : kRed);
    }
    // Both callers change the squad list after this call, so the logged size is the one before the
    // change.
    engine::log("counttp = %d", static_cast<int>(player_->squad.size()));
    return true;
}

void TranphapView::setSquadMark(AppObject* shown, bool visible) {
    // Callers pass the result of a row search, which is null when the filter hides the hero.
    if (!shown) return;
    if (engine::Node* mark = shown->getChildByTag(kRowSquadTag)) mark->setVisible(visible);
}

void TranphapView::say(const char* vietnamese, const char* english) {
    delegate_->openMessage(player_->l.get() == 1 ? vietnamese : english);
}

void TranphapView::close(int then) {
    // The menus are switched off before the host is told, so no further button press comes in
    // while the screen closes.
    PopupLook::setMenusEnabled(*this, {kMenuTag, kPositionMenuTag, kKindMenuTag}, false);
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    // The last step, with nothing of this object used after it. The third argument is 0 for a
    // plain close or kToBattleArrays when the array button was pressed.
    delegate_->actionDelegate(tags::kTranphapView, kCloseReport, then, 0);
}

// --- look-ups

ControlObject* TranphapView::position(int n) const {
    // Numbers start at 1 while the vector starts at 0; a number outside the built positions gives
    // null.
    return n >= 1 && n <= static_cast<int>(positions_.size()) ? positions_[static_cast<std::size_t>(n - 1)] : nullptr;
}

ControlObject* TranphapView::kindButton(int kind) const {
    return kind >= 0 && kind < static_cast<int>(kindButtons_.size()) ? kindButtons_[static_cast<std::size_t>(kind)] : nullptr;
}

ListApp* TranphapView::list() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

// Returns the first row that matches, or null when there is no match or no list yet.
template <class Match>
AppObject* TranphapView::findRow(Match match) const {
    if (ListApp* heroes = list())
        for (AppObject* shown : heroes->getRows())
            if (match(*shown)) return shown;
    return nullptr;
}

AppObject* TranphapView::row(int rowId) const {
    return findRow([rowId](const AppObject& shown) { return shown.rowId.get() == rowId; });
}

AppObject* TranphapView::rowOfSerial(int serial) const {
    return findRow([serial](const AppObject& shown) { return shown.thirdValue.get() == serial; });
}

}  // namespace game
