#pragma once

#include <string>
#include <string_view>

#include "screens/common/ItemAnswers.h"

namespace game {

class ItemObject;
class PlayerClass;

/// What the dialog answers ask of the city around them.
class CityAnswerHost : public ItemAnswerHost {
public:
    virtual bool hasOpenViews() const = 0;
    /// The city lock's release; with `withMenu7` the extension menu is enabled as well.
    virtual void unlock(bool withMenu7) = 0;
    /// The leave path: saves everything and returns to character select.
    virtual void leaveCity() = 0;
    /// Applies the city lock and runs the view-closing sequence.
    virtual void lockAndCloseViews() = 0;
    /// The view-closing sequence alone.
    virtual void closeViews() = 0;

    /// viewProgressOpen: the five-second bar of a map chest.
    virtual void openProgress(int kind, int value, int neededItem) = 0;


    // --- popup views that asked through -6666 and -5555
    virtual bool isViewOpen(int tag) const = 0;
    virtual void forwardAnswer(int tag, int answer) = 0;
    virtual void enableView(int tag) = 0;

    // --- server requests
    /// The check-in request for the character; its reply grants the gift.
    virtual void sendCheckin() = 0;
    /// Whether the fan page may be opened.
    virtual void askFanPage() = 0;
};

/// The city's answers to its confirmation dialogs: character resets, keys, map passes,
/// faction, score exchange, and the routing of popup questions back to their popups.
class CityDialogAnswers {
public:
    static constexpr int kMaxLevel = ItemAnswers::kMaxLevel;
    static constexpr int kMaxRebirths = ItemAnswers::kMaxRebirths;
    static constexpr int kBlessingPrice = 25;

    CityDialogAnswers(PlayerClass& player, CityAnswerHost& host) : player_(player), host_(host), items_(player, host) {}

    /// OK answer.
    void buttonDelegate(int code, int value, int extra, int neededItem);
    /// Cancel or close answer.
    void closeDelegate(int code, int value);
    /// A confirmed reset: kind 4 rebirth (item 654), 655 level pill, 657 beast reset.
    void resetHero(int kind, int itemId, int check);

    /// The check argument resetHero expects for a kind and item.
    static int resetHeroCheck(int kind, int itemId);
    /// Seconds on the battle clock of a timed map entered with a ticket.
    static int battleSeconds(int mapId);
    /// Level a rebirth needs at this rebirth count.
    static int rebirthLevel(int rebirths);

private:
    bool characterChecksHold() const;
    void storeCheckWords();

    void answerReset(int value);
    /// The answers shared with the battle screen.
    void spendItems(int code, int value);
    void answerChest(int chest, int neededItem);
    void answerBlessing(int value);
    void exchangeBlessing();
    void answerShare();
    void routeToView(int tag, int answer);

    void beastReset();

    PlayerClass& player_;
    CityAnswerHost& host_;
    ItemAnswers items_;
};

}  // namespace game
