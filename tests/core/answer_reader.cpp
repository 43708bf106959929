#include <QTest>

#include "core/number.h"
#include "support/test_main.h"

// What a student types into a box of each kind, through the one reader of answers: the value read,
// or nothing when the box refuses the text (the check then costs no try).
class AnswerReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("read");  // "-": refused
    using K = kairo::BoxKind;
    const auto row = [](const char* text, K kind, const char* unit, const char* read) {
      QTest::addRow("%s %d %s", text, int(kind), unit)
          << QString::fromUtf8(text) << int(kind) << QString::fromUtf8(unit) << read;
    };
    // The input method's forms: "。" and "．" as the point, "ー" and friends as the minus sign.
    row("。９７", K::Real, "A", "0.97");
    row(".97", K::Imaginary, "A", "0.97");
    row("ー３８．８９", K::Imaginary, "Ω", "-38.89");
    row("－.54", K::Real, "A", "-0.54");
    row("−１４２．１３", K::Angle, "°", "-142.13");
    row("‐5", K::Magnitude, "W", "-5");
    row("１　２ . ５", K::Magnitude, "Ω", "12.5");
    row(" -0 ", K::Real, "Ω", "0");
    row("1e3", K::Magnitude, "W", "1000");
    row("1e999", K::Magnitude, "W", "inf");
    // What the box shows beside the number.
    row("j38.89", K::Imaginary, "Ω", "38.89");
    row("-j38.89", K::Imaginary, "Ω", "-38.89");
    row("ｊ３８．８９", K::Imaginary, "Ω", "38.89");
    row("+j 0.54 A", K::Imaginary, "A", "0.54");
    row("j-5", K::Imaginary, "A", "-5");
    row("∠45", K::Angle, "°", "45");
    row("45°", K::Angle, "°", "45");
    row("∠－45度", K::Angle, "°", "-45");
    row("78.94%", K::Percent, "%", "78.94");
    row("７８．９４％", K::Percent, "%", "78.94");
    row("36.36Ω", K::Magnitude, "Ω", "36.36");
    row("36.36 Ω", K::Magnitude, "Ω", "36.36");  // the ohm sign
    row("-96.92 var", K::Magnitude, "var", "-96.92");
    row("200V·A", K::Magnitude, "V·A", "200");
    row("200 VA", K::Magnitude, "V·A", "200");
    row("100V", K::Magnitude, "V", "100");
    // Anything else is not read.
    row("", K::Real, "Ω", "-");
    row("　 ", K::Magnitude, "A", "-");
    row("abc", K::Imaginary, "Ω", "-");
    row("63.34abc", K::Magnitude, "Ω", "-");
    row("1.58∠37.87", K::Magnitude, "A", "-");
    row("1 2.5 3.1", K::Real, "A", "-");
    row("12,5", K::Real, "A", "-");
    row(".", K::Real, "A", "-");
    row("ー", K::Angle, "°", "-");
    row("--1", K::Real, "A", "-");
    row("1e", K::Magnitude, "W", "-");
    row("&H10", K::Magnitude, "W", "-");
    row("Ω", K::Magnitude, "Ω", "-");
    row("j38.89", K::Real, "Ω", "-");     // "j" only where the box is an imaginary part
    row("-j-5", K::Imaginary, "A", "-");  // one sign
    row("∠45", K::Magnitude, "A", "-");   // "∠" only in an angle box
    row("45°", K::Magnitude, "A", "-");   // only the box's own unit
    row("45° ∠", K::Angle, "°", "-");
    row("5A", K::Real, "Ω", "-");
  }
  void reads() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, unit);
    QFETCH(QString, read);
    const std::optional<double> value = kairo::readAnswer(text, kairo::BoxKind(kind), unit);
    QCOMPARE(value.has_value(), read != u"-");
    if (value) QCOMPARE(*value, read.toDouble());
  }
};

KAIRO_TEST_CASE(AnswerReaderTest)
#include "answer_reader.moc"
