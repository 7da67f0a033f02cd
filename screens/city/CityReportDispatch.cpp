/*
 * Turns one report (code, a, b, n) into calls on the host. A code is first tried as a shared code;
 * only if none matches is it looked up as a view tag, and the view's table row then decides
 * whether the view closes and the city unlocks. The view's follow-up comes after both, except for
 * rows that ask to act first. Apart from the host reference the dispatch keeps no state: the rules
 * sit in constant tables, so a change of behaviour is usually a change of a row.
 */
#include "screens/city/CityReportDispatch.h"
#include "views/ViewTags.h"

#include <array>

namespace game {
namespace {

// Tested against the report's a. OnZero keeps the view open for any other a; UnlessThree keeps it
// open only for a = 3.
enum class Close { OnZero, Always, UnlessThree, Never };
// Independent of Close. A row with Close::Always and Unlock::OnZero that reports a = 5 closes its
// view but leaves the city locked for the follow-up.
enum class Unlock { OnZero, Always, Never };

// The tag is the key and the first matching row wins, so a second row with the same tag would
// never be used.
struct ViewRow {
    int tag;
    Close close;
    Unlock unlock;
    // Has no effect unless the row's unlock rule also holds for this a.
    bool feed = false;          ///< the unlock enables the message feed as well
    bool menu7 = false;         ///< the unlock enables the top-bar buttons as well
    // Moves the follow-up ahead of closeView rather than adding a second call, so it still runs
    // once.
    bool actsBeforeClose = false;  ///< the follow-up still needs the view
};

/// How every view's report closes and unlocks; the rest is the view's follow-up.
constexpr std::array<ViewRow, 45> kViewRows{{
    {100, Close::Always, Unlock::Always},
    {1000, Close::Always, Unlock::Always, false, true},
    {1001, Close::Always, Unlock::OnZero},
    {1700, Close::Always, Unlock::OnZero},
    {2001, Close::Always, Unlock::OnZero, false, false, true},
    {tags::kHeroView, Close::OnZero, Unlock::OnZero, true},
    {tags::kCardBagView, Close::UnlessThree, Unlock::OnZero},
    {tags::kCubeView, Close::OnZero, Unlock::OnZero, true},
    {tags::kQuestView, Close::Always, Unlock::OnZero},
    {tags::kArchiView, Close::Always, Unlock::OnZero},
    {tags::kShopView, Close::OnZero, Unlock::OnZero, true},
    {tags::kMonphaiView, Close::Always, Unlock::Always},
    {tags::kAutoView, Close::OnZero, Unlock::OnZero},
    {tags::kDatauView, Close::OnZero, Unlock::OnZero},
    {tags::kEventView, Close::OnZero, Unlock::OnZero},
    {tags::kSatthuView, Close::Always, Unlock::OnZero},
    {tags::kGuideView, Close::Always, Unlock::OnZero},
    {tags::kRankView, Close::OnZero, Unlock::OnZero},
    {tags::kBatbaoView, Close::Always, Unlock::OnZero},
    {tags::kButtonView, Close::Always, Unlock::Never},
    {tags::kSmithyView0, Close::OnZero, Unlock::OnZero, true},
    {tags::kChucphucView, Close::Always, Unlock::OnZero},
    {tags::kHoangkimView, Close::OnZero, Unlock::OnZero},
    {tags::kXamView, Close::OnZero, Unlock::OnZero},
    {tags::kAdsGifttime, Close::Always, Unlock::OnZero},
    {tags::kThelucView, Close::Always, Unlock::OnZero},
    {tags::kBuildingView, Close::OnZero, Unlock::OnZero},
    {tags::kUpdateMapView, Close::Always, Unlock::OnZero},
    {tags::kRankViewEvent, Close::OnZero, Unlock::OnZero},
    {tags::kSummonView, Close::OnZero, Unlock::OnZero},
    {tags::kCardListHero, Close::OnZero, Unlock::OnZero, true},
    {tags::kTranphapView, Close::OnZero, Unlock::OnZero, true},
    {tags::kSummonTime, Close::OnZero, Unlock::OnZero},
    {tags::kTranphapBonusView, Close::OnZero, Unlock::OnZero, true},
    {20081, Close::Never, Unlock::Never},
    {20089, Close::Never, Unlock::Never},
    {20151, Close::Never, Unlock::Never},
    {20231, Close::Never, Unlock::Never},
    {20291, Close::Never, Unlock::Never},
    {20391, Close::Never, Unlock::Never},
    {20882, Close::Never, Unlock::Never},
    // Shared codes whose work is the city's own (feed taps, the fan page question).
    {10001, Close::Never, Unlock::Never},
    {10002, Close::Never, Unlock::Never},
    {7777, Close::Never, Unlock::Never},
    {2000, Close::Never, Unlock::Never},
}};

struct SaveRow {
    int code;
    CitySave save;
};
// Codes 21 and 27 have no row, so they are not saves and go on through the rest of the lookup.
constexpr std::array<SaveRow, 7> kSaves{{{20, CitySave::Character}, {22, CitySave::Items}, {23, CitySave::Config},
                                         {24, CitySave::Skills},    {25, CitySave::Achievements},
                                         {26, CitySave::Settings},  {28, CitySave::All}}};

// The report of the closing chests carries the tag of the view that opened them in b.
struct OwnerRow {
    int b;
    ChestOwner owner;
};
constexpr std::array<OwnerRow, 8> kOwners{{{tags::kHeroView, ChestOwner::HeroScreen}, {tags::kShopView, ChestOwner::Shop},
                                           {tags::kDatauView, ChestOwner::Datau},      {tags::kEventView, ChestOwner::Event},
                                           {tags::kSmithyView0, ChestOwner::Smithy},     {tags::kXamView, ChestOwner::XinXam},
                                           {tags::kSummonView, ChestOwner::Aptrung},    {tags::kTranphapBonusView, ChestOwner::TranphapBonus}}};
// Base of a range that packs a roster page into b: 207800 is page 0 and 207899 is page 99.
constexpr int kRosterPages = 207800;

struct ExtensionRow {
    int a;
    ExtensionChoice choice;
};
// The values 5 and 6 are not listed and give Nothing. The button view's row never unlocks, so a =
// 0 reaches the host as the choice Unlock instead.
constexpr std::array<ExtensionRow, 10> kExtension{{{0, ExtensionChoice::Unlock}, {1, ExtensionChoice::PremiumShop},
                                                   {2, ExtensionChoice::WeeklyRace}, {3, ExtensionChoice::Rankings},
                                                   {4, ExtensionChoice::GoldSets}, {7, ExtensionChoice::Quests},
                                                   {8, ExtensionChoice::Achievements}, {-3, ExtensionChoice::Guide},
                                                   {-2, ExtensionChoice::AutoSettings}, {-1, ExtensionChoice::Exit}}};

// The result points into a constant table and stays valid for the whole run; null means the tag
// reports nothing to the city. The declared size of the table must equal its number of rows,
// because a spare element would have tag 0 and match code 0.
const ViewRow* rowOf(int tag) {
    for (const ViewRow& row : kViewRows)
        if (row.tag == tag) return &row;
    return nullptr;
}

bool closes(Close close, int a) {
    switch (close) {
        case Close::Always: return true;
        case Close::OnZero: return a == 0;
        case Close::UnlessThree: return a != 3;
        case Close::Never: return false;
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

}  // namespace

// Reads b as a packed roster page first, then as an opener's tag. For b = 207812 and n = 55 the
// result is HeroScreenFromRoster with argument 55 and page 12; for an opener's tag the page stays
// 0.
ChestReopen CityReportDispatch::chestReopen(int b, int n) {
    if (b >= kRosterPages && b <= kRosterPages + 99) return {ChestOwner::HeroScreenFromRoster, n, b - kRosterPages};
    for (const OwnerRow& row : kOwners)
        if (row.b == b) return {row.owner, n, 0};
    // The default owner is None, which viewReport takes as nothing to reopen.
    return {};
}

ExtensionChoice CityReportDispatch::extensionChoice(int a) {
    for (const ExtensionRow& row : kExtension)
        if (row.a == a) return row.choice;
    return ExtensionChoice::Nothing;
}

// Also true for the rows that neither close nor unlock, since only the presence of a row counts.
bool CityReportDispatch::isViewTag(int tag) { return rowOf(tag) != nullptr; }

// Shared codes win: a tag equal to one of them would never reach its view row.
void CityReportDispatch::actionDelegate(int code, int a, int b, int n) {
    if (sharedCode(code, a)) return;
    viewReport(code, a, b, n);
}

// True means the code is used up, even when its a asked for nothing, and no view lookup follows.
bool CityReportDispatch::sharedCode(int code, int a) {
    for (const SaveRow& row : kSaves) {
        if (row.code != code) continue;
        host_.save(row.save);
        return true;
    }
    switch (code) {
        case 1: host_.setModel(a); return true;
        case 46: host_.openDoor(); return true;
        case 47: host_.updateViewUpAtt(); return true;
        case 10000: host_.closeDetailPopups(); return true;
        // Here a = 0 enables, a = 1 disables and a = 99 starts menuAtk1. Any other a is swallowed
        // without effect.
        case 30000:
            if (a == 0 || a == 1) host_.setMenu6Enabled(a == 0);
            if (a == 99) host_.menuAtk1();
            return true;
        case 50000: host_.checkArchi(a); return true;
        // The negated tag keeps this request apart from the hero view's own report; a carries the
        // hero serial.
        case -tags::kHeroView: host_.updatePhamchar(a); return true;
        default: return false;
    }
}

// With a = 0 the shop view is closed, the city unlocked, the feed enabled and the follow-up run.
// With a = 2 the guide view is closed but nothing is unlocked, so after the follow-up the last
// check decides whether the city may stay locked.
void CityReportDispatch::viewReport(int tag, int a, int b, int n) {
    const ViewRow* row = rowOf(tag);
    if (row == nullptr) return;
    const bool closing = closes(row->close, a);
    if (row->actsBeforeClose) host_.viewAction(tag, a, b, n);
    // If the view is already gone only closeView is skipped; closing stays true, so the last check
    // still applies.
    if (closing && host_.isViewOpen(tag)) host_.closeView(tag);
    // Records only the unlock made by the table row, not one a follow-up may make.
    bool unlocked = false;
    if (row->unlock == Unlock::Always || (row->unlock == Unlock::OnZero && a == 0)) {
        host_.unlock();
        if (row->feed) host_.enableFeed();
        if (row->menu7) host_.enableMenu7();
        unlocked = true;
    }
    // The extension menu and the closing chests have their own host calls and never reach
    // viewAction from here.
    if (tag == tags::kButtonView) {
        host_.extensionMenu(extensionChoice(a));
    } else if (tag == tags::kCubeView && a == 0) {
        const ChestReopen reopen = chestReopen(b, n);
        if (reopen.owner != ChestOwner::None) host_.reopenOwner(reopen);
    } else if (!row->actsBeforeClose) {
        // Runs after closing and unlocking, so the follow-up of a closing row cannot count on its
        // view still being there.
        host_.viewAction(tag, a, b, n);
    }
    // A close whose follow-up opened nothing and started nothing must not leave the
    // city locked with its back key, menus and map dead.
    if (closing && !unlocked && !host_.hasOpenViews() && !host_.isHeldElsewhere()) host_.unlock();
}

}  // namespace game
