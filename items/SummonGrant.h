#pragma once

namespace game {

class HeroObject;
class ItemObject;
class ItemObjectOpen;
class PlayerClass;
class SummonObject;

/// Turns one prepared summon result into what the player owns: a hero in the roster, a
/// stack raised by one, a new item in the bag, or an item packed into an equipment box.
class SummonGrant {
public:
    static constexpr int kFullStack = 50;

    explicit SummonGrant(PlayerClass& player) : player_(player) {}

    /// The item the player sees for an item result (the raised stack, the new item, or the
    /// packed item whose box went to the bag); null when nothing could be made.
    ItemObject* grantItem(const SummonObject& result, ItemObjectOpen& definition);
    /// The new hero of a hero result, already among the owned heroes; null when refused.
    HeroObject* grantHero(const SummonObject& result);

    /// A definition that takes more than one bag cell travels in an equipment box.
    static bool isBoxed(const ItemObjectOpen& definition);
    static bool isStacking(const ItemObjectOpen& definition);

private:
    ItemObject* raiseStack(int definitionId);

    PlayerClass& player_;
};

}  // namespace game
