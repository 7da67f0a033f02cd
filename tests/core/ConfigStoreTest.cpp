/*
 * Checks how ConfigStore moves settings between a PlayerClass, the sealed XML config in the
 * writable folder and the key-value user settings. The read tests prepare one or both sources with
 * the fixture's helpers, load them into a PlayerClass through readConfig, readIni or readSettings,
 * and compare the fields. readSettings draws on both sources, so account values can start in the
 * user settings and then be replaced or cleared by the config. Files and settings outlive one pass
 * of a loop, so looped cases rewrite or clear what the previous case stored.
 */
#include "core/ConfigStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/DateWindow.h"
#include "core/FileKeys.h"
#include "core/PlayerClass.h"
#include "core/SaveEnvelope.h"
#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/EnvelopeFolders.h"
#include "support/TempFolder.h"

namespace game {
namespace {

std::string shippedDefaultConfig() { return testsupport::readFile(GAME_SOURCE_DIR "/data/datastatic/wyqe170423cf3.xml"); }

class ConfigStoreTest : public testsupport::EnvelopeFolders {
protected:
    void SetUp() override {
        EnvelopeFolders::SetUp();
        // The capture starts after the base set-up and ends before the base tear-down, so it lives
        // wholly inside the lifetime of what the base prepares.
        log_ = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        log_.reset();
        EnvelopeFolders::TearDown();
    }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // The lookup result is dereferenced unchecked, so an entry named "save" must exist before a
    // helper or test seals anything.
    std::string saveKey() const { return *keyForName("save"); }

    // Seals with the same key the tests read with, so callers pass plain XML. A failed ASSERT
    // leaves only this helper, and the calling test carries on with its failure recorded.
    void writeConfig(const std::string& xml) {
        ASSERT_TRUE(files()->writeStringToFile(SaveEnvelope::seal(xml, saveKey()), writable(ConfigStore::kConfigFileName)));
    }
    // Stores the contents exactly as given: unlike writeConfig it does not seal, so callers choose
    // between a sealed default and a deliberately damaged one.
    void writeDefault(const std::string& contents) {
        ASSERT_TRUE(files()->writeStringToFile(contents, asset(ConfigStore::kConfigDefault)));
    }
    /// Settings as a real account would leave them: saveIni's placeholders, flag set.
    static void storePlaceholderSettings() {
        // This leaves numbers such as 43435 under xvl2, the key accid is read from, so a later
        // accid of 0 shows that the value was cleared and not merely absent.
        PlayerClass account;
        account.hasAccount.set(true);
        ConfigStore::saveIni(account);
    }

    std::unique_ptr<engine::LogCapture> log_;  // keeps the record's lines out of the test output
};

TEST_F(ConfigStoreTest, SaveIniWritesTheSevenKeys) {
    PlayerClass player;
    player.hasAccount.set(true);
    ConfigStore::saveIni(player);

    EXPECT_EQ(settings()->getIntegerForKey("xvl1_1"), 456546);
    EXPECT_EQ(settings()->getIntegerForKey("xvl2"), 43435);
    EXPECT_EQ(settings()->getIntegerForKey("xvl2_2"), 87687);
    EXPECT_TRUE(settings()->getBoolForKey("xvl3_is"));
    // The texts are checked only for length and lowercase letters, so the test does not depend on
    // which letters are written.
    const struct { const char* key; std::size_t letters; } texts[] = {{"xvl3", 8}, {"xvl4", 7}, {"xvl3_n", 8}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.key);
        const std::string value = settings()->getStringForKey(t.key);
        EXPECT_EQ(value.size(), t.letters);
        EXPECT_EQ(value.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    }

    player.hasAccount.set(false);
    ConfigStore::saveIni(player);
    // The fallback passed here is true, so a missing key would fail: false has to be stored
    // explicitly when the account flag is off.
    EXPECT_FALSE(settings()->getBoolForKey("xvl3_is", true));
}

// Compares the whole printed document, so attribute order, spelling and the flags left at false
// count too, then reads the file back into a second player.
TEST_F(ConfigStoreTest, SaveConfigWritesOneRecordWithEveryAttributeInOrder) {
    PlayerClass player;
    player.t00.set(true);
    player.se.set(true);
    player.l.set(1);
    // 4000000000 is above the signed 32-bit limit of 2147483647, so the text shows that tr is
    // written as unsigned.
    player.tr.set(4000000000u);
    player.gid.set(1700000000u);
    player.y.set(2027);
    player.m.set(1);
    player.d.set(5);
    // Unlike tr, cky is written as signed: 0xffffffff becomes "-1" in the XML and must read back
    // as the same 32 bits.
    player.cky.set(0xffffffffu);
    player.y2.set(2026);
    player.m2.set(12);
    player.d2.set(24);
    player.cky2.set(12345u);
    player.svid.set(3);
    player.accid.set(77);
    player.xuser.set("nguyễn");
    // The ampersand has to be escaped as &amp; in the file and come back as a single character.
    player.xpass.set("p&ss");
    player.fix39.set(10);
    player.fix54.set(-5);
    player.t9.set(true);
    player.t12.set(30);
    player.t13.set(60);
    ASSERT_TRUE(ConfigStore::saveConfig(player));

    const EnvelopeRead read = SaveEnvelope::readFile(writable(ConfigStore::kConfigFileName), saveKey());
    ASSERT_TRUE(read);
    EXPECT_EQ(SaveEnvelope::print(*read.document),
              "<at>\n"
              "\t<a t00=\"true\" t02=\"false\" s=\"false\" se=\"true\" l=\"1\" tr=\"4000000000\" gid=\"1700000000\" "
              "y=\"2027\" m=\"1\" d=\"5\" cky=\"-1\" y2=\"2026\" m2=\"12\" d2=\"24\" cky2=\"12345\" svid=\"3\" "
              "accid=\"77\" xuser=\"nguyễn\" xpass=\"p&amp;ss\" fix39=\"10\" fix54=\"-5\" t1=\"false\" t5=\"false\" "
              "t6=\"false\" t9=\"true\" t12=\"30\" t13=\"60\" />\n"
              "</at>\n");

    // A fresh object is needed here, since values left in the saved player would hide a field that
    // was not read.
    PlayerClass again;
    ConfigStore::readConfig(again, 0);
    EXPECT_EQ(again.tr.get(), 4000000000u);
    EXPECT_EQ(again.cky.get(), 0xffffffffu);
    EXPECT_EQ(again.xuser.view(), "nguyễn");
    EXPECT_EQ(again.xpass.view(), "p&ss");
    EXPECT_EQ(again.d2.get(), 24);
    EXPECT_EQ(again.fix54.get(), -5);
}

TEST_F(ConfigStoreTest, FirstStartCopiesTheDefaultAndComputesTheWindow) {
    const CalendarDate first = DateWindow::buildFirstDate();
    ASSERT_LE(first.day, 8) << "the case below needs the 8th of the first month inside the range";
    // The same local date is used for the clock and for the time passed to readSettings. The 10th
    // is expected to give a window from the 8th to the 15th of that month.
    const std::int64_t t = setLocalDate(first.year, first.month, 10);
    const std::string sealed = SaveEnvelope::seal(shippedDefaultConfig(), saveKey());
    writeDefault(sealed);

    PlayerClass player;
    ConfigStore::readSettings(player, t);

    // Compares the sealed bytes, so the default must be copied as it stands, not parsed and
    // written out again.
    EXPECT_EQ(files()->getStringFromFile(writable(ConfigStore::kConfigFileName)), sealed);
    const CalendarDate upper{first.year, first.month, 15};
    const CalendarDate lower{first.year, first.month, 8};
    EXPECT_EQ((CalendarDate{player.y.get(), player.m.get(), player.d.get()}), upper);
    EXPECT_EQ((CalendarDate{player.y2.get(), player.m2.get(), player.d2.get()}), lower);
    EXPECT_EQ(player.cky.get(), DateWindow::upperCheck(upper));
    // The lower check value is computed from both bounds, so a change to the upper date can alter
    // cky2 as well as cky.
    EXPECT_EQ(player.cky2.get(), DateWindow::lowerCheck(lower, upper));
    EXPECT_EQ(player.l.get(), 1);
    EXPECT_TRUE(player.s.get());
    EXPECT_TRUE(player.se.get());
    EXPECT_EQ(player.accid.get(), 0);
    EXPECT_EQ(player.gid.get(), 0u) << "the shipped default leaves the install stamp to the loader";
    EXPECT_EQ(player.tr.get(), 0u);
}

TEST_F(ConfigStoreTest, AWindowStoredInTheConfigIsKept) {
    // The clock is set to November 2026, well past the stored window of 5 April 2025 to 3 February
    // 2026, so a recomputed window would show up in the fields below.
    setLocalDate(2026, 11, 10);
    writeConfig("<at>\n\t<a y=\"2026\" m=\"2\" d=\"3\" cky=\"-7\" y2=\"2025\" m2=\"4\" d2=\"5\" cky2=\"9\" />\n</at>\n");
    PlayerClass player;
    ConfigStore::readConfig(player, 0);
    EXPECT_EQ(player.y.get(), 2026);
    EXPECT_EQ(player.m.get(), 2);
    EXPECT_EQ(player.d.get(), 3);
    // The signed text "-7" wraps to 4294967289 in the unsigned field.
    EXPECT_EQ(player.cky.get(), static_cast<std::uint32_t>(-7));
    EXPECT_EQ(player.y2.get(), 2025);
    EXPECT_EQ(player.m2.get(), 4);
    EXPECT_EQ(player.d2.get(), 5);
    EXPECT_EQ(player.cky2.get(), 9u);
}

TEST_F(ConfigStoreTest, LanguageIsVietnameseAtEveryStart) {
    // Covers a different value, a missing attribute, a root without records and a foreign root.
    // The language must end as 1 in each case, whatever the config says.
    const char* configs[] = {
        "<at>\n\t<a l=\"0\" />\n</at>\n",
        "<at>\n\t<a l=\"2\" />\n</at>\n",
        "<at>\n\t<a />\n</at>\n",
        "<at />\n",
        "<other />\n",
    };
    for (const char* xml : configs) {
        SCOPED_TRACE(xml);
        writeConfig(xml);
        PlayerClass player;
        ConfigStore::readConfig(player, 0);
        EXPECT_EQ(player.l.get(), 1);
    }
}

// Both records are applied to the same player. Attributes the second leaves out follow two rules:
// s and fix39 fall back to false and 0, while tr, accid and xuser keep the first record's values.
TEST_F(ConfigStoreTest, TwoRecordsApplyInOrder) {
    writeConfig(
        "<at>\n"
        "\t<a s=\"true\" se=\"true\" t12=\"5\" fix39=\"3\" tr=\"100\" gid=\"200\" y=\"2026\" m=\"1\" d=\"1\" cky=\"1\" "
        "y2=\"2025\" m2=\"1\" d2=\"1\" cky2=\"2\" accid=\"9\" xuser=\"first\" />\n"
        "\t<a se=\"true\" t12=\"7\" gid=\"300\" y=\"2027\" m=\"2\" d=\"2\" cky=\"3\" y2=\"2026\" m2=\"2\" d2=\"2\" "
        "cky2=\"4\" />\n"
        "</at>\n");
    PlayerClass player;
    ConfigStore::readConfig(player, 0);
    EXPECT_FALSE(player.s.get()) << "a boolean the later record leaves out reads as false";
    EXPECT_TRUE(player.se.get());
    EXPECT_EQ(player.t12.get(), 7);
    // The first record's 3 does not survive: a missing fix39 is read as 0, unlike a missing tr.
    EXPECT_EQ(player.fix39.get(), 0);
    EXPECT_EQ(player.tr.get(), 100u) << "tr is read only when present";
    EXPECT_EQ(player.gid.get(), 300u);
    EXPECT_EQ(player.y.get(), 2027);
    EXPECT_EQ(player.cky2.get(), 4u);
    EXPECT_EQ(player.accid.get(), 9) << "accid is read only when present";
    EXPECT_EQ(player.xuser.view(), "first");
}

TEST_F(ConfigStoreTest, AccountComesFromTheConfigOnlyWhenItHasAccid) {
    struct Case {
        const char* name;
        const char* record;
        int accid;
        int svid;
        const char* xuser;
        const char* xpass;
    };
    // accid decides whether the config's texts replace those from the settings, and a text missing
    // beside it becomes empty. svid is decided separately: with accid 5 and no svid the settings'
    // 222 stays, and svid 8 alone leaves accid at 111.
    const Case cases[] = {
        {"no accid", "<a xuser=\"ignored\" xpass=\"ignored\" />", 111, 222, "settingsuser", "secret"},
        {"accid without texts", "<a accid=\"5\" />", 5, 222, "", ""},
        {"accid without xuser", "<a accid=\"5\" xpass=\"p2\" />", 5, 222, "", "p2"},
        {"full account", "<a accid=\"6\" svid=\"8\" xuser=\"u6\" xpass=\"p6\" />", 6, 8, "u6", "p6"},
        {"svid alone", "<a svid=\"8\" />", 111, 8, "settingsuser", "secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every pass stores the full account again, so an expected 111 or "settingsuser" can only
        // come from the user settings.
        settings()->setIntegerForKey("xvl2", 111);
        settings()->setIntegerForKey("xvl2_2", 222);
        settings()->setBoolForKey("xvl3_is", true);
        settings()->setStringForKey("xvl3", "settingsuser");
        settings()->setStringForKey("xvl4", "secret");
        writeConfig(std::string("<at>\n\t") + c.record + "\n</at>\n");

        PlayerClass player;
        ConfigStore::readSettings(player, 0);
        EXPECT_EQ(player.accid.get(), c.accid);
        EXPECT_EQ(player.svid.get(), c.svid);
        EXPECT_EQ(player.xuser.view(), c.xuser);
        EXPECT_EQ(player.xpass.view(), c.xpass);
        EXPECT_TRUE(player.hasAccount.get());
    }
}

TEST_F(ConfigStoreTest, UnreadableConfigChangesNothingButClearsTheAccount) {
    const std::string good = "<at>\n\t<a s=\"true\" t12=\"4\" y=\"2026\" m=\"1\" d=\"1\" />\n</at>\n";
    struct Case {
        const char* name;
        bool hasConfig;
        std::string config;  // the file in the writable folder, or the first-run default
    };
    // The cases fail at different stages. Plain XML contains characters outside the Base64
    // alphabet, the ten x bytes are valid Base64 but no proper envelope, and the unclosed tag is
    // sealed correctly but cannot be parsed.
    const Case cases[] = {
        {"not Base64", true, good},
        {"other key", true, SaveEnvelope::seal(good, "r4vqel8")},
        {"ragged words", true, engine::base64Encode(std::string(10, 'x'))},
        {"not XML", true, SaveEnvelope::seal("<at>\n\t<a s=\"true\"\n", saveKey())},
        {"empty first-run default", false, ""},
        {"damaged first-run default", false, "!!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's config must go first, or the first-run cases would find it and not
        // reach the default. Removing a file that does not exist is no error.
        std::filesystem::remove(writable(ConfigStore::kConfigFileName));
        if (c.hasConfig) {
            ASSERT_TRUE(files()->writeStringToFile(c.config, writable(ConfigStore::kConfigFileName)));
        } else {
            writeDefault(c.config);
        }
        storePlaceholderSettings();
        // Has to follow storePlaceholderSettings, which writes xvl3_n as well and would replace
        // the note.
        settings()->setStringForKey("xvl3_n", "note");

        PlayerClass player;
        // Nonzero starting values tell an untouched field from one reset to zero: t12 must still
        // be 9 afterwards.
        player.t12.set(9);
        player.tr.set(77);
        player.gid.set(88);
        player.fix39.set(5);
        // A nonzero time is passed, yet y, y2 and cky stay 0 below: no date window is computed
        // when the config cannot be read.
        ConfigStore::readSettings(player, 1800000000);

        EXPECT_EQ(player.accid.get(), 0);
        EXPECT_EQ(player.svid.get(), 0);
        EXPECT_FALSE(player.hasAccount.get());
        EXPECT_TRUE(player.xuser.empty());
        EXPECT_TRUE(player.xpass.empty());
        EXPECT_EQ(player.accountText.view(), "note");
        EXPECT_EQ(player.t12.get(), 9);
        EXPECT_EQ(player.tr.get(), 77u);
        EXPECT_EQ(player.gid.get(), 88u);
        EXPECT_EQ(player.fix39.get(), 5);
        EXPECT_FALSE(player.s.get());
        EXPECT_EQ(player.y.get(), 0);
        EXPECT_EQ(player.y2.get(), 0);
        EXPECT_EQ(player.cky.get(), 0u);
        EXPECT_EQ(player.l.get(), 1);
    }
}

TEST_F(ConfigStoreTest, MissingDefaultReadsAsUnreadable) {
    // Neither a config nor a default is written in this test, so the read has no source to copy
    // and must not create a config file either.
    storePlaceholderSettings();
    PlayerClass player;
    ConfigStore::readSettings(player, 0);
    EXPECT_EQ(player.accid.get(), 0);
    EXPECT_FALSE(player.hasAccount.get());
    EXPECT_FALSE(files()->isFileExist(writable(ConfigStore::kConfigFileName)));
}

TEST_F(ConfigStoreTest, LongTextsAreCutOnACharacterBoundary) {
    const std::string ascii70(70, 'a');
    std::string vietnamese;  // "ễ" is three bytes, so 59 bytes would split the twentieth
    for (int i = 0; i < 20; ++i) vietnamese += "ễ";
    // The 22 bytes are cut to 18: the limit falls inside that last "ậ", so the whole character
    // goes, along with the "t" after it.
    const std::string password = "mật khẩu bí mật";  // bytes 19-21 are the last "ậ"

    struct Case {
        const char* name;
        const char* key;  // user-settings key, or nullptr for the config's xuser
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"ascii user name", "xvl3", ascii70, std::string(59, 'a')},
        {"vietnamese user name", "xvl3", vietnamese, vietnamese.substr(0, 57)},
        {"vietnamese password", "xvl4", password, "mật khẩu bí m"},
        {"user name in the config", nullptr, vietnamese, vietnamese.substr(0, 57)},
        {"exactly 59 bytes", "xvl3", std::string(59, 'b'), std::string(59, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both texts so that a value from the previous case cannot pass for this one's
        // result.
        settings()->setStringForKey("xvl3", "");
        settings()->setStringForKey("xvl4", "");
        if (c.key) {
            settings()->setStringForKey(c.key, c.text);
            // A record without accid leaves the texts from the settings in place, so the cut seen
            // is the one made on that path.
            writeConfig("<at>\n\t<a />\n</at>\n");
        } else {
            // accid is required here, because the config's xuser is ignored without it.
            writeConfig("<at>\n\t<a accid=\"1\" xuser=\"" + c.text + "\" />\n</at>\n");
        }
        PlayerClass player;
        ConfigStore::readSettings(player, 0);
        // The null test must come first, since a std::string cannot be built from a null key.
        const std::string_view got = (c.key && std::string(c.key) == "xvl4") ? player.xpass.view() : player.xuser.view();
        EXPECT_EQ(got, c.expected);
    }
    settings()->setStringForKey("xvl3_n", std::string(400, 'n'));
    PlayerClass player;
    ConfigStore::readIni(player);
    // This text has a larger limit than the names: 400 letters are cut to 299 bytes.
    EXPECT_EQ(player.accountText.view().size(), 299u);
}

}  // namespace
}  // namespace game
