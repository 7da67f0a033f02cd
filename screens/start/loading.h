#pragma once

#include <span>
#include <string>

#include "core/Cell.h"
#include "core/GameLayer.h"
#include "engine/RefPtr.h"
#include "screens/start/LoadingAssets.h"

namespace game {

class RuneClass;

/// The loading screen (screen model 0): reads the settings, the character and the static
/// data, then fills the engine's caches in twelve chained steps while a bar fills, and
/// hands over to the title menu.
class loading : public GameLayer {
public:
    static constexpr int kSteps = 12;
    static constexpr int kLastStep = kSteps - 1;
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kContainerTag = 0;
    /// Shown in red when the first step fails.
    static constexpr int kFailureText = 322;
    /// The same words built in, for when the text table itself is what failed to load.
    static constexpr const char* kFailureFallback = "Dữ liệu không hợp lệ";

    static loading* create();
    bool init() override;
    ~loading() override;

    void setDelegate(GameplayDelegate* delegate) { setGameplayDelegate(delegate); }
    /// Builds the screen and runs step 0 at once.
    void setPlayer(PlayerClass* player);

    /// Runs the step the step cell names; the bar's actions call it back.
    void stepLoading(engine::Node* unused);
    /// The first step's loader: settings, config, character, static data; false when the
    /// character file's level gate or the static data fails.
    bool iniPlayer();
    /// Loads one group of skeletal animations.
    void iniAni(int group);
    /// Loads one skeletal animation into skeleton list `list` (0-5; others are not kept).
    void addAniCache(const std::string& atlasFile, const std::string& jsonFile, int list);
    /// Ends the loading: music as the settings say, then the title menu replaces this screen.
    void updatefinish(engine::Node* unused);
    void openTip() {}
    void loadPlayerName() {}

    int getStep() const { return step_.get(); }
    RuneClass* getBar() const { return bar_.get(); }
    engine::Node* getContainer() const { return container_.get(); }

    std::string getDescription() const override { return "loading"; }

    loading() = default;

private:
    void runStepWork(int step);
    void showFailure();
    void advanceBar();
    void addAniCaches(std::span<const loadingassets::SkeletonEntry> entries);

    engine::RefPtr<engine::Node> container_;
    Cell<int> step_;
    engine::RefPtr<RuneClass> bar_;
};

}  // namespace game
