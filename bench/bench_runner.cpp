// Runs the benchmarks offscreen and prints one Markdown table, with notes on where the time
// and memory go (progress goes to stderr):
//
//   bench_runner [--runs N] [--passes N]
//
// Start-up: startup_probe and bare_window, alternately, N times each (default 40); each reports
// the monotonic time of its first finished paint, against the time just before it was started.
// Memory: peak resident memory of the program with every window opened once, against the bare
// window (median of 5). Clicks: bench_clicks with N passes of its walker through every window
// (default 20), with the record off and on. The record after years of use: bench_record opens
// 記録 on a record of a million problems (made once, beside the binary, and kept), and the
// walker's checks are written to it (at most 5 passes). Exits non-zero when a probe did not
// finish or the walker failed.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <optional>

#include "support.h"

namespace {

namespace bench = kairo::bench;

using Report = QMap<QByteArray, qint64>;

// The temporary folder is made on the first call only, so every probe the runner starts shares one
// folder.
QString runtimeDir() {
  static const QTemporaryDir dir;  // 0700, removed when the runner ends
  return dir.path();
}

// Offscreen, quiet, and with a runtime folder (without one Qt warns on every start, which would
// be timed too).
QProcessEnvironment probeEnvironment() {
  // Starts from the runner's own environment, so other variables reach the probes unchanged; the
  // inserts below override just these keys.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
  // A runtime folder the caller already set is kept; the temporary one is used only when none is
  // set.
  if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
  return env;
}

void progress(const QString& text) {
  std::fputs(qUtf8Printable(text + '\n'), stderr);
}

// Holds the result of one child process: its standard output, the monotonic time taken just before
// it was started, and its exit code.
struct Run {
  QByteArray output;
  qint64 startedNs = 0;
  int exitCode = 0;
};

// Gives nothing when the program times out, cannot be started, or crashes. A non-zero exit code
// still gives a Run, and the caller decides whether that fails the measurement. The child's stderr
// is echoed as progress.
std::optional<Run> run(const char* name, const QStringList& args, int timeoutMs) {
  QProcess process;
  process.setProcessEnvironment(probeEnvironment());
  Run result;
  // Taken just before start, so the child's reported marks include the cost of creating the
  // process. The probe's marks must come from the same clock for the differences to mean anything.
  result.startedNs = bench::monotonicNs();
  process.start(QCoreApplication::applicationDirPath() + '/' + QString::fromLatin1(name), args);
  if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
    // A stuck process is killed and then waited for, so no child outlives the measurement.
    process.kill();
    process.waitForFinished();
    progress(QStringLiteral("%1 did not finish: %2")
                 .arg(QString::fromLatin1(name), process.errorString()));
    return std::nullopt;
  }
  // Standard output is read only after the process has ended, so the whole report is present.
  result.output = process.readAllStandardOutput();
  result.exitCode = process.exitCode();
  const QByteArray errors = process.readAllStandardError().trimmed();
  if (!errors.isEmpty()) progress(QString::fromUtf8(name + QByteArray(": ") + errors));
  if (process.exitCode() != 0)
    progress(
        QStringLiteral("%1 exited with %2").arg(QString::fromLatin1(name)).arg(process.exitCode()));
  return result;
}

// The "key=value key=value" line of a probe.
Report parseReport(const QByteArray& output) {
  Report report;
  // Only the last non-blank line is read; anything a probe printed before it is ignored. With
  // empty output, the one empty line gives an empty report.
  const QList<QByteArray> lines = output.trimmed().split('\n');
  for (const QByteArray& pair : lines.last().split(' ')) {
    const auto at = pair.indexOf('=');
    // Pairs with no '=', or with nothing before it, are skipped. A value that is not a number
    // becomes 0, and a repeated key keeps its last value: "a=1 b=x a=3" gives a=3, b=0.
    if (at > 0) report.insert(pair.left(at), pair.mid(at + 1).toLongLong());
  }
  return report;
}

// One start, split at the probe's marks.
constexpr int kPhases = 4;
// The four intervals between the five marks: the runner's start time, then main_ns, qt_ns,
// built_ns and paint_ns.
constexpr const char* kPhaseNames[kPhases] = {"process start → main", "QApplication",
                                              "windows built and shown", "first paint"};

struct Start {
  double ms = 0;
  double phaseMs[kPhases] = {};
  qint64 hwmKib = 0;
};

// Gives nothing when the run failed or its report has no paint_ns, as with the --all-windows mode.
// Each phase is the difference of neighbouring marks, so the phases add up to the total. Marks 0,
// 30, 50, 80 and 95 ms give phases of 30, 20, 30 and 15 ms and a total of 95 ms.
std::optional<Start> startOnce(const char* name, const QStringList& args = {}) {
  const auto result = run(name, args, 30000);
  if (!result) return std::nullopt;
  const Report report = parseReport(result->output);
  if (!report.contains("paint_ns")) return std::nullopt;
  const qint64 marks[kPhases + 1] = {result->startedNs, report.value("main_ns"),
                                     report.value("qt_ns"), report.value("built_ns"),
                                     report.value("paint_ns")};
  Start start;
  start.ms = double(marks[kPhases] - marks[0]) / 1e6;
  for (int i = 0; i < kPhases; ++i) start.phaseMs[i] = double(marks[i + 1] - marks[i]) / 1e6;
  start.hwmKib = report.value("hwm_kib");
  return start;
}

QString fixed(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

// Takes KiB: 25600 gives "25.0 MiB".
QString mib(double kib) {
  return fixed(kib / 1024.0, 1) + QStringLiteral(" MiB");
}

// A missed target is bolded in the Markdown table so it stands out.
QString verdict(bool met) {
  return met ? QStringLiteral("met") : QStringLiteral("**missed**");
}

// Returns the first "model name" line of /proc/cpuinfo, or "?" when the file cannot be read or has
// no such line.
QString cpuModel() {
  QFile file(QStringLiteral("/proc/cpuinfo"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringLiteral("?");
  for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine())
    if (line.startsWith("model name"))
      return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
  return QStringLiteral("?");
}

QString loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("?");
  // The first field of /proc/loadavg, the one-minute load average.
  return QString::fromLatin1(file.readAll()).section(' ', 0, 0);
}

// Returns the fallback when the option is absent or is the last argument. Any value is raised to
// at least 1, so "--runs 0" or a non-number means 1.
int option(const QStringList& args, const QString& name, int fallback) {
  const auto at = args.indexOf(name);
  if (at < 0 || at + 1 >= args.size()) return fallback;
  return std::max(1, args.at(at + 1).toInt());
}

}  // namespace

// Runs the sections in order: start-up, memory, clicks, clicks with the record, then the large
// record. A failure in start-up or memory stops those loops and skips their rows. The later
// sections still run; they only clear the complete flag. The table is always printed.
int main(int argc, char** argv) {
  QCoreApplication qtApp(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const int runs = option(args, QStringLiteral("--runs"), 40);
  const int passes = option(args, QStringLiteral("--passes"), 20);
  const QString loadBefore = loadAverage();
  QStringList table;
  QStringList notes;
  bool complete = true;

  // ---- Start-up, alternating so that drifting machine load hits both alike ----
  progress(QStringLiteral("start-up: %1 runs each").arg(runs));
  // Both results are discarded; these runs only prepare the following ones.
  startOnce("startup_probe");  // warms the file cache for both
  startOnce("bare_window");
  std::vector<double> programMs, bareMs, bareKib, labelMs;
  std::vector<double> programPhases[kPhases], barePhases[kPhases];
  // The first failed start ends both loops. The break leaves the inner loop, and the outer
  // condition on complete ends the outer one.
  for (int i = 0; i < runs && complete; ++i) {
    for (int k = 0; k < 2 && complete; ++k) {
      // The order flips each round: round 0 runs the program then the bare window, round 1 the
      // bare window then the program, and so on.
      const bool program = (k == 0) == (i % 2 == 0);
      const auto start = startOnce(program ? "startup_probe" : "bare_window");
      if (!start) {
        complete = false;
        break;
      }
      (program ? programMs : bareMs).push_back(start->ms);
      for (int p = 0; p < kPhases; ++p)
        (program ? programPhases : barePhases)[p].push_back(start->phaseMs[p]);
      // Only bare-window starts are kept for memory; their median is the baseline of the memory
      // row below.
      if (!program) bareKib.push_back(double(start->hwmKib));
    }
    // Every fourth round also the floor: the bare window with one line of Japanese text.
    if (i % 4 == 3)
      if (const auto label = startOnce("bare_window", {QStringLiteral("--label")}))
        labelMs.push_back(label->ms);
  }
  if (complete) {
    const double program = bench::median(programMs);
    const double bare = bench::median(bareMs);
    // The target is a ratio of medians: 120 ms against 100 ms gives 1.20, which is met.
    table << QStringLiteral(
                 "| Start-up until the start screen is painted (median of %1) | %2 ms "
                 "| %3 ms | %4 × | ≤ 1.30 × — %5 |")
                 .arg(runs)
                 .arg(fixed(program, 1), fixed(bare, 1), fixed(program / bare, 2),
                      verdict(program / bare <= 1.30));
    QStringList phases;
    for (int p = 0; p < kPhases; ++p)
      phases << QStringLiteral("%1 %2 / %3")
                    .arg(QString::fromUtf8(kPhaseNames[p]),
                         fixed(bench::median(programPhases[p]), 1),
                         fixed(bench::median(barePhases[p]), 1));
    notes << QStringLiteral("start-up phases, median ms, program / bare window: ") +
                 phases.join(QStringLiteral("; "));
    // This floor is compared with the median of the empty bare window's starts.
    if (!labelMs.empty())
      notes << QStringLiteral(
                   "floor for any window with Japanese text (the bare window with one "
                   "line of it, median of %1): %2 ms, %3 × the empty window")
                   .arg(labelMs.size())
                   .arg(fixed(bench::median(labelMs), 1),
                        fixed(bench::median(labelMs) / bench::median(bareMs), 2));
  }

  // ---- Memory: every window opened and painted once, against the bare window ----
  progress(QStringLiteral("memory: every window opened, 5 runs"));
  std::vector<double> programKib, fontsKib;
  Report last;
  // Runs only if start-up finished, so bareKib is never empty here. A failed fonts run is skipped
  // without failing the section.
  for (int i = 0; i < 5 && complete; ++i) {
    const auto result = run("startup_probe", {QStringLiteral("--all-windows")}, 60000);
    // Keeps the report of the last run, since the window count and memory split in the notes below
    // come from it alone.
    last = result ? parseReport(result->output) : Report();
    if (!last.contains("hwm_kib")) {
      complete = false;
      break;
    }
    programKib.push_back(double(last.value("hwm_kib")));
    if (const auto fonts = startOnce("bare_window", {QStringLiteral("--fonts")}))
      fontsKib.push_back(double(fonts->hwmKib));
  }
  if (complete) {
    const double program = bench::median(programKib);
    const double bare = bench::median(bareKib);
    // The limit is 25 MiB, which is 25600 KiB. Example: 80000 KiB against 50000 KiB is +30000 KiB,
    // about 29.3 MiB, which is missed.
    table << QStringLiteral(
                 "| Peak resident memory, all %1 windows opened once and painted "
                 "(median of 5) | %2 | %3 | +%4 | ≤ +25 MiB — %5 |")
                 .arg(QString::number(last.value("windows")), mib(program), mib(bare),
                      mib(program - bare), verdict(program - bare <= 25.0 * 1024.0));
    notes << QStringLiteral(
                 "program memory at the end: %1 private, %2 mapped files (fonts, "
                 "libraries); the pixel buffers of all %3 windows come to %4%5")
                 .arg(
                     mib(double(last.value("rss_anon_kib"))),
                     mib(double(last.value("rss_file_kib"))),
                     QString::number(last.value("windows")), mib(double(last.value("backing_kib"))),
                     last.value("unpainted") > 0
                         ? QStringLiteral("; %1 windows did not paint").arg(last.value("unpainted"))
                         : QString());
    if (!fontsKib.empty())
      notes << QStringLiteral(
                   "floor for the four typefaces the screens use (the bare window with "
                   "a line in each): %1, +%2 over the empty window")
                   .arg(mib(bench::median(fontsKib)), mib(bench::median(fontsKib) - bare));
  }

  // ---- Clicks ----
  progress(QStringLiteral("clicks: %1 passes through every window").arg(passes));
  // Allows the walker up to thirty minutes.
  const auto clicks =
      run("bench_clicks",
          {QStringLiteral("--passes"), QString::number(passes), QStringLiteral("--tsv")}, 1800000);
  // A walk that missed a window, or whose clicks did not do what the courses say, measured
  // something else.
  if (!clicks || clicks->exitCode != 0) complete = false;
  QStringList slowest;
  // The output is parsed even after a non-zero exit, so the rows of a failed walk still show.
  if (clicks) {
    for (const QByteArray& raw : clicks->output.split('\n')) {
      const QStringList f = QString::fromUtf8(raw).split('\t');
      const QString key = f.value(0);
      // A "kind" row carries, in order from field 1, the click name, the click count, then p50,
      // p99 and max. Field 4, the p99, decides the 16 ms target.
      if (key == QStringLiteral("kind") && f.size() >= 7) {
        table << QStringLiteral(
                     "| Click “%1” p50 / p99 / max (%2 clicks) | %3 / %4 / %5 ms | — | "
                     "p99 %4 ms | p99 < 16 ms — %6 |")
                     .arg(f.at(1), f.at(2), f.at(3), f.at(4), f.at(5),
                          verdict(f.at(4).toDouble() < 16.0));
      } else if (key == QStringLiteral("slow")) {
        // value() gives an empty string for a missing field, so short "slow" lines never go out of
        // range.
        slowest << QStringLiteral("%1 ms %2 (%3)").arg(f.value(1), f.value(2), f.value(3));
      } else if (key == QStringLiteral("screens_seen")) {
        notes << QStringLiteral("windows reached by the click walker: %1 of %2%3")
                     .arg(f.value(1), f.value(2),
                          f.value(3).isEmpty() ? QString() : " (missing: " + f.value(3) + ')');
      } else if (key == QStringLiteral("unpainted")) {
        notes << QStringLiteral("clicks after which a changed window did not paint: ") + f.value(1);
      } else if (key == QStringLiteral("failures")) {
        notes << QStringLiteral("clicks that did not open what the courses say they open: ") +
                     f.value(1);
      }
    }
  }
  if (!slowest.isEmpty())
    notes << QStringLiteral("slowest clicks: ") + slowest.join(QStringLiteral("; "));

  // ---- The learning record's cost: the same walk, every check written to a record ----
  progress(QStringLiteral("clicks with the learning record on: %1 passes").arg(passes));
  const auto recorded = run("bench_clicks",
                            {QStringLiteral("--passes"), QString::number(passes),
                             QStringLiteral("--record"), QStringLiteral("--tsv")},
                            1800000);
  if (!recorded || recorded->exitCode != 0) complete = false;
  // Returns the fields of the first "kind" row for the check click, or an empty list. Callers
  // require seven fields before reading them.
  const auto checkRow = [](const QByteArray& output) {
    for (const QByteArray& raw : output.split('\n')) {
      const QStringList f = QString::fromUtf8(raw).split('\t');
      if (f.value(0) == QStringLiteral("kind") && f.value(1) == QStringLiteral("解答チェック"))
        return f;
    }
    return QStringList();
  };
  if (clicks && recorded) {
    const QStringList off = checkRow(clicks->output), on = checkRow(recorded->output);
    if (off.size() >= 7 && on.size() >= 7) {
      // The cost is the rise in p99 in milliseconds: 3.20 off and 3.90 on gives 0.70, which is
      // within 1 ms.
      const double cost = on.at(4).toDouble() - off.at(4).toDouble();
      table << QStringLiteral(
                   "| Click “解答チェック” with the record on, p50 / p99 / max (%1 clicks) | "
                   "%2 / %3 / %4 ms | — | p99 %5 ms over the record off | within 1 ms — %6 |")
                   .arg(on.at(2), on.at(3), on.at(4), on.at(5), QString::number(cost, 'f', 2),
                        verdict(cost <= 1.0));
    }
  }

  // ---- The learning record after years of use: 記録 and the check on a million problems ----
  const QString bigRecord =
      QCoreApplication::applicationDirPath() + QStringLiteral("/record-1000000");
  progress(QStringLiteral("record of a million problems (made once in %1): 記録 opened 5 times")
               .arg(bigRecord));
  // Allows an hour, since the first run also has to make the record.
  const auto years = run("bench_record", {QStringLiteral("--folder"), bigRecord}, 3600000);
  // A non-zero exit counts as no report, so filled_us is missing and the run is marked incomplete.
  const Report big = years && years->exitCode == 0 ? parseReport(years->output) : Report();
  if (!big.contains("filled_us")) complete = false;
  // Turns the reported microseconds into milliseconds; an absent key reads as 0.
  const auto msOf = [&big](const char* key) { return double(big.value(key)) / 1000.0; };
  if (big.contains("filled_us"))
    table << QStringLiteral(
                 "| 記録 opened at 1,000,000 problems: shown / filled / longest the program did "
                 "not answer (median of %1) | %2 / %3 / %4 ms | — | filled %3 ms | filled "
                 "within 1 s, answering clicks — %5 |")
                 .arg(QString::number(big.value("runs")), fixed(msOf("appeared_us"), 1),
                      fixed(msOf("filled_us"), 1), fixed(msOf("gap_us"), 1),
                      verdict(msOf("filled_us") <= 1000.0 && msOf("gap_us") < 100.0));
  if (big.contains("opened_us"))
    notes << QStringLiteral(
                 "the record of a million problems opened in the background in %1 ms "
                 "(start-up to its first read); peak memory %2")
                 .arg(fixed(msOf("opened_us"), 0), mib(double(big.value("hwm_kib"))));
  // The walk over the large record uses at most five passes, whatever --passes says.
  const auto withBig = run("bench_clicks",
                           {QStringLiteral("--passes"), QString::number(std::min(passes, 5)),
                            QStringLiteral("--record-in"), bigRecord, QStringLiteral("--tsv")},
                           1800000);
  if (!withBig || withBig->exitCode != 0) complete = false;
  if (withBig) {
    const QStringList row = checkRow(withBig->output);
    if (row.size() >= 7)
      table << QStringLiteral(
                   "| Click “解答チェック” with that record, p50 / p99 / max (%1 clicks) | "
                   "%2 / %3 / %4 ms | — | p99 %3 ms | p99 < 16 ms — %5 |")
                   .arg(row.at(2), row.at(3), row.at(4), row.at(5),
                        verdict(row.at(4).toDouble() < 16.0));
  }

  // The header and table are printed only after every measurement, so stdout holds just the report
  // while progress went to stderr.
  std::printf(
      "Kairo Drill benchmarks: Release build, QT_QPA_PLATFORM=offscreen, Qt %s; %s, %d hardware "
      "threads; load average %s at the start, %s at the end\n\n",
      qVersion(), qUtf8Printable(cpuModel()), QThread::idealThreadCount(),
      qUtf8Printable(loadBefore), qUtf8Printable(loadAverage()));
  std::printf("| Measurement | Kairo Drill | Bare Qt window | Result | Target |\n");
  std::printf("|---|---:|---:|---:|---|\n");
  for (const QString& row : table) std::printf("%s\n", qUtf8Printable(row));
  std::printf("\n");
  for (const QString& note : notes) std::printf("- %s\n", qUtf8Printable(note));
  // A failed or incomplete section makes the exit code 1, though whatever was measured is still
  // printed above.
  return complete ? 0 : 1;
}
