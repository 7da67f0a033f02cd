/*
 * Collects text in one growing word buffer and turns it into file contents: appends fill it,
 * reserve() enlarges it, and seal() pads, encrypts and encodes it.
 */
#include "core/EnvelopeText.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "core/Xxtea.h"
#include "engine/Base64.h"

namespace game {
namespace {

constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kFirstWords = 4096;

std::size_t wordsFor(std::size_t bytes) { return (bytes + kWordBytes - 1) / kWordBytes; }

}  // namespace

std::string EnvelopeText::seal(std::string_view key) {
    // Matters for empty text, where no append has allocated words_ yet: 0 bytes still need 1 word.
    reserve(bytes_);
    // For 5 bytes of text this is 2 + 1 = 3 words, so 12 bytes are encoded.
    const std::size_t count = wordsFor(bytes_) + 1;
    // The cipher covers the zero padding after the text.
    std::memset(reinterpret_cast<char*>(words_.get()) + bytes_, 0, count * kWordBytes - bytes_);
    const std::span<std::uint32_t> words(words_.get(), count);
    Xxtea::sealWords(words, bytes_, Xxtea::makeKey(key));
    std::string contents(engine::base64EncodedSize(count * kWordBytes), '\0');
    engine::base64EncodeInto({reinterpret_cast<const char*>(words_.get()), count * kWordBytes}, contents.data());
    return contents;
}

void EnvelopeText::reserve(std::size_t bytes) {
    const std::size_t needed = wordsFor(bytes) + 1;
    // capacityBytes_ leaves out the length word, so it is added back once a buffer exists.
    const std::size_t capacity = capacityBytes_ / kWordBytes + (words_ ? 1 : 0);
    if (words_ && needed <= capacity) return;
    const std::size_t grown = std::max({needed, 2 * capacity, kFirstWords});
    auto words = std::make_unique_for_overwrite<std::uint32_t[]>(grown);
    if (bytes_ > 0) std::memcpy(words.get(), words_.get(), bytes_);
    words_ = std::move(words);
    capacityBytes_ = (grown - 1) * kWordBytes;
}

}  // namespace game
