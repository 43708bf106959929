// The language of the program: --lang taken out of the arguments, the values it knows, and the
// translation each language installs.
#include "app/language.h"

#include <QTest>
#include <QTranslator>
#include <vector>

#include "support/test_main.h"

using namespace kairo;

class Language : public QObject {
  Q_OBJECT

 private slots:
  // A code of "-" stands for no --lang found, and error is true when the parser wrote a reason
  // into why.
  void takesTheOptionOut_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("code");  // "-": no --lang given
    QTest::addColumn<bool>("error");
    QTest::newRow("absent") << QStringList{"-style", "fusion"} << QStringList{"-style", "fusion"}
                            << "-" << false;
    QTest::newRow("value apart") << QStringList{"--lang", "en", "-v"} << QStringList{"-v"} << "en"
                                 << false;
    QTest::newRow("value joined, one dash")
        << QStringList{"-lang=ja"} << QStringList{} << "ja" << false;
    // With several --lang options each one is removed, and the value of the last one is the one
    // returned.
    QTest::newRow("last one counts")
        << QStringList{"--lang", "ja", "--lang=en"} << QStringList{} << "en" << false;
    // The parser takes any value; whether the language is known is left to languageOf and
    // chosenLanguage.
    QTest::newRow("unknown value still taken")
        << QStringList{"--lang", "fr", "x"} << QStringList{"x"} << "fr" << false;
    QTest::newRow("no value") << QStringList{"--help", "--lang"} << QStringList{"--help"} << "-"
                              << true;
    QTest::newRow("a longer name is not it")
        << QStringList{"--language", "en"} << QStringList{"--language", "en"} << "-" << false;
    // Arguments after "--" are left alone, so a --lang there is neither taken out nor read.
    QTest::newRow("after -- it is Qt's")
        << QStringList{"--", "--lang", "en"} << QStringList{"--", "--lang", "en"} << "-" << false;
  }
  void takesTheOptionOut() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, left);
    QFETCH(QString, code);
    QFETCH(bool, error);
    // Builds an argv as main receives it: the program name first and a terminating null. The
    // QByteArrays stay in storage so the char pointers remain valid, and argv is only filled once
    // storage has stopped growing.
    std::vector<QByteArray> storage{"kairo-drill"};
    for (const QString& a : arguments) storage.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);
    // argc counts the strings without the null, so it is 1 plus the number of arguments.
    int argc = int(storage.size());
    QString why;
    const std::optional<QString> taken = takeLanguageArgument(argc, argv.data(), &why);
    QStringList rest;
    // The parser lowers argc and shifts the remaining arguments down, so the rest is read from
    // index 1 up to the new argc.
    for (int i = 1; i < argc; ++i) rest << QString::fromUtf8(argv[std::size_t(i)]);
    QCOMPARE(rest, left);
    // After the removal argv[argc] must still be the null terminator.
    QCOMPARE(argv[std::size_t(argc)], nullptr);
    QCOMPARE(taken.value_or("-"), code);
    QCOMPARE(!why.isEmpty(), error);
  }

  // Matching is exact and case-sensitive: "EN", "en_US" and "japanese" are all refused, and the
  // known codes are listed with ja first.
  void knownValuesOnly() {
    QCOMPARE(languageOf(u"ja")->language(), QLocale::Japanese);
    QCOMPARE(languageOf(u"en")->language(), QLocale::English);
    for (const char16_t* other : {u"", u"EN", u"fr", u"en_US", u"japanese"})
      QVERIFY2(!languageOf(other), qPrintable(QString::fromUtf16(other)));
    QCOMPARE(languageCodes(), (QStringList{"ja", "en"}));

    std::vector<QByteArray> storage{"kairo-drill", "--lang", "de"};
    char* argv[] = {storage[0].data(), storage[1].data(), storage[2].data(), nullptr};
    int argc = 3;
    QString why;
    // For an unknown value chosenLanguage fails, and its message quotes the value and lists the
    // known codes.
    QVERIFY(!chosenLanguage(argc, argv, &why));
    QVERIFY2(why.contains(u"'de'") && why.contains(u"ja, en"), qPrintable(why));
  }

  // English has its catalogue; Japanese is the source and a language without a catalogue falls
  // back to it. Qt's own texts (a text box's context menu) follow the program's language.
  void installsTheCatalogue_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Correct!!";
    QTest::newRow("ja") << QLocale(QLocale::Japanese) << "正解！！";
    QTest::newRow("fr") << QLocale(QLocale::French) << "正解！！";
    QTest::newRow("C") << QLocale::c() << "正解！！";
  }
  // installTranslation returns nullptr when the locale has no catalogue, which holds for every row
  // except English. For Qt's own texts the check runs the other way: "&Copy" stays as it is only
  // in English, while the Japanese, French and C rows all get Qt's translated text.
  void installsTheCatalogue() {
    QFETCH(QLocale, locale);
    QFETCH(QString, verdict);
    QTranslator* translator = installTranslation(locale);
    QCOMPARE(QCoreApplication::translate("Kairo", "正解！！"), verdict);
    QCOMPARE(translator != nullptr, verdict != u"正解！！");
    QTranslator* qt = installQtTranslation(locale);
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    QVERIFY2((copy == u"&Copy") == (verdict != u"正解！！"), qPrintable(copy));
    // Each translator is removed and deleted, so the following data row starts with no translation
    // installed; the final compare confirms the source text is back.
    for (QTranslator* installed : {translator, qt}) {
      QCoreApplication::removeTranslator(installed);
      delete installed;
    }
    QCOMPARE(QCoreApplication::translate("Kairo", "正解！！"), "正解！！");
  }
};

KAIRO_TEST_CASE(Language)
#include "language.moc"
