/*
 * Makes the city's popup views from one table that pairs a tag and variant with a depth, display
 * flags, a name and a maker function. create finds the row and runs its maker, which gives the new
 * view its delegate and, for most views, its player. Placing the view in the city is left to the
 * caller, which can read the row through find.
 */
#include "screens/city/CityPopupFactory.h"

#include <array>

#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "online/OpenGiftcodeOnline.h"
#include "screens/city/BuildingView.h"
#include "views/PopupRows.h"
#include "views/activities/AdsGifttime.h"
#include "views/activities/ArchiView.h"
#include "views/activities/DatauView.h"
#include "views/activities/EventView.h"
#include "views/activities/GuideView.h"
#include "views/activities/QuestView.h"
#include "views/activities/SatthuView.h"
#include "views/heroes/HeroView.h"
#include "views/items/CubeView.h"
#include "views/items/HeroPopView.h"
#include "views/items/ProgressView.h"
#include "views/items/UsingItem.h"
#include "views/rankings/RankView.h"
#include "views/rankings/RankViewEvent.h"
#include "views/rankings/TkRankEnd.h"
#include "views/smithy/HoangkimView.h"
#include "views/smithy/SmithyView0.h"
#include "views/summon/BatbaoView.h"
#include "views/summon/ChucphucView.h"
#include "views/summon/SummonView.h"
#include "views/summon/XamView.h"
#include "views/summon/SummonTime.h"
#include "views/world/AutoView.h"
#include "views/world/ButtonView.h"
#include "views/world/NpcView.h"
#include "views/world/OpenCave.h"
#include "views/world/OpenName.h"
#include "views/world/ShopView.h"
#include "views/world/TrainView.h"
#include "views/world/WorldView.h"
#include "views/ViewTags.h"

namespace game {
namespace {

// Names for the two flag columns of the table, so that a row can be read without counting bare
// true and false values.
constexpr bool kScaled = true;
constexpr bool kUnscaled = false;
constexpr bool kFull = true;
constexpr bool kDetail = false;

/// Kept for the rows of views still to come.
template <class View>
engine::Sprite* makeView(const CityPopupRow&, ActionDelegate* host, PlayerClass* player) {
    return PopupView::make<View>(host, player);
}

/// Built for the city's mode, for a view that both host screens show.
template <class View, int mode>
engine::Sprite* makeInMode(const CityPopupRow&, ActionDelegate* host, PlayerClass* player) {
    // Needed where setPlayer takes a mode as well as the player, which the plain maker does not
    // pass. The mode is a template argument, so each instance still fits the one maker signature
    // the rows store.
    View* view = View::create();
    if (!view) return nullptr;
    view->setDelegate(host);
    view->setPlayer(player, mode);
    return view;
}

/// The chests come unbuilt: their opener builds them with the owner they return to.
engine::Sprite* makeCube(const CityPopupRow&, ActionDelegate* host, PlayerClass*) {
    // The player parameter is left unnamed because it is not used: until the opener has built the
    // view, it has a delegate but no player from here.
    CubeView* view = CubeView::create();
    if (view) view->setDelegate(host);
    return view;
}

/// The shop comes unbuilt: its opener builds it for the shop number it opens.
engine::Sprite* makeShop(const CityPopupRow&, ActionDelegate* host, PlayerClass*) {
    // As with the chests, only the delegate is set, since the shop number is not known at this
    // point.
    ShopView* view = ShopView::create();
    if (view) view->setDelegate(host);
    return view;
}

/// The city's quick-use panel: no map and no uses of the battle-only items.
engine::Sprite* makeQuickUse(const CityPopupRow&, ActionDelegate* host, PlayerClass* player) {
    // Has its own maker because setPlayer takes further arguments here, which the general makers
    // do not supply.
    UsingItem* view = UsingItem::create();
    if (!view) return nullptr;
    view->setDelegate(host);
    view->setPlayer(player, false, 0, 0, 0, 0);
    return view;
}

// A row is identified by tag and variant together: the progress bar and the quick-use panel share
// kDetailTag and differ only in variant, while the full views all use 0. The third column is the
// depth. The building view sits at 999, just under the NPC dialog at 1000, so the dialog covers it
// when both are up. The gift-code row's 500 matches the depth CityNpcServices passes itself, so
// change both together. The size of 32 must follow the number of rows.
constexpr std::array<CityPopupRow, 32> kRows{{
    // full views
    {tags::kOpenName, 0, 1000, kScaled, kFull, "OpenName", &makeView<OpenName>},
    {tags::kWorldView, 0, 2101, kUnscaled, kFull, "WorldView", &makeView<WorldView>},
    {tags::kTrainView, 0, 500, kUnscaled, kFull, "TrainView", &makeView<TrainView>},
    {tags::kOpenCave, 0, 500, kScaled, kFull, "OpenCave", &makeView<OpenCave>},
    {OpenGiftcodeOnline::kTag, 0, 500, kScaled, kFull, "OpenGiftcodeOnline", &makeView<OpenGiftcodeOnline>},
    {tags::kHeroView, 0, 500, kScaled, kFull, "HeroView", &makeView<HeroView>},
    {tags::kCubeView, 0, 500, kScaled, kFull, "CubeView", &makeCube},
    {tags::kQuestView, 0, 500, kScaled, kFull, "QuestView", &makeView<QuestView>},
    {tags::kArchiView, 0, 500, kScaled, kFull, "ArchiView", &makeView<ArchiView>},
    {tags::kShopView, 0, 500, kScaled, kFull, "ShopView", &makeShop},
    {tags::kNpcView, 0, 1000, kScaled, kFull, "NpcView", &makeView<NpcView>},
    {tags::kAutoView, 0, 1500, kScaled, kFull, "AutoView", &makeInMode<AutoView, AutoView::kCityMode>},
    {tags::kDatauView, 0, 500, kScaled, kFull, "DatauView", &makeView<DatauView>},
    {tags::kEventView, 0, 500, kScaled, kFull, "EventView", &makeView<EventView>},
    {tags::kSatthuView, 0, 500, kScaled, kFull, "SatthuView", &makeView<SatthuView>},
    {tags::kGuideView, 0, 2500, kUnscaled, kFull, "GuideView", &makeInMode<GuideView, GuideView::kCityHost>},
    {tags::kRankView, 0, 500, kScaled, kFull, "RankView", &makeView<RankView>},
    {tags::kBatbaoView, 0, 500, kScaled, kFull, "BatbaoView", &makeView<BatbaoView>},
    {tags::kButtonView, 0, 1202, kScaled, kFull, "ButtonView", &makeView<ButtonView>},
    {tags::kSmithyView0, 0, 500, kScaled, kFull, "SmithyView0", &makeView<SmithyView0>},
    {tags::kChucphucView, 0, 500, kScaled, kFull, "ChucphucView", &makeView<ChucphucView>},
    {tags::kHoangkimView, 0, 500, kScaled, kFull, "HoangkimView", &makeView<HoangkimView>},
    {tags::kXamView, 0, 500, kScaled, kFull, "XamView", &makeView<XamView>},
    {tags::kAdsGifttime, 0, 500, kScaled, kFull, "AdsGifttime", &makeView<AdsGifttime>},
    {tags::kBuildingView, 0, 999, kScaled, kFull, "BuildingView", &makeView<BuildingView>},
    {tags::kRankViewEvent, 0, 500, kScaled, kFull, "RankViewEvent", &makeView<RankViewEvent>},
    {tags::kSummonView, 0, 500, kUnscaled, kFull, "SummonView", &makeView<SummonView>},
    {tags::kSummonTime, 0, 500, kUnscaled, kFull, "SummonTime", &makeView<SummonTime>},
    {tags::kTkRankEnd, 0, 500, kScaled, kFull, "TkRankEnd", &makeView<TkRankEnd>},
    // detail popups: no list entry, no lock; a touch on the city closes them
    {tags::kHeroPopView, 0, 2200, kUnscaled, kDetail, "HeroPopView", &makeView<HeroPopView>},
    {CityPopupFactory::kDetailTag, CityPopupFactory::kProgressBar, 2000, kScaled, kDetail, "ProgressView", &makeView<ProgressView>},
    {CityPopupFactory::kDetailTag, CityPopupFactory::kQuickUse, 2000, kScaled, kDetail, "UsingItem", &makeQuickUse},
}};

}  // namespace

// Gives the row without building anything, for a caller that needs only the depth or flags of a
// view.
const CityPopupRow* CityPopupFactory::find(int tag, int variant) { return findPopupRow(kRows, tag, variant); }

// Callers have to test the result for null before they use it, as the makers return null when a
// view cannot be created. The result is a bare Sprite pointer, so a caller that needs the concrete
// class casts it according to the row's maker.
engine::Sprite* CityPopupFactory::create(int tag, ActionDelegate* host, PlayerClass* player, int variant) {
    return makePopupFromRow(kRows, "city", tag, variant, host, player);
}

}  // namespace game
