/*
 * Stores a 2D or 3D array row-major in one vector, with the last index varying fastest. Each
 * dimension keeps its own lower bound and element count. Every subscript is shifted by the lower
 * bound and checked per dimension before the flat offset is formed. Out-of-range access throws
 * std::out_of_range rather than reaching a neighbouring element.
 */
#pragma once
// Two- and three-dimensional dynamic arrays with declared lower bounds, for
// the result and work arrays that are re-dimensioned at run time, e.g.
// (1 To n, 1 To 21, 1 To 8). Re-dimensioning clears every element.
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace tavrik {

template <class T>
class DynArray2D {
public:
    DynArray2D() = default;

    // An upper bound below the lower gives that dimension count 0, so the array holds no elements.
    // Example: redim(0, 3, 1, 2) gives counts 4 and 2, which is 8 elements.
    void redim(int lo1, int hi1, int lo2, int hi2) {
        items_.clear();
        lo_[0] = lo1;
        lo_[1] = lo2;
        n_[0] = hi1 >= lo1 ? hi1 - lo1 + 1 : 0;
        n_[1] = hi2 >= lo2 ? hi2 - lo2 + 1 : 0;
        items_.resize(static_cast<std::size_t>(n_[0]) * static_cast<std::size_t>(n_[1]));
    }
    // Leaves lbound 0 and ubound -1 in every dimension.
    void erase() { redim(0, -1, 0, -1); }

    bool empty() const { return items_.empty(); }
    // Dimension 1 or 2, as the bounds were declared.
    int lbound(int dim) const { return lo_[dim - 1]; }
    // For a dimension of count 0 this is lbound - 1.
    int ubound(int dim) const { return lo_[dim - 1] + n_[dim - 1] - 1; }
    int count(int dim) const { return n_[dim - 1]; }

    T& operator()(int i, int j) { return items_[index(i, j)]; }
    const T& operator()(int i, int j) const { return items_[index(i, j)]; }

    // The vector holds elements in flat-offset order, with the last subscript varying fastest.
    std::vector<T>& raw() { return items_; }
    const std::vector<T>& raw() const { return items_; }
    // Compares bounds and counts as well as elements, so equal contents under different lower
    // bounds are unequal.
    bool operator==(const DynArray2D&) const = default;

private:
    std::size_t index(int i, int j) const {
        const int a = i - lo_[0], b = j - lo_[1];
        // Checking each dimension separately catches a column overrun that would still give an
        // offset inside the vector.
        if (a < 0 || a >= n_[0] || b < 0 || b >= n_[1]) throw std::out_of_range("Subscript out of range");
        // Example: bounds (1..3, 0..4) give counts 3 and 5; (2, 3) maps to 1*5 + 3 = 8.
        return static_cast<std::size_t>(a) * static_cast<std::size_t>(n_[1]) + static_cast<std::size_t>(b);
    }
    int lo_[2] = {0, 0};
    int n_[2] = {0, 0};
    std::vector<T> items_;
};

template <class T>
class DynArray3D {
public:
    DynArray3D() = default;

    void redim(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
        items_.clear();
        const int lo[3] = {lo1, lo2, lo3}, hi[3] = {hi1, hi2, hi3};
        // Any dimension of count 0 makes the product, and so the array, zero.
        std::size_t total = 1;
        for (int d = 0; d < 3; ++d) {
            lo_[d] = lo[d];
            n_[d] = hi[d] >= lo[d] ? hi[d] - lo[d] + 1 : 0;
            total *= static_cast<std::size_t>(n_[d]);
        }
        items_.resize(total);
    }
    void erase() { redim(0, -1, 0, -1, 0, -1); }

    bool empty() const { return items_.empty(); }
    int lbound(int dim) const { return lo_[dim - 1]; }
    int ubound(int dim) const { return lo_[dim - 1] + n_[dim - 1] - 1; }
    int count(int dim) const { return n_[dim - 1]; }

    T& operator()(int i, int j, int k) { return items_[index(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return items_[index(i, j, k)]; }

    std::vector<T>& raw() { return items_; }
    const std::vector<T>& raw() const { return items_; }
    bool operator==(const DynArray3D&) const = default;

private:
    std::size_t index(int i, int j, int k) const {
        const int a = i - lo_[0], b = j - lo_[1], c = k - lo_[2];
        if (a < 0 || a >= n_[0] || b < 0 || b >= n_[1] || c < 0 || c >= n_[2])
            throw std::out_of_range("Subscript out of range");
        // Example: bounds (1..2, 1..21, 1..8); (2, 1, 1) maps to (1*21 + 0)*8 + 0 = 168.
        return (static_cast<std::size_t>(a) * static_cast<std::size_t>(n_[1]) + static_cast<std::size_t>(b)) *
                   static_cast<std::size_t>(n_[2]) +
               static_cast<std::size_t>(c);
    }
    int lo_[3] = {0, 0, 0};
    int n_[3] = {0, 0, 0};
    std::vector<T> items_;
};

}  // namespace tavrik
