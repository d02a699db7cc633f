/*
 * Stores elements contiguously, first in a buffer inside the object and then in one heap block.
 * Slots from items up to count hold live objects, and those from count to capacity are raw memory.
 * Additions construct at the end and then shift or rotate into place, while removals close the gap
 * and go through Truncate. Growth, moves and destruction share Reset, which returns the array to
 * its empty inline state. Any growth invalidates pointers and iterators.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/corvix/Assert.h"

namespace Cvx {

/// A vector with inline room for `Room` elements, which moves to the heap when it outgrows them. It has the standard
/// vector's operations, but `size()` is an int and element access is checked.
template <class T, int Room>
class CFastArray {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    CFastArray() {}
    explicit CFastArray(int size) { resize(size); }
    CFastArray(int size, const T& value) { resize(size, value); }
    CFastArray(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    // Without the constraint, CFastArray<long>(3, 7) would choose this template over the size and
    // value constructor.
    template <std::forward_iterator Iterator>
    CFastArray(Iterator first, Iterator last) {
        assign(first, last);
    }
    CFastArray(const CFastArray& other) { assign(other.begin(), other.end()); }
    CFastArray(CFastArray&& other) noexcept { TakeFrom(other); }
    ~CFastArray() { Reset(); }

    CFastArray& operator=(const CFastArray& other) {
        // assign destroys the present elements first, so self-assignment would lose its own
        // source.
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    CFastArray& operator=(CFastArray&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }

    int size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return items; }
    const T* data() const { return items; }
    T* begin() { return items; }
    const T* begin() const { return items; }
    T* end() { return items + count; }
    const T* end() const { return items + count; }
    auto rbegin() { return std::reverse_iterator(end()); }
    auto rbegin() const { return std::reverse_iterator(end()); }
    auto rend() { return std::reverse_iterator(begin()); }
    auto rend() const { return std::reverse_iterator(begin()); }

    T& operator[](ptrdiff_t index) { return items[Checked(index)]; }
    const T& operator[](ptrdiff_t index) const { return items[Checked(index)]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[count - 1]; }
    const T& back() const { return (*this)[count - 1]; }

    void reserve(int size) {
        if (size > capacity)
            Grow(size);
    }
    void clear() { Truncate(0); }
    // The value is a copy, so it may come from an element of this array that growth moves away.
    void resize(int size, T value = T()) {
        if (size <= count)
            return Truncate(size);
        reserve(size);
        std::uninitialized_fill(end(), items + size, value);
        count = size;
    }
    void assign(int size, T value) {
        clear();
        resize(size, std::move(value));
    }
    template <std::forward_iterator Iterator>
    void assign(Iterator first, Iterator last) {
        clear();
        insert(end(), first, last);
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        // With room left nothing moves, so the new element is built directly in its slot.
        if (count == capacity) [[unlikely]] {
            T value(std::forward<Args>(args)...);  // The arguments may lie in the old storage.
            Grow(count + 1);
            std::construct_at(end(), std::move(value));
        } else {
            std::construct_at(end(), std::forward<Args>(args)...);
        }
        return items[count++];
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    void pop_back() { Truncate(count - 1); }

    T* insert(const T* position, T value) {
        const ptrdiff_t index = position - items;
        CVX_ASSERT(index >= 0 && index <= count);
        // Inserting c at 2 in [a, b, d] first appends it, giving [a, b, d, c]; d then moves to
        // slot 3 and c is assigned to slot 2.
        emplace_back(value);
        std::move_backward(items + index, end() - 1, end());
        items[index] = std::move(value);
        return items + index;
    }
    /// The range must lie outside this array.
    template <std::forward_iterator Iterator>
    T* insert(const T* position, Iterator first, Iterator last) {
        const ptrdiff_t index = position - items;
        const int added = static_cast<int>(std::distance(first, last));
        // The position was turned into an index above because this may move the elements.
        reserve(count + added);
        std::uninitialized_copy(first, last, end());
        count += added;
        // Inserting 3, 4 at index 2 of [1, 2, 5] gives [1, 2, 5, 3, 4] before the rotation and [1,
        // 2, 3, 4, 5] after it.
        std::rotate(items + index, end() - added, end());
        return items + index;
    }
    T* erase(const T* position) { return erase(position, position + 1); }
    T* erase(const T* first, const T* last) {
        CVX_ASSERT(begin() <= first && first <= last && last <= end());
        T* gap = items + (first - items);
        // Erasing slots 1 and 2 of [a, b, c, d] moves d to slot 1 and truncates to 2. An empty
        // range is skipped, as it would move each later element onto itself.
        if (first != last)
            Truncate(static_cast<int>(std::move(gap + (last - first), end(), gap) - items));
        return gap;
    }

    friend bool operator==(const CFastArray& a, const CFastArray& b) {
        // The four-iterator form compares lengths too, so [1, 2] differs from [1, 2, 3].
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    T* items = Inline();
    int count = 0;
    int capacity = Room;
    alignas(T) std::byte room[Room * sizeof(T)];

    T* Inline() { return reinterpret_cast<T*>(room); }

    ptrdiff_t Checked(ptrdiff_t index) const {
        // A negative index becomes a huge unsigned number, so one comparison covers both ends;
        // back() on an empty array asks for -1 and fails here.
        CVX_ASSERT(static_cast<size_t>(index) < static_cast<size_t>(count));
        return index;
    }
    // Keeps the storage, so an array on the heap stays there even when cleared.
    void Truncate(int size) {
        CVX_ASSERT(size >= 0);
        std::destroy(items + size, end());
        count = size;
    }
    void Reset() {
        std::destroy(begin(), end());
        if (items != Inline())
            std::allocator<T>().deallocate(items, capacity);
        items = Inline();
        count = 0;
        capacity = Room;
    }
    [[gnu::noinline]] void Grow(int needed) {
        // A full array of capacity 4 that needs 5 gets 8, while one that needs 20 gets exactly 20.
        // The count is saved because Reset clears it.
        const int size = count, newCapacity = std::max(needed, 2 * capacity);
        T* grown = std::allocator<T>().allocate(newCapacity);
        std::uninitialized_move(begin(), end(), grown);
        Reset();
        items = grown;
        count = size;
        capacity = newCapacity;
    }
    // Expects this array to be empty and inline, as after construction or Reset. Inline elements
    // must be moved one by one, since their buffer belongs to the other object; a heap block just
    // changes owner. Either way the other array ends up empty and usable.
    void TakeFrom(CFastArray& other) {
        if (other.items == other.Inline()) {
            std::uninitialized_move(other.begin(), other.end(), items);
            count = other.count;
            other.clear();
        } else {
            items = std::exchange(other.items, other.Inline());
            count = std::exchange(other.count, 0);
            capacity = std::exchange(other.capacity, Room);
        }
    }
};

}  // namespace Cvx
