#pragma once

#include <cstddef>
#include <string>

namespace game {

/// The rule every character name follows, whether made with the character or given by a
/// rename: it goes into the save files and the cloud upload as it stands.
class CharacterName {
public:
    static constexpr std::size_t kShortest = 5;
    static constexpr std::size_t kLongest = 20;

    /// 5 to 20 bytes of valid UTF-8 without control characters.
    static bool isValid(const std::string& name);
};

}  // namespace game
