#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ArmatureDataManager.h"
#include "engine/Node.h"

namespace engine {

enum class MovementEventType { Start, Complete, LoopComplete };

/// A frame armature registered with the ArmatureDataManager, playing one named movement at
/// a time. Movement events are delivered from the node's per-frame update, never from inside
/// play; the callback may play another movement or remove the armature.
class Armature : public Node {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementName)>;
    /// Leaves the blend time or the looping to the movement's data.
    static constexpr int kFromData = -1;

    /// Null, with a log line, when no armature of that name is registered.
    static Armature* create(const std::string& name);

    // --- playing
    /// `durationTo`: blend-in frames before the movement starts; `loop`: 0 once, 1 looping.
    /// An unknown movement is logged and changes nothing.
    void play(const std::string& movementName, int durationTo = kFromData, int loop = kFromData);
    /// The movement at that position of the data (0 is the first).
    void playWithIndex(int index, int durationTo = kFromData, int loop = kFromData);
    void stop();
    bool isPlaying() const { return movement_ != nullptr && !complete_; }
    bool isComplete() const { return complete_; }
    /// "" before the first play.
    const std::string& getCurrentMovementID() const;
    /// 0-based picture of the current movement.
    int getCurrentFrameIndex() const;
    /// The current movement's place in the data (0 is the first); -1 before the first play.
    int getCurrentMovementIndex() const;
    bool isLooping() const { return loop_; }

    void setMovementEventCallback(MovementEventCallback callback) { callback_ = std::move(callback); }
    const std::string& getArmatureName() const { return data_->name; }
    const ArmatureData& getArmatureData() const { return *data_; }

    void onEnter() override;
    void update(float dt) override;
    std::string getDescription() const override { return "Armature"; }
    /// ` armature="guangquan" movement="loading"`.
    void appendDumpAttributes(std::string& line) const override;

    Armature() = default;

private:
    void start(const ArmatureMovement& movement, int durationTo, int loop);
    double playedTime() const;
    void fire(MovementEventType type);
    bool isStillLive() const;

    std::shared_ptr<const ArmatureData> data_ = std::make_shared<const ArmatureData>();
    const ArmatureMovement* movement_ = nullptr;  ///< points into data_
    MovementEventCallback callback_;
    bool loop_ = false;
    double leadIn_ = 0.0;   ///< seconds of blend before the first picture
    double elapsed_ = 0.0;  ///< seconds since the movement was played
    int loopsDone_ = 0;
    bool startPending_ = false;
    bool complete_ = false;
    bool liveAtUpdate_ = false;
    std::uint64_t playSerial_ = 0;
};

}  // namespace engine
