/*
 * Maps three item ids to fixed lists of coloured notes held in constant arrays, so a lookup
 * neither allocates nor copies.
 */
#include "views/items/TicketNotes.h"

#include <array>

namespace game {
namespace {

constexpr int kBlue = 251;
constexpr int kYellow = 461;

constexpr std::array<TicketNotes::Note, 2> kMeridianPill{{
    {kYellow, "-Tăng max cả 8 đường kinh mạch"},
    {kYellow, "-Mở kinh mạch ngay lập tức không cần đủ cấp"},
}};

// The size in the type has to follow the number of entries: one entry too many does not compile,
// while one too few leaves a trailing note whose text is null.
constexpr std::array<TicketNotes::Note, 5> kRebirthCard{{
    {kBlue, "-Tăng 1 điểm trùng sinh. Tối đa tăng 6 điểm"},
    {kBlue, "-Trùng sinh xong sẽ quay về cấp 1"},
    {kBlue, "-Mỗi điểm trùng sinh cộng thêm 5 điểm tiềm năng và 1 điểm kỹ năng"},
    {kBlue, "-Bắt đầu từ Trùng sinh 5 trở lên mỗi điểm tăng giới hạn kỹ năng thêm 1 điểm"},
    {kBlue, "(Ví dụ: Tâm nhãn tối đa 30 điểm-> Trùng sinh 5 tăng được tối đa 31 điểm)"},
}};

// The "%" of the ninth note was a '%c' argument in the format; it is kept as the character.
constexpr std::array<TicketNotes::Note, 10> kSchoolChange{{
    {kBlue, "-Chuyển sang phái cùng giới tính"},
    {kBlue, "-Cấp độ, Trùng sinh giữ nguyên"},
    {kBlue, "-Trang bị KHÔNG đổi theo phái mới"},
    {kBlue, "-Tiềm năng sẽ được reset"},
    {kYellow, "-Quan trọng về kỹ năng:"},
    {kBlue, "   +Kỹ năng phái cũ không còn"},
    {kBlue, "   +Kỹ năng phái mới sẽ có căn cứ vào nhiệm vụ đã làm"},
    {kBlue, "   +Kỹ năng 9x, 12x, 15x đã học sách sẽ chuyển sang phái mới theo thứ tự"},
    {kBlue, "   +Kỹ năng 9x, 12x, 15x sẽ giữ nguyên cấp độ (không giữ % đã luyện)"},
    {kBlue, "theo thứ tự kỹ năng 9x, 120x, 15x với phái cũ."},
}};

}  // namespace

// The span points into arrays that live as long as the program, so callers may keep it. An unknown
// id gives an empty span, and a loop over it simply does not run.
std::span<const TicketNotes::Note> TicketNotes::notesOf(int definitionId) {
    switch (definitionId) {
        case 656: return kMeridianPill;
        case 654: return kRebirthCard;
        case 653: return kSchoolChange;
        default: return {};
    }
}

}  // namespace game
