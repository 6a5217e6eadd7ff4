#pragma once
// Line capacitance matrix from a generalised capacitance matrix.
#include "realmatrix.h"

// Reduces the generalised n x n capacitance matrix held in the leading block of cg
// (charge on conductor a per unit potential on conductor b, all potentials against one
// common zero) to the line matrix relative to conductor ref: with S the sum of all n²
// entries, R_a the sum of row a and K_b the sum of column b,
//     out(r, s) = cg(a, b) - R_a·K_b / S
// for a, b != ref, r and s counting the conductors other than ref in increasing order.
// All sums run over increasing indices (S row by row) with running sums held in T; each
// entry's expression is evaluated in double and rounded to T once. The leading
// (n-1) x (n-1) block of out is written; out is replaced by a matrix of that order when
// it is smaller. A ref outside 1..n removes no conductor (out then takes n x n).
template <class T>
void reducecg(const RealMatrix<T>& cg, int n, int ref, RealMatrix<T>& out);
