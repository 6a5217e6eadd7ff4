/*
 * Loads LAPACK libraries with dlopen and calls their LU inversion through function pointers.
 * lapackLibs opens each library by its full path, resolve fills a LapackLib with the routines
 * found in it, and lapackInvert hands the pair for its element type to the invert template. The
 * handles are not closed, so the pointers stay valid until the program ends.
 */
#include "lapacklibs.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

const std::string kLibDir = EMCALC_LIBDIR;

// RTLD_LOCAL keeps a library's symbols out of the global scope, as both libraries define the same
// names. RTLD_NOW makes an unresolved symbol fail here instead of during a timed call.
void* open(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

// dladdr names the file an address was loaded from; a null symbol gives "?".
std::string fileOf(void* symbol) {
    Dl_info info{};
    return symbol && dladdr(symbol, &info) && info.dli_fname ? info.dli_fname : "?";
}

bool resolve(void* handle, LapackLib& lib) {
    lib.dgetrf = reinterpret_cast<decltype(lib.dgetrf)>(dlsym(handle, "dgetrf_"));
    lib.dgetri = reinterpret_cast<decltype(lib.dgetri)>(dlsym(handle, "dgetri_"));
    lib.sgetrf = reinterpret_cast<decltype(lib.sgetrf)>(dlsym(handle, "sgetrf_"));
    lib.sgetri = reinterpret_cast<decltype(lib.sgetri)>(dlsym(handle, "sgetri_"));
    // dlsym on a handle also searches the library's dependencies, so dgemm_ is found in whichever
    // BLAS the LAPACK was really bound to, and the note shows it.
    lib.from = "getrf from " + fileOf(reinterpret_cast<void*>(lib.dgetrf)) + ", dgemm from " +
               fileOf(dlsym(handle, "dgemm_"));
    return lib.dgetrf && lib.dgetri && lib.sgetrf && lib.sgetri;
}

template <class T, class Getrf, class Getri>
bool invert(Getrf getrf, Getri getri, int n, T* a) {
    std::vector<int> ipiv(n);
    // getri accepts a workspace of n, but needs more to work in blocks; at n = 1000 this gives it
    // 64000 elements.
    const int lwork = 64 * n;
    std::vector<T> work(lwork);
    int info = 0;
    getrf(&n, &n, a, &n, ipiv.data(), &info);
    // After a nonzero info from getrf, getri is skipped and a holds what the factorization left,
    // not an inverse.
    if (info == 0) getri(&n, a, &n, ipiv.data(), work.data(), &lwork, &info);
    return info == 0;
}

}  // namespace

std::vector<LapackLib> lapackLibs(std::vector<std::string>& notes) {
    std::vector<LapackLib> libs;
    // The reference BLAS first: the reference LAPACK's need of libblas.so.3 is then met by it,
    // not by whichever BLAS the alternatives name.
    void* blas = open(kLibDir + "/blas/libblas.so.3");
    void* lapack = blas ? open(kLibDir + "/lapack/liblapack.so.3") : nullptr;
    LapackLib reference{"reference LAPACK", "reference"};
    if (!lapack || !resolve(lapack, reference)) {
        std::fprintf(stderr, "bench: the reference LAPACK and BLAS are not in %s/lapack and %s/blas\n",
                     kLibDir.c_str(), kLibDir.c_str());
        std::exit(1);
    }
    notes.push_back("reference LAPACK, one thread: " + reference.from);
    libs.push_back(reference);

    // OpenBLAS holds both; told to use one thread before it starts any.
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
    // The first variant that both loads and yields all four routines is taken, so the list gets at
    // most one OpenBLAS.
    for (const char* variant : {"openblas-pthread", "openblas-openmp", "openblas-serial"}) {
        void* handle = open(kLibDir + "/" + variant + "/libopenblas.so.0");
        if (!handle) continue;
        // The setter is looked up by name, and a library that does not export it is left to the
        // environment variable set above.
        if (auto* threads = reinterpret_cast<void (*)(int)>(dlsym(handle, "openblas_set_num_threads")))
            threads(1);
        LapackLib openblas{"OpenBLAS", "openblas"};
        if (!resolve(handle, openblas)) continue;
        notes.push_back("OpenBLAS, one thread: " + openblas.from);
        libs.push_back(openblas);
        return libs;
    }
    notes.push_back("OpenBLAS is not installed (no " + kLibDir +
                    "/openblas-*/libopenblas.so.0): no ratios to it");
    return libs;
}

bool lapackInvert(const LapackLib& lib, int n, double* a) { return invert(lib.dgetrf, lib.dgetri, n, a); }
bool lapackInvert(const LapackLib& lib, int n, float* a) { return invert(lib.sgetrf, lib.sgetri, n, a); }
