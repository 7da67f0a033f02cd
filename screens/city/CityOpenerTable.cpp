#include "screens/city/CityOpenerTable.h"

#include <array>

namespace game {
namespace {

using G = OpenerGuard;
using Cl = OpenerClear;
using K = OpenerClick;
using Ch = OpenerChecks;
constexpr bool kFeedOff = true;
constexpr bool kFeedOn = false;

constexpr std::array<OpenerRow, 23> kOpeners{{
    // tag, guard, clear, click, checks, feed, level, account, currency menu off
    {2088, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOff, 0, false, false},    // squad screen
    {2098, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // summon popup
    {2022, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // auto-battle settings
    {2029, G::None, Cl::Everything, K::First, Ch::None, kFeedOn, 50, false, false},          // rankings
    {2059, G::None, Cl::Everything, K::First, Ch::None, kFeedOn, 20, true, false},           // weekly race
    {1700, G::None, Cl::KeepBagPanels, K::First, Ch::None, kFeedOn, 0, false, false},        // silver buying
    {2078, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOff, 0, false, false},    // hero roster
    {20881, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOff, 0, false, false},   // battle arrays
    {2012, G::Listed, Cl::Everything, K::Silent, Ch::Leave, kFeedOff, 0, false, false},      // storage chests
    {2014, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // quests
    {2035, G::Listed, Cl::PopupsFirst, K::Silent, Ch::None, kFeedOff, 0, false, false},      // forge
    {2017, G::SameShop, Cl::KeepBagPanels, K::Silent, Ch::LeaveByWord, kFeedOff, 0, false, false},  // shop
    {2038, G::Listed, Cl::KeepBagPanels, K::Silent, Ch::None, kFeedOn, 0, false, false},     // blessing game
    {2032, G::Listed, Cl::Everything, K::Silent, Ch::None, kFeedOn, 0, false, false},        // lucky wheel
    {2021, G::Listed, Cl::KeepBagPanels, K::Silent, Ch::None, kFeedOn, 0, false, false},     // sect skills
    {2039, G::None, Cl::Everything, K::AfterChecks, Ch::ToastAndAd, kFeedOn, 0, false, false},  // gold sets
    {2015, G::None, Cl::Everything, K::AfterChecks, Ch::ToastAndAd, kFeedOn, 0, false, false},  // achievements
    {100, G::Listed, Cl::Everything, K::LockAndClickFirst, Ch::None, kFeedOn, 0, false, false},  // rename
    {2028, G::None, Cl::Everything, K::First, Ch::None, kFeedOn, 0, false, false},           // guide window
    {2041, G::Listed, Cl::Everything, K::AfterLock, Ch::Refuse, kFeedOn, 0, false, false},   // daily check-in
    {2034, G::Listed, Cl::Everything, K::AfterLock, Ch::None, kFeedOn, 0, false, false},     // extension menu
    {1000, G::Listed, Cl::Everything, K::First, Ch::None, kFeedOn, 0, false, true},          // campaign map
    {1001, G::Listed, Cl::Everything, K::First, Ch::None, kFeedOn, 0, false, false},         // training grounds
}};

}  // namespace

const OpenerRow* findOpener(int tag) {
    for (const OpenerRow& row : kOpeners)
        if (row.tag == tag) return &row;
    return nullptr;
}

}  // namespace game
