/*
 * Keeps one reference for as long as a handle points at an object. Copies take their own
 * reference, while moves pass it on and leave the source null.
 */
#pragma once

#include <utility>

namespace engine {

/// Owning handle: retains what it points at and releases it when it lets go.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference and leaves the creator's own in place, which still has to be released or
    // autoreleased.
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { reset(other.object_); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) { reset(); object_ = std::exchange(other.object_, nullptr); }
        return *this;
    }
    RefPtr& operator=(T* object) { reset(object); return *this; }

    void reset(T* object = nullptr) {
        // Retaining first keeps the object alive when a handle is reset to the object it already
        // holds.
        if (object) object->retain();
        T* old = std::exchange(object_, object);
        if (old) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
