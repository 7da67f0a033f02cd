/*
 * Kills game runs at chosen moments of a save and checks that the next start finds a whole
 * character. timeLastSave measures how many saves a script makes and how long the last one takes,
 * figures of the kind killDuringSave needs for its kill point and window. killDuringSave then
 * spreads kills over that window, and expectWholeAfterEveryKill judges the outcomes. Every run
 * works on its own copy of the prepared data folder, so runs can go side by side and the original
 * stays as it was.
 */
#include "KilledSaves.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "core/SaveJournal.h"
#include "engine/FileUtils.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"

namespace hosttest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kThreads = 4;
// The kills of one round, spread evenly over the window: for 800 us they come at 0, 100, and so on
// up to 700 us.
constexpr int kRound = 8;

/// A data folder of its own, a copy of `prepared`, in a temporary folder of its own.
class CopiedCharacter {
public:
    explicit CopiedCharacter(const std::string& prepared) {
        fs::copy(prepared, character_.data(), fs::copy_options::recursive);
    }
    const PreparedCharacter& character() const { return character_; }

private:
    // Must be declared before character_, which is built from it; members are made in this order
    // and destroyed in reverse.
    HostTempFolder temp_;
    PreparedCharacter character_{temp_};
};

// The order matters: leftovers are looked for right after the kill, before the next start can
// change the folder, and again after it. The first look tells whether the kill fell inside the
// save, the second what the next start failed to tidy up.
KillOutcome killOnce(const std::string& prepared, const std::string& script, KillPoint point,
                     std::chrono::microseconds delay, const std::string& nextScript) {
    KillOutcome outcome;
    outcome.delay = delay;
    const CopiedCharacter copy(prepared);
    point.delay = delay;
    copy.character().runKilledAt(script, point, outcome.killed);
    outcome.landed = !strayFiles(copy.character().data()).empty();
    outcome.next = copy.character().run(nextScript);
    outcome.strays = strayFiles(copy.character().data());
    return outcome;
}

}  // namespace

// Looks only at the folder itself, not below it; a folder that does not exist makes the iterator
// throw.
std::vector<std::string> strayFiles(const std::string& folder) {
    std::vector<std::string> strays;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (engine::FileUtils::isTempFileName(name) || name == game::SaveJournal::kFileName) strays.push_back(name);
    }
    return strays;
}

// Works in whole rounds and checks both limits only between them, so it can exceed them: with
// `most` at 20 it may return 24 outcomes.
std::vector<KillOutcome> killDuringSave(const std::string& prepared, const std::string& script, const KillPoint& point,
                                        std::chrono::microseconds window, int landed, int most,
                                        const std::string& nextScript) {
    std::vector<KillOutcome> outcomes;
    int inside = 0;
    while (inside < landed && static_cast<int>(outcomes.size()) < most) {
        std::vector<KillOutcome> round(kRound);
        // Hands each number to exactly one worker. Every worker writes only the slots it drew, so
        // the outcomes need no lock, and they are read after the join.
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < kThreads; ++t) {
            workers.emplace_back([&] {
                for (int k; (k = next++) < kRound;)
                    round[static_cast<std::size_t>(k)] = killOnce(prepared, script, point, window * k / kRound, nextScript);
            });
        }
        for (std::thread& worker : workers) worker.join();
        std::chrono::microseconds latestInside{0};
        bool lateMissed = false;
        for (const KillOutcome& outcome : round) {
            if (outcome.landed) {
                ++inside;
                latestInside = std::max(latestInside, outcome.delay);
            } else {
                lateMissed = lateMissed || outcome.delay > latestInside;
            }
            outcomes.push_back(outcome);
        }
        // Narrows the window when later kills missed the save. If 800 us had its last hit at 300,
        // the next round covers 300 + 100 = 400 us in steps of 50. The window never grows, and it
        // stays as it is when no delay above 0 hit.
        if (lateMissed && latestInside.count() > 0) window = latestInside + window / kRound;
    }
    return outcomes;
}

LastSave timeLastSave(const std::string& prepared, const std::string& script, const std::string& namePrefix) {
    const CopiedCharacter copy(prepared);
    LastSave save;
    const int watch = inotify_init1(IN_NONBLOCK);
    if (watch < 0) return save;
    // Watched before the run starts, so that its first files are not missed.
    inotify_add_watch(watch, copy.character().data().c_str(), IN_CREATE | IN_DELETE);
    // The run goes on in its own thread; the events are read here as they come.
    std::atomic<bool> done{false};
    std::thread runner([&] {
        copy.character().run(script);
        done = true;
    });
    Clock::time_point start{};
    Clock::time_point journalGone{};
    alignas(inotify_event) char buffer[16 * 1024];
    for (bool last = false; !last;) {
        // Read before the events are drained: once the run is over, one more full pass still
        // collects what it did last.
        last = done;
        for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
            const Clock::time_point now = Clock::now();
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Events vary in size: a fixed header, then `len` bytes of name.
                at += sizeof(inotify_event) + event->len;
                if (event->len == 0) continue;
                const std::string name = event->name;
                if ((event->mask & IN_CREATE) && name.starts_with(namePrefix)) {
                    ++save.count;
                    start = now;
                    // A newer save starts the measurement afresh, so only the last one counts.
                    journalGone = {};
                }
                // Holds only for the first removal since `start`; later ones do not stretch the
                // time.
                if ((event->mask & IN_DELETE) && name == game::SaveJournal::kFileName && journalGone < start)
                    journalGone = now;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    runner.join();
    close(watch);
    if (save.count > 0 && journalGone > start)
        save.length = std::chrono::duration_cast<std::chrono::microseconds>(journalGone - start);
    return save;
}

void expectWholeAfterEveryKill(const std::vector<KillOutcome>& outcomes, const std::string& item, int landedAtLeast) {
    int landed = 0;
    for (const KillOutcome& outcome : outcomes) {
        SCOPED_TRACE("killed " + std::to_string(outcome.delay.count()) + " us into the save");
        EXPECT_TRUE(outcome.killed) << "the save was never reached";
        landed += outcome.landed ? 1 : 0;
        EXPECT_EQ(outcome.next.exitCode, 0) << outcome.next.err;
        const std::vector<std::string> dumps = dumpsOf(outcome.next.out);
        // Leaves the function, as there is no dump to look into.
        ASSERT_FALSE(dumps.empty()) << outcome.next.out;
        const std::string& dump = dumps.back();
        // The space after the tag keeps a longer number, such as 20, from matching.
        EXPECT_NE(dump.find(" city tag=2 "), std::string::npos) << "the start did not enter the city\n" << dump;
        const std::string cube = dumpSubtree(dump, "CubeView tag=2012 ");
        EXPECT_FALSE(cube.empty()) << dump;
        for (const char* refusal : {"NO SUPPORT]", "[DATAIT"})
            EXPECT_EQ(dump.find(refusal), std::string::npos) << refusal << "\n" << dump;
        // None would mean the item was lost, two that it was doubled. An empty `item` skips the
        // check.
        if (!item.empty()) { EXPECT_EQ(occurrences(cube, "frame=\"" + item + "\""), 1) << cube; }
        EXPECT_TRUE(outcome.strays.empty()) << outcome.strays.front();
    }
    ::testing::Test::RecordProperty("kills", static_cast<int>(outcomes.size()));
    ::testing::Test::RecordProperty("landed", landed);
    // Kills that miss the save prove nothing about it, so too few hits fail the test.
    EXPECT_GE(landed, landedAtLeast) << "of " << outcomes.size() << " kills";
}

}  // namespace hosttest
