#pragma once

#include <vector>

namespace engine {

class Ref;

/// Holds the references handed over by `autorelease` until the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    /// Releases every pooled reference once; objects pooled while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
