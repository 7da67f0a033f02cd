/*
 * Covers the envelope around saved XML: a document is printed, encrypted under a key and written
 * as one Base64 line, and reading takes the same steps backwards. Each step back has its own
 * EnvelopeFault, so the damage tests can tell how far a broken file got. Other tests fix the
 * printed form, the size of the encrypted data and the folders that names and relative paths
 * resolve to. Most of them share sampleDocument() and kKey.
 */
#include "core/SaveEnvelope.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Xxtea.h"
#include "engine/Base64.h"
#include "support/EnvelopeFolders.h"

namespace game {
namespace {

constexpr char kKey[] = "r4vqel7";

// Gathers the values that are easy to lose on the way: letters beyond ASCII, characters that XML
// must escape, a boolean, a negative number, the largest unsigned 32-bit value, a nested element
// and an empty one.
pugi::xml_document sampleDocument() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("at");
    pugi::xml_node first = root.append_child("a");
    first.append_attribute("i").set_value(7);
    first.append_attribute("n").set_value("Thiếu Lâm <\"&\">");
    first.append_attribute("k").set_value(true);
    pugi::xml_node second = root.append_child("a");
    second.append_attribute("i").set_value(-3);
    second.append_child("b").append_attribute("v").set_value(4294967295u);
    root.append_child("extra");
    return document;
}

class SaveEnvelopeTest : public testsupport::EnvelopeFolders {};

// The text is encrypted as printed, so a changed tab or line break changes the file. Inside the
// attribute <, the quotes and & are escaped, while > stays as it is.
TEST_F(SaveEnvelopeTest, PrintsWithTabsAndNoDeclaration) {
    EXPECT_EQ(SaveEnvelope::print(sampleDocument()),
              "<at>\n"
              "\t<a i=\"7\" n=\"Thiếu Lâm &lt;&quot;&amp;&quot;>\" k=\"true\" />\n"
              "\t<a i=\"-3\">\n"
              "\t\t<b v=\"4294967295\" />\n"
              "\t</a>\n"
              "\t<extra />\n"
              "</at>\n");
}

TEST_F(SaveEnvelopeTest, WrittenFileReadsBackAsTheSameDocument) {
    const pugi::xml_document original = sampleDocument();
    ASSERT_TRUE(SaveEnvelope::write(original, "\\dbb_test.xml", kKey));

    const std::string contents = files()->getStringFromFile(writable("\\dbb_test.xml"));
    // Base64 is written without line breaks and with padding, hence a length divisible by 4.
    EXPECT_EQ(contents.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(contents.size() % 4, 0u);
    // Sealing the same text with the same key gives the same bytes again, which lets the file be
    // compared directly.
    EXPECT_EQ(contents, SaveEnvelope::seal(SaveEnvelope::print(original), kKey));

    const EnvelopeRead read = SaveEnvelope::readFile(writable("\\dbb_test.xml"), kKey);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.fault, EnvelopeFault::None);
    EXPECT_EQ(SaveEnvelope::print(*read.document), SaveEnvelope::print(original));
}

// The long document goes first. If the short one merely overwrote its beginning, the old tail
// would remain and the read would not give back "<at />".
TEST_F(SaveEnvelopeTest, WritingReplacesTheWholeFile) {
    pugi::xml_document big = sampleDocument();
    for (int i = 0; i < 50; ++i) big.child("at").append_child("a").append_attribute("i").set_value(i);
    ASSERT_TRUE(SaveEnvelope::write(big, "\\dbb_test.xml", kKey));
    pugi::xml_document small;
    small.append_child("at");
    ASSERT_TRUE(SaveEnvelope::write(small, "\\dbb_test.xml", kKey));

    const EnvelopeRead read = SaveEnvelope::readFile(writable("\\dbb_test.xml"), kKey);
    ASSERT_TRUE(read);
    EXPECT_EQ(SaveEnvelope::print(*read.document), "<at />\n");
}

TEST_F(SaveEnvelopeTest, RefusesNamesThatLeaveTheWritableFolder) {
    EXPECT_FALSE(SaveEnvelope::write(sampleDocument(), "../escape.xml", kKey));
    EXPECT_FALSE(SaveEnvelope::write(sampleDocument(), "", kKey));
    // Besides the refusal, makes sure that nothing was created in the parent folder.
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "escape.xml"));
}

// The four pads give four consecutive text lengths and so each remainder modulo 4. The cipher
// holds the text rounded up to whole words, plus one word for its length: at pad 1 the text has 24
// bytes, k = 27 / 4 = 6, and the cipher has 4 * 7 = 28 bytes.
TEST_F(SaveEnvelopeTest, TextOfFourKBytesGetsKPlusOneWords) {
    for (int pad = 0; pad < 4; ++pad) {
        pugi::xml_document document;
        document.append_child("at").append_child("a").append_attribute("n").set_value(std::string(pad, 'x').c_str());
        const std::string text = SaveEnvelope::print(document);
        SCOPED_TRACE(text.size());
        const std::optional<std::string> cipher = engine::base64Decode(SaveEnvelope::seal(text, kKey));
        ASSERT_TRUE(cipher);
        const std::size_t k = (text.size() + 3) / 4;
        EXPECT_EQ(cipher->size(), 4 * (k + 1));
        if (text.size() % 4 == 0) {
            EXPECT_EQ(cipher->size(), text.size() + 4);
        }
    }
}

TEST_F(SaveEnvelopeTest, EveryKindOfDamageGivesNoDocument) {
    const std::string good = SaveEnvelope::seal("<at>\n\t<a l=\"1\" />\n</at>\n", kKey);
    std::string flipped = *engine::base64Decode(good);
    // Changes a single bit inside the first encrypted word; the size stays right, so the damage
    // shows up only after decryption.
    flipped[2] = static_cast<char>(flipped[2] ^ 0x40);

    struct Case {
        const char* name;
        std::string contents;
        EnvelopeFault fault;
    };
    // The faults follow the order of the steps. Text that is not strict Base64 stops first, then 9
    // bytes as no multiple of 4, then a single word as too short. A missing word, a flipped bit or
    // another key keeps a valid shape and is caught by the decrypted length. The last three are
    // sealed correctly and so reach the XML parser.
    const Case cases[] = {
        {"empty file", "", EnvelopeFault::TooShort},
        {"not Base64", "<at><a l=\"1\" /></at>", EnvelopeFault::NotBase64},
        {"trailing newline", good + "\n", EnvelopeFault::NotBase64},
        {"line break inside", good.substr(0, 8) + "\n" + good.substr(8), EnvelopeFault::NotBase64},
        {"nine bytes", engine::base64Encode("123456789"), EnvelopeFault::NotWholeWords},
        {"one word", engine::base64Encode("1234"), EnvelopeFault::TooShort},
        {"cut by a word", engine::base64Encode(engine::base64Decode(good)->substr(4)),
         EnvelopeFault::FailedLengthTest},
        {"flipped bit", engine::base64Encode(flipped), EnvelopeFault::FailedLengthTest},
        {"other key", SaveEnvelope::seal("<at>\n\t<a l=\"1\" />\n</at>\n", "r4vqel8"), EnvelopeFault::FailedLengthTest},
        {"unclosed element", SaveEnvelope::seal("<at>\n\t<a l=\"1\">\n</at>\n", kKey), EnvelopeFault::NotXml},
        {"cut document", SaveEnvelope::seal("<at>\n\t<a l=\"1\" />\n\t<a l=", kKey), EnvelopeFault::NotXml},
        {"plain text", SaveEnvelope::seal("no markup at all <", kKey), EnvelopeFault::NotXml},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EnvelopeRead read = SaveEnvelope::read(c.contents, kKey);
        EXPECT_FALSE(read.document.has_value());
        EXPECT_EQ(read.fault, c.fault);
    }
}

TEST_F(SaveEnvelopeTest, SealingInPlaceGivesTheBytesOfTheCipherThenTheEncoding) {
    std::string text;
    // The text grows by one letter at the end of each round, so its size equals length at the
    // checks. Lengths 0 to 40 pass through each remainder modulo 4 several times.
    for (int length = 0; length <= 40; ++length) {
        SCOPED_TRACE(length);
        const std::string sealed = SaveEnvelope::seal(text, kKey);
        EXPECT_EQ(sealed, engine::base64Encode(Xxtea::encrypt(text, kKey)));
        // An empty text seals to its length word alone, too short for any reader.
        EXPECT_EQ(SaveEnvelope::open(sealed, kKey), length == 0 ? std::nullopt : std::optional<std::string>(text));
        text += static_cast<char>('a' + length % 26);
    }
}

// A file that is not there gives Missing, whereas one that exists but is empty gives TooShort.
TEST_F(SaveEnvelopeTest, MissingFileIsReportedAsMissing) {
    const EnvelopeRead read = SaveEnvelope::readFile(writable("\\nothing.xml"), kKey);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.fault, EnvelopeFault::Missing);
}

TEST_F(SaveEnvelopeTest, RelativePathsReadFromTheAssetsFolder) {
    // The writer gets the full path inside the assets folder and the reader just the relative
    // part, so finding the 7 proves where relative paths lead.
    ASSERT_TRUE(SaveEnvelope::writeFile(sampleDocument(), asset("datastatic/sample.bin"), kKey));
    const EnvelopeRead read = SaveEnvelope::readFile("datastatic/sample.bin", kKey);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.document->child("at").child("a").attribute("i").as_int(), 7);
}

}  // namespace
}  // namespace game
