/*
 * Keeps one slot per known ScreenId, found through a name-to-index map. Each window is created
 * through the factory on first reference, and its slot index is recorded in creation order so that
 * the destructor can release the windows in reverse. Every query other than form(), hide() and
 * open() reads the slots without creating anything.
 */
#include "ui/screen_registry.h"

#include <QGuiApplication>
#include <QWidget>
#include <utility>

#include "ui/placement.h"

namespace kairo {

ScreenRegistry::ScreenRegistry(Factory factory, std::vector<ScreenId> known)
    : factory_(std::move(factory)), known_(std::move(known)), forms_(known_.size()) {
  // emplace does not overwrite, so if a name were duplicated, the first position would keep it.
  for (std::size_t i = 0; i < known_.size(); ++i) indexOf_.emplace(known_[i].utf8, i);
}

ScreenRegistry::~ScreenRegistry() {
  // An owner deletes its child windows with it: each goes before the window that owns it.
  for (auto index = created_.rbegin(); index != created_.rend(); ++index) forms_[*index].reset();
}

std::size_t ScreenRegistry::index(ScreenId id) const {
  // A none id or an unknown name fails the assertion in debug builds; otherwise it falls back to
  // slot 0, the first known window.
  const auto found = id.isNone() ? indexOf_.end() : indexOf_.find(id.utf8);
  Q_ASSERT_X(found != indexOf_.end(), "ScreenRegistry", id.utf8);
  return found == indexOf_.end() ? 0 : found->second;
}

std::optional<ScreenId> ScreenRegistry::byName(const QString& name) const {
  const QByteArray utf8 = name.toUtf8();
  const auto found = indexOf_.find(std::string_view(utf8.constData(), std::size_t(utf8.size())));
  if (found == indexOf_.end()) return std::nullopt;
  return known_[found->second];
}

QWidget* ScreenRegistry::form(ScreenId id) {
  const std::size_t at = index(id);
  auto& slot = forms_[at];
  if (!slot) {
    QWidget* created = factory_(id);
    // The name is set as well as asserted, so that with assertions off, byName and control lookups
    // still find the window under its registry name.
    Q_ASSERT(created->objectName() == name(id));
    created->setObjectName(name(id));
    slot.reset(created);
    // Only reached on first creation, so each index appears in created_ once.
    created_.push_back(at);
  }
  return slot.get();
}

bool ScreenRegistry::isCreated(ScreenId id) const {
  return forms_[index(id)] != nullptr;
}

bool ScreenRegistry::isVisible(ScreenId id) const {
  const auto& slot = forms_[index(id)];
  return slot && slot->isVisible();
}

void ScreenRegistry::open(ScreenId id) {
  QWidget* window = form(id);
  // Only a hidden window is placed, so a window already showing keeps the place it has.
  if (!window->isVisible()) placeWindow(window);
  window->show();
  // Offscreen rendering (tests, screenshots) has no stacking to change.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    window->raise();
    window->activateWindow();
  }
}

void ScreenRegistry::hide(ScreenId id) {
  form(id)->hide();
}

void ScreenRegistry::hideAll() {
  for (const auto& slot : forms_)
    if (slot) slot->hide();
}

int ScreenRegistry::visibleCount() const {
  int count = 0;
  for (const auto& slot : forms_)
    if (slot && slot->isVisible()) ++count;
  return count;
}

}  // namespace kairo
