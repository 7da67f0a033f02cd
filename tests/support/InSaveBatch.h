#pragma once

#include "core/SaveBatch.h"

namespace testsupport {

/// A test's own writes of per-character files, made as the game makes them: inside one
/// save batch, committed together. The file layer refuses such a file written outside one.
template <typename Write>
bool inSaveBatch(const Write& write) {
    game::SaveBatch batch;
    const bool written = write();
    return batch.commit() && written;
}

}  // namespace testsupport
