/*
 * Turns touch and key callbacks into lines of text in a journal owned by the test. Several layers
 * can share one journal, so the order of its lines shows which layer heard an event first and
 * which did not hear it at all. Callbacks for single touches and for groups of touches end in the
 * same note helper, which keeps one line format for both touch modes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Touch.h"

namespace testsupport {

/// A full-window layer that writes every touch and key it hears into a shared journal as
/// "<name> <event> <touch id>", e.g. "front began 0", "screen touches ended 1", "screen key 6".
/// In one-by-one mode it claims a touch when `claims` is set.
class ProbeLayer : public engine::Layer {
public:
    static ProbeLayer* create(std::string name, std::vector<std::string>* journal,
                              engine::TouchMode mode = engine::TouchMode::AllAtOnce, bool claims = false) {
        ProbeLayer* layer = engine::createAutoreleased<ProbeLayer>(std::move(name), journal, claims);
        layer->setTouchMode(mode);
        layer->setTouchEnabled(true);
        return layer;
    }

    ProbeLayer(std::string name, std::vector<std::string>* journal, bool claims)
        : name_(std::move(name)), journal_(journal), claims_(claims) {}

    // Affects only touches that begin later, since the flag is read nowhere but in onTouchBegan.
    void setClaims(bool claims) { claims_ = claims; }

    bool onTouchBegan(engine::Touch* touch) override {
        // Written before the answer is given, so a touch the layer declines still leaves its
        // "began" line.
        note("began", touch);
        return claims_;
    }
    void onTouchMoved(engine::Touch* touch) override { note("moved", touch); }
    void onTouchEnded(engine::Touch* touch) override { note("ended", touch); }
    void onTouchCancelled(engine::Touch* touch) override { note("cancelled", touch); }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override { note("touches began", touches); }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override { note("touches moved", touches); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override { note("touches ended", touches); }
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override {
        note("touches cancelled", touches);
    }
    void onKeyReleased(int keyCode) override { journal_->push_back(name_ + " key " + std::to_string(keyCode)); }

private:
    void note(const char* event, const engine::Touch* touch) {
        journal_->push_back(name_ + " " + event + " " + std::to_string(touch->getId()));
    }
    // One line per finger: touches 0 and 1 give "front touches began 0" and then "front touches
    // began 1". An empty list writes nothing.
    void note(const char* event, const std::vector<engine::Touch*>& touches) {
        for (const engine::Touch* touch : touches) note(event, touch);
    }

    std::string name_;
    // Not owned and used without a null check: it must point to a vector that outlives the layer's
    // last event.
    std::vector<std::string>* journal_;
    bool claims_ = false;
};

}  // namespace testsupport
