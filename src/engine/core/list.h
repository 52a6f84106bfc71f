#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A vector counted in ints whose every access is checked: a bad index throws, and the frame survives it.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    decltype(auto) operator[](int index) { return this->at(index); }
    decltype(auto) operator[](int index) const { return this->at(index); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(this->size()); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    /// Removes the first one equal to `item`, if any.
    void Remove(const T& item) {
        if (const int index = IndexOf(item); index >= 0) RemoveAt(index);
    }
    /// Drops the handles that test false.
    void RemoveMissing() {
        std::erase_if(*this, [](const T& item) { return !item; });
    }
    /// Keeps the first of equal items.
    void RemoveDuplicates() {
        for (int i = Count() - 1; i > 0; --i) {
            if (IndexOf((*this)[i]) < i) RemoveAt(i);
        }
    }
    T RemoveAt(int index) {
        T item = std::move(this->at(index));
        this->erase(this->begin() + index);
        return item;
    }
};
