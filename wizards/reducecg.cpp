/*
 * Removes the reference conductor from a capacitance matrix by first taking the total, row and
 * column sums, reference included, then correcting each remaining entry with them.
 */
#include "reducecg.h"

#include <vector>

template <class T>
void reducecg(const RealMatrix<T>& cg, int n, int ref, RealMatrix<T>& out) {
    const bool removes = ref >= 1 && ref <= n;
    const int order = removes ? n - 1 : n;
    // A larger out is kept, and its entries beyond the leading block stay as they were.
    if (out.rows < order || out.cols < order) out = RealMatrix<T>(order, order);

    T total = T(0);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) total += cg(a, b);

    std::vector<T> rowSum(n + 1, T(0));
    std::vector<T> colSum(n + 1, T(0));
    for (int a = 1; a <= n; ++a)
        for (int k = 1; k <= n; ++k) rowSum[a] += cg(a, k);
    for (int b = 1; b <= n; ++b)
        for (int k = 1; k <= n; ++k) colSum[b] += cg(k, b);

    // With n = 2, ref = 2 and cg rows (3, -1) and (-1, 3), the total is 4 and both sums for
    // conductor 1 are 2, so out(1, 1) = 3 - 2·2/4 = 2.
    int r = 0;
    for (int a = 1; a <= n; ++a) {
        if (a == ref) continue;
        ++r;
        int s = 0;
        for (int b = 1; b <= n; ++b) {
            if (b == ref) continue;
            ++s;
            // The sums are held at T; the expression between them runs in double and is
            // rounded once, where the entry is stored.
            out(r, s) = static_cast<T>(static_cast<double>(cg(a, b)) - static_cast<double>(rowSum[a]) *
                                                                           static_cast<double>(colSum[b]) /
                                                                           static_cast<double>(total));
        }
    }
}

// The template body is visible only in this source, so another element type needs its own line
// here to link.
template void reducecg<float>(const RealMatrix<float>&, int, int, RealMatrix<float>&);
template void reducecg<double>(const RealMatrix<double>&, int, int, RealMatrix<double>&);
