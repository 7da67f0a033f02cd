#pragma once

namespace game {

/// Which file a shared save code writes.
enum class CitySave { Character, Items, Config, Skills, Achievements, Settings, All };

/// Who the storage chests hand back to when they close (report 2012, a = 0).
enum class ChestOwner { None, HeroScreen, HeroScreenFromRoster, Shop, Datau, Event, Smithy, XinXam, Aptrung, TranphapBonus };
struct ChestReopen {
    ChestOwner owner = ChestOwner::None;
    int argument = 0;  ///< the hero serial, or the opener's argument
    int page = 0;      ///< roster page for HeroScreenFromRoster
};

/// The extension menu's buttons (report 2034), by a.
enum class ExtensionChoice { Nothing, Unlock, PremiumShop, WeeklyRace, Rankings, GoldSets, Quests, Achievements, Guide, AutoSettings, Exit };

/// What the dispatch asks of the city.
class CityReportHost {
public:
    virtual ~CityReportHost() = default;

    // --- views and the lock
    virtual bool isViewOpen(int tag) const = 0;
    /// Removes the view, ends any drag, drops it from the open view list, forgets the map tap.
    virtual void closeView(int tag) = 0;
    virtual bool hasOpenViews() const = 0;
    /// A dialog, a journey or a server request still holds the city.
    virtual bool isHeldElsewhere() const = 0;
    virtual void unlock() = 0;
    virtual void enableFeed() = 0;
    virtual void enableMenu7() = 0;

    // --- shared services
    virtual void setModel(int kind) = 0;
    virtual void save(CitySave what) = 0;
    virtual void openDoor() = 0;
    virtual void updateViewUpAtt() = 0;
    virtual void closeDetailPopups() = 0;
    virtual void setMenu6Enabled(bool enabled) = 0;
    virtual void menuAtk1() = 0;
    virtual void checkArchi(int id) = 0;
    virtual void updatePhamchar(int heroSerial) = 0;

    // --- follow-ups
    virtual void reopenOwner(const ChestReopen& reopen) = 0;
    virtual void extensionMenu(ExtensionChoice choice) = 0;
    /// Every row beyond closing and unlocking: the view's own follow-up for this a.
    virtual void viewAction(int tag, int a, int b, int n) = 0;
};

/// The city's `actionDelegate`: shared codes, then the close-and-unlock rows of every
/// view, with everything else handed to the city as the view's follow-up.
class CityReportDispatch {
public:
    explicit CityReportDispatch(CityReportHost& host) : host_(host) {}

    void actionDelegate(int code, int a, int b, int n);

    static ChestReopen chestReopen(int b, int n);
    static ExtensionChoice extensionChoice(int a);
    /// Whether this tag is a view that reports to the city.
    static bool isViewTag(int tag);

private:
    bool sharedCode(int code, int a);
    void viewReport(int tag, int a, int b, int n);

    CityReportHost& host_;
};

}  // namespace game
