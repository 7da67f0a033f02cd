#include "core/CharObject.h"

#include "engine/Log.h"

namespace game {

// The cells free themselves; the lines mark the stages the record's teardown passes.
CharObject::~CharObject() {
    engine::log("rc1");
    engine::log("rc1a");
    engine::log("rc2");
    engine::log("rc3");
}

}  // namespace game
