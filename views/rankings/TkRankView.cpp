/*
 * Turns the battle's units into a ranked list with side totals, and in end mode decides whether
 * the player's side won. openTkRank makes one pass over the units to add up scores and count
 * flags, sorts what is left, and hands it row by row to addShopItem. Titles, headings and menu
 * follow from those sums. The sign of a unit's key or id decides its side throughout: below zero
 * is the player's. mapId_, won_ and flagCount_ outlive the call, and rewardCode reads the first
 * two when the reward button is pressed.
 */
#include "views/rankings/TkRankView.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ListApp.h"
#include "core/MonterObject.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "views/rankings/RankRows.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kOwnSideText = 335;
constexpr int kOtherSideText = 336;
constexpr int kTimeText = 249;
constexpr int kRankingsText = 299;
constexpr int kTitleZ = 100;
constexpr int kRowZ = 600;
// Two of the three flags make a majority, so both sides cannot reach it at once.
constexpr int kFlagsToWin = 2;
constexpr int kFlags = 3;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kOrange{255, 153, 0};

/// The maps whose end mode has a winner, and their reward codes.
enum class WinRule { Totals, Flags };
struct EndRow {
    int map;
    WinRule rule;
    int wonCode;
    int lostCode;
};
constexpr std::array<EndRow, 3> kEndRows{{
    {40, WinRule::Totals, 401, 402},
    {42, WinRule::Flags, 421, 422},
    {46, WinRule::Totals, 461, 462},
}};

// A null result means that the map has no winner: it gets no flag image, no side titles and a
// reward code of 0.
const EndRow* endRowOf(int mapId) {
    for (const EndRow& row : kEndRows)
        if (row.map == mapId) return &row;
    return nullptr;
}

struct Column {
    float left;
    int text;
};
/// Rank, name, level, score, kills, deaths.
constexpr std::array<Column, 6> kColumns{{{60, 299}, {180, 1}, {300, 16}, {460, 337}, {580, 344}, {700, 345}}};

}  // namespace

TkRankView* TkRankView::create() { return engine::createAutoreleased<TkRankView>(); }

void TkRankView::buildContent() {
    // The base class lays down the frame first; the list is then added on top of it.
    ScoreboardView::buildContent();
    list_ = ListApp::create();
    list_->setDelegate(delegate_);
    list_->setTable(800, 155, 0, 60, 800, 30, true, 0, true, false);
    addChild(list_.get(), kListZ, kListTag);
}

// The comparison must stay strict, because std::sort requires that equal elements compare false
// both ways. The order of units with equal scores is unspecified.
bool TkRankView::sortRankByScore(const MonterObject* a, const MonterObject* b) { return a->score.get() > b->score.get(); }

void TkRankView::openTkRank(int worldMapId, const engine::RefMap<MonterObject>& units, int secondsLeft, bool end) {
    const WorldObject* world = player_ ? player_->worldDefs.objectForKey(worldMapId) : nullptr;
    if (!world) {
        // The board still closes.
        addMenuEnd(false);
        return;
    }
    // Set before the titles are built, since addTitles, the winner lookup and rewardCode all go by
    // this id.
    mapId_ = worldMapId;
    std::vector<MonterObject*> listed;
    int ownTotal = 0;
    int otherTotal = 0;
    for (const auto& [key, unit] : units) {
        // A unit without a hero counts as type 0, so it is still listed and its score still
        // counts.
        const int type = unit->hero ? unit->hero->a.get() : 0;
        if (type == kLeftOutType) continue;
        // Flags are neither ranked nor added to a total. Just the player's are counted, and
        // addTitles derives the other side's number from that.
        if (type == kFlagType) {
            if (key < 0) ++flagCount_;
            continue;
        }
        listed.push_back(unit);
        (key < 0 ? ownTotal : otherTotal) += unit->score.get();
    }
    std::sort(listed.begin(), listed.end(), &TkRankView::sortRankByScore);
    for (std::size_t n = 0; n < listed.size(); ++n) addShopItem(static_cast<int>(n) + 1, *listed[n]);
    list_->setPro(false, false);
    addTitles(ownTotal, otherTotal);
    addHeadings(secondsLeft);
    if (!end) {
        addChild(PopupWidgets::label(formatText("%s %s", delegate_->getText(kRankingsText).c_str(), world->name.c_str()),
                                     kTextScale, {400.0f, 440.0f}),
                 kTitleZ);
        addMenuEnd(false);
        return;
    }
    if (const EndRow* row = endRowOf(mapId_)) {
        // With totals a tie is a loss: 50 against 50 gives false, 51 against 50 gives true. On the
        // flag map the scores play no part, and holding two flags is enough.
        won_ = row->rule == WinRule::Flags ? flagCount_ >= kFlagsToWin : ownTotal > otherTotal;
        showFlag(won_);
    }
    addMenuEnd(true);
}

int TkRankView::rewardCode() const {
    const EndRow* row = endRowOf(mapId_);
    // On map 42 a win gives 421 and a loss 422.
    return row ? (won_ ? row->wonCode : row->lostCode) : 0;
}

void TkRankView::addTitles(int ownTotal, int otherTotal) {
    std::string own;
    std::string other;
    // This map is played for flags, so its titles show them: with two held, the left title says 2
    // and the right one 3 - 2 = 1. The other maps with a winner get plain side names, and the
    // remaining maps show bare totals.
    if (mapId_ == 42) {
        const MonterObjectOpen* flag = player_->monterDefs.objectForKey(kFlagType);
        const std::string name = flag ? flag->name.str() : "";
        own = formatText("Bang A (%d %s)", flagCount_, name.c_str());
        other = formatText("Bang B (%d %s)", kFlags - flagCount_, name.c_str());
    } else if (endRowOf(mapId_)) {
        own = delegate_->getText(kOwnSideText);
        other = delegate_->getText(kOtherSideText);
    }
    if (!own.empty()) addChild(PopupWidgets::label(own, kTextScale, {200.0f, 400.0f}));
    if (!other.empty()) addChild(PopupWidgets::label(other, kTextScale, {600.0f, 400.0f}));
    addChild(PopupWidgets::label(formatText("%d", ownTotal), kTextScale, {200.0f, 370.0f}));
    addChild(PopupWidgets::label(formatText("%d", otherTotal), kTextScale, {600.0f, 370.0f}));
}

void TkRankView::addHeadings(int secondsLeft) {
    addLines({{{0.0f, 350.0f}, {800.0f, 350.0f}}, {{0.0f, 250.0f}, {800.0f, 250.0f}}}, kLinesZ);
    // Minutes and seconds are padded to two digits, so 125 seconds show as 02:05.
    addChild(PopupWidgets::leftLabel(formatText("%s: %.2d:%.2d", delegate_->getText(kTimeText).c_str(), secondsLeft / 60,
                                                secondsLeft % 60),
                                     kTextScale, 450.0f, 330.0f));
    for (const Column& column : kColumns) {
        engine::Label* heading = PopupWidgets::leftLabel(delegate_->getText(column.text), kTextScale, column.left, 230.0f);
        heading->setColor(kOrange);
        addChild(heading);
    }
}

int TkRankView::levelOf(MonterObject& unit) const {
    HeroObject* hero = unit.hero;
    // A unit without a hero shows as level 0.
    if (!hero) return 0;
    // A ranked opponent's heroes hold their cells plain.
    if (hero->battleRole.get() == HeroObject::kBattleRoleRanked) return hero->l.get();
    return GuardedReads(*delegate_, player_->character.get()).hero(HeroRead::Level, hero);
}

void TkRankView::addShopItem(int rank, MonterObject& unit) {
    AppObject* row = AppObject::create();
    row->setContentSize({800.0f, 30.0f});
    // The row carries the unit's id, whose sign also decides the side name and its colour below.
    row->rowId.set(unit.unitId.get());
    const bool own = unit.unitId.get() < 0;
    const HeroObjectOpen* definition = unit.hero ? player_->heroDefs.objectForKey(unit.hero->a.get()) : nullptr;
    struct Cell {
        float left;
        std::string text;
        int tag;
    };
    // The left edges repeat those in kColumns, so a column has to be moved in both places. The
    // counters are read in reverse: index 1 goes under the kills heading and index 0 under deaths.
    // A unit with no hero or no definition shows "--" as its name.
    const std::array<Cell, 6> cells{{
        {60, formatText("%d.%s", rank, delegate_->getText(own ? kOwnSideText : kOtherSideText).c_str()), 9},
        {180, definition ? definition->name.str() : "--", 10},
        {300, formatText("Lv.%d", levelOf(unit)), 10},
        {460, formatText("%d", unit.score.get()), 10},
        {580, formatText("%d", unit.resultCounters[1].get()), 11},
        {700, formatText("%d", unit.resultCounters[0].get()), 11},
    }};
    for (const Cell& cell : cells) {
        engine::Label* label = RankRows::label(cell.text, PopupWidgets::kFont, kTextScale, cell.left, 15.0f);
        // Tag 9 marks the cell with rank and side, the one that takes the side's colour.
        if (cell.tag == 9) label->setColor(own ? kGreen : kRed);
        row->addChild(label, kRowZ, cell.tag);
    }
    // Rows are appended as they come, so the caller has to add them in rank order.
    list_->getRows().pushBack(row);
}

}  // namespace game
