/*
 * Finds the real roots of low-degree polynomials within an interval. Degrees one and two are
 * solved directly; for higher ones RootsInInterval calls itself on the derivative, splits the
 * interval at the critical points and lets Polish close in on each sign change. Coefficient arrays
 * run from the constant term upwards, whereas SolveQuadratic takes its leading coefficient first.
 */
#include "engine/physics/PolynomialRoots.h"

#include <algorithm>
#include <cmath>

namespace engine::poly {

namespace {

// Horner's scheme: for c = {2, -3, 1} at x = 3 the value goes 1, then 0, then 2.
double Evaluate(const double* c, int degree, double x) {
    double value = c[degree];
    for (int i = degree - 1; i >= 0; --i) value = value * x + c[i];
    return value;
}

double EvaluateDerivative(const double* c, int degree, double x) {
    double value = degree * c[degree];
    for (int i = degree - 1; i >= 1; --i) value = value * x + i * c[i];
    return value;
}

// The size of the terms at x, to judge when a value is zero within rounding.
double Magnitude(const double* c, int degree, double x) {
    double ax = std::fabs(x), value = std::fabs(c[degree]);
    for (int i = degree - 1; i >= 0; --i) value = value * ax + std::fabs(c[i]);
    return value;
}

// f(a) and f(b) have opposite signs and f is monotone on [a, b].
double Polish(const double* c, int degree, double a, double b, double fa) {
    double x = 0.5 * (a + b);
    for (int iteration = 0; iteration < 80; ++iteration) {
        double f = Evaluate(c, degree, x);
        if (f == 0) return x;
        // The end whose sign matches f moves to x, so the root stays between a and b.
        if ((f < 0) == (fa < 0)) {
            a = x;
            fa = f;
        } else {
            b = x;
        }
        double slope = EvaluateDerivative(c, degree, x);
        // Newton's step; a zero slope yields a value outside the bracket, which forces the
        // bisection below.
        double next = slope != 0 ? x - f / slope : a - 1;
        if (!(next > a && next < b)) next = 0.5 * (a + b);
        double tolerance = 1e-15 * (1 + std::fabs(next));
        if (std::fabs(next - x) <= tolerance || b - a <= tolerance) return next;
        x = next;
    }
    return x;
}

}  // namespace

int SolveQuadratic(double a, double b, double c, double roots[2]) {
    double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    if (scale == 0) return 0;
    // Measured against the largest coefficient, so scaling the whole equation does not change
    // which branch is taken.
    if (std::fabs(a) <= 1e-14 * scale) {
        if (b == 0) return 0;
        roots[0] = -c / b;
        return 1;
    }
    double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return 0;
    if (discriminant == 0) {
        roots[0] = -b / (2 * a);
        return 1;
    }
    // Adding the square root with b's own sign avoids cancellation between nearly equal numbers;
    // the other root follows from the product c / a. For x² - 3x + 2, q = 2, giving 2 / 1 = 2 and
    // 2 / 2 = 1.
    double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    double r0 = q / a, r1 = q != 0 ? c / q : -r0;
    roots[0] = std::min(r0, r1);
    roots[1] = std::max(r0, r1);
    return 2;
}

int RootsInInterval(const double* c, int degree, double lo, double hi, double* roots) {
    // Drop vanishing leading terms so that the derivative chain stays meaningful.
    double scale = 0;
    for (int i = 0; i <= degree; ++i) scale = std::max(scale, std::fabs(c[i]));
    while (degree > 0 && std::fabs(c[degree]) <= 1e-15 * scale) --degree;
    // What is left is a constant, which reports no roots even when it is zero everywhere.
    if (degree <= 0 || !(lo <= hi)) return 0;

    if (degree <= 2) {
        double found[2];
        int n = degree == 1 ? (found[0] = -c[0] / c[1], 1) : SolveQuadratic(c[2], c[1], c[0], found);
        int count = 0;
        for (int i = 0; i < n; ++i)
            if (found[i] >= lo && found[i] <= hi) roots[count++] = found[i];
        return count;
    }

    // Between consecutive critical points the polynomial is monotone: at most one root each.
    double derivative[4];
    // The array holds four coefficients, so the degree must not exceed 4 at this point.
    for (int i = 1; i <= degree; ++i) derivative[i - 1] = i * c[i];
    double points[6];
    // Written from slot 1 so that lo fits in front; the ascending order of the result keeps the
    // points sorted.
    int criticalCount = RootsInInterval(derivative, degree - 1, lo, hi, points + 1);
    points[0] = lo;
    points[criticalCount + 1] = hi;
    int pointCount = criticalCount + 2;

    int count = 0;
    double fa = Evaluate(c, degree, points[0]);
    for (int i = 0; i + 1 < pointCount; ++i) {
        double a = points[i], b = points[i + 1];
        double fb = Evaluate(c, degree, b);
        // A root that only touches zero has no sign change and is caught here. For x³ - 3x + 2 on
        // [0, 2] the points are 0, 1, 2 with values 2, 0, 4, and 1 is recorded as the start of the
        // second interval.
        bool aIsRoot = std::fabs(fa) <= 1e-13 * Magnitude(c, degree, a);
        if (aIsRoot) {
            if (count == 0 || roots[count - 1] != a) roots[count++] = a;
        } else if ((fa < 0) != (fb < 0) && std::fabs(fb) > 1e-13 * Magnitude(c, degree, b)) {
            roots[count++] = Polish(c, degree, a, b, fa);
        }
        fa = fb;
    }
    // The loop tests only the start of each interval, so hi needs its own test.
    double last = points[pointCount - 1];
    if (std::fabs(fa) <= 1e-13 * Magnitude(c, degree, last) && (count == 0 || roots[count - 1] != last))
        roots[count++] = last;
    return count;
}

}  // namespace engine::poly
