#include "battle/Dismount.h"

#include <array>

namespace game {
namespace {

constexpr int kAnyStyle = 1000;
constexpr int kNoSkill = 0;
struct KeepRow {
    int heroType;
    int mountStyle;  ///< kAnyStyle: every style
    int skillId;     ///< a skill that keeps the mount whatever its style; kNoSkill none
};
constexpr std::array<KeepRow, 9> kKeeps{{
    {1, 2, 10201}, {2, 5, kNoSkill}, {6, 2, kNoSkill}, {7, 2, kNoSkill}, {19, 2, kNoSkill},
    {10, 3, kNoSkill}, {30, kAnyStyle, kNoSkill}, {33, kAnyStyle, kNoSkill}, {34, -1, kNoSkill},
}};

}  // namespace

bool Dismount::keepsMount(int heroType, int mountStyle, int skillId) {
    for (const KeepRow& row : kKeeps) {
        if (row.heroType != heroType) continue;
        if (row.mountStyle == kAnyStyle || row.mountStyle == mountStyle) return true;
        if (row.skillId != kNoSkill && row.skillId == skillId) return true;
    }
    return false;
}

}  // namespace game
