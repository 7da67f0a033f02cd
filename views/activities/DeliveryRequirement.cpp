/*
 * Turns an attribute code and a threshold into two display lines, the condition and an example
 * with numbers that meet it. The code is looked up in a table of inclusive ranges, and the format
 * number found there selects the printf pattern.
 */
#include "views/activities/DeliveryRequirement.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/TextFormat.h"

namespace game {
namespace {

constexpr int kUnitText = 192;
constexpr char kPercent = '%';

struct CodeRange {
    int first;
    int last;
    int format;
};
constexpr std::array<CodeRange, 13> kFormats{{
    {39, 42, 4}, {152, 155, 4}, {158, 159, 4}, {163, 163, 4}, {182, 182, 4},
    {43, 47, 3}, {156, 157, 3}, {160, 162, 3}, {164, 164, 3}, {176, 181, 3},
    {147, 151, 2}, {165, 165, 7}, {166, 175, 5},
}};

}  // namespace

int DeliveryRequirement::checkUpcType(int code) {
    // The ranges don't overlap, so their order has no effect: 157 lies in {156, 157} and gives 3,
    // while 146 lies in none and gives 0.
    for (const CodeRange& range : kFormats)
        if (code >= range.first && code <= range.last) return range.format;
    return 0;
}

DeliveryRequirement::Lines DeliveryRequirement::openItemUpc(ActionDelegate& host, int code, int value) {
    const std::string name = host.getText(code);
    const std::string unit = host.getText(kUnitText);
    // Both pointers borrow from the two local strings, which must outlive the formatText calls.
    const char* n = name.c_str();
    const char* u = unit.c_str();
    const int a = value + 1;
    const int b = value + 2;
    switch (checkUpcType(code)) {
        case 2:
        case 4: return {formatText("%s > %d %s", n, value, u), formatText("(Ví dụ: %d %s, %d %s...)", a, u, b, u)};
        case 1:
        case 3:
            return {formatText("%s > %d%c", n, value, kPercent),
                    formatText("(Ví dụ: %d%c, %d%c...)", a, kPercent, b, kPercent)};
        // The minus sign is part of the pattern, so value is a positive magnitude: 10 reads "<
        // -10%", with -11% and -12% as examples.
        case 5:
            return {formatText("%s < -%d%c", n, value, kPercent),
                    formatText("(Ví dụ: -%d%c, -%d%c...)", a, kPercent, b, kPercent)};
        case 7: return {formatText("%s < -%d", n, value), formatText("(Ví dụ: -%d, -%d...)", a, b)};
        default: return {formatText("%s > %d", n, value), formatText("(Ví dụ: %d, %d...)", a, b)};
    }
}

}  // namespace game
