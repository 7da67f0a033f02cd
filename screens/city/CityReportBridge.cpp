/*
 * Turns the numbers that popup views report into actions of the city. A report enters through
 * viewAction, which finds the handler for its tag in one table and passes on the three values;
 * what these mean depends on the handler. Handlers that talk back to a view look it up under its
 * tag and check its type, so a late report for a closed view does nothing. The other methods are
 * small services for views, such as saving, unlocking and reopening the screen a chest was opened
 * from. The state they read and change belongs to the city and its player.
 */
#include "screens/city/CityReportBridge.h"

#include <array>
#include <optional>

#include "core/BlessingPoints.h"
#include "core/CaseDelegate.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "items/BagGrid.h"
#include "online/WaitSpinner.h"
#include "screens/city/BuildingView.h"
#include "screens/city/CityPopupFactory.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"
#include "views/ViewTags.h"
#include "views/activities/ArchiView.h"
#include "views/heroes/HeroView.h"
#include "views/heroes/HeroViewTab1.h"
#include "views/heroes/TranphapView.h"
#include "views/heroes/HeroViewTab9.h"
#include "views/rankings/RankView.h"
#include "views/smithy/HoangkimView.h"

namespace game {
namespace {

constexpr int kTopBarMenuTag = 7;
constexpr int kMenu6Tag = 6;
constexpr int kLevelPill = 655;
constexpr int kCampaignMap = 55;
constexpr int kRankedFightMap = 57;
constexpr int kTimedMapSeconds = 1800;
// The refusal text in askCheckin spells out 15 as well, so the two must change together.
constexpr int kCheckinFreeCells = 15;
// Both language patterns in askBlessingExchange also name 25 points in their text; a new price has
// to be put there too.
constexpr int kBlessingPrice = 25;

/// Where the check-in popup's shortcuts move the city map picture.
struct MapPicture {
    // Compared with the first value of a check-in report; it is a report code, not an index into
    // the table.
    int a;
    float x;
    float y;
};
constexpr std::array<MapPicture, 3> kCheckinShortcuts{{{2, 491.0f, 336.0f}, {3, 289.0f, 319.0f}, {4, 344.0f, 355.0f}}};

}  // namespace

// --- views and the lock

bool CityReportBridge::isViewOpen(int tag) const { return city_.openViewList().contains(tag); }
void CityReportBridge::closeView(int tag) { city_.closeView(tag); }
bool CityReportBridge::hasOpenViews() const { return !city_.openViewList().empty(); }

// True while a journey is pending, a dialog is open or the wait spinner shows. The spinner is
// looked for on the city's parent, which may be null, hence the test before it.
bool CityReportBridge::isHeldElsewhere() const {
    const engine::Node* root = city_.getParent();
    return city_.isTravelPending() || city_.getChildByTag(OpenDialog::kTag) != nullptr ||
           (root != nullptr && WaitSpinner::isShown(*root));
}

void CityReportBridge::unlock() { city_.unlockCity(); }

void CityReportBridge::enableFeed() {
    if (ControlChatPlay* feed = city_.getFeed()) feed->setEnable(true);
}

void CityReportBridge::enableMenu7() { city_.setMenuChildEnabled(kTopBarMenuTag, true); }

// --- shared services

void CityReportBridge::setModel(int kind) { city_.setModel(kind); }

void CityReportBridge::save(CitySave what) {
    // Every case but All goes through this delegate without a null test, so it must be set before
    // a view asks for a save.
    GameplayDelegate* root = city_.getDelegate();
    switch (what) {
        case CitySave::Character: root->saveData(false); return;
        case CitySave::Items: root->saveItemOpen(); return;
        case CitySave::Config: root->saveConfig(city_.getPlayer()); return;
        case CitySave::Skills: root->saveSkillOpen(); return;
        case CitySave::Achievements: root->saveArchiOpen(); return;
        case CitySave::Settings: root->saveIni(); return;
        case CitySave::All: city_.saveall(); return;
    }
}

void CityReportBridge::openDoor() { city_.getDelegate()->openDoor(); }
void CityReportBridge::updateViewUpAtt() { city_.updateViewUpAtt(0); }

// The open dialog sits under its own tag and is removed in a step of its own.
void CityReportBridge::closeDetailPopups() {
    city_.closeDetailPopups();
    city_.removeChildByTag(OpenDialog::kTag, true);
}

void CityReportBridge::setMenu6Enabled(bool enabled) { city_.setMenuChildEnabled(kMenu6Tag, enabled); }
void CityReportBridge::menuAtk1() { city_.menuAtk1Callback(nullptr); }
void CityReportBridge::checkArchi(int id) { city_.getDelegate()->checkArchi(id, true, true); }

void CityReportBridge::updatePhamchar(int heroSerial) {
    if (MapClassCity* map = city_.getMap()) map->updatePhamchar(heroSerial);
}

// --- follow-ups

void CityReportBridge::reopenOwner(const ChestReopen& reopen) {
    // Looks the hero up again by serial instead of keeping a pointer, since the hero may have left
    // the roster while the chest was open. The result is then null and no screen is reopened.
    const auto ownedHero = [this](int serial) -> HeroObject* {
        for (HeroObject* hero : city_.getPlayer()->heroes)
            if (hero->b.get() == serial) return hero;
        return nullptr;
    };
    // The argument changes meaning with the owner: a hero serial for the two hero screens, and a
    // value handed straight to the open call for the shop, event, smithy and TranphapBonus. The
    // remaining owners ignore it.
    switch (reopen.owner) {
        case ChestOwner::HeroScreen:
            if (HeroObject* hero = ownedHero(reopen.argument)) city_.openHeroInfo(hero, false, 0, 0);
            return;
        case ChestOwner::HeroScreenFromRoster:
            // The list's tag and page go along with the hero. When a hero screen report brings
            // that tag back, heroScreen opens the card list at the page in n.
            if (HeroObject* hero = ownedHero(reopen.argument)) city_.openHeroInfo(hero, true, tags::kCardListHero, reopen.page);
            return;
        case ChestOwner::Shop: city_.openShop(reopen.argument); return;
        case ChestOwner::Datau: city_.openDatau(); return;
        case ChestOwner::Event: city_.openEvent(reopen.argument, 0); return;
        case ChestOwner::Smithy: city_.openSmithy0(reopen.argument, 0); return;
        case ChestOwner::XinXam: city_.openXinXam(1, 50); return;
        case ChestOwner::Aptrung: city_.openAptrung(); return;
        case ChestOwner::TranphapBonus: city_.openTranphapBonus(reopen.argument); return;
        case ChestOwner::None: return;
    }
}

void CityReportBridge::extensionMenu(ExtensionChoice choice) {
    switch (choice) {
        case ExtensionChoice::PremiumShop:
            city_.playClick();
            city_.openShop(100);
            return;
        case ExtensionChoice::WeeklyRace: city_.menuRankEventCallback(nullptr); return;
        case ExtensionChoice::Rankings: city_.menuRankCallback(nullptr); return;
        case ExtensionChoice::GoldSets: city_.cityHoangkimCallback(nullptr); return;
        case ExtensionChoice::Quests: city_.cityQuestCallback(nullptr); return;
        case ExtensionChoice::Achievements: city_.cityArchiCallback(nullptr); return;
        case ExtensionChoice::Guide: city_.cityGuide(0); return;
        case ExtensionChoice::AutoSettings: city_.menuSkillAutoCallback(nullptr); return;
        case ExtensionChoice::Exit:
            // The views are closed first and the lock is taken afterwards, so the city is locked
            // when the question appears. fanPage keeps the same order.
            city_.closeViews();
            city_.lockCity();
            city_.viewDialog(-1000, 1, 0, "Bạn có đồng ý thoát nhân vật không?", true, 0, 0);
            return;
        // Neither choice does anything here; in particular, the city's lock is not touched.
        case ExtensionChoice::Unlock:
        case ExtensionChoice::Nothing: return;
    }
}

// The search stops at the first match, so a second row with the same tag would never be reached.
// Null means the tag has no follow-up, and viewAction then drops the report.
CityReportBridge::Handler CityReportBridge::followUpOf(int tag) {
    struct ReportRow {
        int tag;
        Handler handler;
    };
    // The size must follow the rows. Too small a number does not compile; too large a number adds
    // rows with tag 0 and a null handler, which viewAction ignores.
    static constexpr std::array<ReportRow, 31> kFollowUps{{
        {100, &CityReportBridge::renamed},           {1000, &CityReportBridge::campaign},
        {1001, &CityReportBridge::training},         {2001, &CityReportBridge::giftCode},
        {tags::kHeroView, &CityReportBridge::heroScreen},       {tags::kCardBagView, &CityReportBridge::bagPanel},
        {tags::kQuestView, &CityReportBridge::quests},           {tags::kAutoView, &CityReportBridge::settings},
        {tags::kDatauView, &CityReportBridge::deliveries},       {tags::kSatthuView, &CityReportBridge::assassins},
        {tags::kGuideView, &CityReportBridge::guide},            {tags::kRankView, &CityReportBridge::rankings},
        {RankView::kRowReport, &CityReportBridge::rankRow},
        {tags::kChucphucView, &CityReportBridge::blessing},         {tags::kAdsGifttime, &CityReportBridge::checkin},
        {tags::kBuildingView, &CityReportBridge::building},         {tags::kRankViewEvent, &CityReportBridge::weeklyRace},
        {tags::kSummonView, &CityReportBridge::hatching},         {tags::kTranphapView, &CityReportBridge::attackSquad},
        {tags::kSummonTime, &CityReportBridge::summons},          {20231, &CityReportBridge::eventExp},
        {20391, &CityReportBridge::goldSetPurchase}, {tags::kTranphapBonusView, &CityReportBridge::battleArrays},
        {10001, &CityReportBridge::feedItemTap},     {10002, &CityReportBridge::feedTap},
        {7777, &CityReportBridge::fanPage},          {HeroViewTab1::kSpendReport, &CityReportBridge::heroPoints},
        {TranphapView::kInfoReport, &CityReportBridge::squadHeroInfo},
        {HeroViewTab9::kUseReport, &CityReportBridge::heroItemUse},
        {tags::kHoangkimView, &CityReportBridge::goldSets},
        {ArchiView::kRowReport, &CityReportBridge::achievementRow},
    }};
    for (const ReportRow& row : kFollowUps)
        if (row.tag == tag) return row.handler;
    return nullptr;
}

void CityReportBridge::viewAction(int tag, int a, int b, int n) {
    if (const Handler handler = followUpOf(tag)) (this->*handler)(a, b, n);
}

// --- one handler per view

void CityReportBridge::renamed(int a, int, int) {
    if (a < 1) return;
    city_.setModel(3);
    city_.saveall();
    city_.openMessage(formatText("%s [%s]", city_.getText(3).c_str(), city_.character()->name.str().c_str()));
}

void CityReportBridge::campaign(int a, int b, int) {
    if (a == 0) return;
    // The stage and the view to reopen are put on the player before travel starts the map change.
    city_.getPlayer()->stageParam.set(a);
    city_.getPlayer()->viewToReopen.set(b);
    travel(kCampaignMap, kTimedMapSeconds);
}

// Value 2 opens building b and stays in the city, while 1 takes b as the map to travel to.
void CityReportBridge::training(int a, int b, int) {
    if (a == 2) city_.openBuilding(b);
    if (a != 1) return;
    city_.unlockCity();
    travel(b, kTimedMapSeconds);
}

void CityReportBridge::giftCode(int a, int, int) {
    if (a == 1) city_.sendGiftCodeFromPopup();
}

void CityReportBridge::heroScreen(int a, int b, int n) {
    if (a == 99) {
        city_.closeViews();
        // The second value picks both the caption and the number: 655 gives text 281 with the
        // level, anything else gives text 15 with the rebirths. At level 80 the pill's line
        // therefore ends in ": 80".
        const bool pill = b == kLevelPill;
        const std::string line = formatText("[HT]%s: %d", city_.getText(pill ? 281 : 15).c_str(),
                                            stat(pill ? CharacterRead::Level : CharacterRead::Rebirths));
        city_.openMessage(line);
        // The same line goes to the feed as well as the message. The feed may be absent, so it is
        // tested here and once more in enableFeed.
        if (ControlChatPlay* feed = city_.getFeed()) feed->addChat(4, line);
        city_.unlockCity();
        enableFeed();
        return;
    }
    if (a == 1) city_.openMonphai(b);
    // The way back to the list the hero was opened from, with n as the page.
    if (a == 0 && b == tags::kCardListHero) city_.openCardList(n);
}

void CityReportBridge::heroPoints(int attribute, int amount, int) {
    if (auto* heroView = dynamic_cast<HeroView*>(city_.getChildByTag(tags::kHeroView)))
        heroView->updateTiemnang(attribute, amount);
}

void CityReportBridge::heroItemUse(int definitionId, int, int) {
    if (auto* heroView = dynamic_cast<HeroView*>(city_.getChildByTag(tags::kHeroView))) heroView->usingItem(definitionId);
}

void CityReportBridge::bagPanel(int a, int b, int n) {
    if (a == 3) city_.openCube(b, n);
    if (a == 2) city_.menuSilverCallback(nullptr);
    if (a == 4) city_.openSmithy0(751, 0);
}

void CityReportBridge::quests(int a, int b, int) {
    // The codes 2000 and 1000 must be tested before the general case: any other positive value
    // travels to map b, and these two would be caught by it.
    if (a == 2000) {
        if (city_.character()->stt.get() == -1) city_.unlockCity();
        city_.openSatthu();
    } else if (a == 1000) {
        city_.openDatau();
    } else if (a > 0) {
        city_.updateMap(b, false, false);
    }
}

void CityReportBridge::settings(int a, int, int) {
    if (a == -3000) city_.cityGuide(0);
    if (a == -1000) city_.menuPutnameCallback(nullptr);
    // For -2000 the settings view is closed before the question opens, so the dialog does not
    // share the screen with it.
    if (a != -2000) return;
    city_.closeView(tags::kAutoView);
    city_.viewDialog(-6666, tags::kAutoView, 1, "Bạn có đồng ý thoát?", true, 0, 0);
}

void CityReportBridge::deliveries(int a, int, int) {
    if (a == 353) {
        if (city_.addDanhvong(353, 3, true) > 5) city_.cityCloseCallback(nullptr);
        return;
    }
    // The loop after this test runs until the list holds no more bag panel entries. Each entry
    // taken out is matched by one removed child, so the list and the screen stay in step even if
    // the tag was listed more than once.
    if (a != 10) return;
    while (city_.openViewList().removeFirst(tags::kCardBagView)) city_.removeChildByTag(tags::kCardBagView, true);
}

void CityReportBridge::assassins(int a, int b, int) {
    if (a <= 0) return;
    // Without a journey the city is unlocked instead; otherwise a report with a positive first
    // value would end with neither.
    if (city_.character()->stt.get() > 0)
        city_.updateMap(b, false, false);
    else
        city_.unlockCity();
}

void CityReportBridge::guide(int a, int b, int) {
    // This pair is a code for the level pill question and has to come first, because below any
    // positive first value is taken as a map id. If the pill has no definition, nothing is asked.
    if (a == 99999 && b == 99999) {
        const ItemObjectOpen* pill = city_.getPlayer()->itemDefs.objectForKey(kLevelPill);
        if (!pill) return;
        city_.viewDialog(8, kLevelPill, 0,
                         formatText("%s %s?", pill->name.str().c_str(), pill->description.str().c_str()), true,
                         kLevelPill, 0);
        return;
    }
    if (a <= 0) return;
    city_.unlockCity();
    city_.updateMap(a, false, false);
}

void CityReportBridge::rankings(int a, int, int) {
    CaseDelegate* cases = city_.getCaseDelegate();
    if (a == 2 && cases) cases->addLoading();
    if (a == 3 && cases) cases->removeLoading(false);
    if (a == RankView::kReportRequest) {
        // The view's first load runs before it is under its tag: nothing to ask for then.
        auto* view = dynamic_cast<RankView*>(city_.getChildByTag(tags::kRankView));
        if (!view || !cases) return;
        // Disabled only once the view and the delegate are both known, so the popup is not shut
        // off when no request goes out.
        city_.setEnablePopup(false);
        cases->getRankByType(city_.getPlayer()->accid.get(), view->getFormation(), view->getPage());
        return;
    }
    // 57 serves as the report code and as the map id. The ranking view is closed before the
    // journey begins.
    if (a != kRankedFightMap) return;
    city_.closeView(tags::kRankView);
    engine::log("-----------ra2");
    travel(kRankedFightMap, kTimedMapSeconds);
}

void CityReportBridge::rankRow(int entryId, int, int) {
    if (auto* view = dynamic_cast<RankView*>(city_.getChildByTag(tags::kRankView))) view->openHeroView(entryId);
}

// Both questions carry the same dialog tag, and the second argument tells them apart: 2 for
// skipping the wait, 1 for the exchange asked in askBlessingExchange.
void CityReportBridge::blessing(int a, int, int) {
    if (a == 2)
        city_.viewDialog(tags::kChucphucView, 2, 0, "Bạn có đồng ý xem video quảng cáo để hủy bỏ thời gian chờ chúc phúc?", true, 0, 0);
    if (a == 1) askBlessingExchange();
}

void CityReportBridge::checkin(int a, int, int) {
    if (a == 1) {
        askCheckin();
        return;
    }
    // A shortcut opens its screen and then moves the map picture. With 3, menuAtk3Callback runs
    // and the background goes to 289, 319; without a map or background just the screen opens.
    // Values outside the table do nothing.
    for (const MapPicture& shortcut : kCheckinShortcuts) {
        if (shortcut.a != a) continue;
        if (a == 2) city_.openCardList(1);
        if (a == 3) city_.menuAtk3Callback(nullptr);
        if (a == 4) city_.menuAtk2Callback(nullptr);
        if (MapClassCity* map = city_.getMap(); map && map->getBackground())
            map->getBackground()->setPosition(shortcut.x, shortcut.y);
    }
}

void CityReportBridge::building(int a, int b, int) {
    if (a == BuildingView::kNpcReport) city_.openNpc(9999, b, 0);
    // The building view found the record broken in the middle of an upgrade.
    if (a == BuildingView::kLeaveReport) city_.cityCloseCallback(nullptr);
}

void CityReportBridge::weeklyRace(int a, int, int) {
    if (a == 4) city_.cityGuide(8);
    CaseDelegate* cases = city_.getCaseDelegate();
    // A request is sent only while the race popup is listed as open and there is a delegate to
    // send it; the guide code 4 ends here too.
    if ((a != 1 && a != 2) || !cases || !isViewOpen(tags::kRankViewEvent)) return;
    const CharObject& character = *city_.character();
    const PlayerClass& player = *city_.getPlayer();
    // Keeps the popup from being used while the request is under way. The replies in
    // CityRaceReplies enable it again.
    city_.setEnablePopup(false);
    if (a == 1) {
        // The stored week goes out with the request; the reply may name a newer one, which then
        // resets the race points.
        cases->getRankEvent(character.aid.get(), stat(CharacterRead::RaceWeek));
        return;
    }
    // The reward counter sent here is the one getRankEventReward raises by one before it grants
    // anything.
    cases->getRankEventReward(character.aid.get(), character.tc.get(), player.xuser.str(), player.xpass.str(),
                              stat(CharacterRead::SummonCounter), stat(CharacterRead::RewardCounter));
}

void CityReportBridge::hatching(int a, int, int) {
    if (a == 1) city_.openCardList(1);
    if (a != 2) return;
    city_.playClick();
    // Value 2 works as a switch: the first press opens the quick use popup, the next one takes it
    // away.
    if (!city_.isQuickUseShown()) {
        city_.viewUsingItem(1, 200);
        return;
    }
    // The detail popups share one tag, so the tag alone does not say which of them is shown.
    // Removing the child and clearing the quick use mark therefore belong together.
    city_.removeChildByTag(CityPopupFactory::kDetailTag, true);
    city_.clearDetailShown(city::kQuickUsePopup);
}

void CityReportBridge::attackSquad(int a, int b, int) {
    // Zero means the report is about navigation and b names the target; other values are list
    // rows, so 0 cannot be used for a row.
    if (a == 0) {
        if (b == tags::kTranphapBonusView) city_.openTranphapBonus(0);
        return;
    }
    // A touched row of the squad screen's hero list.
    if (auto* squad = dynamic_cast<TranphapView*>(city_.getChildByTag(tags::kTranphapView))) squad->setHeroInfoView(a, true);
}

void CityReportBridge::squadHeroInfo(int a, int, int) {
    if (auto* squad = dynamic_cast<TranphapView*>(city_.getChildByTag(tags::kTranphapView))) squad->setHeroInfoView2(a);
}

void CityReportBridge::summons(int a, int b, int) {
    if (a == 3) city_.openAptrung();
    if (a == 5) city_.cityGuide(5);
    CaseDelegate* cases = city_.getCaseDelegate();
    // 1 asks for the summon list and 11 for the free check. Both calls take the same arguments, so
    // below only the member pointer differs; 3 and 5 have done their work and leave here.
    if ((a != 1 && a != 11) || !cases) return;
    const CharObject& character = *city_.character();
    const PlayerClass& player = *city_.getPlayer();
    // The summon popup stays as it is while its list or free check is asked for.
    const auto request = a == 1 ? &CaseDelegate::listSummon : &CaseDelegate::checkSummonFree;
    (cases->*request)(character.aid.get(), stat(CharacterRead::Level), character.tc.get(), player.xuser.str(), player.xpass.str(),
                      b, stat(CharacterRead::SummonCounter), stat(CharacterRead::RewardCounter));
}

void CityReportBridge::eventExp(int a, int, int) { city_.updateDatauExp(a); }
void CityReportBridge::goldSetPurchase(int a, int, int) { city_.buyHoangkim(a); }

void CityReportBridge::achievementRow(int id, int, int) {
    if (auto* achievements = dynamic_cast<ArchiView*>(city_.getChildByTag(tags::kArchiView)))
        achievements->setUpdateArchi(id);
}

void CityReportBridge::goldSets(int a, int, int) {
    // A header row's button: its set on the figure.
    if (a < 1) return;
    if (auto* sets = dynamic_cast<HoangkimView*>(city_.getChildByTag(tags::kHoangkimView))) sets->setGroupView(a);
}

void CityReportBridge::battleArrays(int a, int b, int) {
    // Zero marks a way out of this screen, and b tells which one: the building view or the attack
    // squad's.
    if (a != 0) return;
    if (b == tags::kBuildingView) city_.openBuilding(2);
    if (b == tags::kTranphapView) city_.cityCharCallback(nullptr);
}

void CityReportBridge::feedItemTap(int a, int b, int) {
    engine::log("click chat view = %d: %d", a, b);
    PlayerClass& player = *city_.getPlayer();
    // The item is searched for in the bag at the moment of the tap, so a feed line about an item
    // that has since left the bag opens nothing. The second value is merely logged.
    for (ItemObject* item : player.bag) {
        if (item->b.get() != a) continue;
        city_.viewItem(9999, item, true, engine::Vec2(400.0f, 240.0f), &player.bag, nullptr);
        return;
    }
}

void CityReportBridge::feedTap(int a, int b, int) { engine::log("click chat view = %d: %d", a, b); }

void CityReportBridge::fanPage(int, int, int) {
    // Views are closed before the lock is taken, and the lock is in place before the question is
    // shown.
    city_.closeViews();
    city_.lockCity();
    city_.viewDialog(7777, 1, 0,
                     isVietnamese() ? "Bạn có đồng ý đến trang Fanpage hỗ trợ trò chơi?"
                                    : "Do you agree to the game support Fanpage?",
                     true, 0, 0);
}

// --- questions

void CityReportBridge::askCheckin() {
    const CharObject& character = *city_.character();
    // The wait is measured against the device clock, in the same seconds as the stored time of the
    // next check-in.
    const std::int64_t now = engine::Clock::deviceSeconds();
    const std::int64_t next = character.tinv.get();
    if (next > now) {
        // Positive, because the test above holds. A wait of 754 seconds reads as 12 minutes and 34
        // seconds.
        const std::int64_t wait = next - now;
        // The fifth argument is false as there is nothing to agree to yet; the real question below
        // passes true.
        city_.viewDialog(tags::kAdsGifttime, 1, 0,
                         formatText("Lần kế tiếp: %d phút %d giây", static_cast<int>(wait / 60), static_cast<int>(wait % 60)),
                         false, 0, 0);
        return;
    }
    // Exactly 15 free cells are enough; 14 lead to the refusal at the end.
    if (BagGrid(*city_.getPlayer()).freeCells() >= kCheckinFreeCells) {
        city_.viewDialog(tags::kAdsGifttime, 1, 0,
                         isVietnamese() ? "Bạn có đồng ý điểm danh nhận thưởng?" : "Do you agree to take attendance??",
                         true, 0, 0);
        return;
    }
    // No dialog follows on this path, so the city is unlocked here before the message.
    city_.unlockCity();
    city_.openMessage("Cần tối thiểu 15 ô trống hòm đồ để có thể điểm danh");
}

void CityReportBridge::askBlessingExchange() {
    // Room for the exchanged material is tested before the points are read; a full bag ends in a
    // message and an unlocked city, without a dialog.
    if (BagGrid(*city_.getPlayer()).freeCells() == 0) {
        city_.unlockCity();
        city_.openMessage("Cần tối thiểu 1 ô trống hòm đồ để có thể đổi");
        return;
    }
    const std::optional<int> points = BlessingPoints::read(*city_.character());
    // An empty result means the stored points could not be decoded. That is different from 0
    // points, which still shows the question, and it closes the city.
    if (!points) {
        engine::logTagged("city", "blessing points do not decode");
        city_.cityCloseCallback(nullptr);
        return;
    }
    const char* pattern = isVietnamese() ? "%s %d %s %s. Đổi 1 [Nguyên liệu] ngẫu nhiên cần 25 điểm?"
                                         : "%s %d %s %s. Exchange random material that requires 25 points?";
    // The question shows the balance in either case, but its fifth argument depends on the price:
    // false with 24 points, true from 25 on.
    city_.viewDialog(tags::kChucphucView, 1, 0,
                     formatText(pattern, city_.getText(66).c_str(), *points, city_.getText(192).c_str(),
                                city_.getText(308).c_str()),
                     *points >= kBlessingPrice, 0, 0);
}

// --- helpers

void CityReportBridge::travel(int mapId, int battleSeconds) {
    // The timer is set on the player before the map changes. The 1800 seconds passed by the
    // handlers above are 30 minutes. Quests, assassins and the guide call updateMap directly and
    // so leave the timer as it was.
    city_.getPlayer()->battleTimer.set(battleSeconds);
    city_.updateMap(mapId, false, false);
}

// Reads through the guarded path and gives 0 when there is no character, so callers cannot tell
// that case from a stored 0.
int CityReportBridge::stat(int readCode) const {
    return city_.character() ? GuardedReads(city_, city_.character()).stat(readCode) : 0;
}

// Any value other than 1 selects the English text wherever a question has two versions.
bool CityReportBridge::isVietnamese() const { return city_.getPlayer()->l.get() == 1; }

}  // namespace game
