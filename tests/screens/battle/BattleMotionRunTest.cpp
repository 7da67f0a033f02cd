// The built game driven by a script, shot frame by frame: the city's rain is drawn, and on
// map 50 an attacking unit's picture changes from one shot to the next while it attacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/DumpLines.h"
#include "support/Picture.h"

namespace battle_motion_run_test {
namespace {

using testsupport::Picture;

constexpr int kShots = 90;  // 4.5 s of the fight, a shot every 0.05 s: two attacks
const char* const kAutoAtDoubleSpeed = "tap 720 30\nwait 0.1\ntap 770 30\n";

/// Where an attacking unit stands in a dump (window points, y up), if one attacks.
std::optional<engine::Vec2> attackerIn(const std::string& dump) {
    // A unit's figure is its first child, after the halo of a tower.
    const std::vector<testsupport::DumpLine> lines = testsupport::dumpLines(dump);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const testsupport::DumpLine& unit = lines[i];
        if (!unit.is("MonterObject", -1) || unit.z() < 0) continue;
        const std::optional<std::pair<float, float>> at = testsupport::pointOf(unit.pos());
        if (!at) continue;
        std::size_t figure = i + 1;
        if (lines[figure].valid() && lines[figure].type() == "Armature" && figure + 1 < lines.size()) ++figure;
        const std::optional<std::string_view> anims = lines[figure].field("anims");
        if (lines[figure].is("SkeletonAnimation", 0) && anims && *anims == "2:attack")
            return engine::Vec2(at->first, at->second);
    }
    return std::nullopt;
}

/// Pixels that differ between two shots inside a window-point box.
int changedPixels(const Picture& a, const Picture& b, const engine::Rect& box) {
    // Only the rows and columns the box can reach are read; a margin of one keeps its edges.
    const auto clamp = [](float value, int limit) { return std::clamp(static_cast<int>(value), 0, limit); };
    const int x0 = clamp(box.getMinX() - 1, a.width);
    const int x1 = clamp(box.getMaxX() + 1, a.width);
    const int y0 = clamp(a.height - box.getMaxY() - 1, a.height);
    const int y1 = clamp(a.height - box.getMinY() + 1, a.height);
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (box.containsPoint({x + 0.5f, a.height - (y + 0.5f)}) && !(a.at(x, y) == b.at(x, y))) ++changed;
    return changed;
}

/// Pale blue drops over whatever lies under them, as the rain draws them.
int rainPixels(const Picture& picture) {
    int count = 0;
    for (const engine::Color4B& c : picture.pixels)
        count += c.r >= 140 && c.r <= 196 && c.g >= 160 && c.g <= 216 && c.b >= 200 ? 1 : 0;
    return count;
}

TEST(BattleMotionRun, TheCitysRainIsDrawnAndAnAttackersPictureMovesFromShotToShot) {
    hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.make("--level 60 --heroes 3"));
    ASSERT_TRUE(character.start());
    std::string script = std::string(citytest::kEnter) + "screenshot " + temp.file("city.png") + "\n" +
                         citytest::journeyToMap50() + kAutoAtDoubleSpeed;
    for (int k = 0; k < kShots; ++k) script += "wait 0.05\ndump\nscreenshot " + temp.file("fight" + std::to_string(k) + ".png") + "\n";
    const hosttest::GameRun result = character.run(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::optional<Picture> city = Picture::load(temp.file("city.png"));
    ASSERT_TRUE(city.has_value());
    EXPECT_GT(rainPixels(*city), 2000) << "hundreds of drops of four by four pixels";

    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), static_cast<std::size_t>(kShots));
    int attackShots = 0;
    int movingPairs = 0;
    for (int k = 0; k + 1 < kShots; ++k) {
        const std::optional<engine::Vec2> now = attackerIn(dumps[k]);
        const std::optional<engine::Vec2> next = attackerIn(dumps[k + 1]);
        if (!now) continue;
        ++attackShots;
        // A unit walking up to its target while it attacks carries its picture over the map;
        // only a unit standing still shows its picture changing in place.
        if (!next || !(*now == *next)) continue;
        // The body of the figure over the unit's position, below its bars and name.
        const engine::Rect box(now->x - 15, now->y + 25, 80, 80);
        const std::optional<Picture> a = Picture::load(temp.file("fight" + std::to_string(k) + ".png"));
        const std::optional<Picture> b = Picture::load(temp.file("fight" + std::to_string(k + 1) + ".png"));
        ASSERT_TRUE(a && b);
        SCOPED_TRACE("shot " + std::to_string(k));
        movingPairs += changedPixels(*a, *b, box) > 300 ? 1 : 0;
    }
    ASSERT_GE(attackShots, 8) << "an attack lasts half a second";
    EXPECT_GE(movingPairs, 4) << "wind-up, lunge, strike: the picture changes as each attack plays";
}

}  // namespace
}  // namespace battle_motion_run_test
