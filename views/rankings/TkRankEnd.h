#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

namespace game {

class ControlObject;
class EndRewards;
class HeroObject;
class ItemObject;
class MonterObject;
class WorldObject;

/// The end-of-battle result screen: the outcome's banner, one card per squad hero with
/// its level, experience and level-up mark, the rewards it grants (EndRewards, MapRank)
/// as cards, and three buttons back to the city (plain, to the hero roster, to the squad).
/// Everything is granted while it builds; a failed check stops the building there.
class TkRankEnd : public PopupView {
public:
    static constexpr int kTag = tags::kTkRankEnd;
    static constexpr int kMenuTag = 111;
    static constexpr int kMenuZ = 100;
    static constexpr int kBarTag = 11;
    /// The view the city reopens after each button.
    static constexpr int kHeroRoster = tags::kCardListHero;
    static constexpr int kSquad = tags::kTranphapView;
    /// Card kinds, kept in the card's third value.
    enum CardKind : unsigned { kHeroCard = 1, kItemCard = 2, kSilverCard = 3, kHonourCard = 4 };
    static constexpr float kPopInStep = 0.15f;

    static TkRankEnd* create();
    ~TkRankEnd() override;

    /// `resultValue` is the battle's check value, negated for a victory; `startLevels` the
    /// squad heroes' levels when the map was entered.
    void openTkRank(int worldMapId, int resultValue, const engine::RefVector<MonterObject>& ownUnits,
                    const std::vector<int>& startLevels);
    void setEnable(bool enabled) override;

    // --- presses
    void menuItemCallback(ControlObject* card);
    void menuCloseCallback();
    void menuHeroCallback();
    void menuTranCallback();
    /// The end of a card's pop-in.
    void movefinish(engine::Node* card);

    // --- the reward rules, as the screen grants them
    void addDanhvong(WorldObject& world, int kind, int amount, bool randomFlag);
    bool addScoreTo666(int mapId, int count);
    void updateChiemthanh();

    /// The buttons' texts from left to right for r100 (0 to 100).
    static std::array<int, 3> buttonTexts(int r100);
    /// A silver amount above 9999 shows in ten-thousands: "%dv".
    static std::string silverLabel(int amount);

    /// Every card and button in the order they were made (the menu's items).
    const engine::RefVector<engine::MenuItem>& getCards() const { return cards_; }
    bool isVictory() const { return victory_; }

    std::string getDescription() const override { return "TkRankEnd"; }

    TkRankEnd();

protected:
    void buildContent() override;

private:
    bool checksHold(WorldObject* world) const;
    void showBanner();
    /// False when a hero's experience did not verify: the building stops.
    bool addHeroCards(const std::vector<int>& startLevels);
    void showBagFull();
    ControlObject* addCard(CardKind kind, int tag, float x, float y, unsigned first, unsigned second);
    /// The next item slot: ten to a row from (430, 200), rows 38 apart downward.
    engine::Vec2 itemSlot() const;
    /// `special`: the map's own item rather than a drawn one.
    void addItemCard(ItemObject* item, int tag, bool special);
    void addAmountCard(CardKind kind, int amount, const char* icon);
    void addButtons();
    /// The button of that text was pressed.
    void press(int buttonText);
    void addLapIcons(int laps);
    /// Scale 0, then after `order` steps of kPopInStep up to 1.2 and back to 1.
    /// Grows from nothing to a little over `restScale` and settles there.
    void popIn(engine::Node& node, int order, float restScale = 1.0f);
    /// The two reports of every button.
    void leave(int view);

    engine::RefVector<engine::MenuItem> cards_;
    std::unique_ptr<EndRewards> rewards_;
    int cardCount_ = 0;
    int itemCards_ = 0;
    bool victory_ = false;
    bool bagFullShown_ = false;
};

}  // namespace game
