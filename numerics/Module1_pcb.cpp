// Gauss-Jordan inversion with full pivoting. The pivots and the arithmetic on every element
// are those of the textbook row-by-row elimination; only the order in which independent
// elements are visited is arranged for the cache (rows are contiguous).
#include "Module1_pcb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "threadpool.h"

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

namespace {

// Every step waits for the slowest of the threads sharing its rows; on a machine that other
// jobs load as well, that wait costs as much as the sharing gains up to about this order.
constexpr int defaultParallelOrder = 1000;

int& parallelOrder() {
    static int order = defaultParallelOrder;
    return order;
}

// Runs rowTask(r, part) for every row r of rows: on the calling thread below the order from
// which work is shared, else in contiguous runs of rows, one run per thread. Removing one row
// from the list moves each run's ends by at most one row, so each thread keeps most of its
// rows, in its cache, from one step to the next.
template <class F>
void forRows(const std::vector<int>& rows, int n, int threads, F&& rowTask) {
    const int count = static_cast<int>(rows.size());
    const int parts = n >= parallelOrder() ? std::min(threads, count) : 1;
    if (parts <= 1) {
        for (int r : rows) rowTask(r, 0);
        return;
    }
    workers::forEachPart(parts, [&](int part) {
        const int from = static_cast<int>(static_cast<int64_t>(count) * part / parts);
        const int to = static_cast<int>(static_cast<int64_t>(count) * (part + 1) / parts);
        for (int k = from; k < to; ++k) rowTask(rows[k], part);
    });
}

}  // namespace

void setGjParallelOrder(int order) { parallelOrder() = order > 0 ? order : defaultParallelOrder; }

// Rows that have been pivot rows take no part in later searches, and b takes part in none:
// their updates are deferred and applied deferSteps steps at a time, each row staying in
// cache while it receives them. Every element still gets the same operations in step order,
// whichever thread gives them.
constexpr int deferSteps = 16;

template <class T>
GjOutcome gjinvert(RealMatrix<T>& a, int n, RealMatrix<T>& b, int m, GjPivots* pivots, Progress* progress) {
    const int threads = n >= parallelOrder() ? workers::threadCount() : 1;
    std::vector<int16_t> indxr(n + 1, 0), indxc(n + 1, 0);
    // pivotStep[j] is the step at which row j (and column j) became the pivot, 0 until then.
    std::vector<int> pivotStep(n + 1, 0);
    // open[k - 1] is 1 while column k has not been a pivot column, else 0.
    std::vector<T> open(n, T(1));
    // Each thread's scratch of block maxima for its rows' searches.
    const size_t blocks = static_cast<size_t>((n + searchBlock - 1) / searchBlock + 1);
    std::vector<T> blockBigs(blocks * threads);
    auto blockBig = [&](int part) { return blockBigs.data() + blocks * part; };
    std::vector<RowPivot<T>> rowBest(n + 1);
    auto brow = [&](int i) { return m > 0 ? b.row(i) : nullptr; };
    // The rows still searched, in increasing order.
    std::vector<int> searched(n);
    for (int j = 1; j <= n; ++j) searched[j - 1] = j;

    // Deferred steps are first, first + 1, ...; blockRow holds their pivot rows, whose values
    // stay as they were at their step until the deferred steps are applied. bDum holds the
    // factor of each deferred step for the b row of each row still searched.
    int first = 1;
    std::vector<int> blockRow;
    std::vector<T> bDum(m > 0 ? static_cast<size_t>(deferSteps) * (n + 1) : 0);
    auto dumOf = [&](int k, int r) -> T& { return bDum[static_cast<size_t>(k - first) * (n + 1) + r]; };

    // Applies the deferred steps from..to-1 to row r: to its b row with the recorded factors
    // while its a row is current, to both once it was a pivot row before them.
    auto catchUp = [&](int r, int from, int to) {
        const bool wasPivot = pivotStep[r] != 0 && pivotStep[r] < from;
        if (!wasPivot && m == 0) return;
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
    std::vector<int> behind;
    auto applyDeferred = [&] {
        const int end = first + static_cast<int>(blockRow.size());
        behind.clear();
        for (int r = 1; r <= n; ++r)
            if (pivotStep[r] < first && (m > 0 || pivotStep[r] != 0)) behind.push_back(r);
        forRows(behind, n, threads, [&](int r, int) { catchUp(r, first, end); });
        for (int k = first; k < end; ++k) catchUp(blockRow[k - first], k + 1, end);
        blockRow.clear();
        first = end;
    };

    forRows(searched, n, threads,
            [&](int j, int part) { rowBest[j] = rowPivot(a.row(j), open.data(), blockBig(part), n); });

    bool singular = false, stopped = false;
    for (int i = 1; i <= n; ++i) {
        if (stopRequested(progress)) {
            stopped = true;
            break;
        }
        // The row-by-row scan with ">=" keeps the last of the equal largest: the last row whose
        // own best equals the overall best, at that row's last such column.
        double big = 0;  // running maximum of the pivot search, in double precision
        int irow = 0, icol = 0;
        for (int j : searched) {
            if (rowBest[j].col == 0) continue;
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
            if (m > 0)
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
        searched.erase(std::find(searched.begin(), searched.end(), icol));

        // Eliminate column icol from every row still searched; each row, once updated, also
        // gives its best candidate for the next step.
        forRows(searched, n, threads, [&](int ll, int part) {
            T* row = a.row(ll);
            const T dum = row[icol - 1];
            row[icol - 1] = T(0);
            rowBest[ll] = eliminateAndSearch(row, prow, dum, open.data(), blockBig(part), n);
            if (m > 0) dumOf(i, ll) = dum;
        });
        if (static_cast<int>(blockRow.size()) == deferSteps) applyDeferred();
        advance(progress);
    }
    if (stopped) return GjOutcome::stopped;  // the matrix is no result
    applyDeferred();            // a singular matrix, too, is left as the plain elimination leaves it

    if (pivots) {
        pivots->indxr = indxr;
        pivots->indxc = indxc;
    }
    if (singular) return GjOutcome::singular;

    // Unscramble the columns, l = n down to 1; applied row by row, the swaps are the same.
    for (int r = 1; r <= n; ++r) {
        T* row = a.row(r);
        for (int l = n; l >= 1; --l)
            if (indxr[l] != indxc[l]) std::swap(row[indxr[l] - 1], row[indxc[l] - 1]);
    }
    return GjOutcome::inverted;
}

template <class T>
GjOutcome gjinvert(RealMatrix<T>& a, int n, Progress* progress) {
    RealMatrix<T> none;
    return gjinvert(a, n, none, 0, nullptr, progress);
}

template GjOutcome gjinvert<float>(RealMatrix<float>&, int, RealMatrix<float>&, int, GjPivots*, Progress*);
template GjOutcome gjinvert<double>(RealMatrix<double>&, int, RealMatrix<double>&, int, GjPivots*, Progress*);
template GjOutcome gjinvert<float>(RealMatrix<float>&, int, Progress*);
template GjOutcome gjinvert<double>(RealMatrix<double>&, int, Progress*);
