#include "courses/advanced/answers.h"

#include <algorithm>
#include <cmath>

namespace kairo::advanced {

namespace {

// Bounds taken inclusive: a value typed exactly on one (79.2 for 79.0 within 0.2) must not fall
// out through the binary rounding of the difference.
bool within(double distance, double tolerance) {
  return distance <= tolerance * (1.0 + 1e-9);
}

bool acceptsWithin(double exact, double typed, double tolerance) {
  return std::isfinite(exact) && std::isfinite(typed) && within(std::abs(typed - exact), tolerance);
}

}  // namespace

bool acceptsMagnitude(double exact, double typed) {
  return acceptsWithin(exact, typed, std::max(0.01, 0.002 * std::abs(exact)));
}

bool acceptsAngle(double exact, double typed) {
  if (!std::isfinite(exact) || !std::isfinite(typed)) return false;
  const double apart = std::fmod(std::abs(typed - exact), 360.0);
  return within(std::min(apart, 360.0 - apart), 0.1);
}

bool acceptsPowerFactor(double exact, double typed) {
  return acceptsWithin(exact, typed, 0.2);
}

bool acceptsPower(double exact, double typed) {
  return acceptsWithin(exact, typed, std::max(0.01, 0.005 * std::abs(exact)));
}

}  // namespace kairo::advanced
