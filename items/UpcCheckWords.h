#pragma once

namespace game {

class HeroObject;
class ItemObject;

/// The check-word tests of the hero stat calculator and the fresh words it stores when
/// it changes a covered cell itself.
class UpcCheckWords {
public:
    /// A ranked opponent's hero by the ranked relation, any other by its checksums.
    static bool heroPasses(const HeroObject& hero);
    /// An item passes by either the ranked relation or its checksums.
    static bool itemPasses(const ItemObject& item);
    /// Stores fresh check words, in the ranked relation for a ranked opponent's hero.
    static void reseal(HeroObject& hero);
};

}  // namespace game
