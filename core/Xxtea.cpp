/*
 * Encrypts and decrypts texts with XXTEA over 32-bit words. The text's bytes are laid into words,
 * its length goes into an extra last word, and the whole block is encrypted as one. Opening
 * reverses this and tests the length word before it is used as a size. The cipher needs word
 * values while the buffers hold little-endian bytes, so toValues and toStored must stand on either
 * side of it.
 */
#include "core/Xxtea.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace game {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9u;
constexpr std::size_t kWordBytes = 4;

std::uint32_t mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t p, std::uint32_t e,
                  const Xxtea::Key& key) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3u) ^ e] ^ z));
}

// Small blocks get more rounds: 2 words give 6 + 26 = 32, while 53 words or more give 6. n must
// not be zero.
std::uint32_t rounds(std::size_t n) { return static_cast<std::uint32_t>(6 + 52 / n); }

/// Copies the bytes into zeroed words, little-endian; words past the bytes stay zero.
void loadWords(std::string_view bytes, std::span<std::uint32_t> words) {
    // Longer input is cut to what the words hold, so key bytes after the 16th have no effect.
    const std::size_t count = std::min(bytes.size(), words.size() * kWordBytes);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(words.data(), bytes.data(), count);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
            words[i / kWordBytes] |= byte << (8 * (i % kWordBytes));
        }
    }
}

/// Words as stored are little-endian; the cipher works on their values.
void toValues(std::span<std::uint32_t> words) {
    if constexpr (std::endian::native == std::endian::big) {
        for (auto& word : words) word = __builtin_bswap32(word);
    }
}
void toStored(std::span<std::uint32_t> words) { toValues(words); }

}  // namespace

Xxtea::Key Xxtea::makeKey(std::string_view keyText) {
    Key key{};
    loadWords(keyText, key);
    return key;
}

void Xxtea::encryptWords(std::span<std::uint32_t> v, const Key& key) {
    const std::size_t n = v.size();
    if (n < 2) return;
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    for (std::uint32_t round = rounds(n); round > 0; --round) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3u;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            const std::uint32_t y = v[p + 1];
            // z hands the word just written to the next mix, so the words must be handled one at a
            // time in rising order.
            z = v[p] += mix(y, z, sum, p, e, key);
        }
        const std::uint32_t y = v[0];
        z = v[n - 1] += mix(y, z, sum, p, e, key);
    }
}

void Xxtea::decryptWords(std::span<std::uint32_t> v, const Key& key) {
    const std::size_t n = v.size();
    if (n < 2) return;
    const std::uint32_t total = rounds(n);
    // Rounds are undone from last to first, so sum starts at its final value; the product wraps
    // modulo 2^32 just as the repeated adding did.
    std::uint32_t sum = total * kDelta;
    std::uint32_t y = v[0];
    for (std::uint32_t round = total; round > 0; --round) {
        const std::uint32_t e = (sum >> 2) & 3u;
        std::size_t p = n - 1;
        // Going down keeps v[p - 1] at the value encryption used as z, while y is the right
        // neighbour already restored.
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= mix(y, z, sum, p, e, key);
        }
        const std::uint32_t z = v[n - 1];
        y = v[0] -= mix(y, z, sum, p, e, key);
        sum -= kDelta;
    }
}

void Xxtea::sealWords(std::span<std::uint32_t> words, std::size_t textBytes, const Key& key) {
    toValues(words);
    // Set after toValues because it is already a value and would otherwise be swapped on
    // big-endian machines.
    words.back() = static_cast<std::uint32_t>(textBytes);
    encryptWords(words, key);
    toStored(words);
}

std::optional<std::size_t> Xxtea::openWords(std::span<std::uint32_t> words, const Key& key) {
    const std::size_t n = words.size();
    if (n < 2) return std::nullopt;
    toValues(words);
    decryptWords(words, key);
    const std::uint64_t length = words.back();
    toStored(words);
    const std::uint64_t textBytes = static_cast<std::uint64_t>(n - 1) * kWordBytes;
    // The length must end inside the last text word: 3 words hold 8 text bytes, so 5 to 8 pass.
    // The 64-bit type keeps length + 3 from wrapping. On failure the caller's words stay
    // decrypted.
    if (length + 3 < textBytes || length > textBytes) return std::nullopt;
    return static_cast<std::size_t>(length);
}

std::string Xxtea::encrypt(std::string_view plain, std::string_view keyText) {
    // Rounds up to whole words: 5 bytes take 2, and the length word makes 3, so 12 bytes come out.
    const std::size_t textWords = (plain.size() + kWordBytes - 1) / kWordBytes;
    std::vector<std::uint32_t> words(textWords + 1, 0u);
    if (!plain.empty()) std::memcpy(words.data(), plain.data(), plain.size());
    sealWords(words, plain.size(), makeKey(keyText));
    std::string cipher(words.size() * kWordBytes, '\0');
    std::memcpy(cipher.data(), words.data(), cipher.size());
    return cipher;
}

std::optional<std::string> Xxtea::decrypt(std::string_view cipher, std::string_view keyText) {
    // A ragged tail would make the last word run past the data.
    if (cipher.size() % kWordBytes != 0) return std::nullopt;
    if (cipher.size() < 2 * kWordBytes) return std::nullopt;
    std::vector<std::uint32_t> words(cipher.size() / kWordBytes);
    std::memcpy(words.data(), cipher.data(), cipher.size());
    const std::optional<std::size_t> length = openWords(words, makeKey(keyText));
    if (!length) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(words.data()), *length);
}

}  // namespace game
