#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SkeletonData.h"

namespace engine {

/// A skeletal figure playing named animations on numbered tracks. Animations advance in the
/// node's per-frame update (so pausing the node or leaving the tree freezes them), scaled by
/// the time scale. Listeners run only from that update, never from inside setAnimation, and
/// may set animations, clear tracks or remove the figure.
class SkeletonAnimation : public Node {
public:
    /// Track index and the number of cycles done (1 for a one-shot).
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    /// An animation left its track: replaced, cleared, or followed by a queued one.
    using EndListener = std::function<void(int trackIndex)>;

    static constexpr int kMaxTracks = 16;

    /// A figure sharing `data`, which it does not own; null when `data` is null.
    static SkeletonAnimation* createWithData(const SkeletonData* data);

    // --- playing
    /// Starts `name` on the track at once, replacing what it played and what was queued.
    /// False, with a log line and nothing changed, for an unknown name or a bad track.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    /// Queues `name` after the track's last animation. A delay of 0 or less counts from that
    /// animation's end (a looping one: the end of its current cycle); on an empty track the
    /// animation starts after `delay` seconds.
    bool addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    /// "" when the track plays nothing.
    std::string getCurrentAnimationName(int trackIndex = 0) const;

    /// 1 is normal speed, 0 freezes; negative values count as 0.
    void setTimeScale(float timeScale);
    float getTimeScale() const { return timeScale_; }

    // --- listeners
    /// A looping animation completes at the end of each cycle (at most once per frame); a
    /// one-shot once, when it reaches its end, and then holds its last pose.
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    void setEndListener(EndListener listener) { endListener_ = std::move(listener); }

    // --- what a painter shows
    /// The animation in front and how far it has played: `animationIndex` is its place in
    /// the skeleton file's order (-1 when no track plays), `progress` runs from 0 at its
    /// start to 1 at its end; a looping one starts again at 0, a finished one-shot holds 1.
    struct Pose {
        int animationIndex = -1;
        double progress = 0.0;
    };
    /// A higher track covers the ones below it, so the highest busy track is in front.
    Pose getShownPose() const;

    // --- skeleton
    Size getSkeletonSize() const { return model_ ? model_->size : Size(); }
    /// The atlas file the skeleton was loaded with; its page picture sits beside it.
    std::string getAtlasFile() const { return model_ ? model_->atlasFile : std::string(); }
    bool hasAnimation(const std::string& name) const;

    void onEnter() override;
    void update(float dt) override;
    std::string getDescription() const override { return "SkeletonAnimation"; }
    /// ` anims="0:standby,2:attack"`: the current animation of every busy track.
    void appendDumpAttributes(std::string& line) const override;

    SkeletonAnimation() = default;

private:
    struct Entry {
        const SkeletonAnimationInfo* animation = nullptr;
        bool loop = false;
        double time = 0.0;   ///< seconds into the animation
        double delay = 0.0;  ///< queued: start time on the previous entry's clock; current: wait before playing
        int loopsCompleted = 0;
        std::uint64_t serial = 0;
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
    };

    const SkeletonAnimationInfo* findForTrack(int trackIndex, const std::string& name) const;
    Entry makeEntry(const SkeletonAnimationInfo* animation, bool loop);
    Track& trackAt(int trackIndex);
    void endCurrent(int trackIndex);
    void advanceTrack(int trackIndex, double dt);
    bool isCurrent(int trackIndex, std::uint64_t serial) const;
    /// False once a listener took the figure out of the running tree: nothing more fires this frame.
    bool isStillLive() const;
    void fireComplete(int trackIndex, int loopCount);
    void fireEnd(int trackIndex);

    std::shared_ptr<const SkeletonModel> model_;
    std::vector<Track> tracks_;
    std::vector<int> pendingEnds_;  ///< tracks whose animation ended outside the update
    CompleteListener completeListener_;
    EndListener endListener_;
    float timeScale_ = 1.0f;
    bool liveAtUpdate_ = false;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t firstSerialOfFrame_ = 0;
};

}  // namespace engine
