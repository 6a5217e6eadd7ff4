#pragma once
// Per-unit-length matrices of N equal lands over a ground plane (microstrip) or between two
// planes (stripline), by a boundary-element method: the total charge (free and polarisation)
// on the land surfaces and on the dielectric interfaces is piecewise constant on segments
// graded toward every edge and corner, and radiates in vacuum above the plane(s) through the
// plane's images (and, between two planes, the channel's own Green's function). Potentials
// are matched at the land segments' centres and the normal flux density is continuous at the
// interface segments' centres. The planes are the reference conductor: the matrices are of
// order N, lands numbered from left to right. Lengths in any one unit (the wizard uses mm).
#include <Eigen/Dense>

namespace plane {

enum class Kind { microstrip, stripline };

struct Geometry {
    Kind kind = Kind::microstrip;
    int lands = 1;           // N, 1..9
    double width = 0;        // w, each land
    double gap = 0;          // g, edge to edge
    double thickness = 0;    // t, 0 for thin lands
    double height = 0;       // microstrip: substrate h; stripline: plane spacing b
    double er = 1;           // substrate (microstrip) or the whole fill (stripline)
    double coverThickness = 0;  // microstrip: a planar cover layer on the substrate, 0 for none
    double coverEr = 1;
    double offset = 0;       // stripline: the lands' mid-thickness above the midplane
};

// How finely the surfaces are cut: segments across a land's width (its sides and the gaps take
// as many in proportion to the square root of their length, never fewer than a few); and
// whether a second solve on half as many segments extrapolates the pair to the limit.
struct Mesh {
    int perWidth = 32;
    bool extrapolate = true;
};

struct Matrices {
    Eigen::MatrixXd C;   // F/m, with the dielectrics
    Eigen::MatrixXd C0;  // F/m, every dielectric replaced by vacuum
    Eigen::MatrixXd L;   // H/m, μ0·ε0·C0⁻¹
};

enum class Status { ok, singular, notFinite };

// The geometry is taken as checked (planelines.h does it): positive sizes, lands inside the
// planes, permittivities of at least 1.
Status solve(const Geometry& g, Matrices& out, const Mesh& mesh = {});

// Unknowns the solve works with, for the benchmark and the guide.
int unknowns(const Geometry& g, const Mesh& mesh = {});

}  // namespace plane
