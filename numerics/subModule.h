#pragma once
// The eigenvalue package for a general complex matrix held as a packed vector seen through a
// real-part and an imaginary-part view (leading dimension 2n, offsets 0 and n): balancing and
// its back-transformation, reduction to upper Hessenberg form, and the LR iteration for the
// eigenvalues with or without the eigenvectors. Single precision throughout. The vector and
// offset arguments that only named the storage behind the views are kept for the interface.
#include <cstdint>
#include <vector>

#include "define.h"

// Permutes rows and columns that isolate eigenvalues and scales rows and columns by powers of
// 16. Returns low..igh, the part still to be reduced; scale(j) holds, outside low..igh, the
// index interchanged with j, inside it the scaling factor of row and column j.
void cbalance(std::vector<float>& A, std::vector<float>& WK, int16_t scaleOffset, const MatView& ar,
              const MatView& ai, int16_t n, int16_t ld, int16_t& low, int16_t& igh, const VecView& scale);

// Undoes the balancing on columns 1..m of the eigenvectors (zr, zi).
void cbalback(std::vector<float>& Z, std::vector<float>& WK, int16_t scaleOffset, const MatView& zr,
              const MatView& zi, int16_t n, int16_t ld, int16_t low, int16_t igh, int16_t m,
              const VecView& scale);

// Reduces rows and columns low..igh to upper Hessenberg form by stabilised elementary
// similarity transformations; the multipliers stay below the subdiagonal, the interchanged rows
// in pivot(low+1..igh-1).
void chessen(std::vector<float>& A, std::vector<float>& WK, int16_t pivotOffset, const MatView& ar,
             const MatView& ai, int16_t low, int16_t igh, int16_t n, int16_t ld, const VecView& pivot);

// Eigenvalues and eigenvectors of the Hessenberg matrix left by chessen: eigenvalue i in
// W(i) + i·wi(i), its eigenvector in column i of (zr, zi), not normalised. errorCode is 129
// and errorIndex the eigenvalue when one needed more than 30 iterations.
void clrvec(std::vector<float>& A, std::vector<float>& WK, std::vector<float>& Z, const MatView& ar,
            const MatView& ai, int16_t low, int16_t igh, int16_t n, int16_t ld, std::vector<float>& W,
            const VecView& wi, const MatView& zr, const MatView& zi, const VecView& pivot,
            int16_t& errorIndex, int16_t& errorCode);

// Eigenvalues only, as clrvec.
void clrval(std::vector<float>& A, const MatView& ar, const MatView& ai, int16_t low, int16_t igh, int16_t n,
            int16_t ld, std::vector<float>& W, const VecView& wi, int16_t& errorIndex, int16_t& errorCode);
