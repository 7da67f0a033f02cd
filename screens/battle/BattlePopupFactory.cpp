/*
 * Builds the popup views of the battle screen from one table, where a row gives the tag, the
 * variant, the z, the scaling and the function that makes the view. Four small templates cover the
 * ways a view is set up, from fully built to bare with just its host. find returns the row for the
 * opener to read, and create runs the row's function through the shared popup helper. A view made
 * bare is not ready to show until its opener has given it its content.
 */
#include "screens/battle/BattlePopupFactory.h"

#include <array>

#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "online/OpenGiftcodeOnline.h"
#include "views/PopupRows.h"
#include "views/activities/AdsGifttime.h"
#include "views/activities/EventView.h"
#include "views/activities/GuideView.h"
#include "views/heroes/HeroView.h"
#include "views/items/CubeView.h"
#include "views/items/HeroPopView.h"
#include "views/items/ItemOpenView.h"
#include "views/items/ItemView.h"
#include "views/items/ProgressView.h"
#include "views/items/SkillOpenView.h"
#include "views/items/SkillView.h"
#include "views/items/UsingItem.h"
#include "views/rankings/RankView.h"
#include "views/rankings/RankViewEvent.h"
#include "views/rankings/TkRankEnd.h"
#include "views/rankings/TkRankView.h"
#include "views/rankings/TkRankView30.h"
#include "views/smithy/HoangkimView.h"
#include "views/smithy/SmithyView0.h"
#include "views/world/AutoView.h"
#include "views/world/ButtonView.h"
#include "views/world/MonphaiView.h"
#include "views/world/NpcView.h"
#include "views/world/ShopView.h"
#include "views/world/ThelucView.h"

namespace game {
namespace {

// These two names stand for the scaled column, so that a row does not show a bare true or false.
constexpr bool kScaled = true;
constexpr bool kUnscaled = false;

template <class View>
engine::Sprite* makeView(const BattlePopupRow&, ActionDelegate* host, PlayerClass* player) {
    // For views that need nothing beyond their host and the player record.
    return PopupView::make<View>(host, player);
}

/// Views shown for an argument only their opener knows: made for none, then shown it.
template <class View>
engine::Sprite* makeForNone(const BattlePopupRow&, ActionDelegate* host, PlayerClass* player) {
    // The 0 means no argument yet; the opener shows the view its real one afterwards.
    return View::make(host, player, 0);
}

/// Built for the battle's mode of a view that both host screens show.
template <class View, int mode>
engine::Sprite* makeInMode(const BattlePopupRow&, ActionDelegate* host, PlayerClass* player) {
    View* view = View::create();
    // A failed create gives null before the view is touched, so the opener has to expect null.
    if (!view) return nullptr;
    view->setDelegate(host);
    // The mode is a template argument, so each pairing of view and mode is its own function and
    // fits the plain function pointer of the row.
    view->setPlayer(player, mode);
    return view;
}

/// Views their opener builds itself, with what only the opener knows.
template <class View>
engine::Sprite* makeUnbuilt(const BattlePopupRow&, ActionDelegate* host, PlayerClass*) {
    // The player record is deliberately not passed on: the opener must still set the player and
    // the content itself.
    View* view = View::create();
    if (view) view->setDelegate(host);
    return view;
}

// A row is identified by tag and variant together, so two rows may share a tag but never both. The
// detail tag has five variants, 0 for the quick-use panel up to 4 for the progress bar, and the
// scoreboard tag has two. The size is written out: an extra row without raising it does not
// compile, while a size too large leaves empty rows with a null make function. The detail views
// sit at z 2000 and most panels at 500, so a detail opened from a panel lies above it.
constexpr std::array<BattlePopupRow, 26> kRows{{
    {OpenGiftcodeOnline::kTag, 0, 500, kScaled, "OpenGiftcodeOnline", &makeView<OpenGiftcodeOnline>},
    {tags::kHeroView, 0, 500, kScaled, "HeroView", &makeView<HeroView>},
    {tags::kCubeView, 0, 500, kScaled, "CubeView", &makeUnbuilt<CubeView>},
    {tags::kShopView, 0, 500, kScaled, "ShopView", &makeUnbuilt<ShopView>},
    {tags::kMonphaiView, 0, 500, kScaled, "MonphaiView", &makeForNone<MonphaiView>},
    {tags::kAutoView, 0, 1500, kScaled, "AutoView", &makeInMode<AutoView, AutoView::kBattleMode>},
    {tags::kEventView, 0, 500, kScaled, "EventView", &makeView<EventView>},
    {tags::kGuideView, 0, GuideView::kBattleZ, kUnscaled, "GuideView", &makeInMode<GuideView, GuideView::kBattleHost>},
    {BattlePopupFactory::kScoreboardTag, BattlePopupFactory::kTwoSideScoreboard, 500, kScaled, "TkRankView", &makeView<TkRankView>},
    {BattlePopupFactory::kScoreboardTag, BattlePopupFactory::kMap30Scoreboard, 500, kScaled, "TkRankView30", &makeView<TkRankView30>},
    {tags::kSmithyView0, 0, 500, kScaled, "SmithyView0", &makeView<SmithyView0>},
    {tags::kAdsGifttime, 0, 500, kScaled, "AdsGifttime", &makeView<AdsGifttime>},
    {tags::kThelucView, 0, 500, kScaled, "ThelucView", &makeForNone<ThelucView>},
    {tags::kTkRankEnd, 0, 500, kScaled, "TkRankEnd", &makeView<TkRankEnd>},
    {tags::kNpcView, 0, 1000, kScaled, "NpcView", &makeView<NpcView>},
    // the quick-use panel: no list entry; its opener gives it the map's uses
    {tags::kDetailView, 0, 2000, kScaled, "UsingItem", &makeUnbuilt<UsingItem>},
    {tags::kRankView, 0, 500, kScaled, "RankView", &makeView<RankView>},
    {tags::kRankViewEvent, 0, 500, kScaled, "RankViewEvent", &makeView<RankViewEvent>},
    {tags::kButtonView, 0, 1202, kScaled, "ButtonView", &makeView<ButtonView>},
    {tags::kHoangkimView, 0, 500, kScaled, "HoangkimView", &makeView<HoangkimView>},
    // the detail popups: no list entry; their openers hand them what they show
    {tags::kHeroPopView, 0, 2000, kUnscaled, "HeroPopView", &makeView<HeroPopView>},
    {tags::kSkillView, 0, 2000, kScaled, "SkillView", &makeView<SkillView>},
    {tags::kDetailView, BattlePopupFactory::kItemPopup, 2000, kScaled, "ItemView", &makeView<ItemView>},
    {tags::kDetailView, BattlePopupFactory::kItemDefinitionPopup, 2000, kScaled, "ItemOpenView", &makeView<ItemOpenView>},
    {tags::kDetailView, BattlePopupFactory::kSkillDefinitionPopup, 2000, kScaled, "SkillOpenView", &makeView<SkillOpenView>},
    {tags::kDetailView, BattlePopupFactory::kProgressBar, 2000, kScaled, "ProgressView", &makeView<ProgressView>},
}};

}  // namespace

const BattlePopupRow* BattlePopupFactory::find(int tag, int variant) { return findPopupRow(kRows, tag, variant); }

// The variant matters for shared tags: kScoreboardTag with 1 makes TkRankView30, and with the
// default 0 TkRankView. Leaving it out for the detail tag makes the quick-use panel, which comes
// unbuilt. Note that the helper takes the variant before the host and player.
engine::Sprite* BattlePopupFactory::create(int tag, ActionDelegate* host, PlayerClass* player, int variant) {
    return makePopupFromRow(kRows, "play", tag, variant, host, player);
}

}  // namespace game
