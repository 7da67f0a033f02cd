#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// Length in bytes of the longest prefix of `text` that fits in `maxBytes` without
/// splitting a UTF-8 character.
std::size_t utf8PrefixLength(std::string_view text, std::size_t maxBytes);

/// A record's fixed-size text: N counts the terminator, so at most N-1 bytes are kept
/// and a longer text is cut on a character boundary.
template <std::size_t N>
class TextBuffer {
    static_assert(N > 0);

public:
    static constexpr std::size_t kCapacity = N;

    TextBuffer() { data_[0] = '\0'; }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    void set(std::string_view text) {
        length_ = utf8PrefixLength(text, N - 1);
        text.copy(data_.data(), length_);
        data_[length_] = '\0';
    }
    const char* c_str() const { return data_.data(); }
    std::string_view view() const { return {data_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return length_ == 0; }

private:
    // Nothing past the terminator is ever read, so only the first byte is set up front:
    // records carry texts of up to 290 bytes and are made by the hundred per load.
    std::array<char, N> data_;
    std::size_t length_ = 0;
};

}  // namespace game
