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
    /// One value picked with the game's random generator (one draw); null when empty.
    T* randomObject() const {
        if (items_.empty()) return nullptr;
        auto it = items_.begin();
        std::advance(it, Random::next() % static_cast<int>(items_.size()));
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
