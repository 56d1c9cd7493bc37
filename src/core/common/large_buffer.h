// Room for a known most number of plain values, filled from the front. Pages are taken from
// the system only as they are written, so room for every record of a file costs nothing for
// records that end up elsewhere.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace joltscope {

template <typename T>
requires std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>
class LargeBuffer {
public:
    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t capacity)
        : capacity_(capacity) {
        if (capacity == 0)
            return;
        // Plain values come to life in storage from malloc (they are implicit-lifetime
        // types), so nothing is written before the caller writes it.
        data_.reset(static_cast<T*>(std::malloc(capacity * sizeof(T))));
        if (!data_)
            throw std::bad_alloc();
    }

    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t index) { return data_.get()[index]; }
    const T& operator[](std::size_t index) const { return data_.get()[index]; }
    std::span<T> span() { return {data_.get(), size_}; }
    std::span<const T> span() const { return {data_.get(), size_}; }

    // Where the next value goes; values written there count once Commit is told how many.
    T* WritePosition() { return data_.get() + size_; }
    void Commit(std::size_t count) {
        assert(size_ + count <= capacity_);
        size_ += count;
    }
    void ShrinkTo(std::size_t size) {
        assert(size <= size_);
        size_ = size;
    }

private:
    struct Free {
        void operator()(T* data) const noexcept { std::free(data); }
    };
    std::unique_ptr<T, Free> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace joltscope
