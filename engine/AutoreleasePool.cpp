#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
    // Keep the list's room for the next frame unless the releases autoreleased more.
    if (objects_.empty()) {
        draining.clear();
        objects_.swap(draining);
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
