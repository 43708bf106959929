#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <memory>

#include "app/language.h"
#include "support/driver.h"

namespace kairo::test {

// The English catalogue installed while a test class lives.
struct InEnglish {
  std::unique_ptr<QTranslator> translator{installTranslation(*languageOf(u"en"))};
  ~InEnglish() { QCoreApplication::removeTranslator(translator.get()); }
};

// A label's text as the window shows it.
inline QString shown(Driver& d, ScreenId id, const char* label) {
  return d.control<QLabel>(id, label)->text();
}

}  // namespace kairo::test
