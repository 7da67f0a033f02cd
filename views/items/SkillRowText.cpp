/*
 * Turns stat codes, values, weapon kinds and skill types into the text and colour of skill rows.
 * effectKind reduces a code to a small kind number, and valueText and valueColour take such a
 * number to choose the wording, sign, unit and colour. Captions and names come from the caller's
 * lookups, so nothing is cached here.
 */
#include "views/items/SkillRowText.h"

#include <array>

#include "core/TextFormat.h"

namespace game {
namespace {

constexpr int kRecoveryType = 30;
constexpr int kSkillCodeBase = 600000;
constexpr int kPointsText = 192;
constexpr int kSkillText = 23;

/// One band of stat codes and the kind it takes; `turns` when type 30 changes it, into
/// `recovery` (usually the negated kind).
struct KindBand {
    int first;
    int last;
    int kind;
    bool turns;
    int recovery;
};

constexpr KindBand kept(int first, int last, int kind) { return {first, last, kind, false, kind}; }
constexpr KindBand turned(int first, int last, int kind) { return {first, last, kind, true, -kind}; }

// The bands do not overlap, and the first match ends the search. They differ from the ranges
// behind ItemViewLook::checkUpcType: code 152 is kind 3 here but format 4 there, so neither table
// can replace the other.
constexpr std::array kKindBands{
    kept(2, 2, 55), kept(320, 320, 55), kept(109, 109, 109),
    turned(39, 42, 4), turned(154, 155, 4), turned(158, 159, 4), turned(163, 163, 4), turned(244, 244, 4),
    turned(349, 349, 4),
    turned(147, 151, 2), turned(185, 190, 2),
    turned(165, 165, 7),
    turned(166, 175, -3),
    turned(234, 234, 99),
    KindBand{314, 318, 3, true, 1},
    turned(6, 7, 3), turned(43, 47, 3), turned(52, 52, 3), turned(152, 153, 3), turned(156, 157, 3),
    turned(160, 162, 3), turned(164, 164, 3), turned(176, 182, 3), turned(184, 184, 3), turned(235, 235, 3),
    turned(245, 246, 3), turned(248, 248, 3), turned(264, 264, 3), turned(273, 273, 3), turned(296, 296, 3),
    turned(324, 324, 3), turned(328, 328, 3), turned(331, 331, 3),
    turned(3147, 3151, 3), turned(3158, 3159, 3), turned(3185, 3190, 3),
};

struct WeaponName {
    int kind;
    const char* name;
};

constexpr std::array<WeaponName, 16> kWeaponNames{{
    {0, "Quyền pháp"}, {1, "Kiếm pháp"}, {2, "Đơn đao"}, {3, "Thương pháp"}, {4, "Côn bổng"}, {5, "Tụ tiễn"},
    {6, "Trùy pháp"}, {7, "Phiến pháp"}, {8, "Giản pháp"}, {9, "Dây roi"}, {10, "Luân pháp"}, {11, "Bút pháp"},
    {12, "Phi đao"}, {13, "Phi tiêu"}, {15, "Cung pháp"}, {22, "Song đao"},
}};

struct TypeBand {
    int first;
    int last;
    int textId;
};

// Separate from kTypeColours, so a type may have an entry in one table and take the default from
// the other. Type 35 has its own text but the common orange, while type 100 has its own grey but
// the common text 134.
constexpr std::array<TypeBand, 6> kTypeBands{{
    {0, 0, 136}, {10, 10, 137}, {20, 20, 135}, {30, 30, 138}, {35, 35, 109}, {40, 60, 333},
}};
constexpr int kOtherTypeText = 134;

struct TypeColour {
    int type;
    engine::Color3B colour;
};

constexpr std::array<TypeColour, 5> kTypeColours{{
    {0, {204, 0, 182}}, {10, {0, 130, 204}}, {20, {0, 204, 0}}, {30, {250, 119, 13}}, {100, {189, 189, 189}},
}};
constexpr engine::Color3B kOtherTypeColour{255, 162, 0};

struct TipColour {
    int code;
    engine::Color3B colour;
};

constexpr std::array<TipColour, 4> kTipColours{{
    {187, {0, 255, 0}}, {251, {49, 150, 245}}, {255, {255, 255, 255}}, {2550255, {255, 0, 255}},
}};

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGrey{158, 158, 158};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kPurple{148, 97, 255};
constexpr engine::Color3B kCyan{0, 211, 213};

constexpr int kPlainFirstCode = 185;
constexpr int kOuterFirst = 186;
constexpr int kOuterLast = 190;
constexpr int kInnerText = 196;
constexpr int kOuterText = 208;

}  // namespace

int SkillRowText::effectKind(int code, int type, bool withPurple) {
    // Tested before the bands because the code itself carries a skill number, which valueText
    // recovers by subtracting the base: 600012 means skill 12.
    if (code > kSkillCodeBase) return 100;
    for (const KindBand& band : kKindBands) {
        if (code < band.first || code > band.last) continue;
        // Kind 55 prints the caption without its value. A caller that does not want that gets kind
        // 0, which prints "caption: value".
        if (band.kind == 55 && !withPurple) return 0;
        // Code 40 is kind 4 and reads "+5" with the points word; for type 30 it becomes -4 and
        // reads "-5".
        return type == kRecoveryType && band.turns ? band.recovery : band.kind;
    }
    return 0;
}

// Codes 3001 to 5999 share the captions of the codes 3000 lower. Only the caption is shared: 3147
// uses the caption of 147 but is a percentage (kind 3), while 147 is in points (kind 2).
int SkillRowText::captionId(int code) { return code >= 3001 && code <= 5999 ? code - 3000 : code; }

std::string SkillRowText::valueText(int code, int value, int kind, const Lookups& lookups) {
    const std::string caption = lookups.text(captionId(code));
    // Points into `caption`, which therefore has to stay alive and unchanged until the text is
    // formatted.
    const char* t = caption.c_str();
    const auto points = [&lookups] { return lookups.text(kPointsText); };
    switch (kind) {
        // Kind 7 prints a minus and -7 a plus, the reverse of kinds 3 and 4, so the sign of the
        // kind does not tell the sign shown.
        case -7: return formatText("%s: +%d", t, value);
        // −2 is kind 2 of a type-30 skill: its sign turned, as −4 turns kind 4.
        case -4:
        case -2: return formatText("%s: -%d %s", t, value, points().c_str());
        case -3: return formatText("%s: -%d%c", t, value, '%');
        case 1: return formatText("%s: %d%c", t, value, '%');
        case 2: return formatText("%s: %d %s", t, value, points().c_str());
        case 3: return formatText("%s: +%d%c", t, value, '%');
        case 4: return formatText("%s: +%d %s", t, value, points().c_str());
        case 7: return formatText("%s: -%d", t, value);
        case 55: return caption;
        // effectKind never yields 98, so a caller has to ask for this kind itself.
        case 98: return formatText("%s: %d %s", t, value, kSeconds);
        // −99 is kind 99 of a type-30 skill: a skill's name has no sign to turn. A missing
        // skill shows an empty name rather than another row's text.
        case 99:
        case -99: return formatText("%s [%s]", t, lookups.skillName(value).value_or("").c_str());
        // The caption is not used here: the row reads the skill word, the name of the skill in the
        // code, and the value as a percentage.
        case 100: {
            const std::string name = lookups.skillName(code - kSkillCodeBase).value_or("");
            return formatText("%s [%s] +%d%c", lookups.text(kSkillText).c_str(), name.c_str(), value, '%');
        }
        case 109: return formatText("%s [%s]", t, lookups.monsterName(value).value_or("...").c_str());
        default: return formatText("%s: %d", t, value);
    }
}

engine::Color3B SkillRowText::valueColour(int mode, int kind) {
    // Kind 55 stays purple in each mode, so this test has to come before the mode tests.
    if (kind == 55) return kPurple;
    if (mode == 1) return kRed;
    if (mode == -1) return kGrey;
    return kWhite;
}

const char* SkillRowText::weaponName(int kind) {
    // Kinds without a row, such as 14, give nullptr, so callers must test the result before using
    // it as text.
    for (const WeaponName& row : kWeaponNames)
        if (row.kind == kind) return row.name;
    return nullptr;
}

std::string SkillRowText::weaponText(int kind, int firstCode, const Texts& text) {
    const char* name = weaponName(kind);
    // Code 185 names the weapon alone, or joins both damage texts when the kind has no name. Other
    // codes add one damage text: 208 for 186 to 190, otherwise 196.
    if (firstCode == kPlainFirstCode) {
        if (name) return name;
        return formatText("%s-%s", text(kInnerText).c_str(), text(kOuterText).c_str());
    }
    const std::string damage = text(firstCode >= kOuterFirst && firstCode <= kOuterLast ? kOuterText : kInnerText);
    return name ? formatText("%s-%s", name, damage.c_str()) : damage;
}

engine::Color3B SkillRowText::weaponColour(int kind, bool heroGiven) { return heroGiven && kind <= 0 ? kCyan : kRed; }

SkillRowText::TypeCaption SkillRowText::typeCaption(int type) {
    TypeCaption caption{kOtherTypeText, kOtherTypeColour};
    for (const TypeBand& band : kTypeBands) {
        if (type >= band.first && type <= band.last) {
            caption.textId = band.textId;
            break;
        }
    }
    for (const TypeColour& row : kTypeColours) {
        if (row.type == type) {
            caption.colour = row.colour;
            break;
        }
    }
    return caption;
}

engine::Color3B SkillRowText::tipColour(int code) {
    // Unlisted codes turn red, whereas ItemViewLook::tipColour falls back on green.
    for (const TipColour& row : kTipColours)
        if (row.code == code) return row.colour;
    return kRed;
}

}  // namespace game
