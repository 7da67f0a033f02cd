// How patterned projectiles fly: steady turns, orbits, wobbles and the trail effects they leave.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "battle/MapClass.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr int kTrailZ = 3500;

// Corrects by one full turn at most, which is enough for the small steps added here: 359 + 2 gives
// 1, and 1 - 2.5 gives 358.5. Exactly 360 stays 360.
float wrapDegrees(float r) {
    if (r > 360.0f) return r - 360.0f;
    if (r < 0.0f) return r + 360.0f;
    return r;
}

/// A steady turn per frame; the flag picks `withFlag` or `withoutFlag` (0: no turn).
struct TurnRow {
    int skillId;
    float withFlag;
    float withoutFlag;
};
constexpr std::array<TurnRow, 6> kTurns{{
    {10171, 2.0f, 2.0f},  {10362, -2.5f, 0.0f}, {10467, -2.5f, -2.5f},
    {10498, -3.5f, 3.5f}, {12333, 1.2f, -1.2f}, {32400, 1.2f, -1.2f},
}};

/// An ellipse around a centre: the owner unit, or the point packed into patternValue.
struct OrbitRow {
    int skillId;
    float withFlag;
    float withoutFlag;
    float across;
    // Half-height of the ellipse. flyOrbit subtracts it times the sine, so a growing angle first
    // lowers the shot.
    float up;
    float rise;
    bool aroundOwner;
};
constexpr std::array<OrbitRow, 4> kOrbits{{
    {10458, -7.5f, -7.5f, 160.0f, 105.83006f, 0.0f, false},
    {10642, -7.5f, -7.5f, 160.0f, 105.83006f, 0.0f, false},
    {10542, -4.5f, -4.5f, 150.0f, 101.98039f, 0.0f, true},
    {10617, -4.5f, 4.5f, 120.0f, 103.92305f, 15.0f, true},
}};

/// Trail effects: `effect` 0 is the skill's own id.
enum class TrailTurn { None, Same, Turned };
struct TrailRow {
    int skillId;
    // Frames between two trail effects, tested as a remainder of the life left, so it must not be
    // 0.
    int every;
    int effect;
    TrailTurn turn;
    bool onlyWithFlag;
};
constexpr std::array<TrailRow, 11> kTrails{{
    {10358, 20, 10358, TrailTurn::Same, false},  {10448, 37, 0, TrailTurn::None, false},
    {10557, 37, 0, TrailTurn::None, false},      {10579, 37, 0, TrailTurn::None, false},
    {10467, 27, 10460, TrailTurn::None, false},  {10538, 27, 10538, TrailTurn::None, false},
    {10547, 27, 10547, TrailTurn::None, false},  {10568, 27, 10568, TrailTurn::Turned, true},
    {10578, 27, 0, TrailTurn::Turned, false},    {10597, 27, 0, TrailTurn::Turned, false},
    {10608, 8, 10608, TrailTurn::Same, false},
}};

/// Skills that sweep their turn by patternValue, fading in as they go.
constexpr std::array<int, 3> kSweeps{10448, 10557, 10579};

template <typename Row, std::size_t N>
const Row* rowOf(const std::array<Row, N>& rows, int skillId) {
    for (const Row& row : rows)
        if (row.skillId == skillId) return &row;
    return nullptr;
}

/// The skills with a pattern of their own in play::flyOnce, one for each of its cases.
constexpr std::array<int, 6> kOnceSkills{10163, 10358, 10538, 10608, 10623, 32600};

/// The skills that any row above names, one bit each, so the many shots that fly
/// straight skip the row searches.
class PatternedSkills {
public:
    // Gathers the ids of all five tables, so a new row needs no second entry. A new case in
    // flyOnce does need its id in kOnceSkills, or flyShot returns before reaching it.
    constexpr PatternedSkills() {
        for (const TurnRow& row : kTurns) mark(row.skillId);
        for (const OrbitRow& row : kOrbits) mark(row.skillId);
        for (const int skillId : kSweeps) mark(skillId);
        for (const TrailRow& row : kTrails) mark(row.skillId);
        for (const int skillId : kOnceSkills) mark(skillId);
    }
    // Skill 10358 is bit 358, found in word 5 at position 38. The range test comes first because
    // any id may be asked for, and a bad index would read outside bits_.
    constexpr bool has(int skillId) const {
        if (skillId < kFirst || skillId > kLast) return false;
        const int bit = skillId - kFirst;
        return (bits_[static_cast<std::size_t>(bit / 64)] >> (bit % 64) & 1u) != 0;
    }

private:
    static constexpr int kFirst = 10000;
    static constexpr int kLast = 32999;
    // Has no range test of its own: the ids in the tables must lie from kFirst to kLast, since
    // has() answers false for others.
    constexpr void mark(int skillId) {
        const int bit = skillId - kFirst;
        bits_[static_cast<std::size_t>(bit / 64)] |= std::uint64_t{1} << (bit % 64);
    }
    std::array<std::uint64_t, (kLast - kFirst) / 64 + 1> bits_{};
};
constexpr PatternedSkills kPatterned;

bool every(int life, int frames) { return life % frames == 0; }

// Steps may be 11 at most: from 244, the last value that still adds, 11 more lands exactly on 255.
void fadeIn(FireObject& shot, int step) { shot.setOpacity(shot.getOpacity() < 245 ? shot.getOpacity() + step : 255); }

}  // namespace

bool play::isPatterned(int skillId) { return kPatterned.has(skillId); }

// moveShot calls this after lowering the life and before adding the velocity, so a new aim counts
// in the same frame. The first table that knows the skill moves the shot, and the trail comes last
// to use the new rotation.
void play::flyShot(FireObject& shot) {
    const int skill = shot.skillId.get();
    if (!kPatterned.has(skill)) return;
    const int life = shot.life.get();
    const bool flag = shot.patternFlag.get();
    if (const TurnRow* row = rowOf(kTurns, skill)) {
        const float turn = flag ? row->withFlag : row->withoutFlag;
        // Skill 10362 without its flag has a zero turn. Skipping it also skips reAim, so the shot
        // keeps the velocity it was launched with.
        if (turn != 0.0f) {
            shot.setRotation(wrapDegrees(shot.getRotation() + turn));
            reAim(shot);
        }
        if (skill == 10467) fadeIn(shot, 4);
    } else if (const OrbitRow* orbit = rowOf(kOrbits, skill)) {
        flyOrbit(shot, orbit->withFlag, orbit->withoutFlag, orbit->across, orbit->up, orbit->rise, orbit->aroundOwner);
    } else if (std::find(kSweeps.begin(), kSweeps.end(), skill) != kSweeps.end()) {
        // Life falls by one a frame, so this window lasts 24 frames and shifts the value by 360 in
        // all, which is 3.6 degrees more or less turn per frame.
        if (life >= 61 && life <= 84) shot.patternValue.set(shot.patternValue.get() + (flag ? 15 : -15));
        shot.setRotation(shot.getRotation() + static_cast<float>(shot.patternValue.get()) / 100.0f);
        reAim(shot);
        fadeIn(shot, 11);
    } else {
        // Skills that have only a trail row, such as 10547, also come here and fall through to the
        // default case unmoved.
        flyOnce(shot);
    }
    leaveTrail(shot);
}

void play::flyOnce(FireObject& shot) {
    const int skill = shot.skillId.get();
    const int life = shot.life.get();
    const bool flag = shot.patternFlag.get();
    // Each case is one of kOnceSkills.
    switch (skill) {
    case 10163:
        // Met on one frame only, as the life counts down. The shot makes a single sharp turn and
        // flies straight again.
        if (life != 85) return;
        shot.setRotation(shot.getRotation() + (flag ? 140.0f : -140.0f));
        reAim(shot);
        return;
    case 10358:
        if (every(life, 10)) shot.setScale(shot.getScale() + 0.08f);
        return;
    case 10538:
        // Spins the picture only. Without reAim the path stays straight, and the sign of the
        // horizontal velocity picks the spin.
        shot.setRotation(shot.getRotation() + (shot.velocityX.get() < 0.0f ? -25.5f : 25.5f));
        return;
    case 10608: {
        const int value = shot.patternValue.get();
        if (flag) {
            shot.patternValue.set(value - 1);
            // Tests the value from before the step, so the counter swings between -21 and 21. The
            // flag holds the direction of counting, and the turn below is a tenth of the counter,
            // up to 2.1 degrees a frame.
            if (value <= -20) shot.patternFlag.set(false);
        } else {
            shot.patternValue.set(value + 1);
            if (value >= 20) shot.patternFlag.set(true);
        }
        shot.setRotation(shot.getRotation() + static_cast<float>(shot.patternValue.get()) / 10.0f);
        reAim(shot);
        return;
    }
    case 10623:
        // Here patternValue is the life at which the shot changes picture and takes the velocity
        // of its rotation. Until then it keeps the one it had.
        if (life != shot.patternValue.get()) return;
        shot.setPro("fireicon10620_1.png");
        reAim(shot);
        return;
    case 32600: {
        const int turn = shot.patternValue.get();
        if (turn == 0) {
            shot.setRotation(shot.getRotation() - 25.5f);
            return;
        }
        // Adding 360 before the remainder keeps a left turn from going negative: 10 with a turn of
        // -30 gives 340.
        shot.setRotation(std::fmod(shot.getRotation() + static_cast<float>(turn) + 360.0f, 360.0f));
        reAim(shot);
        return;
    }
    default:
        return;
    }
}

// The rotation doubles as the angle on the ellipse. Around (500, 300) with radii 160 and 105.83,
// angle 0 puts the shot at (660, 300) and angle 90 at about (500, 194).
void play::flyOrbit(FireObject& shot, float withFlag, float withoutFlag, float across, float up, float rise,
                    bool aroundOwner) {
    const float r = wrapDegrees(shot.getRotation() + (shot.patternFlag.get() ? withFlag : withoutFlag));
    shot.setRotation(r);
    engine::Vec2 centre;
    if (aroundOwner) {
        // Looked up again on each frame, so the orbit follows a moving owner and no pointer to it
        // is kept.
        const MonterObject* owner = mapClass_->unitsById.objectForKey(shot.ownerId.get());
        // Its owner gone, the shot ends its flight on the next frame.
        if (!owner) {
            shot.life.set(0);
            return;
        }
        centre = owner->getPosition();
    } else {
        // The centre is packed as x * 10000 + y: 12340567 means (1234, 567). This needs y to stay
        // from 0 to 9999.
        const int packed = shot.patternValue.get();
        centre = {static_cast<float>(packed / 10000), static_cast<float>(packed % 10000)};
    }
    shot.setPosition(centre.x + across * std::cos(r * kDegrees), centre.y + rise - up * std::sin(r * kDegrees));
}

void play::leaveTrail(FireObject& shot) {
    const TrailRow* row = rowOf(kTrails, shot.skillId.get());
    if (!row || !every(shot.life.get(), row->every) || (row->onlyWithFlag && !shot.patternFlag.get())) return;
    engine::Sprite* trail = mapClass_->addSkillNo2(row->effect == 0 ? row->skillId : row->effect,
                                                   static_cast<int>(shot.getPositionX()),
                                                   static_cast<int>(shot.getPositionY()), kTrailZ);
    if (!trail || row->turn == TrailTurn::None) return;
    const float r = shot.getRotation();
    // A heading of 200 becomes 380, drawn the same as 20, so for headings within one full turn a
    // Turned picture stays within a quarter turn of upright.
    trail->setRotation(row->turn == TrailTurn::Turned && r > 90.0f && r < 270.0f ? r + 180.0f : r);
}

}  // namespace game
