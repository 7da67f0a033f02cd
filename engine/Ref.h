#pragma once

namespace engine {

/// Reference-counted base of every engine object. A new object starts with one
/// reference held by its creator; `autorelease` hands that reference to the frame's
/// pool, which drops it when the frame ends.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    int referenceCount_ = 1;
};

/// Creates a T, runs its init() and hands it to the autorelease pool; null when init fails.
/// Node types keep public constructors so that this one factory can build them.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T(static_cast<Args&&>(args)...);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
