#pragma once

#include <QObject>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ui/session.h"

namespace kairo {

class Record;

// The drill as a program: a session whose own windows are the start and explanation screens, the
// drawing screen and the worked solution, besides the windows of the courses. A test builds a
// fresh one.
class Application : public Session {
  Q_OBJECT

 public:
  // Every problem is kept in `record`; with none, the record is off (a test's program keeps none
  // unless it asks).
  Application();
  explicit Application(std::unique_ptr<Record> record);
  ~Application() override;

  Record& record() { return *record_; }
  // A record opened later, off the start-up path: problems from now on are kept in it.
  void setRecord(std::unique_ptr<Record> record);

  // Creates and shows the start screen.
  void start();

  // "終了": hide every window, then end the program (a program with every window hidden could
  // receive no input and would linger unseen).
  void quit();

 signals:
  // The program should end (main connects it to the event loop).
  void quitRequested();

 private:
  QWidget* createScreen(ScreenId id);
  // The keys of the courses, in the order of the list: the record's summary lists them so.
  QStringList courseKeys() const;
  // Whether `window` is an exercise window of the course on the drawing.
  bool ofCourseOnDrawing(const QString& window) const;

  std::unique_ptr<Record> record_;
  bool codeNoted_ = false;  // the open problem's code went to the record
  QString code_;            // that code
};

// The generator's seed for a run, with "--seed N" or "--seed=N" taken out of `arguments`: N, for
// the same problems on every computer of a class and in tests; else one from the clock, so that
// no two launches pose the same problems. Nothing, with `error` set, when N is not a whole number
// from 0 to 4294967295.
std::optional<std::uint32_t> takeSeed(QStringList& arguments, QString* error);

// The windows of this layer.
QWidget* createAppScreen(Application& app, ScreenId id);  // StartF, 説明
QWidget* createSetForm(Application& app);                 // SetForm
QWidget* createSolutionWindow(Application& app);          // 解き方
QWidget* createRecordWindow(Application& app);            // 記録

// Escape anywhere in `window` hides it, then runs `afterwards` (when given).
void hideOnEscape(QWidget* window, std::function<void()> afterwards = {});
// `shown` runs each time `window` is shown.
void onShow(QWidget* window, std::function<void()> shown);

}  // namespace kairo
