#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/ClippingNode.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

/// An animated fill bar: the sprite shows the background; a fill image shows through a
/// stencil that is scaled along one axis.
class RuneClass : public engine::Sprite {
public:
    /// 0 fills from the bottom upward, 1 from the left rightward, 2 from the right leftward.
    enum Orientation : unsigned { kUpward = 0, kRightward = 1, kLeftward = 2 };
    static constexpr float kFillSeconds = 0.5f;

    static RuneClass* create();
    bool init() override;
    ~RuneClass() override;

    // --- building
    void setPro(int id, const std::string& background, const std::string& fill, const std::string& stencil, int width,
                int height, int x, int y, int orientation);
    void updateRune(const std::string& fillFrame);
    void updateBgRune(const std::string& backgroundFrame);

    // --- value
    void setMax(int max) { max_.set(max); }
    /// Stores the value, clamped to [0, max] once a max is set, and animates toward it.
    void setValue(int value);
    /// Shows the bar empty at once.
    void setEmpty();
    void setId(int id) { id_.set(id); }

    int getId() const { return id_.get(); }
    int getValue() const { return value_.get(); }
    int getMax() const { return max_.get(); }
    unsigned getOrientation() const { return orientation_.get(); }
    engine::Sprite* getFill() const { return fill_.get(); }
    engine::Sprite* getStencil() const { return stencil_.get(); }
    engine::ClippingNode* getClipper() const { return clipper_.get(); }

    std::string getDescription() const override { return "RuneClass"; }

    RuneClass() = default;

private:
    Cell<int> id_;
    Cell<int> value_;
    Cell<int> max_;
    Cell<unsigned> orientation_;
    engine::RefPtr<engine::Sprite> fill_;
    engine::RefPtr<engine::Sprite> stencil_;
    engine::RefPtr<engine::ClippingNode> clipper_;
};

}  // namespace game
