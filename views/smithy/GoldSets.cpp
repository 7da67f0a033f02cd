/*
 * Answers lookups about gold sets from fixed tables: which hero type owns a set group, what the
 * set is called, and which slot of the figure an item type goes to. The functions share no
 * changing state. slotFor returns an index into the rows that slots hands out, so the row order
 * and its arithmetic must change together.
 */
#include "views/smithy/GoldSets.h"

#include "core/TextFormat.h"

namespace game {
namespace {

struct Named {
    int group;
    const char* name;
};
// From group 40 on only every fifth group has a name here; 36 to 39 and those in between, such as
// 41, fall to the numbered form in nameOf.
constexpr std::array<Named, 59> kNames{{
    {1, "Bộ An bang"},        {2, "Bộ Định quốc"},     {3, "Cặp nhẫn Vô danh"}, {4, "Bộ Động sát (May mắn)"},
    {5, "Bộ Hồng ảnh (EXP)"}, {6, "Bộ Kim phong"},     {7, "Bộ Tứ không"},      {8, "Bộ Mộng long"},
    {9, "Bộ Phục ma"},        {10, "Bộ Thiên quang"},  {11, "Bộ Địa phách"},    {12, "Bộ Băng hàn"},
    {13, "Bộ Sâm hoàng"},     {14, "Bộ Cập phong"},    {15, "Bộ Lăng nhạc"},    {16, "Bộ Vô gian"},
    {17, "Bộ Vô ma"},         {18, "Bộ Vô trần"},      {19, "Bộ Định khải"},    {20, "Bộ Đồng cừu"},
    {21, "Bộ Kế nghiệp"},     {22, "Bộ Ngự long"},     {23, "Bộ Hám thiên"},    {24, "Bộ U lung"},
    {25, "Bộ Minh ảo"},       {26, "Bộ Chú phược"},    {27, "Bộ Sương tinh"},   {28, "Bộ Lôi khung"},
    {29, "Bộ Vụ ảo"},         {30, "Bộ Tê hoàng"},     {31, "Bộ Bích hải"},     {32, "Bộ Ma thị"},
    {33, "Bộ Ma sát"},        {34, "Bộ Ma hoàng"},     {35, "Bộ Đăng phong"},   {40, "Bộ Thái sơn"},
    {45, "Bộ Tử hà"},         {50, "Bộ Mạc danh"},     {55, "Bộ Hiểu phong"},   {60, "Bộ Trung phu"},
    {65, "Bộ Hoạt tử"},       {70, "Bộ Thánh hỏa"},    {75, "Bộ Đại minh"},     {80, "Bộ Đốc chủ"},
    {85, "Bộ Tiêu diêu"},     {90, "Bộ Tinh túc"},     {95, "Bộ Thiên sơn"},    {100, "Bộ Đại yến"},
    {105, "Bộ Thủy long"},    {110, "Bộ Truy hồn"},    {115, "Bộ Quy tâm"},     {120, "Bộ Bá vương"},
    {125, "Bộ Tứ xuyên"},     {130, "Bộ Thiên môn"},   {135, "Bộ Đông tà"},     {140, "Bộ Nhất phẩm"},
    {145, "Bộ Thiên cơ"},     {150, "Bộ Thần giáo"},   {155, "Bộ Hoàng ảnh"},
}};

/// The last group each of the hero types 0-11 owns; from group 40 on, five a type.
constexpr std::array<int, 12> kLastOwned{6, 9, 13, 15, 18, 20, 23, 26, 29, 31, 34, 39};
constexpr int kFiveAGroup = 40;
constexpr int kFirstFiveAType = 12;

// The first number of a row is its item type. Type 3 has two rows, at indexes 2 and 3, which makes
// every later row's index equal to its type.
constexpr std::array<GoldSets::Slot, GoldSets::kSlots> kSlotRows{{
    {1, "mvitemct8.png", {60, 120}, {476, 217}},
    {2, "mvitemct2_n.png", {60, 30}, {476, 300}},
    {3, "mvitembag1.png", {30, 30}, {319, 217}},
    {3, "mvitembag1.png", {30, 30}, {319, 179}},
    {4, "mvitemct2_d.png", {30, 60}, {319, 126}},
    {5, "mvitemct4.png", {60, 60}, {390, 313}},
    {6, "mvitemct6.png", {60, 90}, {390, 230}},
    {7, "mvitemct2_d.png", {30, 60}, {319, 270}},
    {8, "mvitemct4.png", {60, 60}, {476, 119}},
    {9, "mvitemct2_n.png", {60, 30}, {390, 162}},
    {10, "mvitemct6.png", {60, 90}, {390, 94}},
    {11, "mvitembag1.png", {30, 30}, {459, 60}},
    {12, "mvitembag1.png", {30, 30}, {493, 60}},
    {13, "mvitembag1.png", {30, 30}, {319, 60}},
    {14, "mvitembag1.png", {30, 30}, {319, 330}},
}};

constexpr int kRingType = 3;
constexpr int kFirstRingSlot = 2;
constexpr int kLastFigureType = 14;

}  // namespace

int GoldSets::ownerOf(int group) {
    if (group < 1 || group > kLastGroup) return -1;
    // Integer division puts five groups in a row under one type: 40 to 44 give 12, 45 gives 13 and
    // 155 gives 35.
    if (group >= kFiveAGroup) return kFirstFiveAType + (group - kFiveAGroup) / 5;
    // Finds the first type whose last group is not below the given one: group 7 is past 6 but
    // within 9, so the owner is 1. The walk can't leave the table, because only groups up to 39
    // get here and the last entry is 39.
    int owner = 0;
    while (group > kLastOwned[static_cast<std::size_t>(owner)]) ++owner;
    return owner;
}

std::string GoldSets::nameOf(int group) {
    for (const Named& named : kNames)
        if (named.group == group) return named.name;
    // An unlisted group still gets a usable label, for example "Bộ 41"; no range check is made.
    return formatText("Bộ %d", group);
}

// Returns a reference to the constant table, so no rows are copied and it stays valid for the
// whole run.
const std::array<GoldSets::Slot, GoldSets::kSlots>& GoldSets::slots() { return kSlotRows; }

int GoldSets::slotFor(int type, int ringsBefore) {
    // The caller says how many rings it has already placed: 0 gives slot 2, 1 gives slot 3, and a
    // third ring has no slot.
    if (type == kRingType) return ringsBefore < 2 ? kFirstRingSlot + ringsBefore : kNoSlot;
    // Rejects types outside 1 to 14, so the index returned below stays within the table.
    if (type < 1 || type > kLastFigureType) return kNoSlot;
    // Slots 0 and 1 hold types 1 and 2; from type 4 on the slot is the type's number.
    return type < kRingType ? type - 1 : type;
}

}  // namespace game
