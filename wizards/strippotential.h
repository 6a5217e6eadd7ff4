#pragma once
// Potential of a flat segment of width delta carrying unit surface charge density, at
// horizontal distance x from its centre in the segment's own plane (x = 0 exactly, or
// x >= delta). k is 1/(2·pi·eps0).

// In free space.
double stripPotFree(double x, double delta, double k);

// On the face of a board of thickness t and relative permittivity er, free space on
// both sides: the direct term and the series of images in the two faces, summed until
// a term below pcbconst::seriesStop (that term included). NaN when the series meets a
// value that is not finite or has not ended after pcbconst::maxImageTerms terms (a
// permittivity so large that the images hardly weaken).
double stripPotBoard(double x, double delta, double k, double t, double er);

// Whether the image series of stripPotBoard ends within pcbconst::maxImageTerms terms. The
// images' potential grows like the logarithm of their depth while their weights fall
// geometrically, so the terms' magnitudes rise, then fall: the smallest of the terms a
// series may take is its first or its last, and two terms tell whether any is below the
// stopping value. False, too, when either is not finite.
bool boardSeriesEnds(double x, double delta, double k, double t, double er);
