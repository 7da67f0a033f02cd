#pragma once

#include <array>
#include <string>

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// An NPC, keyed by NPC id.
class NpcObjectOpen : public engine::Ref, public PooledRecord<NpcObjectOpen> {
public:
    static constexpr int kFunctions = 8;

    static NpcObjectOpen* create();

    NpcObjectOpen() = default;
    virtual bool init();
    virtual void setPro(const char* frameName, int x, int y);
    const std::string& getFrameName() const { return frameName_; }
    int getX() const { return x_; }
    int getY() const { return y_; }

    IntCell i;  ///< NPC id; portrait "npcimg%d.png"
    IntCell a;  ///< skeleton animation id
    TextBuffer<35> name;
    TextBuffer<100> dialog;
    FloatCell s;  ///< skeleton scale
    std::array<IntCell, kFunctions> m;  ///< m1-m8: NPC function ids in menu order, 0 none
    IntCell b;  ///< place kind: 1-5 the city building whose NPC list holds it; -1 none
    IntCell staticCheck;  ///< getStaticCk kind 6

private:
    std::string frameName_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace game
