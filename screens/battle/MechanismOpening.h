#pragma once

#include <span>
#include <string>

namespace game {

class play;

/// What an opened mechanism places on its map: the spawn level drawn from the squad's
/// levels and the map's, then each map's own enemies (a map without a row spawns none).
class MechanismOpening {
public:
    /// B = M - (M - A) / 2 over the squad's levels (highest M, integer average A; 0 when
    /// empty); the spawn value is B - 5 r when the map's level W + 5 is below B, else
    /// W - 5 + 10 r; its integer part, at most 120. One draw.
    static int spawnLevel(std::span<const int> squadLevels, int mapLevel);
    static constexpr int kMostSpawnLevel = 120;

    /// The squad's levels through the guarded reads and the map's level of the screen.
    explicit MechanismOpening(play& screen);
    /// Places the map's enemies; false when the map has no row.
    bool open(int mapId);

    using Handler = void (MechanismOpening::*)();
    // --- the maps' rows
    void map29();
    void map33();
    void map35();
    void map38();
    void map43();
    void map44();
    void map50();
    void map52();
    void map53();
    void map55();

private:
    /// At wave 4 the feed line and toast, then AI(1, boss, 10); always AI(n, type, 4) with
    /// n = wave + squad size - 1 within 1-5.
    void finalWave(const char* line, int bossType, bool drawSquadType);
    /// One hero of `heroType` at `level` with unit kind 10 on the enemy side.
    void placeBoss(int heroType, int level);
    void ai(int count, int heroType, int kind);
    void toast(const std::string& text);
    int squadSize() const;

    play& screen_;
    int wave_ = 0;
    int mapLevel_ = 0;
    int spawnLevel_ = 0;
};

}  // namespace game
