#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace kairo {

// The three display patterns of the drill.
enum class Pattern {
  Hash2,  // "#.##": two decimals, no zero before the full stop
  Zero2,  // "0.##": two decimals, at least one integer digit
  Hash3,  // "#.###": three decimals, no zero before the full stop
};

// What an input method types in full width, as its ASCII form: "０"–"９", "．", "＋", "－", "Ｅ",
// "＆", letters and the other forms of the full-width block; the minus sign U+2212 as "-"; the
// ideographic space as a blank. Any other character is returned as it is.
char16_t foldWidth(char16_t c);

// What an answer box asks for; it decides which decorations the box's text may carry.
enum class BoxKind {
  Magnitude,  // a size: resistance, current, power
  Angle,      // degrees; "∠" may lead
  Percent,    // the power factor
  Real,       // the real part of a complex value
  Imaginary,  // its imaginary part; "j" may stand with the sign ("-j38.89")
};

// A typed text as the answer reader sees it, one character for one (so a cursor keeps its place):
// full-width forms as ASCII, "。" and "｡" as the full stop, the input method's minus forms ("ー",
// "－", "−", "‐") as "-", the ideographic space as a blank.
QString foldTyped(QStringView text);

// The one reading of what a student types into an answer box. Folded as foldTyped() does, blanks
// anywhere ignored, the text must be one decimal number (an exponent allowed), with only what the
// box itself shows around it: the box's unit after it (`unit`: "Ω", "°" also as "度", "%",
// "V·A" also as "VA", ...), a leading "∠" in an angle box, "j" beside the sign in an imaginary box.
// Nothing when the text is anything else: empty, letters, two numbers, a number with other text.
// A number too large for a double reads as infinity (it matches no expected answer).
std::optional<double> readAnswer(QStringView typed, BoxKind kind, QStringView unit = {});

// Lenient reading of a number's text, full-width forms folded first: blanks anywhere are skipped,
// reading stops at the first character that cannot continue the number, no number reads 0. Never
// fails, whatever the text. Answers are read by readAnswer(), which converts with it. A number too
// large for a double reads as infinity (it then matches no expected answer).
double readTypedNumber(QStringView text);

// The value rounded half away from zero by the pattern, trailing zeros dropped, the full stop
// always written ("35.", ".5", "0.5", "-.5"). Always written with a full stop, whatever the locale.
QString formatNumber(double value, Pattern pattern);

// formatNumber for a value shown to the student (answer labels, the drawing): a value that rounds
// to zero reads "0." under every pattern rather than a lone full stop.
QString shownNumber(double value, Pattern pattern);

// True when the typed value is the number that formatNumber shows for the expected value.
bool answerMatches(double expected, Pattern pattern, double typed);
// The same for a typed text read as a plain number box reads it; false when it is not read.
bool answerMatches(double expected, Pattern pattern, QStringView typed);

// Answers to questions worked by hand with rounded intermediates (and √3 as 1.732) are accepted
// within a tolerance of the exact value instead of having to match its two-decimal form; bounds
// are included, and a typed value too large for a double (infinity) is accepted by none.
// Magnitudes and rectangular parts in Ω, A and V: ±max(0.01, 0.2 % of |exact|).
bool acceptsMagnitude(double exact, double typed);
// Angles in degrees: ±0.1° measured around the circle (179.99 is 0.01° from −180).
bool acceptsAngle(double exact, double typed);
// The power factor in percent: ±0.2.
bool acceptsPowerFactor(double exact, double typed);
// Active, reactive and apparent power: ±max(0.01, 0.5 % of |exact|).
bool acceptsPower(double exact, double typed);

// A number as the canvas text output writes it: a blank or "-", the magnitude (whole numbers
// without a full stop, no zero before the full stop below 1, up to 15 significant digits), a blank.
QString printedNumber(double value);

}  // namespace kairo
