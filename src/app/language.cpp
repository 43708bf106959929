/*
 * Chooses the program's display language from --lang or the system locale and installs the
 * matching translators. takeLanguageArgument strips the option out of argv before Qt sees it, and
 * chosenLanguage maps the code to a locale. spokenLanguage walks the locale's UI languages until
 * it finds Japanese or a compiled catalogue. Both install functions parent their translator to the
 * application and delete it at once if loading fails.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace kairo {
namespace {

// The catalogues are compiled into the program under this prefix, one per language:
// ":/i18n/kairo-drill_en.qm".
const QString kCatalogue = QStringLiteral("kairo-drill");
const QString kDirectory = QStringLiteral(":/i18n");

// Matches "-lang", "--lang", "-lang=x" and "--lang=x"; "--language" fails both the exact and the
// "lang=" prefix test.
bool isLanguageOption(const char* arg) {
  if (arg[0] != '-') return false;
  const char* name = arg[1] == '-' ? arg + 2 : arg + 1;
  return std::strcmp(name, "lang") == 0 || std::strncmp(name, "lang=", 5) == 0;
}

}  // namespace

QStringList languageCodes() {
  return {QStringLiteral("ja"), QStringLiteral("en")};
}

std::optional<QLocale> languageOf(QStringView code) {
  if (code == u"ja") return QLocale(QLocale::Japanese, QLocale::Japan);
  if (code == u"en") return QLocale(QLocale::English, QLocale::UnitedStates);
  return std::nullopt;
}

std::optional<QString> takeLanguageArgument(int& argc, char** argv, QString* error) {
  std::optional<QString> code;
  // argv[0] stays in place; the array is compacted in place, and kept never passes i, so no
  // argument is overwritten before it is read.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) {
      // Everything after "--" is Qt's to judge.
      while (i < argc) argv[kept++] = argv[i++];
      break;
    }
    if (!isLanguageOption(arg)) {
      argv[kept++] = argv[i];
      continue;
    }
    if (const char* equals = std::strchr(arg, '=')) {
      // "--lang=" yields an empty code rather than an error; chosenLanguage then rejects it as an
      // unknown language.
      code = QString::fromLocal8Bit(equals + 1);
    } else if (i + 1 < argc) {
      code = QString::fromLocal8Bit(argv[++i]);
    } else if (error) {
      *error = QStringLiteral("missing value after '%1'").arg(QString::fromLocal8Bit(arg));
    }
  }
  argc = kept;
  // kept is at most the original argc, so the terminating slot is still inside the array.
  argv[argc] = nullptr;
  return code;
}

std::optional<QLocale> chosenLanguage(int& argc, char** argv, QString* error) {
  QString missing;
  const std::optional<QString> code = takeLanguageArgument(argc, argv, &missing);
  // A missing value wins over any code given earlier.
  if (!missing.isEmpty()) {
    if (error) *error = missing;
    return std::nullopt;
  }
  if (!code) return QLocale::system();
  const std::optional<QLocale> locale = languageOf(*code);
  if (!locale && error)
    *error = QStringLiteral("unknown language '%1' for --lang (%2)")
                 .arg(*code, languageCodes().join(QStringLiteral(", ")));
  return locale;
}

QLocale spokenLanguage(const QLocale& locale) {
  for (const QString& name : locale.uiLanguages()) {
    const QLocale wanted(name);
    // Japanese is what the program is written in: preferred before any translation, it wins.
    if (wanted.language() == QLocale::Japanese) break;
    QTranslator probe;
    // The probe loads a throwaway translator only to test whether the catalogue exists; with
    // ["fr-FR", "en-US"], if fr has none, en is returned.
    if (probe.load(wanted, kCatalogue, QStringLiteral("_"), kDirectory)) return wanted;
  }
  return QLocale(QLocale::Japanese, QLocale::Japan);
}

QTranslator* installTranslation(const QLocale& locale) {
  auto* app = QCoreApplication::instance();
  const QLocale language = spokenLanguage(locale);
  // Japanese uses the source texts, so nothing is installed for it.
  if (!app || language.language() == QLocale::Japanese) return nullptr;
  auto* translator = new QTranslator(app);
  if (!translator->load(language, kCatalogue, QStringLiteral("_"), kDirectory)) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

QTranslator* installQtTranslation(const QLocale& locale) {
  auto* app = QCoreApplication::instance();
  if (!app) return nullptr;
  auto* translator = new QTranslator(app);
  // Qt's catalogue follows spokenLanguage, so a Japanese run still gets Qt's Japanese dialogs when
  // they are installed.
  if (!translator->load(spokenLanguage(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace kairo
