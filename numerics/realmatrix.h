/*
 * Maps index pairs onto one zero-filled vector, without checking bounds.
 */
#pragma once
// A dense real matrix addressed from (1, 1), stored row by row.
#include <cstddef>
#include <vector>

template <class T>
struct RealMatrix {
    int rows = 0;
    int cols = 0;
    std::vector<T> data;

    RealMatrix() = default;
    RealMatrix(int r, int c) : rows(r), cols(c), data(static_cast<size_t>(r) * c, T(0)) {}

    // With cols = 4, (2, 3) is data[1 * 4 + 2], element 6.
    T& operator()(int i, int j) { return data[static_cast<size_t>(i - 1) * cols + (j - 1)]; }
    const T& operator()(int i, int j) const { return data[static_cast<size_t>(i - 1) * cols + (j - 1)]; }
    // Points at column 1, so element (i, j) is row(i)[j - 1].
    T* row(int i) { return data.data() + static_cast<size_t>(i - 1) * cols; }
};
