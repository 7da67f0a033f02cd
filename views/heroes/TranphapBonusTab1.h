#pragma once

#include <string>

#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class ControlObject;
class NaptheDelegate;
class PlayerClass;

/// Tab 1 of the battle arrays screen: the eight buttons on which the player chooses the
/// squad's battle array (character value 213: 0 none, 1-7). Array n opens at Guest House
/// level 10 (n - 1); a locked one asks to open the Guest House instead. Recomputes no hero.
class TranphapBonusTab1 : public engine::Sprite {
public:
    static constexpr int kTag = 101;
    static constexpr int kButtons = 8;
    static constexpr int kMenuTag = 21;
    static constexpr int kLabelTag = 1;  ///< ours: the button's last label
    /// The answer the screen receives when the player agrees to open the Guest House.
    static constexpr int kGuestHouseAnswer = 1;

    static TranphapBonusTab1* create();
    bool init() override;
    ~TranphapBonusTab1() override;

    // --- set-up, in this order; setPlayer builds the tab
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    void setPlayer(PlayerClass* player);

    void pressArray(int array);

    ControlObject* button(int array) const;
    /// The button's last label: the array's name, or the level line of a locked array.
    std::string labelOf(int array) const;
    /// The level array n needs: 10 (n - 1).
    static int requiredLevel(int array) { return 10 * (array - 1); }
    /// The array's name under an open button.
    static const char* arrayName(int array);

    std::string getDescription() const override { return "TranphapBonusTab1"; }

    TranphapBonusTab1() = default;

private:
    void addButton(int array, int chosen, int guestHouse);
    bool characterChecks() const;
    bool isVietnamese() const;

    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefVector<ControlObject> buttons_;
};

}  // namespace game
