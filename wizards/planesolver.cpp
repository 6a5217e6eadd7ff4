#include "planesolver.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "threadpool.h"

namespace plane {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps0 = 8.8541878128e-12;     // F/m
constexpr double kLightSpeed = 299792458.0;    // m/s
constexpr double kGrowthPerWidth = 6.0;        // outer interface steps grow by 1 + this / segments per width
constexpr double kFirstStep = 0.05;            // an interface's first step over a land's first segment
constexpr double kFarReach = 400.0;            // outer interfaces end this many structure sizes out

// One straight piece of a surface carrying a constant charge density.
struct Segment {
    double x1, y1, x2, y2;
    int land;              // 0..N-1, or -1 on a dielectric interface
    bool thin = false;     // a thin land: both faces, epsAbove over epsBelow
    double epsOut = 1;     // a land face: the permittivity outside it
    double epsAbove = 1, epsBelow = 1;
    double length() const { return std::hypot(x2 - x1, y2 - y1); }
    double cx() const { return 0.5 * (x1 + x2); }
    double cy() const { return 0.5 * (y1 + y2); }
};

// Nodes a..b graded toward both ends as the cosines of equal angles: the charge density
// of a land goes as the inverse square root of the distance from its edge.
void cosineNodes(double a, double b, int m, std::vector<double>& nodes) {
    for (int i = 0; i <= m; ++i) nodes.push_back(a + (b - a) * 0.5 * (1 - std::cos(kPi * i / m)));
    nodes.front() = a;
    nodes.back() = b;
}

// Nodes from a outward by dir, the first step s0, each step growth times the last, to reach.
void outwardNodes(double a, double dir, double s0, double growth, double reach, std::vector<double>& nodes) {
    double x = 0, step = s0;
    nodes.push_back(a);
    while (x < reach) {
        x += step;
        step *= growth;
        nodes.push_back(a + dir * x);
    }
}

// Segments between successive nodes along x at height y, or along y at abscissa x.
void horizontal(const std::vector<double>& xs, double y, Segment proto, std::vector<Segment>& out) {
    for (size_t i = 1; i < xs.size(); ++i) {
        Segment s = proto;
        s.x1 = std::min(xs[i - 1], xs[i]);
        s.x2 = std::max(xs[i - 1], xs[i]);
        s.y1 = s.y2 = y;
        out.push_back(s);
    }
}
void vertical(const std::vector<double>& ys, double x, Segment proto, std::vector<Segment>& out) {
    for (size_t i = 1; i < ys.size(); ++i) {
        Segment s = proto;
        s.x1 = s.x2 = x;
        s.y1 = ys[i - 1];
        s.y2 = ys[i];
        out.push_back(s);
    }
}

int scaled(int perWidth, double length, double width, int least) {
    return std::max(least, static_cast<int>(std::lround(perWidth * std::sqrt(length / width))));
}

// Segments across a land: more where the gap is narrow beside a wide land, as the odd mode's
// charge crowds into the facing edges.
// More too across a land many times wider than the substrate or the plane spacing, whose
// fringing field at each edge spans a few of those.
int acrossLand(const Geometry& g, int m) {
    double factor = 1;
    if (g.lands > 1 && g.gap < g.width) factor = std::sqrt(std::sqrt(g.width / g.gap));
    if (g.width > 8 * g.height) factor = std::max(factor, std::sqrt(g.width / (8 * g.height)));
    return std::min(4 * m, static_cast<int>(std::lround(m * factor)));
}

struct Layout {
    std::vector<Segment> lands;       // every land's faces, land by land
    std::vector<Segment> interfaces;  // with the contrast of each
    std::vector<double> kappa;        // (εa + εb) / (2 (εa − εb)) of each interface segment
};

// Left edge of land k, the lands centred on x = 0.
double leftEdge(const Geometry& g, int k) {
    const double span = g.lands * g.width + (g.lands - 1) * g.gap;
    return -0.5 * span + k * (g.width + g.gap);
}

// One horizontal interface at height y between εb below and εa above; cut out under the
// lands when it runs through them (cut), else passing over them.
void addInterface(const Geometry& g, const Mesh& mesh, double y, double epsBelow, double epsAbove, bool cut,
                  Layout& out) {
    if (epsAbove == epsBelow) return;
    const int m = mesh.perWidth;
    // The first step well below a land's first segment: where a land's corner meets the
    // interface the polarisation charge is as singular as the land's own.
    const double s0 = kFirstStep * g.width * (1 - std::cos(kPi / m)) * 0.5;
    const double span = g.lands * g.width + (g.lands - 1) * g.gap;
    const double reach = kFarReach * std::max(span, g.height);
    // Finer as the lands are cut finer, so that the extrapolation in the segment count takes it too.
    const double growth = 1 + kGrowthPerWidth / m;
    Segment proto{0, 0, 0, 0, -1};
    proto.epsAbove = epsAbove;
    proto.epsBelow = epsBelow;
    std::vector<double> xs;
    outwardNodes(leftEdge(g, 0), -1, s0, growth, reach, xs);
    horizontal(xs, y, proto, out.interfaces);
    for (int k = 0; k < g.lands; ++k) {
        const double x0 = leftEdge(g, k), x1 = x0 + g.width;
        if (!cut) {
            xs.clear();
            cosineNodes(x0, x1, acrossLand(g, m), xs);
            horizontal(xs, y, proto, out.interfaces);
        }
        if (k + 1 < g.lands) {
            xs.clear();
            cosineNodes(x1, x1 + g.gap, scaled(m, g.gap, g.width, 8), xs);
            horizontal(xs, y, proto, out.interfaces);
        }
    }
    xs.clear();
    outwardNodes(leftEdge(g, g.lands - 1) + g.width, 1, s0, growth, reach, xs);
    horizontal(xs, y, proto, out.interfaces);
    out.kappa.resize(out.interfaces.size(), (epsAbove + epsBelow) / (2 * (epsAbove - epsBelow)));
}

Layout layout(const Geometry& g, const Mesh& mesh) {
    Layout out;
    const int m = mesh.perWidth;
    const bool strip = g.kind == Kind::stripline;
    const double bottom = strip ? 0.5 * g.height + g.offset - 0.5 * g.thickness : g.height;
    const double top = bottom + g.thickness;
    const bool covered = !strip && g.coverThickness > 0;
    const double coverTop = g.height + g.coverThickness;
    const double epsAbove = strip ? g.er : covered ? g.coverEr : 1.0;
    const double epsBelow = g.er;
    for (int k = 0; k < g.lands; ++k) {
        const double x0 = leftEdge(g, k), x1 = x0 + g.width;
        Segment proto{0, 0, 0, 0, k};
        std::vector<double> xs;
        cosineNodes(x0, x1, acrossLand(g, m), xs);
        if (g.thickness == 0) {
            proto.thin = true;
            proto.epsAbove = epsAbove;
            proto.epsBelow = epsBelow;
            horizontal(xs, bottom, proto, out.lands);
            continue;
        }
        // Bottom, the sides (cut where a cover layer's surface meets them), top.
        proto.epsOut = epsBelow;
        horizontal(xs, bottom, proto, out.lands);
        const bool split = covered && coverTop > bottom && coverTop < top;
        std::vector<double> ys;
        if (split) {
            cosineNodes(bottom, coverTop, scaled(m, coverTop - bottom, g.width, 4), ys);
            ys.pop_back();
            cosineNodes(coverTop, top, scaled(m, top - coverTop, g.width, 4), ys);
        } else {
            cosineNodes(bottom, top, scaled(m, g.thickness, g.width, 4), ys);
        }
        for (double x : {x0, x1}) {
            const size_t from = out.lands.size();
            vertical(ys, x, proto, out.lands);
            for (size_t i = from; i < out.lands.size(); ++i)
                out.lands[i].epsOut = strip ? g.er : covered && out.lands[i].cy() < coverTop ? g.coverEr : 1.0;
        }
        proto.epsOut = strip ? g.er : covered && coverTop > top ? g.coverEr : 1.0;
        horizontal(xs, top, proto, out.lands);
    }
    if (!strip) {
        addInterface(g, mesh, g.height, epsBelow, epsAbove, true, out);
        if (covered) addInterface(g, mesh, coverTop, g.coverEr, 1.0, coverTop <= top, out);
    }
    return out;
}

// The segment's own coordinates of r = (px, py): along it from (x1, y1), and across it (0 on
// its own line); and its direction.
struct Local {
    double s, n, len, tx, ty;
};
Local local(double x1, double y1, double x2, double y2, double px, double py) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double tx = (x2 - x1) / len, ty = (y2 - y1) / len;
    double n = -(px - x1) * ty + (py - y1) * tx;
    if (std::abs(n) < 1e-13 * len) n = 0;
    return {(px - x1) * tx + (py - y1) * ty, n, len, tx, ty};
}

// ∫ ln|r − r'| dl' over the segment.
double logIntegral(double x1, double y1, double x2, double y2, double px, double py) {
    const Local l = local(x1, y1, x2, y2, px, py);
    const double n = l.n;
    // The antiderivative in v, the distance along the segment from the foot of r.
    const double a = -l.s, b = l.len - l.s;
    const auto vlog = [n](double v) { return v == 0 ? 0.0 : 0.5 * v * std::log(v * v + n * n); };
    // n·(atan(b/n) − atan(a/n)), the angle the segment subtends, in one call.
    const double angle = n == 0 ? 0.0 : n * std::atan2(n * (b - a), n * n + a * b);
    return vlog(b) - vlog(a) - (b - a) + angle;
}

// The y component of that integral's gradient: the segment's charge's vertical field.
double logIntegralDy(double x1, double y1, double x2, double y2, double px, double py) {
    const Local l = local(x1, y1, x2, y2, px, py);
    const double a = -l.s, b = l.len - l.s, n = l.n;
    const double along = l.ty == 0 ? 0.0 : 0.5 * std::log((a * a + n * n) / (b * b + n * n));
    const double across = n == 0 || l.tx == 0 ? 0.0 : std::atan2(n * (b - a), n * n + a * b);
    return along * l.ty + across * l.tx;
}

// ln|sinh z|, also where sinh z overflows.
double lnAbsSinh(std::complex<double> z) {
    const double a = std::abs(z.real());
    if (a < 18) return std::log(std::abs(std::sinh(z)));
    const double e = std::exp(-2 * a), c = std::cos(2 * z.imag()), s = std::sin(2 * z.imag());
    return a - std::numbers::ln2 + 0.5 * std::log((1 - e * c) * (1 - e * c) + (e * s) * (e * s));
}

// What the channel's Green's function −ln|sinh(π(z−z')/2b) / sinh(π(z−z̄')/2b)| / 2π adds to the
// charge and its images in both planes: ln|sinh w1/w1| − ln|sinh w2/(w2 (w2 − iπ))| + ln(2b/π),
// w1 = π(z − z')/2b, w2 = π(z − z̄')/2b, smooth inside the channel.
double channelRemainder(double b, double x, double y, double xs, double ys) {
    const double k = kPi / (2 * b);
    const std::complex<double> w1(k * (x - xs), k * (y - ys));
    const std::complex<double> w2(k * (x - xs), k * (y + ys));
    const std::complex<double> w3(k * (x - xs), k * (y + ys - 2 * b));  // w2 − iπ, from the coordinates
    // |sinh w2| = |sinh(w2 − iπ)|: take the argument nearer the real axis.
    const double lnSinh2 = y + ys > b ? lnAbsSinh(w3) : lnAbsSinh(w2);
    return lnAbsSinh(w1) - std::log(std::abs(w1)) - (lnSinh2 - std::log(std::abs(w2)) - std::log(std::abs(w3))) +
           std::log(2 * b / kPi);
}

// Six-point Gauss–Legendre abscissae and weights on [−1, 1].
constexpr double kGaussX[] = {-0.932469514203152, -0.661209386466265, -0.238619186083197,
                              0.238619186083197,  0.661209386466265,  0.932469514203152};
constexpr double kGaussW[] = {0.171324492379170, 0.360761573048139, 0.467913934850384,
                              0.467913934850384, 0.360761573048139, 0.171324492379170};

// Potential (per unit ε0-normalised density) and field of segment s at (px, py), with the
// planes' images.
struct Kernel {
    const Geometry& g;
    double potential(const Segment& s, double px, double py) const {
        double i = logIntegral(s.x1, s.y1, s.x2, s.y2, px, py);
        i -= logIntegral(s.x1, -s.y1, s.x2, -s.y2, px, py);
        if (g.kind == Kind::stripline) {
            const double b = g.height;
            i -= logIntegral(s.x1, 2 * b - s.y1, s.x2, 2 * b - s.y2, px, py);
            // The remainder varies over the plane spacing: pieces of at most b/2, six points each.
            const int pieces = std::max(1, static_cast<int>(std::ceil(2 * s.length() / b)));
            double r = 0;
            for (int piece = 0; piece < pieces; ++piece)
                for (int q = 0; q < 6; ++q) {
                    const double t = (piece + 0.5 * (1 + kGaussX[q])) / pieces;
                    r += kGaussW[q] * channelRemainder(b, px, py, s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1));
                }
            i += 0.5 * s.length() / pieces * r;
        }
        return -i / (2 * kPi);
    }
    // The vertical field: interfaces are horizontal, and only microstrip has them.
    double fieldY(const Segment& s, double px, double py) const {
        const double d = logIntegralDy(s.x1, s.y1, s.x2, s.y2, px, py) -
                         logIntegralDy(s.x1, -s.y1, s.x2, -s.y2, px, py);
        return d / (2 * kPi);
    }
};

}  // namespace

int unknowns(const Geometry& g, const Mesh& mesh) {
    const Layout l = layout(g, mesh);
    return static_cast<int>(l.lands.size() + l.interfaces.size());
}

namespace {

// C and C0 on one mesh.
void solveMesh(const Geometry& g, const Mesh& mesh, Matrices& out) {
    const Layout lay = layout(g, mesh);
    const Kernel kernel{g};
    const int nc = static_cast<int>(lay.lands.size()), ni = static_cast<int>(lay.interfaces.size());
    const int n = nc + ni, lands = g.lands;
    std::vector<const Segment*> all;
    for (const Segment& s : lay.lands) all.push_back(&s);
    for (const Segment& s : lay.interfaces) all.push_back(&s);

    // Each element on its own, so the pool's threads share the rows without changing a digit.
    Eigen::MatrixXd A(n, n);
    const int parts = std::min(n, 4 * workers::threadCount());
    workers::forEachPart(parts, [&](int p) {
        for (int i = p; i < n; i += parts) {
            const double x = all[i]->cx(), y = all[i]->cy();
            if (i < nc)
                for (int j = 0; j < n; ++j) A(i, j) = kernel.potential(*all[j], x, y);
            else
                for (int j = 0; j < n; ++j) A(i, j) = kernel.fieldY(*all[j], x, y) + (i == j ? lay.kappa[i - nc] : 0.0);
        }
    });
    // One volt on each land in turn, the others and the planes at zero.
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(n, lands);
    for (int i = 0; i < nc; ++i) rhs(i, all[i]->land) = 1;

    const Eigen::PartialPivLU<Eigen::MatrixXd> free(A.topLeftCorner(nc, nc));
    const Eigen::MatrixXd q0 = free.solve(rhs.topRows(nc));
    const Eigen::PartialPivLU<Eigen::MatrixXd> full(A);
    const Eigen::MatrixXd q = ni > 0 ? Eigen::MatrixXd(full.solve(rhs)) : q0;

    out.C = Eigen::MatrixXd::Zero(lands, lands);
    out.C0 = Eigen::MatrixXd::Zero(lands, lands);
    for (int i = 0; i < nc; ++i) {
        const Segment& s = *all[i];
        const double len = s.length();
        // A thin land's two faces: the field of every other charge splits its total density.
        const bool split = s.thin && s.epsAbove != s.epsBelow;
        Eigen::RowVectorXd field = Eigen::RowVectorXd::Zero(split ? n : 0);
        for (int j = 0; j < field.size(); ++j) field(j) = kernel.fieldY(*all[j], s.cx(), s.cy());
        for (int k = 0; k < lands; ++k) {
            out.C0(s.land, k) += kEps0 * len * q0(i, k);
            double free = (s.thin ? s.epsAbove : s.epsOut) * q(i, k);
            if (split) {
                const double e = field.dot(q.col(k));
                free = s.epsAbove * (e + 0.5 * q(i, k)) + s.epsBelow * (0.5 * q(i, k) - e);
            }
            out.C(s.land, k) += kEps0 * len * free;
        }
    }
}

}  // namespace

Status solve(const Geometry& g, Matrices& out, const Mesh& mesh) {
    solveMesh(g, mesh, out);
    if (mesh.extrapolate) {
        // The error of constant densities matched at centres falls as the square of the
        // segment count: Richardson's extrapolation from half as many removes its leading term.
        Matrices coarse;
        solveMesh(g, {mesh.perWidth / 2, false}, coarse);
        out.C = (4 * out.C - coarse.C) / 3;
        out.C0 = (4 * out.C0 - coarse.C0) / 3;
    }
    // Reciprocity and the mirror image of the row of lands about its centre.
    const auto symmetric = [](const Eigen::MatrixXd& m) {
        const Eigen::MatrixXd s = 0.5 * (m + m.transpose());
        return Eigen::MatrixXd(0.5 * (s + s.reverse()));
    };
    out.C = symmetric(out.C);
    out.C0 = symmetric(out.C0);
    if (!out.C.allFinite() || !out.C0.allFinite()) return Status::notFinite;
    const Eigen::FullPivLU<Eigen::MatrixXd> c0(out.C0);
    if (!c0.isInvertible()) return Status::singular;
    out.L = c0.inverse() / (kLightSpeed * kLightSpeed);
    out.L = symmetric(out.L);
    if (!out.L.allFinite()) return Status::notFinite;
    return Status::ok;
}

}  // namespace plane
