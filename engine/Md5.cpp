/*
 * Hashes the bytes in one OpenSSL call and spells the digest in hex; a failed digest is logged and
 * gives an empty string.
 */
#include "engine/Md5.h"

#include <openssl/evp.h>

#include <array>

#include "engine/Log.h"

namespace engine {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        logError("Md5", "digest failed");
        return {};
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA3 becomes "a3", and 0x05 keeps its leading zero as "05".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace engine
