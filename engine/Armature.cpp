/*
 * Plays one movement at a time on a clock advanced by update(). Both play calls only reset the
 * state through start(); the Start event goes out at the next update, and looping or completion is
 * then judged from the time played past the blend. Because a callback can play, stop or remove the
 * armature, update() checks after Start that its playback is still current.
 */
#include "engine/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/SceneDump.h"
#include "engine/TimeTolerance.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    auto data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        logError("armature", "no armature named %s", name.c_str());
        return nullptr;
    }
    Armature* armature = createAutoreleased<Armature>();
    if (armature) armature->data_ = std::move(data);
    return armature;
}

// --- playing

void Armature::play(const std::string& movementName, int durationTo, int loop) {
    const ArmatureMovement* movement = data_->findMovement(movementName);
    if (!movement) {
        logTagged("armature", "%s: movement not found: %s", data_->name.c_str(), movementName.c_str());
        return;
    }
    start(*movement, durationTo, loop);
}

void Armature::playWithIndex(int index, int durationTo, int loop) {
    if (index < 0 || static_cast<std::size_t>(index) >= data_->movements.size()) {
        logTagged("armature", "%s: no movement at index %d", data_->name.c_str(), index);
        return;
    }
    start(data_->movements[static_cast<std::size_t>(index)], durationTo, loop);
}

void Armature::start(const ArmatureMovement& movement, int durationTo, int loop) {
    movement_ = &movement;
    loop_ = loop == kFromData ? movement.loop : loop > 0;
    const int blendFrames = durationTo == kFromData ? movement.durationTo : std::max(0, durationTo);
    // Blend frames are timed at the movement's own rate: 6 at 24 fps give 0.25 s, during which
    // playedTime() is below zero and picture 0 is reported.
    leadIn_ = blendFrames / static_cast<double>(movement.fps);
    elapsed_ = 0.0;
    loopsDone_ = 0;
    complete_ = false;
    startPending_ = true;
    // Lets update() notice a replay made inside a callback, even of the same movement, which
    // comparing movement_ would miss.
    ++playSerial_;
}

void Armature::stop() {
    movement_ = nullptr;
    startPending_ = false;
    complete_ = false;
    ++playSerial_;
}

const std::string& Armature::getCurrentMovementID() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

int Armature::getCurrentMovementIndex() const {
    if (!movement_) return -1;
    return static_cast<int>(movement_ - data_->movements.data());
}

double Armature::playedTime() const { return elapsed_ - leadIn_; }

int Armature::getCurrentFrameIndex() const {
    if (!movement_ || playedTime() <= 0.0) return 0;
    const auto frame = static_cast<long long>(std::floor((playedTime() + kTimeTolerance) * movement_->fps));
    // At 24 fps with 24 pictures, 1.25 s played is frame 30: looping gives 6, a single run stays
    // on 23.
    if (loop_) return static_cast<int>(frame % movement_->frames);
    return static_cast<int>(std::min<long long>(frame, movement_->frames - 1));
}

// --- frame update

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    if (!movement_ || complete_) return;
    // The callback may drop the last other reference, yet members are still read after it returns.
    const RefPtr<Armature> keepAlive(this);
    liveAtUpdate_ = isRunning();
    const std::uint64_t serial = playSerial_;
    if (startPending_) {
        startPending_ = false;
        fire(MovementEventType::Start);
        // A new play during the callback starts counting next frame.
        if (serial != playSerial_ || !movement_ || !isStillLive()) return;
    }
    elapsed_ += dt;
    const double played = playedTime();
    if (played < 0.0) return;
    const double duration = movement_->getDuration();
    if (loop_) {
        // Loops are counted from the total time, so one long frame spanning several sends a single
        // event. The 1e9 cap keeps the conversion within int.
        const int loops = static_cast<int>(std::min(std::floor((played + kTimeTolerance) / duration), 1e9));
        if (loops > loopsDone_) {
            loopsDone_ = loops;
            fire(MovementEventType::LoopComplete);
        }
    } else if (reachedTime(played, duration)) {
        // Set before the event, since a play() in the callback clears it and must not be
        // overwritten.
        complete_ = true;
        fire(MovementEventType::Complete);
    }
}

// Only an armature that was running when the update began can stop being live; one updated outside
// a running scene carries on.
bool Armature::isStillLive() const { return !liveAtUpdate_ || isRunning(); }

void Armature::fire(MovementEventType type) {
    if (!callback_) return;
    // Copies: the callback may replace itself or play another movement.
    const MovementEventCallback callback = callback_;
    const std::string movementName = movement_->name;
    callback(this, type, movementName);
}

// --- scene dump

void Armature::appendDumpAttributes(std::string& line) const {
    appendDumpText(line, "armature", data_->name);
    if (movement_) appendDumpText(line, "movement", movement_->name);
}

}  // namespace engine
