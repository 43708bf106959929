/*
 * Builds a course's small result windows and its end screen as lists of control rows handed to
 * buildForm, each window named after its ScreenId. buildResultForm picks the rows by ResultKind,
 * recentres the two buttons of a selection window, and for an incorrect window wires its one
 * button to hide the window and open the exercise it goes back to. The end screen has a fixed
 * layout in which only the sentence and the formula vary.
 */
#include "ui/result_forms.h"

#include <algorithm>
#include <vector>

#include "ui/session.h"

namespace kairo {
namespace {

constexpr FontSpec kHeadline{Face::Gothic, 36, false};
constexpr FontSpec kRetryLine{Face::Gothic, 14.4, true};

// Packs a Rect and an optional font and tint into a ControlRow; a row given no font gets a
// default-constructed FontSpec.
ControlRow row(const char* name, Kind kind, const char* text, Rect r, FontSpec font = {},
               Tint tint = Tint::Default) {
  return ControlRow{name, kind, text, r.left, r.top, r.width, r.height, nullptr, tint, font};
}

// QT_TRANSLATE_NOOP only marks the literal, so the untranslated text is returned. The empty string
// is reached only by a value outside the three enumerators.
const char* caption(ResultKind kind) {
  switch (kind) {
    case ResultKind::Correct:
      return QT_TRANSLATE_NOOP("Kairo", "正解画面");
    case ResultKind::Incorrect:
      return QT_TRANSLATE_NOOP("Kairo", "不正解画面");
    case ResultKind::Selection:
      return QT_TRANSLATE_NOOP("Kairo", "選択画面");
  }
  return "";
}

}  // namespace

QWidget* buildResultForm(Session& app, const ResultForm& result) {
  std::vector<ControlRow> rows;
  int width = result.width;
  // The UTF-8 copy has to live until buildForm below returns, because only its constData() pointer
  // goes into the FormSpec.
  const QByteArray name = ScreenRegistry::name(result.id).toUtf8();
  switch (result.kind) {
    case ResultKind::Correct:
      rows.push_back(row("Label1", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "正解！"), result.label1,
                         kHeadline));
      // A null pass line adds no Label2, as for the windows nextForm describes, which leave
      // `second` empty.
      if (result.pass)
        rows.push_back(row("Label2", Kind::Label, result.pass, result.second, result.passFont));
      rows.push_back(row("Command1", Kind::PictureButton, result.face, result.command1));
      break;
    case ResultKind::Incorrect:
      rows.push_back(row("Label1", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "不正解！"),
                         result.label1, kHeadline));
      rows.push_back(row("Label2", Kind::Label,
                         QT_TRANSLATE_NOOP("Kairo", "もう一度計算しなおして下さい。"),
                         result.second, kRetryLine));
      rows.push_back(row("Command1", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "戻る"),
                         result.command1));
      break;
    case ResultKind::Selection: {
      // The two choices side by side, centred and clear of the edges; a window too narrow for
      // them grows.
      constexpr int kGap = 120, kEdge = 180;
      // The lefts from the course table are overridden here. Example with choiceForm at width
      // 6000: the minimum is 2415+120+2535+360 = 5430, so width stays 6000; retry.left =
      // (6000-2415-120-2535)/2 = 465 and review.left = 465+2415+120 = 3000. At width 5000 the
      // window grows to 5430, and retry.left becomes 180, the edge.
      Rect retry = result.command1, review = result.second;
      width = std::max(width, retry.width + kGap + review.width + 2 * kEdge);
      retry.left = (width - retry.width - kGap - review.width) / 2;
      review.left = retry.left + retry.width + kGap;
      rows.push_back(row("Label1", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "不正解！"),
                         result.label1, kHeadline));
      rows.push_back(row("Command1", Kind::PictureButton,
                         QT_TRANSLATE_NOOP("Kairo", "もう一度やり直す"), retry));
      rows.push_back(row("Command2", Kind::PictureButton,
                         QT_TRANSLATE_NOOP("Kairo", "どこで間違ったか調べる"), review));
      break;
    }
  }
  QWidget* form = buildForm(FormSpec{name.constData(), caption(result.kind), width, result.height,
                                     result.left, result.top, Background::Default, rows});
  // The handler runs only for an incorrect window with a target. It holds the Session by
  // reference, so the Session must outlive the form, and it holds both ids by value. It hides this
  // window before opening the exercise.
  if (result.kind == ResultKind::Incorrect && !result.back.isNone()) {
    const ScreenId self = result.id, back = result.back;
    onClick(form, "Command1", [&app, self, back] {
      app.hide(self);
      app.open(back);
    });
  }
  return form;
}

QWidget* buildEndForm(ScreenId id, int left, int top, int width, int height, const char* sentence,
                      const char* formula) {
  constexpr FontSpec kMincho{Face::Mincho, 19.8, true};
  const ControlRow rows[] = {
      row("Label1", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "不正解！"), {1800, 240, 2892, 852},
          kHeadline),
      row("Label2", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "出直してきなさい！！"),
          {1560, 1440, 3852, 492}, {Face::Gothic, 18, true}, Tint::Red),
      row("Label3", Kind::Label,
          QT_TRANSLATE_NOOP("Kairo",
                            "並列合成抵抗を求める公式は"
                            "　　　　　　　　　　　　　　　　　　　"),
          {360, 2160, 6132, 492}, kMincho),
      row("Label6", Kind::Label, sentence, {240, 2760, 6732, 612}, kMincho),
      row("Label4", Kind::Label, formula, {0, 3360, 7092, 612}, {Face::Mincho, 28.2, false}),
      row("Label5", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "となります。勉強し直して下さい。"),
          {360, 4080, 5652, 612}, kMincho),
      row("Command1", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "END"),
          {2880, 5040, 1215, 735}),
  };
  // As in buildResultForm, the name's bytes must outlive the buildForm call.
  const QByteArray name = ScreenRegistry::name(id).toUtf8();
  return buildForm(FormSpec{name.constData(), QT_TRANSLATE_NOOP("Kairo", "終了画面"), width, height,
                            left, top, Background::Default, rows});
}

}  // namespace kairo
