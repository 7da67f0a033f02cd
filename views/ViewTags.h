#pragma once

namespace game::tags {

// The tag of every popup view a host screen opens, named after its view; a host adds the
// view under this tag and finds it, and the view reports with it. The confirmation
// dialog and the account and gift-code popups, which live below the views, keep theirs
// beside their class (OpenDialog::kTag, OpenGiftcodeOnline::kTag).

// --- full views
inline constexpr int kOpenName = 100;
inline constexpr int kWorldView = 1000;
inline constexpr int kTrainView = 1001;
inline constexpr int kOpenCave = 1700;
inline constexpr int kHeroView = 2008;
inline constexpr int kCardBagView = 2010;
inline constexpr int kCubeView = 2012;
inline constexpr int kQuestView = 2014;
inline constexpr int kArchiView = 2015;
inline constexpr int kShopView = 2017;
inline constexpr int kNpcView = 2020;
inline constexpr int kMonphaiView = 2021;
inline constexpr int kAutoView = 2022;
inline constexpr int kDatauView = 2023;
inline constexpr int kEventView = 2025;
inline constexpr int kSatthuView = 2026;
inline constexpr int kGuideView = 2028;
inline constexpr int kRankView = 2029;
inline constexpr int kBatbaoView = 2032;
inline constexpr int kButtonView = 2034;
inline constexpr int kSmithyView0 = 2035;
inline constexpr int kChucphucView = 2038;
inline constexpr int kHoangkimView = 2039;
inline constexpr int kXamView = 2040;
inline constexpr int kAdsGifttime = 2041;
inline constexpr int kThelucView = 2042;
inline constexpr int kBuildingView = 2043;
inline constexpr int kUpdateMapView = 2049;
inline constexpr int kTkRankEnd = 2049;
inline constexpr int kRankViewEvent = 2059;
inline constexpr int kSummonView = 2068;
inline constexpr int kCardListHero = 2078;
inline constexpr int kTranphapView = 2088;
inline constexpr int kSummonTime = 2098;
inline constexpr int kTranphapBonusView = 20881;

// --- the hero screen's right tabs
inline constexpr int kHeroViewTab7 = 107;
inline constexpr int kHeroViewTab9 = 109;
inline constexpr int kHeroViewTab10 = 110;
inline constexpr int kHeroViewTab11 = 111;

// --- detail popups: no open-view entry, no lock; a touch on the host closes them
inline constexpr int kHeroPopView = 20001;
inline constexpr int kSkillView = 20000;
/// Shared by the owned-item, item-definition and skill-definition popups, the progress
/// bar and the quick-use panel; reporting it closes whichever is shown.
inline constexpr int kDetailView = 10000;

}  // namespace game::tags
