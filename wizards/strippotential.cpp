/*
 * Integrates the logarithm of distance over a uniformly charged strip in closed form, in free
 * space or on a dielectric board. The board case adds a direct term to a series of image pairs.
 * The summation and the test that predicts whether it ends take their terms from the same helper,
 * so they cannot disagree about a term's value.
 */
#include "strippotential.h"

#include <cmath>
#include <limits>

#include "pcbconstants.h"

double stripPotFree(double x, double delta, double k) {
    // Example: delta = 2 makes the logarithm 0, leaving 2·k.
    if (x == 0) return -k * delta * (std::log(delta / 2) - 1);
    return k *
           ((x - delta / 2) * std::log(x - delta / 2) - (x + delta / 2) * std::log(x + delta / 2) + delta);
}

namespace {

// The image pair at depth h = 2·n·t, without its weight.
double imageTerm(double x, double delta, double h) {
    // The logarithm is of the squared distance, twice that of the distance, so one call covers
    // both images of a pair.
    if (x == 0) {
        const double half = delta / 2;
        return delta * (2 - std::log(half * half + h * h) - (4 * h / delta) * std::atan(delta / (2 * h)));
    }
    const double xm = x - delta / 2;
    const double xp = x + delta / 2;
    return x * std::log((xm * xm / (h * h) + 1) / (xp * xp / (h * h) + 1)) -
           (delta / 2) * (std::log(xp * xp + h * h) + std::log(xm * xm + h * h)) + 2 * delta +
           2 * h * (std::atan(xm / h) - std::atan(xp / h));
}

}  // namespace

namespace {

// Term n of the image series: the pair at depth 2·n·t with its weight (1 + K)·K^(2n-1)/(er + 1).
double imageSeriesTerm(double x, double delta, double k, double t, double er, int n) {
    const double kk = (er - 1) / (er + 1);  // reflection factor of a face
    // For er = 4.7, kk is 3.7/5.7, about 0.649, and each weight is about 0.42 of the one before.
    // For er = 1, kk is 0 and the series adds nothing.
    return k * (1 + kk) * std::pow(kk, 2 * n - 1) * imageTerm(x, delta, 2 * n * t) / (er + 1);
}

}  // namespace

bool boardSeriesEnds(double x, double delta, double k, double t, double er) {
    const double firstTerm = imageSeriesTerm(x, delta, k, t, er, 1);
    if (!std::isfinite(firstTerm)) return false;
    if (std::abs(firstTerm) < pcbconst::seriesStop) return true;
    const double lastTerm = imageSeriesTerm(x, delta, k, t, er, pcbconst::maxImageTerms);
    return std::isfinite(lastTerm) && std::abs(lastTerm) < pcbconst::seriesStop;
}

double stripPotBoard(double x, double delta, double k, double t, double er) {
    // The squares double the logarithms, so dividing by er + 1 applies the mean permittivity (er +
    // 1)/2.
    double direct;
    if (x == 0) {
        const double half = delta / 2;
        direct = k * delta * (2 - std::log(half * half)) / (er + 1);
    } else {
        const double xm = x - delta / 2;
        const double xp = x + delta / 2;
        direct = k * (xm * std::log(xm * xm) - xp * std::log(xp * xp) + 2 * delta) / (er + 1);
    }
    double sum = 0;
    for (int n = 1; n <= pcbconst::maxImageTerms; ++n) {
        const double term = imageSeriesTerm(x, delta, k, t, er, n);
        if (!std::isfinite(term)) break;
        sum += term;
        if (std::abs(term) < pcbconst::seriesStop) return direct + sum;
    }
    return std::numeric_limits<double>::quiet_NaN();
}
