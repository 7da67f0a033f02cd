#pragma once

namespace game {

/// When an opener refuses because its view is already up.
enum class OpenerGuard {
    Listed,    ///< its tag is in the open view list
    None,      ///< never: a second tap closes the view and opens a fresh one
    SameShop,  ///< the shop is listed and shows the shop asked for
};

/// How an opener clears the screen before its view.
enum class OpenerClear {
    Everything,     ///< the view-closing sequence
    KeepBagPanels,  ///< every listed view but the bag panels 2010 and 2018 (removeHeroForm(1))
    PopupsFirst,    ///< the close-popups report, then as KeepBagPanels
};

/// When an opener plays "sound/click.ogg".
enum class OpenerClick {
    AfterLock,          ///< after clearing and locking
    First,              ///< before anything else
    LockAndClickFirst,  ///< locks and clicks before clearing
    AfterChecks,        ///< once the check words held
    Silent,
};

/// The character's check words tested before opening, and what a mismatch does.
enum class OpenerChecks {
    None,
    Leave,        ///< logs check 4 and leaves the city
    LeaveByWord,  ///< logs check 5 (first word) or 4 (second word) and leaves the city
    ToastAndAd,   ///< toast of text 289 and an interstitial ad
    Refuse,       ///< opens nothing, says nothing
};

/// One full popup view the city opens. Where it sits (z, scale) is its popup row's
/// (CityPopupFactory), or its class's for the views their openers build with arguments
/// (the hero roster, the squad screen); this row says how it opens.
struct OpenerRow {
    int tag;
    OpenerGuard guard;
    OpenerClear clear;
    OpenerClick click;
    OpenerChecks checks;
    bool feedOff;         ///< the message feed is off while it is up
    int levelNeeded;      ///< below it a toast names the level; 0 no rule
    bool accountNeeded;   ///< the character and the device must both have an account
    bool currencyOff;     ///< the currency menu is off while it is up
};

/// The row of a view tag; null for a view no opener of the table opens.
const OpenerRow* findOpener(int tag);

}  // namespace game
