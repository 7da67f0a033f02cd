/*
 * Works out the caption and colour of a menu row from its id. labelFor searches constant tables
 * one after another and takes the first match; ids whose caption depends on the character's state
 * go to stateRow, and an id that nothing matches gets the close text. Orange marks an ordinary row
 * and red one held back by a level, a countdown or another condition. Words come from the
 * delegate, item and world names from the player's dictionaries, so a label reflects the moment it
 * was made. textIds goes through the same tables to list the text ids they need.
 */
#include "views/world/NpcRowLabels.h"

#include <array>
#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"

namespace game {
namespace {

// Text ids by their role in the captions.
constexpr int kLevelWord = NpcRowLabels::kLevelWord;
constexpr int kMinutesWord = 114;   // unit of world and board timers
constexpr int kCloseText = 57;
constexpr int kBackText = 274;
// Shown for a mission value that is neither -1 (done) nor 0 (new).
constexpr int kRunningTag = 126;

// None is the default, so the places a caption leaves unfilled turn into empty strings.
enum class Source : std::uint8_t { None, Text, Item };
struct Piece {
    Source source = Source::None;
    int n = 0;
};
constexpr Piece T(int n) { return {Source::Text, n}; }
constexpr Piece I(int n) { return {Source::Item, n}; }

/// A caption made by a format from up to three texts and item names.
struct Caption {
    // compose passes three strings whatever the row needs, so a format may hold up to three %s and
    // no other conversion. Surplus arguments are ignored.
    const char* format;
    std::array<Piece, 3> pieces;
};

struct FixedRow {
    int id;
    Caption caption;
};

// The size is deduced, so rows can be added freely and in any order. An id entered twice would
// show its first entry.
constexpr std::array kFixedRows{
    FixedRow{1, {"%s", {T(256)}}},
    FixedRow{2, {"%s", {T(258)}}},
    FixedRow{3, {"%s", {T(259)}}},
    FixedRow{4, {"%s", {T(260)}}},
    FixedRow{5, {"%s", {T(261)}}},
    FixedRow{6, {"%s", {T(278)}}},
    FixedRow{2000, {"%s", {T(278)}}},
    FixedRow{7, {"%s", {T(354)}}},
    FixedRow{8, {"%s", {T(209)}}},
    FixedRow{10, {"%s", {T(265)}}},
    FixedRow{30, {"%s", {T(269)}}},
    FixedRow{31, {"%s", {T(275)}}},
    FixedRow{40, {"%s", {T(270)}}},
    FixedRow{91, {"%s", {T(327)}}},
    FixedRow{95, {"%s", {T(21)}}},
    FixedRow{96, {"%s", {T(282)}}},
    FixedRow{1050, {"%s", {T(268)}}},
    FixedRow{1900, {"%s", {T(290)}}},
    FixedRow{1910, {"%s", {T(65)}}},
    FixedRow{2100, {"%s", {T(257)}}},
    FixedRow{10000, {"%s", {T(kBackText)}}},
    FixedRow{10034, {"%s", {T(kBackText)}}},
    FixedRow{20, {"%s %s", {T(266), T(23)}}},
    FixedRow{21, {"%s %s", {T(266), T(22)}}},
    FixedRow{22, {"%s %s", {T(266), T(348)}}},
    FixedRow{92, {"%s %s", {T(308), T(210)}}},
    FixedRow{72, {"%s-%s %s", {T(283), T(343), T(231)}}},
    FixedRow{77, {"%s-%s %s", {T(283), T(343), T(232)}}},
    FixedRow{81, {"%s-%s %s", {T(283), T(343), I(181)}}},
    FixedRow{82, {"%s-%s %s", {T(283), T(343), I(958)}}},
    FixedRow{100, {"%s %s", {T(257), I(632)}}},
    FixedRow{3004, {"%s %s", {T(283), I(182)}}},
    FixedRow{10052, {"%s %s", {T(228), I(655)}}},
    FixedRow{811, {"Trao quà duyên kỳ ngộ", {}}},
    FixedRow{2001, {"Hộ tống Xe bảo tiêu", {}}},
    FixedRow{2005, {"Mở ngọc trụ", {}}},
    FixedRow{2006, {"Mở cơ quan", {}}},
    FixedRow{2112, {"Điểm danh nhận quà", {}}},
    FixedRow{10031, {"%s %s (1-30)", {T(238), T(kLevelWord)}}},
    FixedRow{10032, {"%s %s (35-70)", {T(238), T(kLevelWord)}}},
    FixedRow{10033, {"%s %s (75-90)", {T(238), T(kLevelWord)}}},
};

/// Captions written in both languages.
struct TwoLanguageRow {
    int id;
    Caption vietnamese;
    Caption english;
};
constexpr std::array kTwoLanguageRows{
    TwoLanguageRow{751, {"Tiêu hủy vật phẩm", {}}, {"Destroy items", {}}},
    TwoLanguageRow{752, {"Đóng gói trang bị vào %s", {I(632)}}, {"Pack equipment into %s", {I(632)}}},
};

/// Below the gate the caption gains "(T16 gate)", red; some forms put a space first.
struct GatedRow {
    int id;
    Caption caption;
    // The lowest level that opens the row: at level 50 a gate of 50 is passed.
    int gate;
    bool spaced;
};
constexpr std::array kGatedRows{
    GatedRow{13, {"%s", {T(54)}}, 50, false},
    GatedRow{110, {"%s", {T(100)}}, 10, false},
    GatedRow{115, {"%s %s", {T(340), T(338)}}, 5, false},
    GatedRow{1151, {"%s %s", {T(341), T(338)}}, 5, false},
    GatedRow{1152, {"%s %s", {T(342), T(338)}}, 5, false},
    GatedRow{1008, {"%s %s", {T(101), T(209)}}, 10, false},
    GatedRow{116, {"Nâng cấp An bang, Định quốc hoàn mỹ", {}}, 35, false},
    GatedRow{117, {"Nâng cấp trang bị Thiên Tứ", {}}, 120, false},
    GatedRow{2111, {"Đổi sách Kỹ năng 120", {}}, 120, true},
    GatedRow{1950, {"%s [%s]", {T(330), I(907)}}, 50, false},
    GatedRow{1951, {"%s [%s]", {T(330), T(121)}}, 40, false},
    GatedRow{4001, {"%s %s", {T(60), I(240)}}, 70, true},
};

// Ties a row id to the world whose name, level and countdown mapRow shows.
struct MapRow {
    int id;
    int world;
};
constexpr std::array kMapRows{
    MapRow{50, 29},   MapRow{51, 35},   MapRow{61, 31},   MapRow{65, 30},   MapRow{71, 45},
    MapRow{76, 53},   MapRow{78, 56},   MapRow{85, 33},   MapRow{90, 38},   MapRow{300, 39},
    MapRow{302, 43},  MapRow{303, 44},  MapRow{333, 40},  MapRow{334, 42},  MapRow{335, 46},
    MapRow{1006, 48}, MapRow{1007, 49}, MapRow{2105, 47}, MapRow{3005, 32},
};

// Worlds and texts of the rows that show the character's state.
constexpr int kFloorsRow = 73;
constexpr int kFloorsWorld = 50;
constexpr int kNoTimerRow = 74;
constexpr int kNoTimerWorld = 52;
constexpr int kFactionMapRow = 120;
constexpr int kFactionMapWorld = 54;
constexpr int kTombWorldRow = 2101;
constexpr int kTombWorld = 34;
constexpr int kTombRefreshRow = 75;
constexpr int kChestRow = 12;
constexpr int kChestText = 53;
constexpr int kClosedText = 84;
constexpr int kAssassinRow = 55;
constexpr int kAssassinText = 252;
constexpr int kDeliveryRow = 60;
constexpr int kDeliveryText = 285;
constexpr int kBoardGate = 10;
// Rows 111 to 114 use the world's own id as row id, so stateRow looks up the name without
// converting.
constexpr int kFirstFactionMap = 111;
constexpr int kLastFactionMap = 114;
constexpr int kFirstFactionWindow = 1191;
constexpr int kLastFactionWindow = 1194;
// Taken off a window row's id to get its world: 1191 gives 111 and 1194 gives 114, the same worlds
// as the faction map rows.
constexpr int kFactionWindowToWorld = 1080;
constexpr int kFactionWindowGate = 100;

// Searches from the front and returns a pointer into the constant table, or null when the id is
// absent. It works for each row type that has an id field.
template <typename Row, std::size_t N>
const Row* findRow(const std::array<Row, N>& rows, int id) {
    for (const Row& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Item pieces are passed over, because their numbers belong to the item dictionary and not to the
// text table.
void addPieces(std::vector<int>& ids, const Caption& caption) {
    for (const Piece& piece : caption.pieces) {
        if (piece.source == Source::Text) ids.push_back(piece.n);
    }
}

}  // namespace

const std::string& NpcRowLabels::text(int id) const { return delegate_.getText(id); }

// An unknown item gives an empty string, so the caption is still built, just without the name.
std::string NpcRowLabels::itemName(int id) const {
    const ItemObjectOpen* item = player_.itemDefs.objectForKey(id);
    return item ? item->name.str() : std::string();
}

// An unknown world likewise gives an empty name; callers that need its level or countdown look the
// object up themselves.
std::string NpcRowLabels::worldName(int id) const {
    const WorldObject* world = player_.worldDefs.objectForKey(id);
    return world ? world->name.str() : std::string();
}

// Adds no space in front, because the gated rows differ in whether they want one.
std::string NpcRowLabels::gateSuffix(int gate) const { return formatText("(%s %d)", text(kLevelWord).c_str(), gate); }

NpcRowLabel NpcRowLabels::labelFor(int id) const {
    const auto compose = [this](const Caption& caption) {
        std::array<std::string, 3> parts;
        for (std::size_t n = 0; n < parts.size(); ++n) {
            const Piece& piece = caption.pieces[n];
            if (piece.source == Source::Text) parts[n] = text(piece.n);
            if (piece.source == Source::Item) parts[n] = itemName(piece.n);
        }
        // parts keeps the strings alive until the call returns, which the bare c_str pointers
        // depend on.
        return formatText(caption.format, parts[0].c_str(), parts[1].c_str(), parts[2].c_str());
    };
    // Tested before any table, so a disabled row is blank and grey whatever its id.
    if (isDisabled(id)) return {"", kNpcRowGrey};
    // Rows 6 and 2000 show the same text, and the colour tells them apart.
    if (const FixedRow* row = findRow(kFixedRows, id)) return {compose(row->caption), id == 2000 ? kNpcRowBlue : kNpcRowOrange};
    if (const TwoLanguageRow* row = findRow(kTwoLanguageRows, id)) {
        // A value of 1 selects Vietnamese; any other value selects English.
        return {compose(player_.l.get() == 1 ? row->vietnamese : row->english), kNpcRowOrange};
    }
    if (const GatedRow* row = findRow(kGatedRows, id)) {
        const std::string caption = compose(row->caption);
        if (level_ >= row->gate) return {caption, kNpcRowOrange};
        // Row 2111 at level 119 misses its gate of 120, so the caption gets a space, the level
        // word and 120 in brackets, and turns red.
        return {caption + (row->spaced ? " " : "") + gateSuffix(row->gate), kNpcRowRed};
    }
    if (const MapRow* row = findRow(kMapRows, id)) return mapRow(row->world);
    // Used only when stateRow returns true; otherwise it is dropped and the close text takes its
    // place.
    NpcRowLabel label;
    if (stateRow(id, label)) return label;
    return {text(kCloseText), kNpcRowOrange};
}

// The level is tested before the countdown, so a character below the world's level sees the level
// needed and not the timer. A world without a definition gives an empty orange label.
NpcRowLabel NpcRowLabels::mapRow(int worldId) const {
    const WorldObject* world = player_.worldDefs.objectForKey(worldId);
    const std::string name = worldName(worldId);
    if (!world) return {name, kNpcRowOrange};
    if (level_ < world->l.get()) return {formatText("%s (%s %d)", name.c_str(), text(kLevelWord).c_str(), world->l.get()), kNpcRowRed};
    if (world->countdown.get() > 0) {
        return {formatText("%s (%d %s)", name.c_str(), world->countdown.get(), text(kMinutesWord).c_str()), kNpcRowRed};
    }
    return {name, kNpcRowOrange};
}

// Makes the same tests in the same order as mapRow, but sets the floor after the name, so a change
// to one usually concerns the other.
NpcRowLabel NpcRowLabels::floorsRow() const {
    const int floor = player_.character ? player_.character->idx50.get() : 0;
    const WorldObject* world = player_.worldDefs.objectForKey(kFloorsWorld);
    // mapRow also copes with the missing world, so both cases can go there. Without a character
    // the floor counts as 0.
    if (floor == 0 || !world) return mapRow(kFloorsWorld);
    const std::string name = world->name.str();
    if (level_ < world->l.get()) {
        return {formatText("%s tầng %d (%s %d)", name.c_str(), floor, text(kLevelWord).c_str(), world->l.get()), kNpcRowRed};
    }
    if (world->countdown.get() > 0) {
        return {formatText("%s tầng %d (%d %s)", name.c_str(), floor, world->countdown.get(), text(kMinutesWord).c_str()),
                kNpcRowRed};
    }
    return {formatText("%s tầng %d", name.c_str(), floor), kNpcRowOrange};
}

NpcRowLabel NpcRowLabels::factionMapRow() const {
    NpcRowLabel label = mapRow(kFactionMapWorld);
    const bool inFaction = player_.character && player_.character->tlid.get() >= 1;
    // Orange from mapRow means that neither level nor countdown holds the row back. Only then is
    // the faction note added, so a red reason already in the label is kept. This relies on mapRow
    // using orange for open rows alone.
    if (label.colour == kNpcRowOrange && !inFaction) {
        return {formatText("%s (Chưa gia nhập)", label.text.c_str()), kNpcRowRed};
    }
    return label;
}

// Serves both board rows, and reads any id other than kAssassinRow as the delivery row. The level
// comes first, then the countdown that only the assassin row has, then the state of the mission.
NpcRowLabel NpcRowLabels::boardRow(int id) const {
    const int caption = id == kAssassinRow ? kAssassinText : kDeliveryText;
    if (level_ < kBoardGate) {
        return {formatText("%s(%s %d)", text(caption).c_str(), text(kLevelWord).c_str(), kBoardGate), kNpcRowRed};
    }
    const CharObject* c = player_.character.get();
    // With no character there is no mission to read, so the bare caption is shown.
    if (!c) return {text(caption), kNpcRowOrange};
    if (id == kAssassinRow && c->stc.get() >= 1) {
        return {formatText("%s (%d %s)", text(caption).c_str(), c->stc.get(), text(kMinutesWord).c_str()), kNpcRowRed};
    }
    const int mission = id == kAssassinRow ? c->stt.get() : c->dtt.get();
    // -1 gives the done tag and the green colour, 0 the new tag, and any other value the running
    // tag; the last two stay orange.
    const int tag = mission == -1 ? kDoneTag : mission == 0 ? kNewTag : kRunningTag;
    return {formatText("%s (%s)", text(caption).c_str(), text(tag).c_str()), mission == -1 ? kNpcRowGreen : kNpcRowOrange};
}

NpcRowLabel NpcRowLabels::factionWindowRow(int id) const {
    const std::string name = worldName(id - kFactionWindowToWorld);
    // Below the gate the wording is the one for joining, even if the character already has a
    // faction.
    if (level_ < kFactionWindowGate) {
        return {formatText("%s %s (%s %d)", "Gia nhập thế lực", name.c_str(), text(kLevelWord).c_str(), kFactionWindowGate),
                kNpcRowRed};
    }
    const bool inFaction = player_.character && player_.character->tlid.get() >= 1;
    return {formatText("%s %s", inFaction ? "Thông tin thế lực" : "Gia nhập thế lực", name.c_str()), kNpcRowOrange};
}

// Fills label and returns true for the ids it knows; for others it leaves label untouched. c can
// be null, so the branches that use it test it first.
bool NpcRowLabels::stateRow(int id, NpcRowLabel& label) const {
    const CharObject* c = player_.character.get();
    if (id == kFloorsRow) {
        label = floorsRow();
    } else if (id == kNoTimerRow) {
        // Follows mapRow except for the countdown, which this row doesn't show.
        const WorldObject* world = player_.worldDefs.objectForKey(kNoTimerWorld);
        const std::string name = worldName(kNoTimerWorld);
        label = world && level_ < world->l.get()
                    ? NpcRowLabel{formatText("%s (%s %d)", name.c_str(), text(kLevelWord).c_str(), world->l.get()), kNpcRowRed}
                    : NpcRowLabel{name, kNpcRowOrange};
    } else if (id == kFactionMapRow) {
        label = factionMapRow();
    } else if (id == kTombWorldRow) {
        // Shows the bare name, with neither level nor countdown tested.
        label = {worldName(kTombWorld), kNpcRowOrange};
    } else if (id == kTombRefreshRow) {
        // Uses the same idx50 that floorsRow shows as the floor: from 1 up the row is orange,
        // while at 0 or without a character it is red.
        label = {"Làm mới Lâu lan cổ mộ", c && c->idx50.get() >= 1 ? kNpcRowOrange : kNpcRowRed};
    } else if (id == kChestRow) {
        // Without a character the row counts as closed, just as when isr2 is not set.
        label = c && c->isr2.get()
                    ? NpcRowLabel{formatText("%s %d", text(kChestText).c_str(), 2), kNpcRowOrange}
                    : NpcRowLabel{formatText("%s %d(%s)", text(kChestText).c_str(), 2, text(kClosedText).c_str()), kNpcRowRed};
    } else if (id == kAssassinRow || id == kDeliveryRow) {
        label = boardRow(id);
    } else if (id >= kFirstFactionMap && id <= kLastFactionMap) {
        const std::string name = worldName(id);
        // With tlid 112, row 112 is green and marked (*), while 111, 113 and 114 stay plain
        // orange.
        const bool own = c && c->tlid.get() == id;
        label = own ? NpcRowLabel{formatText("%s (*)", name.c_str()), kNpcRowGreen} : NpcRowLabel{name, kNpcRowOrange};
    } else if (id >= kFirstFactionWindow && id <= kLastFactionWindow) {
        label = factionWindowRow(id);
    } else {
        return false;
    }
    return true;
}

std::vector<int> NpcRowLabels::textIds() {
    // The ids that the methods use directly are listed by hand, so a new constant passed to text
    // belongs here too. Ids from the tables are collected below. Repeats are kept: kBackText
    // appears here and again through rows 10000 and 10034.
    std::vector<int> ids{kLevelWord, kMinutesWord, kCloseText, kBackText, kDoneTag, kNewTag, kRunningTag,
                         kChestText, kClosedText, kAssassinText, kDeliveryText};
    for (const FixedRow& row : kFixedRows) addPieces(ids, row.caption);
    // Both captions of a row use the same pieces, so reading one is enough. A text used only in
    // the English caption would not be listed.
    for (const TwoLanguageRow& row : kTwoLanguageRows) addPieces(ids, row.vietnamese);
    for (const GatedRow& row : kGatedRows) addPieces(ids, row.caption);
    return ids;
}

}  // namespace game
