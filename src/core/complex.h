#pragma once

#include <optional>

namespace kairo {

// A complex value: real part and imaginary part, both double so that every expected answer is
// computed without single-precision rounding.
struct Complex {
  double re = 0.0;
  double im = 0.0;
  friend bool operator==(const Complex&, const Complex&) = default;
};

Complex add(Complex u, Complex v);
Complex product(Complex u, Complex v);
// v ÷ u: the first argument is the divisor. No value when the divisor is zero (or so close to it
// that only rounding noise is left), never NaN or infinity.
std::optional<Complex> devide(Complex u, Complex v);

// Polar form. An angle in degrees brought into (−180, 180]; −180 reads 180.
double normalizedDegrees(double degrees);
// The magnitude and the angle (degrees) of a complex value; 0∠0 for zero.
double magnitude(Complex z);
double angleDegrees(Complex z);

}  // namespace kairo
