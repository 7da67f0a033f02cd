/*
 * Plays named animations on numbered tracks, each with a current entry and a queue of entries to
 * follow. It tracks time only: update advances each track, reports completed cycles and ends to
 * the listeners, and getShownPose turns the result into an animation index and a progress.
 * Listeners may change tracks or remove the figure, so state is checked again after each call to
 * one. Serial numbers tell whether an entry is still the same and whether it was created during
 * the running update.
 */
#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/SceneDump.h"
#include "engine/TimeTolerance.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithData(const SkeletonData* data) {
    if (!data) {
        logError("skeleton", "createWithData: no skeleton data");
        return nullptr;
    }
    SkeletonAnimation* figure = createAutoreleased<SkeletonAnimation>();
    if (figure) figure->model_ = data->getModel();
    return figure;
}

// --- playing

const SkeletonAnimationInfo* SkeletonAnimation::findForTrack(int trackIndex, const std::string& name) const {
    // Checked first because the later messages read the file name from the model.
    if (!model_) {
        logError("skeleton", "figure has no skeleton data");
        return nullptr;
    }
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        logError("skeleton", "%s: track %d is out of range", model_->jsonFile.c_str(), trackIndex);
        return nullptr;
    }
    const SkeletonAnimationInfo* animation = model_->findAnimation(name);
    if (!animation) logTagged("skeleton", "%s: animation not found: %s", model_->jsonFile.c_str(), name.c_str());
    return animation;
}

SkeletonAnimation::Entry SkeletonAnimation::makeEntry(const SkeletonAnimationInfo* animation, bool loop) {
    Entry entry;
    entry.animation = animation;
    entry.loop = loop;
    entry.serial = nextSerial_++;
    return entry;
}

// The index must already have been checked by findForTrack. Growing the vector can move all
// tracks, so references taken earlier must not be used afterwards.
SkeletonAnimation::Track& SkeletonAnimation::trackAt(int trackIndex) {
    const auto index = static_cast<std::size_t>(trackIndex);
    if (index >= tracks_.size()) tracks_.resize(index + 1);
    return tracks_[index];
}

bool SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationInfo* animation = findForTrack(trackIndex, name);
    // An unknown name or a bad track leaves whatever is playing untouched.
    if (!animation) return false;
    Track& track = trackAt(trackIndex);
    track.queue.clear();
    if (track.current) endCurrent(trackIndex);
    tracks_[static_cast<std::size_t>(trackIndex)].current = makeEntry(animation, loop);
    return true;
}

bool SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const SkeletonAnimationInfo* animation = findForTrack(trackIndex, name);
    if (!animation) return false;
    Track& track = trackAt(trackIndex);
    Entry entry = makeEntry(animation, loop);
    if (!track.current) {
        // For an entry that starts on an empty track, delay is a countdown before its own time
        // begins to run.
        entry.delay = std::max(0.0f, delay);
        track.current = entry;
        return true;
    }
    const Entry& last = track.queue.empty() ? *track.current : track.queue.back();
    // For a queued entry, delay is instead the time on the preceding entry at which the switch
    // happens.
    entry.delay = delay;
    if (delay <= 0.0f) {
        const double duration = last.animation->duration;
        // A delay of zero or less counts from the end of the preceding entry. With duration 2, an
        // unlooped entry and delay -0.5 switch at 1.5; a looping entry at time 3 is in its second
        // cycle, so delay 0 switches at 4. An unlooped entry already past its end is replaced from
        // its present time, not from a moment gone by.
        const double lastEnd = last.loop ? duration * (1.0 + std::floor((last.time + kTimeTolerance) / duration))
                                         : std::max(duration, last.time);
        entry.delay = std::max(0.0, lastEnd + delay);
    }
    track.queue.push_back(entry);
    return true;
}

void SkeletonAnimation::endCurrent(int trackIndex) {
    tracks_[static_cast<std::size_t>(trackIndex)].current.reset();
    // Delivered by the next update, never from inside the caller.
    pendingEnds_.push_back(trackIndex);
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
    Track& track = tracks_[static_cast<std::size_t>(trackIndex)];
    track.queue.clear();
    if (track.current) endCurrent(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) clearTrack(i);
}

std::string SkeletonAnimation::getCurrentAnimationName(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return {};
    const auto& current = tracks_[static_cast<std::size_t>(trackIndex)].current;
    return current ? current->animation->name : std::string();
}

SkeletonAnimation::Pose SkeletonAnimation::getShownPose() const {
    // Searched from the highest index down, so the highest track with a current entry decides the
    // pose.
    for (auto track = tracks_.rbegin(); track != tracks_.rend(); ++track) {
        if (!track->current || !model_) continue;
        const Entry& entry = *track->current;
        const auto& animations = model_->animations;
        // Matched by address, so an entry that points into other data is never dereferenced here.
        const auto at = std::find_if(animations.begin(), animations.end(),
                                     [&entry](const SkeletonAnimationInfo& a) { return &a == entry.animation; });
        // An entry of data the figure no longer holds is shown as its still.
        if (at == animations.end()) return {};
        const double cycles = entry.time / entry.animation->duration;
        // With duration 2 and time 5, a looping entry is 2.5 cycles in and shows 0.5; an unlooped
        // one holds its last moment at 1.
        const double progress = entry.loop ? cycles - std::floor(cycles) : std::min(cycles, 1.0);
        return {static_cast<int>(at - animations.begin()), progress};
    }
    return {};
}

// A negative scale becomes 0, which holds the figure still; time never runs backwards.
void SkeletonAnimation::setTimeScale(float timeScale) { timeScale_ = std::max(0.0f, timeScale); }

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return model_ && model_->findAnimation(name) != nullptr;
}

// --- frame update

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Scheduled here rather than at creation so that a figure re-added after a clean-up still plays.
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // A listener may drop the last outside reference to this figure, and the members are still
    // read after it returns.
    const RefPtr<SkeletonAnimation> keepAlive(this);
    liveAtUpdate_ = isRunning();
    // Entries made from here on get this serial or a higher one, which is how advanceTrack
    // recognises them.
    firstSerialOfFrame_ = nextSerial_;

    std::vector<int> ends;
    // Swapped out so that ends queued by a listener go into a fresh list for the next update, and
    // the loop below does not walk a vector that is growing.
    ends.swap(pendingEnds_);
    for (const int trackIndex : ends) {
        fireEnd(trackIndex);
        if (!isStillLive()) return;
    }

    const double step = static_cast<double>(dt) * timeScale_;
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        advanceTrack(i, step);
        if (!isStillLive()) return;
    }
}

void SkeletonAnimation::advanceTrack(int trackIndex, double step) {
    const auto index = static_cast<std::size_t>(trackIndex);
    // An animation a listener started during this update waits for the next frame.
    if (!tracks_[index].current || tracks_[index].current->serial >= firstSerialOfFrame_) return;
    Entry& entry = *tracks_[index].current;
    double delta = step;
    if (entry.delay > 0.0) {
        entry.delay -= delta;
        if (entry.delay > kTimeTolerance) return;
        // Time left over from the countdown is played at once: a delay of 0.1 and a step of 0.25
        // start the animation at 0.15.
        delta = std::max(0.0, -entry.delay);
        entry.delay = 0.0;
    }
    entry.time += delta;

    // Copied now because a listener may replace the entry or move the tracks, and the entry
    // reference must not be used after that.
    const std::uint64_t serial = entry.serial;
    const double duration = entry.animation->duration;
    if (entry.loop) {
        const double cycles = std::floor((entry.time + kTimeTolerance) / duration);
        // Converting a double beyond the int range is undefined, so the count stops at INT_MAX.
        const int loops = cycles >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(cycles);
        if (loops > entry.loopsCompleted) {
            entry.loopsCompleted = loops;
            // One call reports the new total even if a long step finished several cycles: with
            // duration 0.5, going from 0.4 to 1.6 gives a single call with 3.
            fireComplete(trackIndex, loops);
        }
    } else if (entry.loopsCompleted == 0 && reachedTime(entry.time, duration)) {
        entry.loopsCompleted = 1;
        fireComplete(trackIndex, 1);
    }
    // The listener may have changed this track, added tracks (moving the vector) or removed the figure.
    if (!isCurrent(trackIndex, serial) || !isStillLive()) return;

    // Fetched again because the listener may have moved the vector.
    Track& track = tracks_[index];
    if (track.queue.empty() || !reachedTime(track.current->time, track.queue.front().delay)) return;
    Entry next = track.queue.front();
    track.queue.pop_front();
    // The time past the switch point carries over, so a switch due at 2.0 but noticed at 2.1
    // starts the next animation at 0.1.
    next.time = std::max(0.0, track.current->time - next.delay);
    next.delay = 0.0;
    track.current = next;
    // Called last, with the new entry in place, so a listener asking for the current name gets the
    // new animation and may change the track freely.
    fireEnd(trackIndex);
}

bool SkeletonAnimation::isCurrent(int trackIndex, std::uint64_t serial) const {
    const auto index = static_cast<std::size_t>(trackIndex);
    return index < tracks_.size() && tracks_[index].current && tracks_[index].current->serial == serial;
}

// Stops the update only if the figure was running when it began and has since left the scene; one
// updated while not running is advanced in full.
bool SkeletonAnimation::isStillLive() const { return !liveAtUpdate_ || isRunning(); }

void SkeletonAnimation::fireComplete(int trackIndex, int loopCount) {
    if (!completeListener_) return;
    // A copy: the listener may replace itself.
    const CompleteListener listener = completeListener_;
    listener(trackIndex, loopCount);
}

void SkeletonAnimation::fireEnd(int trackIndex) {
    if (!endListener_) return;
    const EndListener listener = endListener_;
    listener(trackIndex);
}

// --- scene dump

void SkeletonAnimation::appendDumpAttributes(std::string& line) const {
    std::string anims;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (!tracks_[i].current) continue;
        if (!anims.empty()) anims += ',';
        // Builds text such as 0:walk,2:blink, leaving out idle tracks; with no track playing, the
        // attribute is omitted.
        anims += std::to_string(i) + ':' + tracks_[i].current->animation->name;
    }
    if (!anims.empty()) appendDumpText(line, "anims", anims);
}

}  // namespace engine
