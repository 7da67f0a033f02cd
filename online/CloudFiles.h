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

    /// The save-file name (leading backslash included) of member `index`; "" past the end.
    static std::string fileName(std::size_t index);
};

}  // namespace game
