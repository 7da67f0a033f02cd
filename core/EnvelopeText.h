#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace game {

/// A file's plain text laid straight into the words the cipher works on, with room for
/// the length word, so a large save is printed, encrypted and encoded without a copy in
/// between.
class EnvelopeText {
public:
    // Inline: a save appends a few bytes at a time, tens of thousands of times.
    void append(const char* data, std::size_t size) {
        if (size == 0) return;
        if (bytes_ + size > capacityBytes_) reserve(bytes_ + size);
        std::memcpy(reinterpret_cast<char*>(words_.get()) + bytes_, data, size);
        bytes_ += size;
    }
    void append(std::string_view text) { append(text.data(), text.size()); }
    void append(char c) {
        if (bytes_ + 1 > capacityBytes_) reserve(bytes_ + 1);
        reinterpret_cast<char*>(words_.get())[bytes_++] = c;
    }

    std::size_t size() const { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(words_.get()), bytes_}; }

    /// Encrypts in place and gives the Base64 text of the words: the file's contents.
    /// The text is spent.
    std::string seal(std::string_view key);

private:
    /// Room for `bytes` of text and the length word.
    void reserve(std::size_t bytes);

    std::unique_ptr<std::uint32_t[]> words_;
    std::size_t capacityBytes_ = 0;  ///< text bytes that fit before the length word
    std::size_t bytes_ = 0;
};

}  // namespace game
