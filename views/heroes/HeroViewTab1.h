#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace engine {
class Label;
}

namespace game {

class ActionDelegate;
class AppObject;
class HeroObject;
class ListApp;
class NaptheDelegate;
class PlayerClass;

/// The hero screen's attributes tab: thirty rows of the hero's level, rebirths, bonus
/// points, potential points with their add buttons and derived battle values. Points are
/// spent through the host (report 20081 comes back as updateTiemnang).
class HeroViewTab1 : public engine::Sprite {
public:
    static constexpr int kTag = 101;
    static constexpr int kListTag = 5;
    static constexpr int kRows = 30;
    static constexpr int kLabelTag = 9;
    static constexpr int kNumberTag = 10;
    static constexpr int kAddMenuTag = 2;
    static constexpr int kAddOneTag = 1;
    static constexpr int kAddTenTag = 10;
    static constexpr int kSpendReport = 20081;

    static HeroViewTab1* create();
    bool init() override;
    ~HeroViewTab1() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    void setPlayer(PlayerClass* player, HeroObject* hero);
    void setEnable(bool) {}

    /// Spends `amount` points on attribute 39-42 when that many are unspent.
    void updateTiemnang(int attribute, int amount);
    /// Rewrites every row's number, colour and buttons from the hero.
    void updateHeroUpcView();

    /// "d - d / 12" to "d + 2", the shown spread of a damage value.
    static std::string damageRange(int damage);
    /// White up to 74, blue from 75 to 79, orange from 80.
    static engine::Color3B elementColour(int percent);

    ListApp* list() const;
    AppObject* row(int index) const;

    std::string getDescription() const override { return "HeroViewTab1"; }

    HeroViewTab1() = default;

private:
    /// The trusted values every row reads; false when the level or rebirths fail.
    struct Counts {
        int level = 0;
        int rebirths = 0;
        int skillPoints = 0;
        int potentialLevels = 0;
        int unspent = 0;
    };
    bool readCounts(Counts& counts) const;
    bool wordsHold() const;
    void addPictures(int definitionId, int kind);
    AppObject* makeRow(int index, const Counts& counts);
    void addAddButtons(AppObject& row, int attribute, const Counts& counts);
    void writeNumber(AppObject& row, int index, const Counts& counts);
    void press(int attribute, int amount);

    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
    HeroObject* hero_ = nullptr;
};

}  // namespace game
