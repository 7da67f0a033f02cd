#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 18: the divine beast (item 231) learns the skill of a book (item 557) once; its
/// line-1 code holds its level until then (90 to 10000 may learn) and the skill after.
class ForgeBeastBook : public ForgeMode {
public:
    static constexpr int kBeastId = 231;
    static constexpr int kBookId = 557;
    static constexpr int kLowestLevel = 90;
    static constexpr int kHighestLevel = 10000;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;
};

}  // namespace game
