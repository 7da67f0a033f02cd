#pragma once

#include "engine/Node.h"
#include "engine/RefPtr.h"

namespace engine {

/// Shows its children only where its stencil is (or, inverted, only where it is not).
/// The stencil is not a child: it is placed in this node's coordinates, shares its
/// enter/exit so that actions on it run, and is judged by its bounding box.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    // --- stencil
    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    /// Stencil pixels with alpha above the threshold count; 1 means every pixel counts.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    /// True when a window point falls where the children are hidden: outside the stencil's
    /// bounding box (inside it when inverted). Without a stencil nothing is hidden.
    bool clipsOut(const Vec2& worldPoint) const;

    // --- lifecycle
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // --- scene dump
    std::string getDescription() const override { return "ClippingNode"; }
    void appendDumpAttributes(std::string& line) const override;

    ClippingNode() = default;
    ~ClippingNode() override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace engine
