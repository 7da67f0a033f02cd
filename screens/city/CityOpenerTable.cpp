/*
 * Describes, as plain data, how popup views of the city open: what blocks them, what is cleared
 * first, when the click sounds and which conditions apply. Callers look a row up by view tag
 * through findOpener and carry out its steps themselves; nothing here opens a view.
 */
#include "screens/city/CityOpenerTable.h"
#include "views/ViewTags.h"

#include <array>

namespace game {
namespace {

using G = OpenerGuard;
using Cl = OpenerClear;
using K = OpenerClick;
using Ch = OpenerChecks;
// These name the feedOff column, so the sense is turned round: kFeedOff is true and kFeedOn is
// false.
constexpr bool kFeedOff = true;
constexpr bool kFeedOn = false;

// Fields are positional, so the order of the heading below must be kept. The size is fixed at 23:
// an extra row fails to compile, and a missing one would leave a zeroed row that answers to tag 0.
// As an example, the weekly race has no guard, clicks first, and needs level 20 and an account,
// while the rankings need level 50 and no account. Only the campaign map turns the currency menu
// off.
constexpr std::array<OpenerRow, 23> kOpeners{{
    // tag, guard, clear, click, checks, feed, level, account, currency menu off
    {tags::kTranphapView, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOff, 0, false, false},    // squad screen
    {tags::kSummonTime, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // summon popup
    {tags::kAutoView, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // auto-battle settings
    {tags::kRankView, G::None, Cl::Everything, K::First, Ch::None, kFeedOn, 50, false, false},          // rankings
    {tags::kRankViewEvent, G::None, Cl::Everything, K::First, Ch::None, kFeedOn, 20, true, false},           // weekly race
    {1700, G::None, Cl::KeepBagPanels, K::First, Ch::None, kFeedOn, 0, false, false},        // silver buying
    {tags::kCardListHero, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOff, 0, false, false},    // hero roster
    {tags::kTranphapBonusView, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOff, 0, false, false},   // battle arrays
    {tags::kCubeView, G::Listed, Cl::Everything, K::Silent, Ch::Leave, kFeedOff, 0, false, false},      // storage chests
    {tags::kQuestView, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // quests
    {tags::kSmithyView0, G::Listed, Cl::PopupsFirst, K::Silent, Ch::None, kFeedOff, 0, false, false},      // forge
    {tags::kShopView, G::SameShop, Cl::KeepBagPanels, K::Silent, Ch::LeaveByWord, kFeedOff, 0, false, false},  // shop
    {tags::kChucphucView, G::Listed, Cl::KeepBagPanels, K::Silent, Ch::None, kFeedOn, 0, false, false},     // blessing game
    {tags::kBatbaoView, G::Listed, Cl::Everything, K::Silent, Ch::None, kFeedOn, 0, false, false},        // lucky wheel
    {tags::kMonphaiView, G::Listed, Cl::KeepBagPanels, K::Silent, Ch::None, kFeedOn, 0, false, false},     // sect skills
    {tags::kHoangkimView, G::None, Cl::Everything, K::AfterChecks, Ch::ToastAndAd, kFeedOn, 0, false, false},  // gold sets
    {tags::kArchiView, G::None, Cl::Everything, K::AfterChecks, Ch::ToastAndAd, kFeedOn, 0, false, false},  // achievements
    {100, G::Listed, Cl::Everything, K::LockAndClickFirst, Ch::None, kFeedOn, 0, false, false},  // rename
    {tags::kGuideView, G::None, Cl::Everything, K::First, Ch::None, kFeedOn, 0, false, false},           // guide window
    {tags::kAdsGifttime, G::Listed, Cl::Everything, K::AfterLock, Ch::Refuse, kFeedOn, 0, false, false},   // daily check-in
    {tags::kButtonView, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // extension menu
    {1000, G::Listed, Cl::Everything, K::First, Ch::None, kFeedOn, 0, false, true},          // campaign map
    {1001, G::Listed, Cl::Everything, K::First, Ch::None, kFeedOn, 0, false, false},         // training grounds
}};

}  // namespace

// The pointer leads into the constant table, so it stays good for the whole run and must not be
// freed. If two rows shared a tag, the first would win.
const OpenerRow* findOpener(int tag) {
    for (const OpenerRow& row : kOpeners)
        if (row.tag == tag) return &row;
    return nullptr;
}

}  // namespace game
