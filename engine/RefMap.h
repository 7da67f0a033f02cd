#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/Random.h"

namespace engine {

/// Integer-keyed dictionary that holds one reference to each value. Iterates in ascending key order.
template <typename T>
class RefMap {
public:
    RefMap() = default;
    RefMap(const RefMap&) = delete;
    RefMap& operator=(const RefMap&) = delete;
    ~RefMap() { clear(); }

    /// Stores the object under the key; an object already there is released.
    void setObject(int key, T* object) {
        object->retain();
        auto [it, inserted] = items_.try_emplace(key, object);
        if (!inserted) {
            T* old = it->second;
            it->second = object;
            old->release();
        }
    }
    T* objectForKey(int key) const {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : it->second;
    }
    bool removeObjectForKey(int key) {
        auto it = items_.find(key);
        if (it == items_.end()) return false;
        T* old = it->second;
        items_.erase(it);
        old->release();
        return true;
    }
    void clear() {
        std::map<int, T*> old;
        old.swap(items_);
        for (auto& [key, object] : old) object->release();
    }

    std::vector<int> allKeys() const {
        std::vector<int> keys;
        keys.reserve(items_.size());
        for (const auto& [key, object] : items_) keys.push_back(key);
        return keys;
    }
    /// One value picked with one draw of the game's random generator: the index is
    /// truncate(r x count) in single precision with r = draw x 2^-31, and the index equal
    /// to count (r rounds to 1.0) is read as 0. Null, and no draw, when empty.
    T* randomObject() const {
        if (items_.empty()) return nullptr;
        const float fraction = static_cast<float>(Random::next()) * 4.656612873077392578125e-10f;
        auto index = static_cast<std::size_t>(fraction * static_cast<float>(items_.size()));
        if (index >= items_.size()) index = 0;
        auto it = items_.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        return it->second;
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, T*> items_;
};

}  // namespace engine
