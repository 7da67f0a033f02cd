#pragma once

#include "items/HeroSkillSteps.h"
#include "items/OptionApplier.h"
#include "items/SetPieceCounter.h"
#include "items/UpcState.h"

namespace game {

class HeroObject;
class ItemObject;
class ItemObjectOpen;
struct ItemLines;

/// Turns what a hero wears into hero values: one item at a time by its definition type
/// (`updateItem`), and the platinum bonus once every item is applied (`updateBachkim`).
class WornItemApplier {
public:
    WornItemApplier(UpcState& state, OptionApplier& applier, HeroSkillSteps& skills)
        : state_(state), applier_(applier), skills_(skills), sets_(state) {}

    /// Every worn item (state 1) whose check words pass, in list order.
    void applyWornItems(HeroObject& hero);
    /// Applies an item that passed its check words, when its definition is known.
    void applyItem(HeroObject& hero, ItemObject& item);
    /// `updateItem`; the list index is not used.
    void updateItem(HeroObject& hero, ItemObject& item, const ItemObjectOpen& definition, int listIndex);
    /// `updateBachkim`: false when the reset self-check did not complete.
    bool updateBachkim(HeroObject& hero);

    SetPieceCounter& sets() { return sets_; }

private:
    /// Every worn item, one by one.
    void applyEach(HeroObject& hero);
    void applyDefined(HeroObject& hero, const ItemObject& item, const ItemLines& lines);
    void applyLines(HeroObject& hero, const ItemObject& item, const ItemObjectOpen& definition, const ItemLines& lines);
    void applyLine(HeroObject& hero, const ItemLines& lines, int line);
    void applyGeneralRule(HeroObject& hero, const ItemObject& item, const ItemObjectOpen& definition, const ItemLines& lines);
    void applySkillBook(HeroObject& hero, const ItemLines& lines);                         // type 12
    void applyCompanion(HeroObject& hero, const ItemLines& lines);                         // type 13
    void applySpecialCell(HeroObject& hero, const ItemObject& item, const ItemLines& lines);  // type 32
    void applyGradedPiece(HeroObject& hero, const ItemLines& lines);                      // types 34-37
    void applyTierPiece(HeroObject& hero, const ItemLines& lines);                        // types 39-42
    void applyBeast(HeroObject& hero, const ItemObject& item, const ItemLines& lines);       // type 45
    /// Counts once per recomputation whether item 210 is worn and how many of 239-242 are at tier 10.
    void countTierPieces(HeroObject& hero);

    UpcState& state_;
    OptionApplier& applier_;
    HeroSkillSteps& skills_;
    SetPieceCounter sets_;
};

}  // namespace game
