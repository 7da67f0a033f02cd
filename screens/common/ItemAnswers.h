#pragma once

#include <string>
#include <string_view>

namespace game {

class ItemObject;
class PlayerClass;

/// What the answers that spend bag items ask of the screen they run on (the city or the
/// battle screen).
class ItemAnswerHost {
public:
    virtual ~ItemAnswerHost() = default;

    virtual void toast(std::string_view text) = 0;
    virtual void feedLine(int kind, std::string_view text) = 0;
    /// actionDelegate(28).
    virtual void saveAll() = 0;
    /// A report as a popup would send it (actionDelegate).
    virtual void report(int code, int value, int extra) = 0;

    // --- travel
    /// A map with a world definition.
    virtual bool isKnownMap(int mapId) const = 0;
    /// The world map the screen shows now; 0 when it has none.
    virtual int currentMap() const = 0;
    virtual void resetStageCounter() = 0;
    virtual void travel(int mapId) = 0;

    // --- level and achievements
    /// The level label shows the new level.
    virtual void showLevelChange(int level) = 0;
    virtual void checkArchi(int id) = 0;
};

/// The confirmation answers the city and the battle screen give alike: storage keys, the
/// tomb refresh, map passes, the faction, the score card, and the rebirth and level card
/// a reset runs. Each starts after the screen has given its controls back.
class ItemAnswers {
public:
    static constexpr int kMaxLevel = 150;
    static constexpr int kMaxRebirths = 6;
    static constexpr int kRebirthCard = 654;
    static constexpr int kLevelCard = 655;

    ItemAnswers(PlayerClass& player, ItemAnswerHost& host) : player_(player), host_(host) {}

    /// `count` keys unlock storage chest 2 (or 3 when `third`).
    void answerKeys(int count, bool third);
    void answerTomb();
    /// Value 1: items 650 and 651 to map 28; else a ticket 925 to map `value`. Nothing is
    /// taken for a map without a world definition.
    void answerPass(int value);
    void answerFaction(int faction);
    void answerScore(int value);

    // --- resets
    /// The rebirth's conditions, with the toast that refuses it; true when it may run.
    bool mayRebirth();
    /// The level card's condition, with its toast.
    bool mayUseLevelCard();
    /// Takes the first intact card of `itemId` from the bag; text 70 when there is none.
    /// False when nothing was taken.
    bool takeCard(int itemId);
    /// Rebirth count + 1 at level 1 and experience 0; false when a value does not read
    /// back as written (the screen then leaves).
    bool rebirth();
    /// Ten levels more, at most 150, and experience 0; false on a failed check.
    bool levelCard();

    /// Seconds on the battle clock of a timed map entered with a ticket.
    static int battleSeconds(int mapId);
    /// Level a rebirth needs at this rebirth count.
    static int rebirthLevel(int rebirths);

    // --- look-ups
    /// The first item of a definition lying in the bag with good check words.
    ItemObject* findBagItem(int definitionId) const;
    int countBagItems(int definitionId) const;
    /// Frees its cells and drops it from the bag; false when the bag did not shrink.
    bool consume(ItemObject* item);
    std::string text(int id) const;
    std::string itemName(int definitionId) const;
    std::string worldName(int worldId) const;

private:
    void storeCheckWords();

    PlayerClass& player_;
    ItemAnswerHost& host_;
};

}  // namespace game
