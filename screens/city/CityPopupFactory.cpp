#include "screens/city/CityPopupFactory.h"

#include <array>

#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "screens/city/CityPopup.h"

namespace game {
namespace {

constexpr bool kScaled = true;
constexpr bool kUnscaled = false;
constexpr bool kFull = true;
constexpr bool kDetail = false;

constexpr std::array<CityPopupRow, 40> kRows{{
    // full views
    {100, 0, 1000, kScaled, kFull, "OpenName"},
    {1000, 0, 2101, kUnscaled, kFull, "WorldView"},
    {1001, 0, 500, kUnscaled, kFull, "TrainView"},
    {1700, 0, 500, kScaled, kFull, "OpenCave"},
    {2001, 0, 500, kScaled, kFull, "OpenGiftcodeOnline"},
    {2008, 0, 500, kScaled, kFull, "HeroView"},
    {2012, 0, 500, kScaled, kFull, "CubeView"},
    {2014, 0, 500, kScaled, kFull, "QuestView"},
    {2015, 0, 500, kScaled, kFull, "ArchiView"},
    {2017, 0, 500, kScaled, kFull, "ShopView"},
    {2020, 0, 1000, kScaled, kFull, "NpcView"},
    {2021, 0, 500, kScaled, kFull, "MonphaiView"},
    {2022, 0, 1500, kScaled, kFull, "AutoView"},
    {2023, 0, 500, kScaled, kFull, "DatauView"},
    {2025, 0, 500, kScaled, kFull, "EventView"},
    {2026, 0, 500, kScaled, kFull, "SatthuView"},
    {2028, 0, 2500, kUnscaled, kFull, "GuideView"},
    {2029, 0, 500, kScaled, kFull, "RankView"},
    {2032, 0, 500, kScaled, kFull, "BatbaoView"},
    {2034, 0, 1202, kScaled, kFull, "ButtonView"},
    {2035, 0, 500, kScaled, kFull, "SmithyView0"},
    {2038, 0, 500, kScaled, kFull, "ChucphucView"},
    {2039, 0, 500, kScaled, kFull, "HoangkimView"},
    {2040, 0, 500, kScaled, kFull, "XamView"},
    {2041, 0, 500, kScaled, kFull, "AdsGifttime"},
    {2042, 0, 500, kScaled, kFull, "ThelucView"},
    {2043, 0, 999, kScaled, kFull, "BuildingView"},
    {2059, 0, 500, kScaled, kFull, "RankViewEvent"},
    {2068, 0, 500, kUnscaled, kFull, "SummonView"},
    {2078, 0, 500, kUnscaled, kFull, "CardListHero"},
    {2088, 0, 500, kUnscaled, kFull, "TranphapView"},
    {2098, 0, 500, kUnscaled, kFull, "SummonTime"},
    {20881, 0, 500, kUnscaled, kFull, "TranphapBonusView"},
    // detail popups: no list entry, no lock; a touch on the city closes them
    {20001, 0, 2200, kUnscaled, kDetail, "HeroPopView"},
    {20000, 0, 2200, kScaled, kDetail, "SkillView"},
    {CityPopupFactory::kDetailTag, CityPopupFactory::kItemPopup, 2200, kScaled, kDetail, "ItemView"},
    {CityPopupFactory::kDetailTag, CityPopupFactory::kItemTemplate, 2200, kScaled, kDetail, "ItemOpenView"},
    {CityPopupFactory::kDetailTag, CityPopupFactory::kSkillTemplate, 2200, kScaled, kDetail, "SkillOpenView"},
    {CityPopupFactory::kDetailTag, CityPopupFactory::kProgressBar, 2000, kScaled, kDetail, "ProgressView"},
    {CityPopupFactory::kDetailTag, CityPopupFactory::kQuickUse, 2000, kScaled, kDetail, "UsingItem"},
}};

}  // namespace

const CityPopupRow* CityPopupFactory::find(int tag, int variant) {
    for (const CityPopupRow& row : kRows)
        if (row.tag == tag && row.variant == variant) return &row;
    return nullptr;
}

CityPopup* CityPopupFactory::create(int tag, ActionDelegate* host, PlayerClass* player, int variant) {
    const CityPopupRow* row = find(tag, variant);
    if (!row) {
        engine::logTagged("city", "no popup view %d (%d)", tag, variant);
        return nullptr;
    }
    CityPopup* popup = CityPopup::create(row->viewName, row->tag, row->fullView);
    if (!popup) return nullptr;
    popup->setDelegate(host);
    popup->setPlayer(player);
    if (row->scaled && player) popup->setScaleY(player->uiScale.get());
    return popup;
}

}  // namespace game
