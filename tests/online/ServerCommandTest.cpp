/*
 * Checks what a server command does to a character and whether it asks for a save. The command is
 * the number "isck" in the first element: 999 sets the version, 10 locks the character. The lock
 * depends on the stored check words matching the character's data.
 */
#include "online/ServerCommand.h"

#include <gtest/gtest.h>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "online/ReceiveObject.h"

namespace {

using game::CharObject;

// Call it after the other fields are set, since the words are computed from the character's
// current state.
void stampCheckWords(CharObject& character) {
    character.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&character)));
}

bool checkWordsAgree(const CharObject& character) {
    return character.ck.get() == static_cast<std::uint32_t>(game::getData2Ck(&character)) &&
           character.ck4.get() == static_cast<std::uint32_t>(game::getData4Ck(&character));
}

// The element is pasted in as raw JSON and has to be valid, because the parsed reply is
// dereferenced unchecked.
bool apply(const std::string& firstElement, CharObject& character) {
    const auto reply = game::ReceiveObject::parse(R"({"t":50,"ct":{"a":[)" + firstElement + "]}}");
    return game::applyServerCommand(*reply, &character);
}

TEST(ServerCommand, OnlyAPositiveCommandAsksForASave) {
    struct Case {
        const char* element;
        bool save;
    };
    // "10" as text and a bare 7 read as 0 and ask for nothing; 5 asks for a save but changes no
    // field.
    const Case cases[] = {{"{}", false},          {R"({"isck":0})", false}, {R"({"isck":-3})", false},
                          {R"({"isck":"10"})", false}, {"7", false},          {R"({"isck":5})", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CharObject character;
        character.ver.set(4);
        stampCheckWords(character);
        EXPECT_EQ(apply(c.element, character), c.save);
        EXPECT_EQ(character.ver.get(), 4);
        EXPECT_EQ(character.cin.get(), 0);
        EXPECT_TRUE(checkWordsAgree(character));
    }
}

TEST(ServerCommand, SetsTheSaveVersion) {
    CharObject character;
    character.ver.set(4);
    EXPECT_TRUE(apply(R"({"isck":999,"ver":9})", character));
    EXPECT_EQ(character.ver.get(), 9);
    EXPECT_TRUE(apply(R"({"isck":999})", character));
    // A missing "ver" reads as 0 and overwrites the 9 set before.
    EXPECT_EQ(character.ver.get(), 0);
}

TEST(ServerCommand, LocksOnlyACharacterWhoseCheckWordsAgree) {
    CharObject sound;
    sound.ver.set(4);
    stampCheckWords(sound);
    EXPECT_TRUE(apply(R"({"isck":10})", sound));
    EXPECT_EQ(sound.cin.get(), 10);
    EXPECT_TRUE(checkWordsAgree(sound));

    CharObject tampered;
    tampered.ver.set(4);
    stampCheckWords(tampered);
    // One off is enough to break the match: the save is still requested, but cin stays 0.
    tampered.ck.set(tampered.ck.get() + 1);
    EXPECT_TRUE(apply(R"({"isck":10})", tampered));
    EXPECT_EQ(tampered.cin.get(), 0);
}

TEST(ServerCommand, DoesNothingWithoutACharacter) {
    const auto reply = game::ReceiveObject::parse(R"({"t":50,"ct":{"a":[{"isck":999,"ver":3}]}})");
    EXPECT_FALSE(game::applyServerCommand(*reply, nullptr));
}

}  // namespace
