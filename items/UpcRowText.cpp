/*
 * Turns one option row into the text, colour and label the popup shows. The caller's two lookups
 * supply the words, the row's format picks the pattern, and the colour code with the worn and
 * needed counts picks the shade. makeLabel joins text and colour, and rowWidth then measures the
 * finished label. Nothing is kept between calls.
 */
#include "items/UpcRowText.h"

#include <array>

#include "core/RandomDraws.h"
#include "core/TextBuffer.h"
#include "core/TextFormat.h"
#include "engine/Label.h"

namespace game {
namespace {

constexpr int kUnitText = 192;
constexpr int kSkillPrefixText = 23;
constexpr int kSkillSuffixText = 16;
constexpr int kSkillFormat = 10000;
constexpr int kLabelOnlyFormat = 55;
constexpr int kFirstShiftedLabel = 3001;
constexpr int kLastShiftedLabel = 5999;
constexpr int kLabelShift = 3000;

struct ColourRow {
    int code;
    engine::Color3B bright;
    engine::Color3B dim;
};
constexpr std::array<ColourRow, 3> kColours{{
    {2, {0, 120, 255}, {96, 119, 145}},
    {3, {255, 0, 255}, {217, 145, 217}},
    {10, {255, 255, 0}, {103, 103, 0}},
}};
constexpr engine::Color3B kBrightRed{255, 0, 0};
constexpr engine::Color3B kOtherBright{255, 255, 255};
constexpr engine::Color3B kOtherDim{97, 97, 97};

/// Kept within the shared text buffer, cut between characters, never inside one.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    std::string text = formatText(pattern, args...);
    // Cuts at 289 bytes at most, one less than the buffer size.
    text.resize(utf8PrefixLength(text, UpcRowText::kBufferSize - 1));
    return text;
}

}  // namespace

std::string UpcRowText::text(const UpcRow& row, const Texts& texts, const SkillNames& skillNames) {
    // Calling an empty std::function throws, so a lookup that was not supplied yields empty words
    // instead.
    const auto textOf = [&texts](int id) { return texts ? texts(id) : std::string(); };
    // Handled before the label shift, because labelCode is a skill id here and one such as 3005
    // must not be shifted.
    if (row.format == kSkillFormat) {
        const std::string prefix = textOf(kSkillPrefixText);
        const std::string name = skillNames ? skillNames(row.labelCode) : std::string();
        const std::string suffix = textOf(kSkillSuffixText);
        if (row.maximum != 0) {
            return format("%s [%s] +%d->%d %s", prefix.c_str(), name.c_str(), row.shown, row.maximum, suffix.c_str());
        }
        return format("%s [%s] +%d %s", prefix.c_str(), name.c_str(), row.shown, suffix.c_str());
    }
    // Both ends are included: 3001 reads text 1 and 5999 reads text 2999, while 3000 and 6000 are
    // looked up unchanged.
    const bool shifted = row.labelCode >= kFirstShiftedLabel && row.labelCode <= kLastShiftedLabel;
    const std::string label = textOf(shifted ? row.labelCode - kLabelShift : row.labelCode);
    const std::string unit = textOf(kUnitText);
    // Points into `label`, which must stay alive and unchanged until the switch returns.
    const char* l = label.c_str();
    const bool range = row.maximum != 0;
    // The sign belongs to the pattern and stands before the minimum only: format 3 with shown 5
    // and maximum 10 ends in "+5->10%", and with maximum 0 in "+5%".
    switch (row.format) {
        case 0: return range ? format("%s: %d->%d", l, row.shown, row.maximum) : format("%s: %d", l, row.shown);
        case 1: return range ? format("%s: %d->%d%c", l, row.shown, row.maximum, '%') : format("%s: %d%c", l, row.shown, '%');
        case 2:
            return range ? format("%s: %d->%d %s", l, row.shown, row.maximum, unit.c_str())
                         : format("%s: %d %s", l, row.shown, unit.c_str());
        case 3: return range ? format("%s: +%d->%d%c", l, row.shown, row.maximum, '%') : format("%s: +%d%c", l, row.shown, '%');
        case 4:
            return range ? format("%s: +%d->%d %s", l, row.shown, row.maximum, unit.c_str())
                         : format("%s: +%d %s", l, row.shown, unit.c_str());
        case 5: return range ? format("%s: -%d->%d%c", l, row.shown, row.maximum, '%') : format("%s: -%d%c", l, row.shown, '%');
        case 7: return range ? format("%s: -%d->%d", l, row.shown, row.maximum) : format("%s: -%d", l, row.shown);
        // Format 6 has no case of its own, so it shows the label alone, like 55.
        case kLabelOnlyFormat:
        default: return format("%s", l);
    }
}

engine::Color3B UpcRowText::colour(const UpcRow& row) {
    // Equality counts as reached: 4 needed and 4 worn is bright, 4 needed and 3 worn is dim.
    const bool bright = row.needed <= row.worn;
    for (const ColourRow& entry : kColours) {
        if (entry.code == row.colour) return bright ? entry.bright : entry.dim;
    }
    // Code 100 has no table row because only its bright shade is special; dim, it shares the grey
    // of the other unlisted codes.
    if (bright) return row.colour == 100 ? kBrightRed : kOtherBright;
    return kOtherDim;
}

engine::Label* UpcRowText::makeLabel(const UpcRow& row, const Texts& texts, const SkillNames& skillNames) {
    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", text(row, texts, skillNames));
    label->setScale(kLabelScale);
    label->setColor(colour(row));
    return label;
}

int UpcRowText::rowWidth(const engine::Label& label) {
    // The content width is multiplied by the label scale here: a width of 201 gives 120.6 + 20,
    // truncated to 140.
    return RandomDraws::truncate(label.getContentSize().width * kLabelScale + 20.0f);
}

}  // namespace game
