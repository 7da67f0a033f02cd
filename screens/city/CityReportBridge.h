#pragma once

#include "screens/city/CityReportDispatch.h"

namespace game {

class city;

/// The city as its report dispatch sees it: the lock, the shared services and each view's
/// follow-up, one small handler per reporting view.
class CityReportBridge : public CityReportHost {
public:
    explicit CityReportBridge(city& owner) : city_(owner) {}

    bool isViewOpen(int tag) const override;
    void closeView(int tag) override;
    bool hasOpenViews() const override;
    bool isHeldElsewhere() const override;
    void unlock() override;
    void enableFeed() override;
    void enableMenu7() override;

    void setModel(int kind) override;
    void save(CitySave what) override;
    void openDoor() override;
    void updateViewUpAtt() override;
    void closeDetailPopups() override;
    void setMenu6Enabled(bool enabled) override;
    void menuAtk1() override;
    void checkArchi(int id) override;
    void updatePhamchar(int heroSerial) override;

    void reopenOwner(const ChestReopen& reopen) override;
    void extensionMenu(ExtensionChoice choice) override;
    void viewAction(int tag, int a, int b, int n) override;

    /// The follow-up of one view's report.
    using Handler = void (CityReportBridge::*)(int a, int b, int n);

private:
    /// The view's follow-up; null for views that only close and unlock.
    static Handler followUpOf(int tag);

    void renamed(int a, int b, int n);
    void campaign(int a, int b, int n);
    void training(int a, int b, int n);
    void giftCode(int a, int b, int n);
    void heroScreen(int a, int b, int n);
    /// The attributes tab spends its points through the city and back.
    void heroPoints(int attribute, int amount, int);
    /// A row of the item-use tab asks for its item through the city.
    void heroItemUse(int definitionId, int, int);
    void bagPanel(int a, int b, int n);
    void quests(int a, int b, int n);
    void settings(int a, int b, int n);
    void deliveries(int a, int b, int n);
    void assassins(int a, int b, int n);
    void guide(int a, int b, int n);
    void rankings(int a, int b, int n);
    void rankRow(int entryId, int b, int n);
    void blessing(int a, int b, int n);
    void checkin(int a, int b, int n);
    void building(int a, int b, int n);
    void weeklyRace(int a, int b, int n);
    void hatching(int a, int b, int n);
    void attackSquad(int a, int b, int n);
    /// The info button of a squad screen row: its hero's detail popup.
    void squadHeroInfo(int a, int b, int n);
    void summons(int a, int b, int n);
    void eventExp(int a, int b, int n);
    void goldSetPurchase(int a, int b, int n);
    void goldSets(int a, int b, int n);
    void achievementRow(int id, int, int);
    void battleArrays(int a, int b, int n);
    void feedItemTap(int a, int b, int n);
    void feedTap(int a, int b, int n);
    void fanPage(int a, int b, int n);

    /// The check-in question (report 2041, 1).
    void askCheckin();
    /// The blessing exchange question (report 2038, 1).
    void askBlessingExchange();
    void travel(int mapId, int battleSeconds);
    /// Guarded character stat, or 0 without a character.
    int stat(int readCode) const;
    bool isVietnamese() const;

    city& city_;
};

}  // namespace game
