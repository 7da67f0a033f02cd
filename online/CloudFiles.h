#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// The twelve save files a cloud copy holds, in upload order: the request member that
/// carries each one and the file it comes from on the device. The upload reads from and
/// the restore writes to the same names, so a downloaded character lands where the
/// loader looks for it. The cloud copy is always character number 1.
class CloudFiles {
public:
    static constexpr int kCharacterNumber = 1;
    static constexpr std::size_t kCount = 12;
    /// The character record's member comes first.
    static constexpr std::size_t kCharacterIndex = 0;

    static constexpr std::array<std::string_view, kCount> kMembers{
        "data",       "item1",       "skill1",       "archi1",        "quest1",          "itemin1_2",
        "itemin1_22", "itemin1_222", "itemin1_2222", "itemin1_22222", "itemin1_22222_2", "itemin1_22222_3"};

    /// What a restore asks of a member: a file every created character has (a copy
    /// without it is refused), a storage chest that may never have been written (empty:
    /// an empty chest), or the skill file that nothing reads any more.
    enum class Role { Needed, Chest, Unread };
    struct Row {
        Role role;
        int chestCode;  ///< the storage chest's code; 0 for any other role
    };
    /// In kMembers order.
    static constexpr std::array<Row, kCount> kRows{{
        {Role::Needed, 0},     // data
        {Role::Needed, 0},     // item1
        {Role::Unread, 0},     // skill1
        {Role::Needed, 0},     // archi1
        {Role::Needed, 0},     // quest1
        {Role::Chest, 2},      // itemin1_2
        {Role::Chest, 22},     // itemin1_22
        {Role::Needed, 0},     // itemin1_222, the squad file
        {Role::Chest, 2222},   // itemin1_2222
        {Role::Chest, 22222},  // itemin1_22222
        {Role::Needed, 0},     // itemin1_22222_2
        {Role::Needed, 0},     // itemin1_22222_3
    }};

    /// The save-file name (leading backslash included) of member `index`; "" past the end.
    static std::string fileName(std::size_t index);
};

}  // namespace game
