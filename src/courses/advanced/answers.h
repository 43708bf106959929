#pragma once

namespace kairo::advanced {

// How the advanced course judges an answer, once its box has read it as every box does. Its
// questions ask for values worked out by hand with rounded intermediates, so an answer is accepted
// within a tolerance of the exact value instead of having to match its two-decimal form. A typed
// value too large for a double (infinity) is accepted by none.

// Each accepts the typed value when it is within its tolerance of the exact value, bounds
// included:
// magnitudes and rectangular parts in Ω, A and V, ±max(0.01, 0.2 % of |exact|);
bool acceptsMagnitude(double exact, double typed);
// angles in degrees, ±0.1° measured around the circle (179.99 is 0.01° from −180);
bool acceptsAngle(double exact, double typed);
// the power factor in percent, ±0.2;
bool acceptsPowerFactor(double exact, double typed);
// active, reactive and apparent power, ±max(0.01, 0.5 % of |exact|).
bool acceptsPower(double exact, double typed);

}  // namespace kairo::advanced
