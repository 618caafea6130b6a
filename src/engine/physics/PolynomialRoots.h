#pragma once
// Real roots of small polynomials, for the analytic shape queries (module internal).
// Coefficients run from the constant term up: c[0] + c[1]·x + c[2]·x² + ...
namespace engine::poly {

// Real roots of a·x² + b·x + c in ascending order; falls back to the linear case when a is 0.
// Returns the number of roots (0..2; a double root is reported once).
int SolveQuadratic(double a, double b, double c, double roots[2]);

// Real roots of the polynomial of `degree` (1..4) inside [lo, hi], ascending. Each root is
// isolated between the roots of the derivative and polished by safeguarded Newton steps, so
// close pairs (a sphere grazing a rim) are kept apart. Returns the number found.
int RootsInInterval(const double* c, int degree, double lo, double hi, double* roots);

}  // namespace engine::poly
