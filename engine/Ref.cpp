/*
 * Counts references and deletes the object with the last one.
 */
#include "engine/Ref.h"

#include <cassert>

#include "engine/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    // The object may be gone after this, so no member can be used.
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

}  // namespace engine
