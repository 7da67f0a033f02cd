/*
 * Pairs each entry of a pointer vector with one reference, so an object listed twice is held
 * twice. Elements must not be null, as they are retained unchecked. Removal takes the entry out
 * before releasing it, because the release may run a destructor that looks at this list again.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// A list that holds one reference to each element it contains.
template <typename T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            // The copy retains the new elements first; after the swap it releases the old ones as
            // it goes out of scope, so objects in both lists survive.
            RefVector copy(other);
            std::swap(items_, copy.items_);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* object) { object->retain(); items_.push_back(object); }
    void reserve(std::size_t count) { items_.reserve(count); }
    // An index equal to the size appends; a larger one is not allowed.
    void insert(std::size_t index, T* object) { object->retain(); items_.insert(items_.begin() + index, object); }
    void erase(std::size_t index) {
        T* object = items_[index];
        items_.erase(items_.begin() + index);
        object->release();
    }
    /// Removes the first occurrence; false when absent.
    bool eraseObject(T* object) {
        auto it = std::find(items_.begin(), items_.end(), object);
        if (it == items_.end()) return false;
        erase(static_cast<std::size_t>(it - items_.begin()));
        return true;
    }
    void clear() {
        std::vector<T*> old;
        old.swap(items_);
        for (T* object : old) object->release();
    }

    // Throws std::out_of_range for a bad index, while operator[], front and back do no check.
    T* at(std::size_t index) const { return items_.at(index); }
    T* operator[](std::size_t index) const { return items_[index]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const T* object) const { return std::find(items_.begin(), items_.end(), object) != items_.end(); }
    // Gives the position of the first occurrence, or -1 when absent.
    long indexOf(const T* object) const {
        auto it = std::find(items_.begin(), items_.end(), object);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T*>& raw() const { return items_; }

private:
    void retainAll() { for (T* object : items_) object->retain(); }
    std::vector<T*> items_;
};

}  // namespace engine
