/*
 * Checks a user name or password typed into an account popup and finds the message for the fault.
 * check returns the first fault, and message turns it into text by kind and language.
 */
#include "online/AccountInput.h"

#include <algorithm>

namespace game {
namespace {

struct FaultText {
    AccountInput::Kind kind;
    AccountInput::Fault fault;
    std::string_view vietnamese;
    std::string_view english;
};

using Kind = AccountInput::Kind;
using Fault = AccountInput::Fault;

// The limits are written out in these texts, so change them together with kShortest and kLongest.
constexpr std::array<FaultText, 5> kFaultTexts{{
    {Kind::UserName, Fault::Length, "Tên đăng nhập phải từ 6-15 ký tự", "User name must be between 6-15 characters"},
    {Kind::UserName, Fault::SpecialCharacter, "Tên đăng nhập không được chứa ký tự đặc biệt",
     "User name must not contain special characters"},
    {Kind::Password, Fault::Length, "Mật khẩu phải từ 6-15 ký tự", "Password must be between 6-15 characters"},
    {Kind::Password, Fault::SpecialCharacter, "Mật khẩu không được chứa ký tự đặc biệt",
     "Password must not contain special characters"},
    {Kind::Password, Fault::TooSimple, "Mật khẩu quá đơn giản", "The password is too simple"},
}};

constexpr int kVietnamese = 1;

// Compares single bytes; in UTF-8 no byte of a multi-byte letter can equal one of these ASCII
// characters.
bool hasRefusedByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return std::find(AccountInput::kRefusedBytes.begin(), AccountInput::kRefusedBytes.end(), c) !=
               AccountInput::kRefusedBytes.end();
    });
}

}  // namespace

AccountInput::Fault AccountInput::check(Kind kind, std::string_view text) {
    if (text.size() < kShortest || text.size() > kLongest) return Fault::Length;
    if (hasRefusedByte(text)) return Fault::SpecialCharacter;
    // Matches the whole text exactly, and for passwords only; a user name with the same text is
    // accepted.
    if (kind == Kind::Password &&
        std::find(kWeakPasswords.begin(), kWeakPasswords.end(), text) != kWeakPasswords.end()) {
        return Fault::TooSimple;
    }
    return Fault::None;
}

std::string_view AccountInput::message(Kind kind, Fault fault, int language) {
    for (const FaultText& row : kFaultTexts)
        if (row.kind == kind && row.fault == fault) return language == kVietnamese ? row.vietnamese : row.english;
    // Reached by pairs without a row, such as a user name with TooSimple.
    return {};
}

}  // namespace game
