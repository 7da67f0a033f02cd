#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace engine {

/// Integer-keyed dictionary that holds one reference to each value. Iterates in ascending key order.
/// The entries sit in one sorted array: the static data dictionaries are filled once, mostly in
/// key order, and then only looked up, so a binary search over contiguous keys beats a tree.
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
        if (items_.empty() || items_.back().first < key) {
            items_.emplace_back(key, object);
            return;
        }
        const auto it = lowerBound(key);
        if (it != items_.end() && it->first == key) {
            T* old = it->second;
            it->second = object;
            old->release();
            return;
        }
        items_.emplace(it, key, object);
    }
    T* objectForKey(int key) const {
        const auto it = lowerBound(key);
        return it != items_.end() && it->first == key ? it->second : nullptr;
    }
    bool removeObjectForKey(int key) {
        const auto it = lowerBound(key);
        if (it == items_.end() || it->first != key) return false;
        T* old = it->second;
        items_.erase(it);
        old->release();
        return true;
    }
    void clear() {
        std::vector<std::pair<int, T*>> old;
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
        return items_[index].second;
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    auto lowerBound(int key) const {
        return std::lower_bound(items_.begin(), items_.end(), key, [](const auto& entry, int k) { return entry.first < k; });
    }
    auto lowerBound(int key) {
        return std::lower_bound(items_.begin(), items_.end(), key, [](const auto& entry, int k) { return entry.first < k; });
    }

    std::vector<std::pair<int, T*>> items_;
};

}  // namespace engine
