#pragma once

#include <string>

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// A hero type, keyed by hero type id.
class HeroObjectOpen : public engine::Ref, public PooledRecord<HeroObjectOpen> {
public:
    static HeroObjectOpen* create();

    HeroObjectOpen() = default;
    virtual bool init();
    /// Names the frame to show and the place (anchor at the lower-left corner).
    virtual void setPro(const char* frameName, int x, int y);
    const std::string& getFrameName() const { return frameName_; }
    int getX() const { return x_; }
    int getY() const { return y_; }

    IntCell i;    ///< hero type id
    IntCell b;    ///< element 1-5
    FlagCell g;   ///< gender flag
    TextBuffer<30> name;
    TextBuffer<30> o;  ///< sect; its first letter meets the sect letter of sect-bound items
    FloatCell s;  ///< skeleton scale: magnitude is the drawing scale, sign the facing

private:
    std::string frameName_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace game
