#include "items/EquipmentBands.h"

#include <initializer_list>

namespace game::equipment {
namespace {

constexpr LineCode fixed(int code) { return {CodeKind::Fixed, code}; }
constexpr LineCode row(int k) { return {CodeKind::Row, k}; }
// Resolved against the item's element: element 3 makes this 149, and kE185 188.
constexpr LineCode kE146{CodeKind::ElementPlus, 146};
constexpr LineCode kE185{CodeKind::ElementPlus, 185};

constexpr Outcome give(LineCode code, int lo, int hi) { return {code, lo, hi}; }
constexpr Outcome give(int code, int lo, int hi) { return {fixed(code), lo, hi}; }
constexpr Outcome kNone{};

constexpr Check when(int line, LineCode code) { return {line, code}; }
constexpr Check when(int line, int code) { return {line, fixed(code)}; }

constexpr Band band(int top, Outcome outcome) {
    Band b;
    b.top = top;
    b.rules[0] = {{}, {}, outcome};
    b.ruleCount = 1;
    return b;
}
/// `usual`, but `instead` when the check holds.
constexpr Band band(int top, Outcome usual, Check check, Outcome instead) {
    Band b;
    b.top = top;
    // The conditional rule has to come first: the first match wins, and the unconditional one
    // below would hide it.
    b.rules[0] = {check, {}, instead};
    b.rules[1] = {{}, {}, usual};
    b.ruleCount = 2;
    return b;
}
// Carries no rules, so the caller has to test `special` before it walks the rules.
constexpr Band special(int top, Special which) {
    Band b;
    b.top = top;
    b.special = which;
    return b;
}

constexpr LineBands bands(std::initializer_list<Band> list) {
    LineBands line;
    // More than kMaxBands entries would index past the array, which a constant expression rejects
    // at compile time.
    for (const Band& b : list) line.bands[static_cast<std::size_t>(line.count++)] = b;
    return line;
}

// --- lines shared by several types

constexpr LineBands kLine3Of2to4 = bands({band(40, kNone), band(70, give(41, 1, 9)),
                                          band(100, give(158, 1, 199), when(1, 158), give(41, 1, 9))});
constexpr LineBands kLine4Of2to4 = bands({band(40, kNone), band(70, give(42, 1, 9)),
                                          band(100, give(159, 1, 199), when(1, 159), give(42, 1, 9))});

/// Line 3 (41) or line 4 (42) of types 5-9, `top` being the top of the value range.
constexpr LineBands line3or4Of5to9(int ownCode, int plainCode, int plainTop) {
    return bands({band(6, give(ownCode, 1, 99), when(1, ownCode), kNone), band(40, kNone),
                  band(70, give(plainCode, 1, plainTop)),
                  band(100, give(ownCode, 1, 199), when(1, ownCode), give(plainCode, 1, plainTop))});
}

constexpr LineBands line5Of5to9(int lowTop) {
    return bands({band(6, give(153, 1, lowTop)), band(50, kNone), band(70, give(row(4), 1, 29)),
                  band(90, give(row(0), 1, 29)), band(100, give(153, 1, 49))});
}

/// Line 6 of types 3 and 4, up to 98; the top band is the caller's.
constexpr LineBands line6Of3and4(Band top) {
    Band lineTwo39;
    lineTwo39.top = 75;
    lineTwo39.rules[0] = {when(2, 39), when(5, 40), kNone};
    lineTwo39.rules[1] = {when(2, 39), {}, give(40, 1, 14)};
    lineTwo39.rules[2] = {{}, {}, give(39, 1, 14)};
    lineTwo39.ruleCount = 3;
    return bands({band(65, kNone), band(70, give(40, 1, 14), when(5, 40), kNone), lineTwo39,
                  band(85, give(155, 1, 5)), band(95, give(154, 1, 5)),
                  band(98, give(179, 1, 4), when(1, 179), give(154, 1, 5)), top});
}

/// Line 6 of types 6-9: the low band, none, 155, 154, then the type's own code.
constexpr LineBands line6Of6to9(int noneTop, int ownCode, int ownTop) {
    // noneTop has to stay between 7 and 79, or the tops would no longer rise and reachesTop would
    // fail. With 70 they are 6, 70, 80, 90 and 100.
    return bands({band(6, give(155, 1, 3)), band(noneTop, kNone), band(noneTop + 10, give(155, 1, 5)),
                  band(noneTop + 20, give(154, 1, 5)),
                  band(100, give(ownCode, 1, ownTop), when(1, ownCode), give(154, 1, 5))});
}

constexpr LineBands kLine2Of7to9 = bands({band(6, give(152, 1, 90)), band(50, kNone), band(90, give(row(1), 1, 24)),
                                          band(100, give(152, 1, 190))});

// --- the types

constexpr TypeBands kType1{{
    bands({band(47, give(kE146, 1, 199)), band(95, give(kE185, 1, 199)), band(100, give(160, 1, 29))}),
    bands({band(30, kNone), band(90, give(row(1), 1, 24)),
           band(100, give(160, 1, 29), when(1, 160), give(row(1), 1, 24))}),
    bands({band(6, give(158, 20, 199)), band(30, kNone), band(50, give(kE146, 1, 199), when(1, kE146), kNone),
           band(70, give(kE185, 1, 199), when(1, kE185), give(kE146, 1, 199)), band(95, give(158, 20, 199)),
           band(100, give(156, 1, 5))}),
    bands({band(6, give(159, 20, 199)), band(45, kNone), band(90, give(159, 20, 199)), band(100, give(157, 1, 5))}),
    bands({band(6, give(41, 1, 2)), band(50, kNone), band(70, give(41, 1, 2)), band(90, give(41, 1, 9)),
           band(100, give(153, 1, 49))}),
    bands({band(6, give(42, 1, 9)), band(40, kNone), band(70, give(row(5), 1, 3)), band(80, give(row(5), 1, 29)),
           band(90, give(42, 1, 9)), band(98, give(181, 1, 4)), special(100, Special::Type1Top)}),
}};

constexpr TypeBands kType2{{
    bands({band(40, give(159, 1, 199)), band(80, give(158, 1, 199)), band(100, give(161, 1, 14))}),
    bands({band(40, kNone), band(65, give(row(1), 1, 24)), band(70, give(248, 1, 4)), band(85, give(52, 1, 9)),
           band(100, give(152, 1, 190))}),
    kLine3Of2to4,
    kLine4Of2to4,
    bands({band(70, kNone), band(90, give(176, 1, 9)), band(100, give(153, 1, 49))}),
    bands({band(65, kNone), band(80, give(155, 1, 5)), band(95, give(154, 1, 5)), band(100, give(179, 1, 4))}),
}};

constexpr LineBands kLine1Of3and4 = bands({band(40, give(159, 1, 199)), band(80, give(158, 1, 199)),
                                           band(100, give(179, 1, 4))});
constexpr LineBands kLine2Of3and4 = bands({band(50, kNone), band(75, give(row(1), 1, 24)), band(80, give(248, 1, 4)),
                                           band(90, give(52, 1, 9)), band(100, give(39, 1, 14))});
constexpr LineBands kLine5Of3and4 = bands({band(50, kNone), band(70, give(row(4), 1, 29)),
                                           band(90, give(row(0), 1, 29)), band(100, give(40, 1, 14))});

constexpr TypeBands kType3{{kLine1Of3and4, kLine2Of3and4, kLine3Of2to4, kLine4Of2to4, kLine5Of3and4,
                            line6Of3and4(special(100, Special::Type3Top))}};
constexpr TypeBands kType4{{kLine1Of3and4, kLine2Of3and4, kLine3Of2to4, kLine4Of2to4, kLine5Of3and4,
                            line6Of3and4(band(100, give(179, 1, 4), when(1, 179), give(154, 1, 5)))}};

constexpr TypeBands kType5{{
    bands({band(20, give(182, 1, 199)), band(60, give(159, 1, 199)), band(100, give(158, 1, 199))}),
    bands({band(6, give(152, 1, 190)), band(50, kNone), band(90, give(row(1), 1, 24)), band(100, give(152, 1, 190))}),
    line3or4Of5to9(158, 41, 9),
    line3or4Of5to9(159, 42, 9),
    line5Of5to9(39),
    bands({band(6, give(155, 1, 3)), band(85, kNone), band(95, give(155, 1, 5)), band(100, give(154, 1, 5))}),
}};

constexpr TypeBands kType6{{
    bands({band(10, give(182, 1, 199)), band(50, give(159, 1, 199)), band(90, give(158, 1, 199)),
           band(100, give(165, 1, 39))}),
    bands({band(6, give(152, 1, 90)), band(50, kNone), band(80, give(row(1), 1, 24)), band(90, give(178, 1, 19)),
           band(100, give(152, 1, 190))}),
    line3or4Of5to9(158, 41, 14),
    line3or4Of5to9(159, 42, 14),
    line5Of5to9(29),
    line6Of6to9(70, 165, 39),
}};

constexpr TypeBands kType7and9{{
    bands({band(10, give(182, 1, 199)), band(50, give(159, 1, 199)), band(90, give(158, 1, 199)),
           band(100, give(176, 1, 14))}),
    kLine2Of7to9,
    line3or4Of5to9(158, 41, 9),
    line3or4Of5to9(159, 42, 9),
    line5Of5to9(29),
    line6Of6to9(75, 176, 14),
}};

constexpr TypeBands kType8{{
    bands({band(20, give(182, 1, 199)), band(40, give(159, 1, 199)), band(60, give(158, 1, 199)),
           band(100, give(162, 1, 39))}),
    kLine2Of7to9,
    line3or4Of5to9(158, 41, 9),
    line3or4Of5to9(159, 42, 9),
    line5Of5to9(29),
    line6Of6to9(70, 162, 39),
}};

// Tests what bandAt relies on: at least one band, tops strictly rising, the last exactly 100. A
// top no higher than its predecessor would mark a band that no percentile reaches.
constexpr bool reachesTop(const TypeBands& type) {
    for (const LineBands& line : type) {
        if (line.count == 0 || line.bands[static_cast<std::size_t>(line.count - 1)].top != 100) return false;
        for (int b = 1; b < line.count; ++b) {
            if (line.bands[static_cast<std::size_t>(b)].top <= line.bands[static_cast<std::size_t>(b - 1)].top) return false;
        }
    }
    return true;
}
static_assert(reachesTop(kType1) && reachesTop(kType2) && reachesTop(kType3) && reachesTop(kType4));
static_assert(reachesTop(kType5) && reachesTop(kType6) && reachesTop(kType7and9) && reachesTop(kType8));

// The index is type - 1, so the order has to follow the type numbers; types 7 and 9 share one
// table.
constexpr std::array<const TypeBands*, 9> kTypes{&kType1, &kType2, &kType3, &kType4, &kType5,
                                                 &kType6, &kType7and9, &kType8, &kType7and9};

}  // namespace

const TypeBands* bandsForType(int type) {
    if (type < 1 || type > static_cast<int>(kTypes.size())) return nullptr;
    return kTypes[static_cast<std::size_t>(type - 1)];
}

const Band& bandAt(const LineBands& line, int p) {
    for (int b = 0; b < line.count; ++b) {
        if (p <= line.bands[static_cast<std::size_t>(b)].top) return line.bands[static_cast<std::size_t>(b)];
    }
    return line.bands[static_cast<std::size_t>(line.count - 1)];
}

}  // namespace game::equipment
