// Gauss-Jordan inversion with full pivoting. The pivots and the arithmetic on every element
// are those of the textbook row-by-row elimination; only the order in which independent
// elements are visited is arranged for the cache (rows are contiguous).
#include "Module1_pcb.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Largest magnitude among the row's unpivoted columns, and the last column holding it; the
// column stays 0 when the row offers none (only NaN candidates).
template <class T>
struct RowPivot {
    T big = 0;
    int col = 0;
};

// Columns are searched in blocks: each block's largest candidate first (a vectorisable
// maximum), then the last column holding the row's largest, found backwards from the last
// block that reaches it. This is the scan "a candidate at least as large as the largest so
// far wins" over the row: the same element wins.
constexpr int searchBlock = 64;

// Largest |row[k]| over the open columns of one block; pivoted columns and NaN count as 0.
template <class T>
T blockMax(const T* row, const T* open, int len) {
    T big = 0;
#pragma omp simd reduction(max : big)
    for (int k = 0; k < len; ++k) {
        const T v = std::abs(row[k]) * open[k];
        big = std::max(big, v >= 0 ? v : T(0));
    }
    return big;
}

template <class T>
RowPivot<T> lastLargest(const T* row, const T* open, const T* blockBig, int n) {
    const int blocks = (n + searchBlock - 1) / searchBlock;
    T big = 0;
    for (int q = 0; q < blocks; ++q) big = std::max(big, blockBig[q]);
    for (int q = blocks - 1; q >= 0; --q) {
        if (blockBig[q] != big) continue;
        for (int k = std::min(n, (q + 1) * searchBlock) - 1; k >= q * searchBlock; --k)
            if (open[k] != 0 && std::abs(row[k]) == big) return {big, k + 1};
    }
    return {big, 0};
}

template <class T>
RowPivot<T> rowPivot(const T* row, const T* open, T* blockBig, int n) {
    for (int k0 = 0, q = 0; k0 < n; k0 += searchBlock, ++q)
        blockBig[q] = blockMax(row + k0, open + k0, std::min(searchBlock, n - k0));
    return lastLargest(row, open, blockBig, n);
}

// row -= pivotRow · dum over len elements, element arithmetic at T.
template <class T>
void eliminate(T* __restrict row, const T* __restrict pivotRow, T dum, int len) {
    for (int l = 0; l < len; ++l) row[l] = row[l] - pivotRow[l] * dum;
}

// The same over one row of a, block by block, each block's search following its update
// while it is in cache.
template <class T>
RowPivot<T> eliminateAndSearch(T* __restrict row, const T* __restrict pivotRow, T dum, const T* open,
                               T* blockBig, int n) {
    for (int k0 = 0, q = 0; k0 < n; k0 += searchBlock, ++q) {
        const int len = std::min(searchBlock, n - k0);
        eliminate(row + k0, pivotRow + k0, dum, len);
        blockBig[q] = blockMax(row + k0, open + k0, len);
    }
    return lastLargest(row, open, blockBig, n);
}

}  // namespace

// Rows that have been pivot rows take no part in later searches, and b takes part in none:
// their updates are deferred and applied deferSteps steps at a time, each row staying in
// cache while it receives them. Every element still gets the same operations in step order.
constexpr int deferSteps = 16;

template <class T>
bool gjinvert(RealMatrix<T>& a, int n, RealMatrix<T>& b, int m, GjPivots* pivots) {
    std::vector<int16_t> indxr(n + 1, 0), indxc(n + 1, 0);
    // pivotStep[j] is the step at which row j (and column j) became the pivot, 0 until then.
    std::vector<int> pivotStep(n + 1, 0);
    // open[k - 1] is 1 while column k has not been a pivot column, else 0.
    std::vector<T> open(n, T(1));
    std::vector<T> blockBig((n + searchBlock - 1) / searchBlock + 1);
    std::vector<RowPivot<T>> rowBest(n + 1);
    auto brow = [&](int i) { return m > 0 ? b.row(i) : nullptr; };

    // Deferred steps are first, first + 1, ...; blockRow holds their pivot rows, whose values
    // stay as they were at their step until the deferred steps are applied. bDum holds the
    // factor of each deferred step for the b row of each row still searched.
    int first = 1;
    std::vector<int> blockRow;
    std::vector<T> bDum(static_cast<size_t>(deferSteps) * (n + 1));
    auto dumOf = [&](int k, int r) -> T& { return bDum[static_cast<size_t>(k - first) * (n + 1) + r]; };

    // Applies the deferred steps from..to-1 to row r: to its b row with the recorded factors
    // while its a row is current, to both once it was a pivot row before them.
    auto catchUp = [&](int r, int from, int to) {
        const bool wasPivot = pivotStep[r] != 0 && pivotStep[r] < from;
        T* row = a.row(r);
        T* rb = brow(r);
        for (int k = from; k < to; ++k) {
            const int p = blockRow[k - first];
            T dum;
            if (wasPivot) {
                dum = row[p - 1];
                row[p - 1] = T(0);
                eliminate(row, a.row(p), dum, n);
            } else {
                dum = dumOf(k, r);
            }
            eliminate(rb, brow(p), dum, m);
        }
    };
    // Pivot rows of deferred steps go last, in step order: until then the others read them.
    auto applyDeferred = [&] {
        const int end = first + static_cast<int>(blockRow.size());
        for (int r = 1; r <= n; ++r)
            if (pivotStep[r] < first) catchUp(r, first, end);
        for (int k = first; k < end; ++k) catchUp(blockRow[k - first], k + 1, end);
        blockRow.clear();
        first = end;
    };

    for (int j = 1; j <= n; ++j) rowBest[j] = rowPivot(a.row(j), open.data(), blockBig.data(), n);

    bool singular = false;
    for (int i = 1; i <= n; ++i) {
        // The row-by-row scan with ">=" keeps the last of the equal largest: the last row whose
        // own best equals the overall best, at that row's last such column.
        double big = 0;  // running maximum of the pivot search, in double precision
        int irow = 0, icol = 0;
        for (int j = 1; j <= n; ++j) {
            if (pivotStep[j] != 0 || rowBest[j].col == 0) continue;
            if (static_cast<double>(rowBest[j].big) >= big) {
                big = rowBest[j].big;
                irow = j;
                icol = rowBest[j].col;
            }
        }
        if (icol == 0) {  // no candidate compares at all: nothing but NaN is left
            singular = true;
            break;
        }
        open[icol - 1] = 0;
        if (irow != icol) {
            std::swap_ranges(a.row(irow), a.row(irow) + n, a.row(icol));
            if (m > 0) std::swap_ranges(b.row(irow), b.row(irow) + m, b.row(icol));
            for (int k = first; k < i; ++k) std::swap(dumOf(k, irow), dumOf(k, icol));
        }
        indxr[i] = static_cast<int16_t>(irow);
        indxc[i] = static_cast<int16_t>(icol);
        T* prow = a.row(icol);
        if (prow[icol - 1] == T(0)) {
            singular = true;
            break;
        }
        const double pivinv = 1.0 / static_cast<double>(prow[icol - 1]);  // pivot reciprocal in double
        prow[icol - 1] = T(1);
        for (int l = 0; l < n; ++l) prow[l] = static_cast<T>(prow[l] * pivinv);
        catchUp(icol, first, i);  // the pivot's b row must be current before it is scaled
        T* pb = brow(icol);
        for (int l = 0; l < m; ++l) pb[l] = static_cast<T>(pb[l] * pivinv);
        pivotStep[icol] = i;
        blockRow.push_back(icol);

        // Eliminate column icol from every row still searched; each row, once updated, also
        // gives its best candidate for the next step.
        for (int ll = 1; ll <= n; ++ll) {
            if (pivotStep[ll] != 0) continue;
            T* row = a.row(ll);
            const T dum = row[icol - 1];
            row[icol - 1] = T(0);
            rowBest[ll] = eliminateAndSearch(row, prow, dum, open.data(), blockBig.data(), n);
            dumOf(i, ll) = dum;
        }
        if (static_cast<int>(blockRow.size()) == deferSteps) applyDeferred();
    }
    applyDeferred();  // a singular matrix, too, is left as the plain elimination leaves it

    if (pivots) {
        pivots->indxr = indxr;
        pivots->indxc = indxc;
    }
    if (singular) return false;

    // Unscramble the columns, l = n down to 1; applied row by row, the swaps are the same.
    for (int r = 1; r <= n; ++r) {
        T* row = a.row(r);
        for (int l = n; l >= 1; --l)
            if (indxr[l] != indxc[l]) std::swap(row[indxr[l] - 1], row[indxc[l] - 1]);
    }
    return true;
}

template bool gjinvert<float>(RealMatrix<float>&, int, RealMatrix<float>&, int, GjPivots*);
template bool gjinvert<double>(RealMatrix<double>&, int, RealMatrix<double>&, int, GjPivots*);
