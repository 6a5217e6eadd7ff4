#pragma once
// LAPACK's LU inversion (getrf + getri) from a named library, loaded at run time by its own
// path: the reference LAPACK over the reference BLAS, whatever the system's alternatives point
// at, and OpenBLAS where it is installed, held to one thread. Nothing else in the program links
// a LAPACK, so neither library's symbols reach the other.
#include <string>
#include <vector>

struct LapackLib {
    std::string name;  // "reference LAPACK", "OpenBLAS"
    std::string key;   // "reference", "openblas": the benchmarks' names
    void (*dgetrf)(const int*, const int*, double*, const int*, int*, int*) = nullptr;
    void (*dgetri)(const int*, double*, const int*, const int*, double*, const int*, int*) = nullptr;
    void (*sgetrf)(const int*, const int*, float*, const int*, int*, int*) = nullptr;
    void (*sgetri)(const int*, float*, const int*, const int*, float*, const int*, int*) = nullptr;
    std::string from = {};  // where getrf and the BLAS it calls were found
};

// The reference LAPACK, then OpenBLAS when it is installed; each line of notes says which
// library was found where, or which is missing (the reference one ends the program: a ratio to
// something else would mislead).
std::vector<LapackLib> lapackLibs(std::vector<std::string>& notes);

// The inverse of the column-major matrix a of order n, in place; false for a singular one.
bool lapackInvert(const LapackLib& lib, int n, double* a);
bool lapackInvert(const LapackLib& lib, int n, float* a);
