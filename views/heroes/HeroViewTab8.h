#pragma once

#include <string>

#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class AppObject;
class HeroObject;
class ListApp;
class NaptheDelegate;
class NhanduyenObject;
class PlayerClass;

/// The hero screen's bonds tab: one row per bond of the shown hero, with the linked hero
/// type's portrait and name, the bonus line and whether the bond is in force among the
/// player's heroes. Read-only: it changes nothing and reports nothing.
class HeroViewTab8 : public engine::Sprite {
public:
    static constexpr int kTag = 108;
    static constexpr int kListTag = 5;
    static constexpr int kNameTag = 10;
    static constexpr int kBonusTag = 11;
    /// The portrait and the squad icon both carry it.
    static constexpr int kPictureTag = 10;

    static HeroViewTab8* create();
    bool init() override;
    ~HeroViewTab8() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    /// The tab's place in the hero screen and its empty list.
    void setPlayer(PlayerClass* player);
    /// One row per bond, unless the hero's words fail or its type has no definition.
    void setHeroInfoView(HeroObject* hero);
    void setEnable(bool) {}

    ListApp* list() const;

    std::string getDescription() const override { return "HeroViewTab8"; }

    HeroViewTab8() = default;

private:
    void openNhanduyenLine(NhanduyenObject* bond);

    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
    HeroObject* hero_ = nullptr;
};

}  // namespace game
