#pragma once
// Physical constants and units of the printed-circuit-board lines wizard.

namespace pcbconst {

constexpr double mu0 = 4e-7 * 3.1415926;        // H/m, with the program's own value of pi
constexpr double c2 = 8.987554074329088e16;     // m²/s², the single-precision value of 8.987554e16
constexpr double eps0 = 1.0 / (mu0 * c2);       // F/m
constexpr double k = 1.0 / (6.2831852 * eps0);  // 1/(2·pi·eps0)
constexpr double mmPerMil = 0.0254;             // lengths are worked in thousandths of an inch
constexpr double seriesStop = 1e-5;             // the image series ends after a term below this
constexpr int maxImageTerms = 100000;           // a series not ended by then has no usable sum
constexpr int maxSegments = 2000;               // Ns·N beyond this would not fit the working matrices

}  // namespace pcbconst
