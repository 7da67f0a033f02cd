// Marking an achievement through the root, and its toast.
#include <filesystem>
#include <string>

#include "RootFixture.h"
#include "app/GameControl.h"
#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/PlayerClass.h"
#include "core/SaveFileNames.h"
#include "engine/Label.h"
#include "views/activities/DialogSuccess.h"

namespace {

// SetUp runs no frames after start(), so these tests rely on start-up itself having filled the
// achievement dictionary. They then call checkArchi on the root directly and look at the record,
// the saved file and the toast.
class AchievementMark : public roottest::RootFixture {
protected:
    /// The game started with its static data, and character 1 current.
    void SetUp() override {
        RootFixture::SetUp();
        start();
        // Two records are needed because the toast test marks the first and then the second.
        ASSERT_GE(player().archiDefs.size(), 2u);
        ASSERT_NE(player().character, nullptr);
        // The id has to agree with archiFile(1) below, or the tests would look for another
        // character's file.
        player().character->id.set(1);
    }
    // The index is a position in allKeys(), not an achievement id; tests read the id from the
    // record's i.
    game::ArchiObjectOpen& achievement(std::size_t index) const {
        return *player().archiDefs.objectForKey(player().archiDefs.allKeys().at(index));
    }
    // Recomputes the check from the record as it stands now, so call it after the change under
    // test.
    static int freshCheck(const game::ArchiObjectOpen& record) {
        return game::getStaticCk(game::kStaticArchi, nullptr, &record, nullptr, nullptr, nullptr, nullptr);
    }
    bool achievementFileExists() const { return std::filesystem::exists(writable(game::SaveFileNames::archiFile(1))); }
    engine::Node* toast() const { return root()->getChildByTag(game::GameControl::kAchievementToastTag); }
};

TEST_F(AchievementMark, MarksAFreshAchievementOnceWithAFreshStaticCheck) {
    game::ArchiObjectOpen& record = achievement(0);
    const int id = record.i.get();
    ASSERT_FALSE(record.done.get());
    // The result is the id when the achievement was marked and 0 when it was refused. The second
    // argument asks for the toast and the third for the save.
    EXPECT_EQ(root()->checkArchi(id, false, false), id);
    EXPECT_TRUE(record.done.get());
    // The stored check must match the record after marking, since a record with a mismatch is
    // refused.
    EXPECT_EQ(record.staticCheck.get(), freshCheck(record));
    EXPECT_FALSE(achievementFileExists());
    EXPECT_EQ(toast(), nullptr);

    // Already done: refused, nothing saved, no toast.
    EXPECT_EQ(root()->checkArchi(id, true, true), 0);
    EXPECT_FALSE(achievementFileExists());
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(AchievementMark, TheSaveFlagWritesTheAchievementFile) {
    const int id = achievement(0).i.get();
    EXPECT_EQ(root()->checkArchi(id, false, true), id);
    EXPECT_TRUE(achievementFileExists());
}

TEST_F(AchievementMark, AStaticCheckMismatchChangesNothing) {
    game::ArchiObjectOpen& record = achievement(0);
    // One off is enough for a mismatch. done is still false, so the refusal cannot come from the
    // already-done rule.
    record.staticCheck.set(record.staticCheck.get() + 1);
    const int tampered = record.staticCheck.get();
    EXPECT_EQ(root()->checkArchi(record.i.get(), true, true), 0);
    EXPECT_FALSE(record.done.get());
    EXPECT_EQ(record.staticCheck.get(), tampered);
    EXPECT_FALSE(achievementFileExists());
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(AchievementMark, UnknownIdsAndAnEmptyDictionaryAreRefused) {
    EXPECT_EQ(root()->checkArchi(987654, true, true), 0);
    // Cleared after the first call, so the unknown id was looked up in a filled dictionary and
    // this one in an empty one.
    player().archiDefs.clear();
    EXPECT_EQ(root()->checkArchi(10, true, true), 0);
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(AchievementMark, TheToastShowsTheNameAndAnotherOneReplacesIt) {
    const int first = achievement(0).i.get();
    const int second = achievement(1).i.get();
    EXPECT_EQ(root()->checkArchi(first, true, false), first);
    // Half a second at 60 frames a second, so the first toast is still up when the second arrives.
    runFrames(30);
    EXPECT_EQ(root()->checkArchi(second, true, false), second);

    int toasts = 0;
    // Counts the children, because a lookup by tag gives one node and would hide a leftover toast.
    for (engine::Node* child : root()->getChildren()) toasts += child->getTag() == 300 ? 1 : 0;
    EXPECT_EQ(toasts, 1);
    auto* shown = dynamic_cast<game::DialogSuccess*>(toast());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), 500);
    engine::Node* bar = shown->getChildByTag(game::DialogSuccess::kBarTag);
    ASSERT_NE(bar, nullptr);
    bool named = false;
    for (engine::Node* child : bar->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) named = label->getString() == achievement(1).name.str();
    EXPECT_TRUE(named);

    runFrames(9);  // the slide up ends at (400, 400)
    EXPECT_EQ(bar->getPosition(), engine::Vec2(400, 400));
    runFrames(300);  // and five seconds later it is gone
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(AchievementMark, OpenArchiShowsNothingForIdZeroOrAnUnknownId) {
    // Zero is also what checkArchi returns on refusal, so passing that result on shows nothing.
    root()->openArchi(0);
    root()->openArchi(987654);
    EXPECT_EQ(toast(), nullptr);
}

}  // namespace
