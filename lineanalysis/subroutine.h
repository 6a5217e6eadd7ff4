#pragma once
// The complex matrix operations of the line solution: products, the eigen-decomposition of a
// general complex matrix and the solution of a complex linear system. Single precision
// throughout; every product goes through cmul.
#include <array>
#include <cstdint>
#include <vector>

#include "linetask.h"

// An N x N complex matrix of the pipeline, entries (i, j) for i, j = 1..9.
using ComplexMatrix = ElementMatrix<SingleComplex>;
// A complex vector of the pipeline, entries 1..9.
using ComplexVector = ConductorArray<SingleComplex>;
// The 2N x 2N terminal equations and their right-hand sides, entries (i, j) for i, j = 1..18.
using SystemMatrix = std::array<std::array<SingleComplex, 19>, 19>;
// A real vector of the terminal equations, entries 1..18 (the row scaling and pivot record).
using SystemReals = std::array<float, 19>;

// P(i,j) = sum over k of Q(i,k)·R(k,j), i, j, k = 1..n. P must differ from Q and R.
void cmatmul(ComplexMatrix& P, const ComplexMatrix& Q, const ComplexMatrix& R, int16_t n);

// P(i,j) = Q(i,j)·r(j), i, j = 1..n.
void cmatscale(ComplexMatrix& P, const ComplexMatrix& Q, const ComplexVector& r, int16_t n);

// Eigenvalues and eigenvectors of the packed complex matrix A of order N (leading dimension IA):
// entry (i, j) has its real part at position 2(i-1) + 2·IA·(j-1) + 1 and its imaginary part at
// the next one; positions count from 1 (position 0 of every vector is unused).
// IJOB 0: eigenvalues only; 1: and eigenvectors; 2: and the performance index in WK[1];
// 3: the index only, from the A, W and Z given. W receives eigenvalue k at positions 2k-1, 2k;
// Z receives eigenvector k as column k, packed with leading dimension IZ.
// WK needs 2N² + 2N + 1 positions. IER: 0, or 66 (job code out of range, job 1 done),
// 67 (IZ < N, eigenvalues only), 129 + J (no convergence for eigenvalue J).
void ceigen(std::vector<float>& A, int16_t N, int16_t IA, int16_t IJOB, std::vector<float>& W,
            std::vector<float>& Z, int16_t IZ, std::vector<float>& WK, int16_t& IER);

// Solves A·X = B for M right-hand-side columns of B by Crout factorisation with implicit row
// scaling and partial pivoting. IJOB 0: factor and solve; 1: factor only; 2: solve only with
// the factors and the pivot record left in A and WA by an earlier call. IER: 0, or 129 when a
// row is zero or the matrix is singular to single precision (B is then unchanged).
void csolve(SystemMatrix& A, int16_t N, SystemMatrix& B, int16_t M, int16_t IJOB, SystemReals& WA,
            int16_t& IER);
