#pragma once

#include <string>

namespace game {

class ActionDelegate;
class CityNpcHost;
class PlayerClass;
struct NpcFunction;

/// Every way of talking to an NPC in the city: opening the NPC dialog, and the service
/// the player chose in it (a function of the NPC function table, travel to a map, a
/// quest step). Keeps no state: the dialog and the views it opens live in the city.
class CityNpcServices {
public:
    /// openNpc codes.
    static constexpr int kOpenDialog = 9999;
    static constexpr int kTravelCode = 1;
    static constexpr int kQuestCode = 2;
    /// b = -1 only closes the dialog.
    static constexpr int kCloseOnly = -1;

    CityNpcServices(CityNpcHost& host, ActionDelegate& delegate, PlayerClass& player)
        : host_(host), delegate_(delegate), player_(player) {}

    void openNpc(int code, int a, int b);
    void updateQuest(int questId);
    /// A journey to a training map paid with a training ticket (item 620).
    void updateMapTrain(int mapId);
    /// The journey to a map, or the question that goes before it.
    void openMapLosst(int mapId, int requiredLevel, int progress);
    /// The score-exchange question, kind 1 or 2.
    void openScoreLosst(int kind);
    /// The faction popup (a stand-in until the faction view exists).
    void openTheluc(int factionMap);
    /// The server gift-code popup.
    void openGiftcode();

    /// Battle seconds of a journey to that map.
    static int journeySeconds(int mapId);
    /// The event 811 prize for a draw r in 0-99.
    static int event811Prize(int draw);

private:
    void openDialog(int npcId);
    void closeDialog();
    void runFunction(const NpcFunction& function, int level);
    void journey(int worldId);
    void attackFaction(int factionMap);
    void setUpEscort();
    void refreshCityCountdown(int minutes);

    bool characterChecks() const;
    bool isVietnamese() const;
    const std::string& text(int id) const;
    std::string itemName(int definitionId) const;
    std::string worldName(int worldId) const;
    /// "%s %s %d" of texts 96 and 16 and the level needed.
    void levelToast(int levelNeeded);
    /// Locks the city and asks a confirmation.
    void ask(int code, int value, int extra, const std::string& question, int neededItem = 0, int cost = 0);

    CityNpcHost& host_;
    ActionDelegate& delegate_;
    PlayerClass& player_;
};

}  // namespace game
