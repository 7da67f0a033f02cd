#pragma once

#include <vector>

#include "engine/RefVector.h"

namespace game {

class ActionDelegate;
class CharObject;
class ItemObject;
class MonterObject;
class PlayerClass;
class WorldObject;

/// What a finished battle grants on its result screen, in the screen's order: the map's
/// own reward, the random items, the silver. Items are made into the bag; the screen
/// shows them as cards. A tampered honour grant stops every later grant.
class EndRewards {
public:
    static constexpr int kSpecialSource = 77;
    static constexpr int kRandomSource = 76;
    static constexpr int kMostHonourPerGrant = 5;

    /// A random item and the number of the draw that gave it (from 1).
    struct Drawn {
        ItemObject* item;
        int draw;
    };

    EndRewards(ActionDelegate& host, PlayerClass& player, WorldObject& world, bool victory);

    // --- the grants, in order
    /// The map's own reward of a victory; the item it made, or none.
    ItemObject* mapReward(const engine::RefVector<MonterObject>& ownUnits, int characterLevel);
    /// False when the character's level failed its verification: the screen stops there.
    bool randomItems(std::vector<Drawn>& drawn);
    /// The silver amount (a fifth on a defeat), added when 1 or more.
    int silver();

    // --- the rules the map reward uses
    /// Honour `kind` (353 leader, 354 martial), at most 5; the random flag draws 1 to amount.
    void addDanhvong(WorldObject& world, int kind, int amount, bool randomFlag);
    /// The score stack of `mapId` gains `count`.
    bool addScoreTo666(int mapId, int count);
    void updateChiemthanh();

    // --- what the screen shows
    bool isStopped() const { return stopped_; }
    /// An item could not be made for want of a bag cell.
    bool hasFilledBag() const { return bagFilled_; }
    int getHonourGranted() const { return honourGranted_; }
    int getHonourKind() const { return honourKind_; }
    int getGrantGuard() const { return grantGuard_; }

private:
    /// A new item of the definition in the bag with its source; none when the bag is full.
    ItemObject* make(int definitionId, int rollArgument, int source);
    /// The ids of the item definitions the map's random draws choose from, in key order.
    std::vector<int> pool() const;
    /// The rare item a draw chose while the rare chances are open; 0 none.
    int rollRare();
    bool checksHold() const;

    ActionDelegate& host_;
    PlayerClass& player_;
    CharObject& character_;
    WorldObject& world_;
    bool victory_;
    bool stopped_ = false;
    bool bagFilled_ = false;
    bool rareOpen_ = false;
    /// The last honour grant's amount; above kMostHonourPerGrant while a grant runs.
    int grantGuard_ = 0;
    /// The honour total after a grant did not verify.
    bool grantFailed_ = false;
    int honourGranted_ = 0;
    int honourKind_ = 0;
};

}  // namespace game
