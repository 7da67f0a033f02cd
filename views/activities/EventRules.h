#pragma once

#include <bitset>
#include <string>
#include <vector>

namespace game {

class ActionDelegate;
class CardBagView;
class ItemObject;
class PlayerClass;

/// What each exchange event gives for the items handed in. A rule either completes (its
/// result made, shown and stamped) or stops having taken nothing; the screen consumes the
/// handed-in items and the fee only after a completed rule.
class EventRules {
public:
    enum class Outcome { Stop, Complete, SilverReward, ExperienceReward };

    EventRules(ActionDelegate& host, PlayerClass& player, CardBagView* bag) : host_(host), player_(player), bag_(bag) {}

    /// `counter` is event 450's count before this exchange.
    Outcome run(int event, const std::vector<ItemObject*>& handedIn, int counter);

    // --- event 450's schedule and rewards
    /// Exchanges 1, 2, 3 and every fifth always give the stone.
    static bool alwaysGivesStone(int counter);
    /// The experience of a base draw at the character's level, never 60,000 or more.
    static int experienceAtLevel(int base, int level);

private:
    Outcome rule240();
    Outcome rule300();
    Outcome rule350();
    Outcome rule450(int counter);
    Outcome rule452(const std::vector<ItemObject*>& handedIn);
    Outcome rule4522(const std::vector<ItemObject*>& handedIn);
    Outcome rule557(const std::vector<ItemObject*>& handedIn);
    Outcome rule811();
    Outcome rule931(const std::vector<ItemObject*>& handedIn);
    /// Stone 907 with nothing set: the rule of the schedule's fixed exchanges.
    Outcome giveStone();

    /// A new item of `definitionId` in the bag; none when the factory refused.
    ItemObject* make(int definitionId, int contentChoice = 0, int rollMode = 0);
    /// Stamps the source and shows the item in the bag panel.
    void finish(ItemObject& item, int source);
    /// The bag has room for the definition; else text 197.
    bool hasRoomFor(int definitionId);
    /// Every element 1-5 is marked; else the first missing one's toast.
    bool allElements(const std::bitset<6>& present);
    bool read(ItemObject& item, int code, int& value) const;
    /// Writes an option value (codes 11-17 and 31-37) with its line's share of `u` kept.
    void write(ItemObject& item, int code, int value) const;
    void seal(ItemObject& item) const;
    void toast(const std::string& text) const;
    std::string text(int id) const;
    std::string nameOf(int definitionId) const;
    bool isVietnamese() const;

    ActionDelegate& host_;
    PlayerClass& player_;
    CardBagView* bag_;
};

}  // namespace game
