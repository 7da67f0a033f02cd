#pragma once

#include <array>

#include "core/Cell.h"
#include "engine/Ref.h"

namespace game {

/// One server-prepared summon result: sixteen plain data cells and a check word.
/// Cell 0 is definition id x 10 + kind (1 hero, 2 item), cell 1 the packed attributes,
/// cells 2-15 seven pairs of values.
class SummonObject : public engine::Ref {
public:
    static constexpr int kDataCells = 16;

    static SummonObject* create();

    SummonObject() = default;
    virtual bool init();

    std::array<IntCell, kDataCells> data;
    IntCell check;  ///< getSummonCk of the record (the 17th cell)
};

}  // namespace game
