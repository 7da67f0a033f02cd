#include "core/CellPool.h"

#include <mutex>

namespace game::cellpool {
namespace {

/// Every block ever kept, so that leak checkers see it reachable.
struct Kept {
    std::mutex mutex;
    std::vector<void*> blocks;
};

Kept& kept() {
    static Kept* instance = new Kept();  // never destroyed: cells may be released at exit
    return *instance;
}

}  // namespace

void* keep(std::size_t bytes, std::size_t alignment) {
    void* block = ::operator new(bytes, std::align_val_t{alignment});
    Kept& all = kept();
    const std::lock_guard lock(all.mutex);
    all.blocks.push_back(block);
    return block;
}

}  // namespace game::cellpool
