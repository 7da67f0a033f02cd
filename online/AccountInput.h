#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

/// What the account popups accept as a user name or a password: 6 to 15 bytes (each
/// byte of a multi-byte letter counts), none of the bytes " % ' ( ) =, and for a password
/// none of the four weak ones. Checks run in that order and stop at the first fault.
class AccountInput {
public:
    enum class Kind { UserName = 1, Password = 2 };
    enum class Fault { None, Length, SpecialCharacter, TooSimple };

    static constexpr std::size_t kShortest = 6;
    static constexpr std::size_t kLongest = 15;
    static constexpr std::array<char, 6> kRefusedBytes{'"', '%', '\'', '(', ')', '='};
    static constexpr std::array<std::string_view, 4> kWeakPasswords{"804917", "707070", "qwxvzy", "xyz908"};

    static Fault check(Kind kind, std::string_view text);
    /// The toast that names a fault; language 1 is Vietnamese, any other English. "" for None.
    static std::string_view message(Kind kind, Fault fault, int language);
};

}  // namespace game
