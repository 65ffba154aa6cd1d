#pragma once
// Storage types of the project data. The widths are those of the project file:
// Integer 16-bit, Long 32-bit, Single IEEE float, Boolean 16-bit with True = -1.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrik {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
// Booleans keep their 16-bit value so that a file round-trips exactly; any
// non-zero value counts as true when read.
using Boolean = std::int16_t;
inline constexpr Boolean kTrue = -1;
inline constexpr Boolean kFalse = 0;
inline constexpr bool IsTrue(Boolean b) { return b != 0; }
inline constexpr Boolean ToBoolean(bool b) { return b ? kTrue : kFalse; }

// Texts are raw single-byte (Windows-1252) bytes, exactly as stored in files.
using Text = std::string;
// Fixed 64-character text, kept as raw bytes.
using Text64 = std::array<char, 64>;

template <std::size_t N>
using ReservedBytes = std::array<std::uint8_t, N>;

// Array with fixed bounds Lo..Hi, indexed as declared (e.g. 1..30).
template <class T, int Lo, int Hi>
struct BoundedArray {
    static_assert(Hi >= Lo);
    static constexpr int kLower = Lo;
    static constexpr int kUpper = Hi;
    static constexpr int kCount = Hi - Lo + 1;
    std::array<T, kCount> items{};

    T& operator[](int i) { return items[check(i)]; }
    const T& operator[](int i) const { return items[check(i)]; }
    static constexpr int lbound() { return Lo; }
    static constexpr int ubound() { return Hi; }
    void fill(const T& v) { items.fill(v); }
    bool operator==(const BoundedArray&) const = default;

private:
    static std::size_t check(int i) {
        if (i < Lo || i > Hi) throw std::out_of_range("Subscript out of range");
        return static_cast<std::size_t>(i - Lo);
    }
};

// Dynamic array with a lower bound, re-dimensioned at run time.
template <class T>
class DynArray {
public:
    DynArray() = default;
    DynArray(int lo, int hi) { redim(lo, hi); }

    // New bounds, every element cleared.
    void redim(int lo, int hi) {
        items_.clear();
        lower_ = lo;
        if (hi >= lo) items_.resize(static_cast<std::size_t>(hi - lo + 1));
    }
    // New upper bound, existing elements kept.
    void redimPreserve(int hi) {
        items_.resize(hi >= lower_ ? static_cast<std::size_t>(hi - lower_ + 1) : 0);
    }
    void erase() { items_.clear(); lower_ = 0; }

    bool empty() const { return items_.empty(); }
    int lbound() const { return lower_; }
    int ubound() const { return lower_ + static_cast<int>(items_.size()) - 1; }
    int count() const { return static_cast<int>(items_.size()); }
    bool inRange(int i) const { return i >= lower_ && i <= ubound(); }

    T& operator[](int i) { return items_[check(i)]; }
    const T& operator[](int i) const { return items_[check(i)]; }

    std::vector<T>& raw() { return items_; }
    const std::vector<T>& raw() const { return items_; }
    bool operator==(const DynArray&) const = default;

private:
    std::size_t check(int i) const {
        if (!inRange(i)) throw std::out_of_range("Subscript out of range");
        return static_cast<std::size_t>(i - lower_);
    }
    int lower_ = 0;
    std::vector<T> items_;
};

}  // namespace tavrik
