/*
 * Answers how projectiles and one-shot effects look, by searching fixed tables from the top. A
 * projectile's image id goes through firePicture() to find the picture drawn, and fireLook() then
 * takes the skill id and a picture to find frames, anchor and turning. Effects have their own
 * table, read by effectLook(), whose frame count can be passed to effectFrameSeconds() for the
 * playing speed. The lookups change no shared state.
 */
#include "battle/FireLooks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game {
namespace {

struct Remap {
    int image;
    int picture;
};
// Applied once, not followed further: no picture on the right is also an image on the left, and a
// new row must keep it so, or the second step would be missed.
constexpr Remap kRemaps[] = {
    {10031, 10034}, {10044, 10041}, {10051, 10053}, {10057, 10054}, {10600, 10054}, {10640, 10054},
    {10072, 10070}, {10081, 10089}, {10087, 10084}, {10157, 10158}, {10159, 10024}, {10490, 10024},
    {10500, 10024}, {10171, 10169}, {10176, 10174}, {10177, 10174}, {10212, 10217}, {10213, 10217},
    {10214, 10217}, {10215, 10217}, {10216, 10217}, {10226, 10227}, {10230, 10228}, {10231, 10232},
    {10352, 10350}, {10358, 10350}, {10373, 10370}, {10375, 10370}, {10377, 10370}, {12357, 10370},
    {10382, 10380}, {10386, 10380}, {10390, 10397}, {10427, 10422}, {10442, 10440}, {10480, 10482},
    {10510, 10512}, {10520, 10091}, {10570, 10091}, {10532, 10530}, {10540, 10007}, {10580, 10007},
    {10550, 10552}, {10560, 10568}, {10562, 10568}, {10572, 10578}, {10630, 10578}, {10590, 10597},
    {10595, 10597}, {10622, 10620}, {10642, 10557}, {32300, 55555}, {32600, 10538},
};

// Says which of the two ids given to fireLook() a row is compared with.
enum class Key { Skill, Picture };
struct LookRow {
    Key key;
    // A vector lets rows list different numbers of ids; it also keeps the table from being
    // constexpr, so it is filled at start-up.
    std::vector<int> ids;
    FireLook look;
};
// First match wins; the order is the rule's.
const LookRow kLooks[] = {
    {Key::Skill, {10176}, {.frames = 5}},
    {Key::Picture, {10174}, {.frames = 6, .anchorY = 0.25f, .upright = true}},
    {Key::Skill, {10065}, {.frames = 8, .anchorY = 0.1f, .upright = true}},
    {Key::Picture, {10070}, {.frames = 6, .anchorY = 0.2f, .scale = 0.7f, .upright = true}},
    {Key::Skill, {12353}, {.frames = 8, .anchorY = 0.07f, .upright = true}},
    {Key::Skill, {10072}, {.frames = 10, .anchorY = 0.2f, .upright = true}},
    {Key::Picture, {10014}, {.frames = 8, .upright = true}},
    {Key::Picture, {10353, 55556}, {.frames = 6, .upright = true}},
    {Key::Picture, {10368, 10420, 10422}, {.frames = 4, .upright = true}},
    {Key::Picture, {10217}, {.frames = 3, .upright = true}},
    {Key::Picture, {10093, 10152, 10164, 10432, 10438}, {.frames = 5, .upright = true}},
    {Key::Picture, {10153, 10211, 10332}, {.frames = 0, .upright = true}},
    {Key::Skill, {10238}, {.frames = 8, .anchorY = 0.2f, .upright = true}},
    {Key::Picture, {10024, 10089, 32200}, {.frames = 3}},
    {Key::Picture, {10054, 10084}, {.frames = 5}},
    {Key::Picture, {10410}, {.frames = 6}},
    {Key::Picture, {10227}, {.frames = 4, .once = true, .frameSeconds = 0.1f}},
    {Key::Picture, {10234}, {.frames = 7, .once = true, .frameSeconds = 0.22f}},
    {Key::Picture,
     {10007, 10008, 10012, 10015, 10021, 10027, 10034, 10036, 10041, 10053, 10091, 10158, 10169, 10172, 10173, 10209,
      10210, 10228, 10232, 10333, 10370, 10378, 10397, 10455, 10482, 10547, 10552, 10557, 10578, 10597, 55555},
     {.frames = 4}},
};

struct EffectRow {
    int id;
    // Copied into the look by effectLook(); the look's own frame count stays 0 in the table.
    int frames;
    EffectLook look;  ///< picture 0 means the id's own
};
constexpr EffectOrder kHeight = EffectOrder::ByHeight;
const EffectRow kEffects[] = {
    {10608, 3, {.anchorY = 0.5f, .order = EffectOrder::Ground}},
    {32400, 4, {}},
    {10075, 5, {.anchorY = 0.03f}}, {10161, 5, {}}, {10448, 5, {}}, {10562, 5, {.anchorY = 0.5f}},
    {12343, 5, {.order = kHeight}},
    {100001, 6, {}}, {1, 6, {.picture = 100001}}, {10204, 6, {.picture = 100001}}, {10207, 6, {.picture = 100001}},
    {100002, 6, {}}, {100003, 6, {}}, {100004, 6, {}}, {100005, 6, {}}, {10208, 6, {}}, {10211, 6, {}},
    {10217, 6, {}}, {10358, 6, {}}, {10397, 6, {}}, {10518, 6, {}}, {10532, 6, {}}, {10602, 6, {.anchorY = 0.5f}},
    {601, 7, {}}, {602, 7, {}}, {10026, 7, {}}, {10432, 7, {}}, {10430, 7, {.picture = 10432}},
    {10438, 7, {.picture = 10432}}, {10446, 7, {.order = kHeight}}, {31900, 7, {.anchorY = 0.5f}},
    {10018, 8, {}}, {10162, 8, {}}, {10173, 8, {}}, {10178, 8, {.anchorY = 0.1f}}, {10203, 8, {}}, {10236, 8, {}},
    {10359, 8, {}}, {10502, 8, {}}, {10547, 8, {.anchorY = 0.5f, .order = kHeight}}, {10557, 8, {.anchorY = 0.5f}},
    {10612, 8, {.anchorY = 0.3f}},
    {10000, 9, {}}, {10034, 9, {.anchorY = 0.2f}}, {10072, 9, {.anchorY = 0.6f}}, {10089, 9, {}}, {10556, 9, {}},
    {10568, 9, {.anchorY = 0.5f}},
    {10008, 10, {}}, {10011, 10, {}}, {10166, 10, {.anchorY = 0.15f}}, {10167, 10, {.scale = 0.6f}},
    {10368, 10, {.anchorY = 0.5f}}, {10460, 10, {}}, {10495, 10, {.anchorY = 0.5f}}, {10576, 10, {.anchorY = 0.1f}},
    {10579, 10, {.anchorY = 0.5f}}, {12344, 10, {}},
    {10094, 11, {}}, {10458, 11, {}}, {10582, 11, {.scale = 1.3f}}, {10597, 11, {.anchorY = 0.5f}},
    {10617, 11, {.picture = 10597, .anchorY = 0.5f}}, {10610, 11, {.anchorY = 0.5f}},
    {10061, 12, {}}, {10522, 12, {.scale = 1.3f}}, {10527, 12, {.scale = 1.3f}},
    {10023, 13, {.anchorY = 0.5f}}, {10538, 13, {.scale = 0.6f, .anchorY = 0.5f}},
    {10059, 14, {}}, {10205, 14, {}},
    {10096, 15, {}}, {10486, 15, {}}, {12354, 15, {.scale = 0.7f, .anchorY = 0.5f, .order = kHeight}}, {32600, 15, {}},
    {10201, 16, {.scale = 0.7f, .lower = 55}}, {10467, 16, {.anchorY = 0.5f}}, {10578, 16, {.anchorY = 0.5f}},
    {10168, 17, {.scale = 0.6f}}, {10586, 17, {.anchorY = 0.5f}}, {32100, 17, {}},
    {10163, 18, {}}, {10417, 18, {.scale = 1.3f}}, {10508, 18, {.scale = 1.3f, .anchorY = 0.15f}},
    {10084, 19, {.scale = 0.5f}},
    {10412, 20, {}},
    {10489, 25, {.anchorY = 0.6f}},
    {10498, 33, {.anchorY = 0.6f}},
};

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

int firePicture(int imageId) {
    for (const Remap& row : kRemaps)
        if (row.image == imageId) return row.picture;
    return imageId;
}

FireLook fireLook(int skillId, int picture) {
    // Rows are tried in table order whatever their key, so an earlier picture row beats a later
    // skill row. Skill 10176 with picture 10174 stops at the first row and gets 5 turned frames;
    // another skill with that picture, if no earlier skill row names it, gets 6 upright ones.
    // Moving rows can therefore change looks.
    for (const LookRow& row : kLooks)
        if (contains(row.ids, row.key == Key::Skill ? skillId : picture)) return row.look;
    // The default look turns with the flight. A still picture that must stay upright needs a row
    // with 0 frames, as 10153 has.
    return {};
}

std::optional<EffectLook> effectLook(int effectId) {
    // The first row with the id wins, so a second row for the same id would never be reached.
    for (const EffectRow& row : kEffects) {
        if (row.id != effectId) continue;
        // Works on a copy, so the shared table keeps its 0 entries while frames and picture are
        // filled in.
        EffectLook look = row.look;
        look.frames = row.frames;
        // Effect 10204 names picture 100001 and shows that; 10208 names none and shows 10208.
        if (look.picture == 0) look.picture = effectId;
        return look;
    }
    // An empty result lets the caller tell an unknown id from an effect with default settings.
    return std::nullopt;
}

// Below ten frames the whole effect lasts half a second, so 5 frames take 0.1 s each. From ten on
// each frame takes 0.05 s and the length grows: 10 frames last 0.5 s, 20 last 1 s. The count must
// be above 0, as it is the divisor.
float effectFrameSeconds(int frames) { return frames >= 10 ? 0.05f : 0.5f / static_cast<float>(frames); }

}  // namespace game
