#pragma once
// The terminated line over a frequency band: the near-end and far-end voltage of
// conductor NOUT, and of every other conductor of the same solution, at each frequency,
// in double precision, with every conductor's resistance evaluated at that frequency (the
// nine-step analysis keeps those of the entered F at every step of its frequency sweep).
#include <array>
#include <complex>
#include <vector>

#include "bandcsv.h"
#include "linetask.h"
#include "progress.h"
#include "sweeprun.h"

namespace band {

// The frequencies of a band: `points` from start to stop (Hz), evenly spaced on a
// logarithmic or a linear scale, both ends included.
struct Range {
    double start = 0;
    double stop = 0;
    int points = 0;
    bool log = true;
};

// Most points one band holds.
constexpr int kMaxPoints = 100001;

// The window's band for a task at frequency F: F/100 to 100·F, 401 points, logarithmic.
Range defaultRange(double F);

// False unless 0 < start < stop, stop no more than the task's single-precision F can
// hold, and 2 <= points <= kMaxPoints (a single point, start = stop, is also a band).
bool valid(const Range& r);
// A point count as read from a text: the whole number count from 1 to most, else 0.
int pointCount(double count, int most = kMaxPoints);
std::vector<double> frequencies(const Range& r);

// Most signal conductors a line has.
constexpr int kMostConductors = 9;

struct Point {
    double f = 0;                  // Hz
    std::complex<double> nearEnd;  // V, conductor NOUT at z = 0
    std::complex<double> farEnd;   // V, at z = LEN
    // Every conductor's, conductor i at i − 1 (N of them): the same solution, NOUT's as above.
    std::array<std::complex<double>, kMostConductors> nearEnds{}, farEnds{};
};

enum class Status {
    ok,
    badRange,      // the range is not a band
    unreasonable,  // counts out of range, or the line gives no finite solution at some frequency
    stopped,       // the progress watching it asked it to stop
};

// The terminal voltages of conductor NOUT at frequency f (Hz), from the task's length,
// sources VS, VL and terminations ZS, ZL (V(0) = VS − ZS·I(0), V(LEN) = VL + ZL·I(LEN)).
// The matrices of the task are read from their upper triangles. False when the task is
// not one a solution exists for, or a voltage is not finite.
bool voltagesAt(const LineTask& task, double f, Point& out);

// The task as the run computed its step 5: for a sweep of the wizard's sets, with the
// centre set's matrices.
LineTask atMiddleStep(const SweepRun& run);

// Every frequency of the range; on a status other than ok, points is left as it was.
// progress (none when null) advances by one unit a frequency, and is heeded between them.
Status response(const LineTask& task, const Range& r, std::vector<Point>& points,
                Progress* progress = nullptr);

// 20·log10(|v| / 1 V), at least kFloorDb: a voltage of 0 lies on the floor.
constexpr double kFloorDb = -400;
double decibels(std::complex<double> v);
// The phase in degrees, −180 to 180.
double degrees(std::complex<double> v);

// The band as its CSV holds it: magnitudes in dB, phases in degrees, with the task's
// length and conductor count.
exchange::BandRun csvRun(const LineTask& task, const std::vector<Point>& points);
// The same for conductor k (1..N) of the same solution: what the task with NOUT = k gives.
exchange::BandRun csvRun(const LineTask& task, const std::vector<Point>& points, int k);

}  // namespace band
