#pragma once

#include <string>

#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class AppObject;
class HeroObject;
class ItemObject;
class ItemObjectOpen;
class ListApp;
class NaptheDelegate;
class PlayerClass;

/// The hero screen's item-use tab: the consumables that act on the shown hero (resets,
/// point books, rebirth, the level-up item, the meridian items, the special-slot skill
/// book), each row with its count, its condition for this hero and a use button. A use
/// is asked through the host's question and applied on its answer.
class HeroViewTab9 : public engine::Sprite {
public:
    static constexpr int kListTag = 5;
    static constexpr int kNameTag = 10;
    static constexpr int kCountTag = 11;
    static constexpr int kConditionTag = 12;
    static constexpr int kUseReport = 20089;
    static constexpr int kAnswerBase = 9000000;

    static HeroViewTab9* create();
    bool init() override;
    ~HeroViewTab9() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    void setPlayer(PlayerClass* player);
    void setHeroInfoView(HeroObject* hero);

    // --- the rows
    void openSudung();
    void openSudungLine(int definitionId);
    /// The checks and the host's question (report 20089 passed on by the host).
    void usingItem(int definitionId);
    /// The confirmed use (the answer 9000000 + id, passed on without the 9000000).
    void buttonDelegate(int definitionId);

    ListApp* list() const;
    AppObject* rowOf(int definitionId) const;

    std::string getDescription() const override { return "HeroViewTab9"; }

    HeroViewTab9() = default;

private:
    /// A row's condition: its text, colour and whether the use button starts enabled;
    /// not shown when a guarded read failed.
    struct Condition {
        bool shown = false;
        std::string text;
        bool met = true;
    };
    Condition conditionOf(const ItemObjectOpen& definition);
    void showRow(AppObject* row, int count, const Condition& condition);
    int countOf(const ItemObjectOpen& definition) const;
    bool carriesSlotSkill(ItemObject* book) const;
    bool hasSlotSkill() const;
    bool channelFull(int channel) const;
    bool everyChannelFull() const;
    /// The definitions and check words a request and a use need; silent.
    bool lookUpAndCheck(int definitionId);
    /// The item's condition for this hero; a failed one shows its message.
    bool conditionHolds(int definitionId);
    /// Takes one item of the definition from the bag; false when none was taken.
    bool takeOne(int definitionId);
    void applyEffect(int definitionId);
    void resetSkillLevels(bool ownedOnly);
    void say(const char* vietnamese, const char* english);
    bool isVietnamese() const;

    ListApp* list_ = nullptr;
    HeroObject* hero_ = nullptr;
    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
};

}  // namespace game
