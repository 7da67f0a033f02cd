#pragma once

#include <string>

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// The look of a battle unit type, keyed by the unit's hero type id.
class MonterObjectOpen : public engine::Ref, public PooledRecord<MonterObjectOpen> {
public:
    static MonterObjectOpen* create();

    MonterObjectOpen() = default;
    virtual bool init();
    virtual void setPro(const char* frameName, int x, int y);
    const std::string& getFrameName() const { return frameName_; }
    int getX() const { return x_; }
    int getY() const { return y_; }

    IntCell i;    ///< hero type id of the units wearing this look
    IntCell a;    ///< skeleton animation id
    FloatCell s;  ///< skeleton scale
    TextBuffer<35> name;
    IntCell k;    ///< monster value, counted in the integrity sum

private:
    std::string frameName_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace game
