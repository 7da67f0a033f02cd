#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/RefPtr.h"
#include "views/PopupView.h"
#include "views/items/ItemClockViews.h"

namespace game {

class RuneClass;

/// A bar that fills over five ticks of its host's clock and then hands the host's action
/// (a kind and a value) back through `finishProgressOpen`. The host cancels it by
/// removing it.
class ProgressView : public PopupView, public ProgressClockView {
public:
    static constexpr int kTicks = 5;
    static constexpr float kFillSeconds = 5.0f;

    static ProgressView* create();
    bool init() override;
    ~ProgressView() override;

    void openProgress(int kind, int value);

    // --- the host's clock
    int getTickCount() const override { return ticks_.get(); }
    void setTickCount(int ticks) override { ticks_.set(ticks); }
    void endProgress() override;

    int kind() const { return kind_.get(); }
    int value() const { return value_.get(); }
    RuneClass* bar() const { return bar_.get(); }

    std::string getDescription() const override { return "ProgressView"; }

    ProgressView() = default;

private:
    Cell<int> ticks_;
    Cell<int> kind_;
    Cell<int> value_;
    engine::RefPtr<RuneClass> bar_;
};

}  // namespace game
