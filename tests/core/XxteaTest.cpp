/*
 * Tests the XXTEA cipher at two levels: on blocks of 32-bit words against known results, and on
 * text, where padding and a trailing length word are added before encryption. The helpers wordsOf
 * and bytesOf convert between the two views in little-endian order, which lets a test read a
 * ciphertext as words or forge a block that encrypt() would not produce. The later tests cover
 * what decrypt() must refuse, which it reports as an empty optional.
 */
#include "core/Xxtea.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game {
namespace {

// One block with its key in both forms, so that a single entry serves encryption and decryption.
struct WordVector {
    const char* name;
    Xxtea::Key key;
    std::vector<std::uint32_t> plain;
    std::vector<std::uint32_t> cipher;
};

// The first two are the published vectors for n = 2; the others were computed with the
// published reference routine (btea) and cover larger blocks and every key word.
const WordVector kWordVectors[] = {
    {"zero key, zero block", {0, 0, 0, 0}, {0, 0}, {0x053704abu, 0x575d8c80u}},
    {"zero key, counting block", {0, 0, 0, 0}, {0x01020304u, 0x05060708u}, {0xe6911910u, 0x0c35dcdau}},
    {"counting key, n = 2",
     {0x00112233u, 0x44556677u, 0x8899aabbu, 0xccddeeffu},
     {0x01020304u, 0x05060708u},
     {0x961d49fcu, 0x61ff12d6u}},
    {"counting key, n = 4",
     {0x00112233u, 0x44556677u, 0x8899aabbu, 0xccddeeffu},
     {0x01020304u, 0x05060708u, 0x090a0b0cu, 0x0d0e0f10u},
     {0x0c9867dau, 0x85e11a0bu, 0x60f14996u, 0x649e6ad7u}},
    {"counting key, n = 7",
     {0x00112233u, 0x44556677u, 0x8899aabbu, 0xccddeeffu},
     {1, 2, 3, 4, 5, 6, 7},
     {0x3b3fb267u, 0xa53181f0u, 0x205d12a7u, 0xc639baaeu, 0x41958ba0u, 0xd112f088u, 0x04a5d795u}},
    {"all ones, n = 3",
     {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu},
     {0xffffffffu, 0xffffffffu, 0xffffffffu},
     {0xb36e89adu, 0x738770b0u, 0x93158ac3u}},
};

// The lowest byte comes first: "abcd" becomes 0x64636261. Bytes beyond the last whole word are
// dropped, so the input should be a multiple of 4 long. The cast through unsigned char keeps bytes
// from 0x80 up from being sign-extended over the higher ones.
std::vector<std::uint32_t> wordsOf(const std::string& bytes) {
    std::vector<std::uint32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i)
        for (int b = 0; b < 4; ++b)
            words[i] |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i * 4 + b])) << (8 * b);
    return words;
}

// The inverse of wordsOf, again lowest byte first.
std::string bytesOf(const std::vector<std::uint32_t>& words) {
    std::string bytes;
    for (const std::uint32_t word : words)
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((word >> (8 * b)) & 0xffu));
    return bytes;
}

TEST(Xxtea, MatchesTheReferenceVectorsBothWays) {
    for (const WordVector& v : kWordVectors) {
        SCOPED_TRACE(v.name);
        std::vector<std::uint32_t> words = v.plain;
        Xxtea::encryptWords(words, v.key);
        EXPECT_EQ(words, v.cipher);
        // Works in place on the result just produced, so it restores the plain words only if the
        // encryption step was right as well.
        Xxtea::decryptWords(words, v.key);
        EXPECT_EQ(words, v.plain);
    }
}

TEST(Xxtea, KeyTextIsZeroPaddedOrCutToSixteenBytes) {
    // Bytes fill each word from the low end: 'a' 'b' 'c' '1' gives 0x31636261, and '2' '3' '4'
    // plus a zero byte gives 0x00343332.
    EXPECT_EQ(Xxtea::makeKey("abc1234"), (Xxtea::Key{0x31636261u, 0x00343332u, 0, 0}));
    EXPECT_EQ(Xxtea::makeKey(""), (Xxtea::Key{0, 0, 0, 0}));
    // Characters past the sixteenth have no effect, so two long keys with the same first 16 bytes
    // are one key.
    EXPECT_EQ(Xxtea::makeKey("0123456789ABCDEFXYZ"), Xxtea::makeKey("0123456789ABCDEF"));
    EXPECT_EQ(Xxtea::makeKey("0123456789ABCDEF"), (Xxtea::Key{0x33323130u, 0x37363534u, 0x42413938u, 0x46454443u}));
}

TEST(Xxtea, TextIsPaddedToWordsAndFollowedByItsLength) {
    // "hello" under "abc1234": two text words ("hell", "o\0\0\0") and the length word 5,
    // encrypted as one block (computed with the reference routine).
    const std::string cipher = Xxtea::encrypt("hello", "abc1234");
    EXPECT_EQ(wordsOf(cipher), (std::vector<std::uint32_t>{0x7cf35256u, 0x15c1ad23u, 0xeca652ebu}));
    EXPECT_EQ(Xxtea::decrypt(cipher, "abc1234"), "hello");
}

TEST(Xxtea, TextOfFourKBytesGetsKPlusOneWords) {
    for (std::size_t length = 1; length <= 17; ++length) {
        SCOPED_TRACE(length);
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('a' + i));
        const std::string cipher = Xxtea::encrypt(text, "r4vqel7");
        // Rounds the text up to whole words and adds one for the length: 4 bytes need 1 + 1 words,
        // 5 bytes need 2 + 1. Lengths 1 to 17 cross that boundary several times.
        const std::size_t expectedWords = (length + 3) / 4 + 1;
        EXPECT_EQ(cipher.size(), expectedWords * 4);
        EXPECT_EQ(Xxtea::decrypt(cipher, "r4vqel7"), text);
    }
}

TEST(Xxtea, RoundTripKeepsEveryByteValue) {
    std::string text;
    // 37 is odd, so i * 37 % 256 runs through all 256 values in the first 256 bytes, starting with
    // a zero byte that would cut a C string short.
    for (int i = 0; i < 1000; ++i) text.push_back(static_cast<char>(i * 37 % 256));
    // The key holds bytes above 0x7f too, which would spoil its words if they were sign-extended.
    EXPECT_EQ(Xxtea::decrypt(Xxtea::encrypt(text, "\xff\x80key"), "\xff\x80key"), text);
}

TEST(Xxtea, LengthWordMustFitTheLastTextWord) {
    // Three words: two text words, so a valid length lies in 5..8.
    struct Case { std::uint32_t length; bool accepted; };
    const Case cases[] = {{4, false}, {5, true}, {8, true}, {9, false}, {0xffffffffu, false}, {0, false}};
    const Xxtea::Key key = Xxtea::makeKey("r4vqel7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The words are encrypted directly because encrypt() writes the true length. Here the text
        // is "abcdefgh" and the length word may lie: 4 would have needed just one text word and 9
        // would need three. 0xffffffff also catches a 32-bit round-up, where adding 3 wraps to 2.
        std::vector<std::uint32_t> words{0x64636261u, 0x68676665u, c.length};
        Xxtea::encryptWords(words, key);
        const auto plain = Xxtea::decrypt(bytesOf(words), "r4vqel7");
        EXPECT_EQ(plain.has_value(), c.accepted);
        if (plain) {
            // A length of 5 must give "abcde": the bytes after it count as padding and are cut
            // off.
            EXPECT_EQ(*plain, std::string("abcdefgh").substr(0, c.length));
        }
    }
}

TEST(Xxtea, RefusesCiphertextThatIsNotWholeWordsOrTooShort) {
    const std::string cipher = Xxtea::encrypt("<at />\n", "r4vqel7");
    // The 7-byte text makes 2 + 1 words, 12 bytes. The cases are thus 0, 4, 11, 13 and 15 bytes
    // long: nothing, a single word, and sizes that are not a multiple of 4.
    const std::string cases[] = {
        "",
        cipher.substr(0, 4),
        cipher.substr(0, cipher.size() - 1),
        cipher + "x",
        cipher + "xyz",
    };
    for (const std::string& c : cases) {
        SCOPED_TRACE(c.size());
        EXPECT_FALSE(Xxtea::decrypt(c, "r4vqel7").has_value());
    }
}

TEST(Xxtea, WrongKeyFailsTheLengthTest) {
    // The 24 bytes of text fill six words, so a length from 21 to 24 would be accepted. Under
    // another key the last word decrypts to an unrelated number, and falling outside that range is
    // what gives the wrong key away.
    const std::string cipher = Xxtea::encrypt("<at>\n\t<a l=\"1\" />\n</at>\n", "r4vqel7");
    EXPECT_FALSE(Xxtea::decrypt(cipher, "r4vqel8").has_value());
}

}  // namespace
}  // namespace game
