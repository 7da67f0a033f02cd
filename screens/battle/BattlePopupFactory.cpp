#include "screens/battle/BattlePopupFactory.h"

#include <array>

#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "online/OpenGiftcodeOnline.h"
#include "views/PlaceholderView.h"
#include "views/PopupRows.h"
#include "views/activities/EventView.h"
#include "views/heroes/HeroView.h"
#include "views/items/CubeView.h"
#include "views/items/UsingItem.h"
#include "views/smithy/SmithyView0.h"
#include "views/world/NpcView.h"

namespace game {
namespace {

constexpr bool kScaled = true;
constexpr bool kUnscaled = false;

engine::Sprite* makePlaceholder(const BattlePopupRow& row, ActionDelegate* host, PlayerClass* player) {
    return PlaceholderView::make(row.viewName, row.tag, true, host, player);
}

template <class View>
engine::Sprite* makeView(const BattlePopupRow&, ActionDelegate* host, PlayerClass* player) {
    return PopupView::make<View>(host, player);
}

/// Views their opener builds itself, with what only the opener knows.
template <class View>
engine::Sprite* makeUnbuilt(const BattlePopupRow&, ActionDelegate* host, PlayerClass*) {
    View* view = View::create();
    if (view) view->setDelegate(host);
    return view;
}

constexpr std::array<BattlePopupRow, 15> kRows{{
    {OpenGiftcodeOnline::kTag, 0, 500, kScaled, "OpenGiftcodeOnline", &makeView<OpenGiftcodeOnline>},
    {tags::kHeroView, 0, 500, kScaled, "HeroView", &makeView<HeroView>},
    {tags::kCubeView, 0, 500, kScaled, "CubeView", &makeUnbuilt<CubeView>},
    {tags::kShopView, 0, 500, kScaled, "ShopView", &makePlaceholder},
    {tags::kMonphaiView, 0, 500, kScaled, "MonphaiView", &makePlaceholder},
    {tags::kAutoView, 0, 1500, kScaled, "AutoView", &makePlaceholder},
    {tags::kEventView, 0, 500, kScaled, "EventView", &makeView<EventView>},
    {tags::kGuideView, 0, 2500, kUnscaled, "GuideView", &makePlaceholder},
    {BattlePopupFactory::kScoreboardTag, BattlePopupFactory::kTwoSideScoreboard, 500, kScaled, "TkRankView", &makePlaceholder},
    {BattlePopupFactory::kScoreboardTag, BattlePopupFactory::kMap30Scoreboard, 500, kScaled, "TkRankView30", &makePlaceholder},
    {tags::kSmithyView0, 0, 500, kScaled, "SmithyView0", &makeView<SmithyView0>},
    {tags::kAdsGifttime, 0, 500, kScaled, "AdsGifttime", &makePlaceholder},
    {tags::kThelucView, 0, 500, kScaled, "ThelucView", &makePlaceholder},
    {tags::kNpcView, 0, 1000, kScaled, "NpcView", &makeView<NpcView>},
    // the quick-use panel: no list entry; its opener gives it the map's uses
    {tags::kDetailView, 0, 2000, kScaled, "UsingItem", &makeUnbuilt<UsingItem>},
}};

}  // namespace

const BattlePopupRow* BattlePopupFactory::find(int tag, int variant) { return findPopupRow(kRows, tag, variant); }

engine::Sprite* BattlePopupFactory::create(int tag, ActionDelegate* host, PlayerClass* player, int variant) {
    return makePopupFromRow(kRows, "play", tag, variant, host, player);
}

}  // namespace game
