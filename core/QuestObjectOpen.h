#pragma once

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// A quest, keyed by quest id; also carries the current character's quest flags.
class QuestObjectOpen : public engine::Ref, public PooledRecord<QuestObjectOpen> {
public:
    static QuestObjectOpen* create();

    QuestObjectOpen() = default;
    virtual bool init();

    IntCell i;  ///< quest id
    TextBuffer<50> name;
    IntCell l;  ///< required level
    IntCell m;  ///< target world map
    FlagCell claimed;
    FlagCell completed;
    FlagCell accepted;
    IntCell g;  ///< silver reward
    IntCell staticCheck;  ///< getStaticCk kind 3; covers the flags
};

}  // namespace game
