// The learning record as the program keeps it: what the courses write into it, the 記録 window
// reading it back, its missed problems replayed, and the drill unharmed when the record is off.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

#include "record/record.h"
#include "support/record_program.h"
#include "support/test_main.h"
#include "ui/code_panel.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

namespace {

// Voltage, kinds, the value of each element and its reactance: what a code must give back.
QList<double> circuit(const ExerciseState& s) {
  QList<double> values{s.voltageE};
  for (int k = 1; k <= 3; ++k) {
    const int kind = s.elementKind(k);
    values << kind << (kind == 1 ? s.resistance(k) : s.lcValue(k)) << s.reactance(k);
  }
  return values;
}

}  // namespace

class RecordWindow : public QObject {
  Q_OBJECT

 private slots:
  // A 中級 problem passed, a 上級 one failed and a 初級 one left after a miss: the window counts
  // them, lists the failed and the abandoned one, and "もう一度" poses the 上級 one again.
  void threeCoursesInTheWindow() {
    QTemporaryDir dir;
    Program p(recordIn(dir));
    p.pass("a1235472");
    const CourseDefinition& failed = p.fail("a1235473");
    p.replay("51115361");
    p.miss(p.app.course()->firstExercise);
    p.d.click(SetForm, "Command1");  // back to the start screen, the problem unfinished

    p.openRecord();
    QVERIFY(!p.d.text(Kiroku, "lblRecordState").contains("止まって"));
    QCOMPARE(p.row("tblSummary", 0),
             QStringList({"初級", "1", "0（0%）", "0（0%）", "0（0%）", "1（100%）"}));
    QCOMPARE(p.row("tblSummary", 1),
             QStringList({"中級", "1", "1（100%）", "0（0%）", "0（0%）", "0（0%）"}));
    QCOMPARE(p.row("tblSummary", 2),
             QStringList({"上級", "1", "0（0%）", "0（0%）", "1（100%）", "0（0%）"}));
    QCOMPARE(p.missed(), QStringList({"初級 51115361 中断", "上級 a1235473 不合格"}));
    // Six checks of one question, all wrong, are a weak spot; the others have too few checks.
    QCOMPARE(p.row("tblWeak", 0),
             QStringList({"上級", "問題１ — 合成インピーダンスの大きさと偏角", "6", "100%"}));
    QCOMPARE(p.d.control<QTableWidget>(Kiroku, "tblWeak")->rowCount(), 1);

    auto* list = p.d.control<QTreeWidget>(Kiroku, "lstMissed");
    list->setCurrentItem(list->topLevelItem(1));
    p.d.click(Kiroku, "cmdReplayMissed");
    QCOMPARE(p.d.visibleScreens(), names({failed.firstExercise, SetForm}));
    QCOMPARE(shownCircuitCode(p.app), "a1235473");
  }

  // Every problem the courses pose is stored with a code that replays to the same circuit.
  void storedCodesReplayTheCircuit() {
    QTemporaryDir dir;
    struct Posed {
      QString course;
      ExerciseState state;
    };
    QList<Posed> posed;
    {
      Program p(recordIn(dir));
      for (const CourseDefinition* course : p.app.courses()) {
        p.d.click(StartF, course->button.name);
        for (int k = 0; k < 4; ++k) {
          p.d.click(course->firstExercise, "cmdSuuti");
          p.miss(course->firstExercise);
          posed.append({QString::fromUtf8(course->key), p.app.state()});
        }
        p.d.click(SetForm, "Command1");
      }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "replayed");
    db.setDatabaseName(QDir(dir.path()).filePath("record.sqlite"));
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT course, code, outcome FROM problems ORDER BY id"));
    for (const Posed& expected : posed) {
      QVERIFY(q.next());
      QCOMPARE(q.value(0).toString(), expected.course);
      QCOMPARE(q.value(2).toString(), "abandoned");
      Program again(Record::off("test"));
      again.replay(q.value(1).toString());
      QCOMPARE(circuit(again.app.state()), circuit(expected.state));
    }
    QVERIFY(!q.next());
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("replayed");
  }

  // A record that cannot be kept leaves a whole course working, and the window says why.
  void offRecordLeavesTheDrillWorking_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("driver");
    QTest::newRow("folder under a file") << "file/record"
                                         << "QSQLITE";
    QTest::newRow("no driver") << "ok"
                               << "QNOSUCHDRIVER";
  }
  void offRecordLeavesTheDrillWorking() {
    QFETCH(QString, folder);
    QFETCH(QString, driver);
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    Record::Options options;
    options.driver = driver;
    Program p(Record::open(QDir(dir.path()).filePath(folder), options));
    p.pass("a1235472");
    QCOMPARE(p.d.visibleScreens(), QStringList({"StartF"}));
    p.openRecord();
    QTRY_VERIFY(p.d.text(Kiroku, "lblRecordState").startsWith("記録は止まっています："));
    QVERIFY(p.missed().isEmpty());
    QVERIFY(!p.d.control<QAbstractButton>(Kiroku, "cmdExport")->isEnabled());
  }

  // A damaged file set aside: the window's state line names where it went.
  void damagedFileIsNamedInTheWindow() {
    QTemporaryDir dir;
    QFile garbage(QDir(dir.path()).filePath("record.sqlite"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(8192, 'x'));
    garbage.close();
    Program p(recordIn(dir));
    p.openRecord();
    QTRY_VERIFY(p.d.text(Kiroku, "lblRecordState").contains("record.sqlite.broken-"));
    QVERIFY(p.d.text(Kiroku, "lblRecordState").contains("新しい記録を始めました"));
  }

  // "CSV に書き出す" asks for a file without stopping the program and writes the problems to it.
  void exportWritesTheChosenFile() {
    QTemporaryDir dir;
    Program p(recordIn(dir));
    const CourseDefinition& failed = p.fail("a1235473");
    p.openRecord();
    p.d.click(Kiroku, "cmdExport");
    QFileDialog* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "dlgExport" && top->isVisible())
        dialog = qobject_cast<QFileDialog*>(top);
    QVERIFY(dialog);
    // The drill goes on while the dialog is open.
    QVERIFY(p.d.control<QWidget>(Kiroku, "cmdClose")->isEnabled());
    const QString file = QDir(dir.path()).filePath("out.csv");
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept();
    QTRY_VERIFY(p.d.text(Kiroku, "lblExported").contains("out.csv"));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.size(), 3);  // header, one problem, the final line end
    QVERIFY(lines[1].contains(QByteArray(",") + failed.key + ",a1235473,failed,6,"));
  }

  // A check belongs to the problem on the drawing: one from a window of another course still on
  // screen, or one made after another course's start cleared the drawing, is not filed.
  void staleWindowsCheckIsNotFiled_data() {
    QTest::addColumn<QString>("then");  // a code, or nothing: the second course's button
    QTest::newRow("second course pressed after 説明 and a replay") << "";
    QTest::newRow("a problem of it on the drawing") << "a1235472";
  }
  void staleWindowsCheckIsNotFiled() {
    QFETCH(QString, then);
    QTemporaryDir dir;
    Program p(recordIn(dir));
    p.d.click(StartF, "Command1");
    p.replay("51115361");
    const CourseDefinition& first = *p.app.course();
    p.miss(first.firstExercise);
    p.d.click(Setsumei, "Command1");
    if (then.isEmpty())
      p.d.start(*p.app.courses()[1]);
    else
      p.replay(then);
    // The first problem's window's check, whether or not the window is still on screen.
    p.app.noteCheck(*first.checkOf(first.firstExercise), CheckOutcome{});
    p.app.record().flush();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stale");
    db.setDatabaseName(QDir(dir.path()).filePath("record.sqlite"));
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(
        q.exec("SELECT p.course || ' ' || p.code || ' ' || count(c.id) FROM problems p "
               "JOIN checks c ON c.problem_id = p.id GROUP BY p.id ORDER BY p.id"));
    QStringList filed;
    while (q.next()) filed << q.value(0).toString();
    QCOMPARE(filed, QStringList{first.key + QStringLiteral(" 51115361 1")});
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("stale");
  }
};

KAIRO_TEST_CASE(RecordWindow)
#include "record_window.moc"
