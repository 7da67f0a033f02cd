#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// Corrected Block TEA (XXTEA) as every local and static file uses it: the key text
/// fills 16 bytes (zero-padded), and a text travels as little-endian words followed
/// by one word holding its length in bytes, which decryption checks.
class Xxtea {
public:
    using Key = std::array<std::uint32_t, 4>;

    /// The key text's first 16 bytes, zero-padded, read as four little-endian words.
    static Key makeKey(std::string_view keyText);

    // --- the block cipher over whole words (n < 2 is left as it is)
    static void encryptWords(std::span<std::uint32_t> words, const Key& key);
    static void decryptWords(std::span<std::uint32_t> words, const Key& key);

    // --- in place, over words holding the bytes as stored (no copies of large files)
    /// `words` holds the text's `textBytes` bytes, zeros to the end of its last word, and
    /// one more word for the length; all of it is encrypted in place.
    static void sealWords(std::span<std::uint32_t> words, std::size_t textBytes, const Key& key);
    /// Decrypts in place and gives the text's length in bytes, or nothing when there are
    /// fewer than two words or the length word fails the length test.
    static std::optional<std::size_t> openWords(std::span<std::uint32_t> words, const Key& key);

    // --- texts
    /// Ciphertext bytes: 4 x (ceil(length / 4) + 1).
    static std::string encrypt(std::string_view plain, std::string_view keyText);
    /// Plaintext, or nothing when the ciphertext is not whole words, has fewer than
    /// two words, or its length word does not fit the length test.
    static std::optional<std::string> decrypt(std::string_view cipher, std::string_view keyText);
};

}  // namespace game
