#pragma once
// Bounds-checked containers for the S-parameter data. Every index is checked:
// a wrong one raises the run-time error 9 ("Subscript out of range") that the
// readers and the interpolation catch at their boundaries, so a bad index is a
// reported failure, never a read or write outside the storage.
#include "core/Complex.h"
#include "core/RuntimeError.h"
#include "sparam/calc/LargeBlocks.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace quobix::sparam {

// The standard allocator, except that an element made without a value is
// left as the allocation gives it when it is plain data (trivially copyable
// and destructible): ResizeForOverwrite below then touches each element's
// memory only when the caller writes it. Every other construction (with a
// value, or of other types) is the standard one. Large arrays get memory of
// their own, on huge pages where the system offers them (LargeBlocks.h).
template <class T>
struct OverwriteAllocator : std::allocator<T> {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    template <class U>
    struct rebind {
        using other = OverwriteAllocator<U>;
    };
    OverwriteAllocator() = default;
    template <class U>
    OverwriteAllocator(const OverwriteAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }

    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        // Plain data made without a value: the allocation's bytes are the
        // element (an implicit-lifetime type needs no constructor call).
        if constexpr (!(sizeof...(Args) == 0 && std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>))
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        else
            (void)p;
    }
};

// A one-dimensional array with indices 0..Upper(). An empty array has
// Upper() == -1.
template <class T>
class CheckedArray {
public:
    CheckedArray() = default;
    explicit CheckedArray(int upper) { Resize(upper); }

    // Re-sizes to indices 0..upper, every element value-initialised (earlier
    // contents discarded). upper = -1 empties the array.
    void Resize(int upper) {
        if (upper < -1) rterr::raise(rterr::SubscriptRange);
        items_.assign(static_cast<std::size_t>(upper + 1), T{});
    }
    // Re-sizes to indices 0..upper without clearing plain-data elements: the
    // caller must write every element before any is read.
    void ResizeForOverwrite(int upper) {
        if (upper < -1) rterr::raise(rterr::SubscriptRange);
        items_.clear();
        items_.shrink_to_fit();
        items_.resize(static_cast<std::size_t>(upper + 1));
    }
    void Clear() { items_.clear(); items_.shrink_to_fit(); }

    T& operator()(int i) { return items_[checkedIndex(i)]; }
    const T& operator()(int i) const { return items_[checkedIndex(i)]; }

    int Upper() const { return static_cast<int>(items_.size()) - 1; }
    // The storage, for loops that have checked their index range once.
    T* Data() { return items_.data(); }
    const T* Data() const { return items_.data(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    std::size_t Bytes() const { return items_.size() * sizeof(T); }

private:
    std::size_t checkedIndex(int i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= items_.size()) rterr::raise(rterr::SubscriptRange);
        return static_cast<std::size_t>(i);
    }
    std::vector<T, OverwriteAllocator<T>> items_;
};

// Complex pairs indexed (point, row, column): point 0..Upper(), row and column
// 1..Ports(). Rows and columns count from 1 as S11, S21, S12, S22 are named;
// index 0 is not storage.
class PortArray {
public:
    PortArray() = default;

    void Resize(int upper, int ports) {
        if (upper < -1 || ports < 1 || ports > 2) rterr::raise(rterr::SubscriptRange);
        ports_ = ports;
        items_.assign(static_cast<std::size_t>(upper + 1) * static_cast<std::size_t>(ports * ports), Complex{});
    }
    // As Resize, without clearing: the caller writes every pair before any is read.
    void ResizeForOverwrite(int upper, int ports) {
        if (upper < -1 || ports < 1 || ports > 2) rterr::raise(rterr::SubscriptRange);
        ports_ = ports;
        items_.clear();
        items_.shrink_to_fit();
        items_.resize(static_cast<std::size_t>(upper + 1) * static_cast<std::size_t>(ports * ports));
    }
    void Clear() {
        items_.clear();
        items_.shrink_to_fit();
        ports_ = 0;
    }

    Complex& operator()(int point, int row, int column) { return items_[checkedIndex(point, row, column)]; }
    const Complex& operator()(int point, int row, int column) const {
        return items_[checkedIndex(point, row, column)];
    }

    int Upper() const { return ports_ == 0 ? -1 : static_cast<int>(items_.size() / (ports_ * ports_)) - 1; }
    int Ports() const { return ports_; }
    // The storage, point by point, each point row by row: (p, i, j) lies at
    // (p * Ports() + i - 1) * Ports() + j - 1.
    Complex* Data() { return items_.data(); }
    const Complex* Data() const { return items_.data(); }
    bool Empty() const { return items_.empty(); }
    std::size_t Bytes() const { return items_.size() * sizeof(Complex); }

private:
    std::size_t checkedIndex(int point, int row, int column) const {
        if (row < 1 || row > ports_ || column < 1 || column > ports_ || point < 0 || point > Upper())
            rterr::raise(rterr::SubscriptRange);
        return (static_cast<std::size_t>(point) * ports_ + (row - 1)) * ports_ + (column - 1);
    }
    std::vector<Complex, OverwriteAllocator<Complex>> items_;
    int ports_ = 0;
};

}  // namespace quobix::sparam
