// The root's own saves: the Java side's save-now request and the exit save.
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RootFixture.h"
#include "app/GameControl.h"
#include "app/JavaExports.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"

namespace {

/// The seven files of character 1 that a save of everything writes.
const std::set<std::string> kCharacterFiles = {
    "\\dbb_lbbf553259data.xml",
    "\\dbb_lbbf553259item_1.xml",
    "\\amm_fdwa097272zpypzq_1_222.jcc",
    "\\dbb_lbbf553259itemin_1_22222_2.xml",
    "\\dbb_lbbf553259itemin_1_22222_3.xml",
    "\\dbb_lbbf553259archi4_1.xml",
    "\\dbb_lbbf553259quest_1.xml",
};

/// A root that notes the order of its save writers and then writes as usual.
class RecordingRoot : public game::GameControl {
public:
    // Hides GameControl::create, so that the object built is the recording type.
    static RecordingRoot* create() { return engine::createAutoreleased<RecordingRoot>(); }
    // Static, so the fixture can read and clear it without holding the root. It also carries over
    // between tests in one process and must be cleared.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> calls;
        return calls;
    }

    // The lambda names GameControl:: explicitly; a plain call would be virtual and come back to
    // this override without end.
    void saveData(bool unused) override { note("saveData", [&] { GameControl::saveData(unused); }); }
    void saveItemOpen() override { note("saveItemOpen", [&] { GameControl::saveItemOpen(); }); }
    void saveArchiOpen() override { note("saveArchiOpen", [&] { GameControl::saveArchiOpen(); }); }
    void saveSkillOpen() override { note("saveSkillOpen", [&] { GameControl::saveSkillOpen(); }); }
    void saveQuestOpen() override { note("saveQuestOpen", [&] { GameControl::saveQuestOpen(); }); }

private:
    template <typename Write>
    void note(const char* writer, Write write) {
        // Noted before the write, so the journal gives the order in which the writers start.
        journal().push_back(writer);
        write();
    }
};

// Swaps the root through the createRoot hook, so the rest of start-up runs as in the game.
class RecordingApp : public game::AppDelegate {
protected:
    game::GameControl* createRoot() override { return RecordingRoot::create(); }
};

class RootSave : public roottest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        RecordingRoot::journal().clear();
    }

    /// Starts the recording root, lets it load and puts character 1 in play with intact
    /// check words, as character select leaves it.
    void startInPlay(bool inPlay = true) {
        // start() from the base fixture would build a plain AppDelegate and so a root without a
        // journal. The delegate may go out of scope here, as the scene holds the root.
        RecordingApp app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        runFrames(kLoadingFrames);
        ASSERT_NE(player().character, nullptr);
        character().id.set(1);
        // The starting value from which the tests measure how far a save moves the counter.
        character().cet.set(100);
        // Sealed after the id and counter are set, so the check words are computed from the final
        // values.
        sealCharacter();
        player().inPlay.set(inPlay);
        // Cleared last, so writer calls made while loading do not count.
        RecordingRoot::journal().clear();
    }
    game::CharObject& character() const { return *player().character; }
    // Makes ck and ck4 match the character's present state; any later change to a checked field
    // needs a new seal to stay intact.
    void sealCharacter() const {
        character().ck.set(static_cast<std::uint32_t>(game::getData2Ck(&character())));
        character().ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&character())));
    }
    // Other files in the writable folder are ignored, and a set makes the comparison independent
    // of directory order. The leading backslash is an ordinary file name character on POSIX
    // systems, so filename() keeps it.
    std::set<std::string> characterFilesWritten() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(files()->getWritablePath()))
            if (kCharacterFiles.count(entry.path().filename().string())) found.insert(entry.path().filename().string());
        return found;
    }
};

// Five writers produce the seven files, so the number of calls and the number of files differ.
const std::vector<std::string> kWriterOrder = {"saveData", "saveItemOpen", "saveArchiOpen", "saveSkillOpen",
                                               "saveQuestOpen"};

TEST_F(RootSave, SaveNowWritesNothingWhileNoCharacterIsInPlay) {
    startInPlay(false);
    root()->updateSave();
    EXPECT_TRUE(RecordingRoot::journal().empty());
    EXPECT_TRUE(characterFilesWritten().empty());
    // The counter stands still too, so a refused request leaves the character as it was.
    EXPECT_EQ(character().cet.get(), 100);
}

TEST_F(RootSave, SaveNowInPlayAdvancesTheCounterAndRunsTheFiveWritersInOrder) {
    startInPlay();
    root()->updateSave();
    EXPECT_EQ(RecordingRoot::journal(), kWriterOrder);
    EXPECT_EQ(characterFilesWritten(), kCharacterFiles);
    const int first = character().cet.get();
    // One save adds between 19 and 27 to the counter, so 100 becomes 119 to 127.
    EXPECT_GE(first, 119);
    EXPECT_LE(first, 127);
    // The counter has changed, so both check words must have been sealed again; otherwise the next
    // save would find them broken.
    EXPECT_EQ(character().ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&character())));
    EXPECT_EQ(character().ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&character())));
    EXPECT_TRUE(player().inPlay.get());

    root()->updateSave();  // a second request advances it again
    // Measured from the first result, as the step varies: 119 would lead to 138 up to 146.
    EXPECT_GE(character().cet.get(), first + 19);
    EXPECT_LE(character().cet.get(), first + 27);
}

TEST_F(RootSave, SaveNowWithABrokenCheckWordStillSavesButKeepsTheCounter) {
    startInPlay();
    // One off breaks the match that startInPlay set up.
    character().ck.set(character().ck.get() + 1);
    const std::uint32_t brokenCk = character().ck.get();
    root()->updateSave();
    EXPECT_EQ(RecordingRoot::journal(), kWriterOrder);
    EXPECT_EQ(characterFilesWritten(), kCharacterFiles);
    EXPECT_EQ(character().cet.get(), 100);
    // The broken word is not repaired by the save, so the mismatch stays visible afterwards.
    EXPECT_EQ(character().ck.get(), brokenCk);
}

TEST_F(RootSave, EndingThePlayInTheCitySavesEverythingOnce) {
    startInPlay();
    // No save is requested here; the files come from the release of the root. After this call
    // root() may be null, so player() and character() must not be used and the test looks at files
    // alone.
    engine::Director::reset();  // the engine ends and releases the root
    EXPECT_EQ(characterFilesWritten(), kCharacterFiles);
}

TEST_F(RootSave, EndingBeforeACharacterEntersPlaySavesNothing) {
    startInPlay(false);
    // The exit save obeys the same inPlay condition as the save-now request.
    engine::Director::reset();
    EXPECT_TRUE(characterFilesWritten().empty());
}

TEST_F(RootSave, TheJavaSideSaveRequestWaitsForTheMainThread) {
    startInPlay();
    // A real second thread is used, and joined before the checks, so the request is known to have
    // been posted.
    std::thread java([] { Java_com_qelvo_korathune_mirek_korathunemirek_addSaveCppFunction(); });
    java.join();
    // Nothing is written on the Java thread; the request waits for the next frame.
    EXPECT_TRUE(RecordingRoot::journal().empty());
    EXPECT_TRUE(characterFilesWritten().empty());
    EXPECT_EQ(director().pendingPostCount(), 1u);

    // One frame is enough to run the posted request on the main thread.
    runFrames(1);
    EXPECT_EQ(RecordingRoot::journal(), kWriterOrder);
    EXPECT_EQ(characterFilesWritten(), kCharacterFiles);
    // Saving on request leaves the game loop running, unlike the exit save.
    EXPECT_TRUE(director().isAnimating());
}

TEST_F(RootSave, TheJavaSideFacebookNoticeReachesTheRootOnTheMainThread) {
    startInPlay(false);
    // Capturing starts before the thread does, so a line logged too early would be caught.
    engine::LogCapture log;
    std::thread java([] {
        Java_com_qelvo_korathune_mirek_korathunemirek_addFacebookCppFunction(7);
        // A null last argument must get through the same frame without disturbing the other
        // notice.
        Java_com_qelvo_korathune_mirek_korathunemirek_addFacebookLoginCppFunction(1, "user", nullptr);
    });
    java.join();
    EXPECT_FALSE(log.contains("vl facebook = 7"));
    runFrames(1);
    EXPECT_EQ(log.count("vl facebook = 7"), 1);
}

}  // namespace
