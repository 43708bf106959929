// The result, selection and end windows of the three-phase course and what their buttons do.
#include "courses/threephase/threephase.h"
#include "ui/result_forms.h"

namespace kairo::threephase {
namespace {

using namespace screens;
using namespace route;

// Correct and selection windows below the drawing, incorrect ones at the top right of the
// desktop, as in the other alternating-current courses.
constexpr ResultForm kResults[] = {
    nextForm(SaniSeikai, 2664, 5100),
    nextForm(SaniChokuSeikai, 2544, 5220),
    nextForm(SanPSeikai, 2664, 5100),
    nextForm(SanPSSeikai, 2544, 5220),
    nextForm(SanTChokuSeikai, 2544, 5220),
    passForm(SanTSeikai, 2820, 4812, QT_TRANSLATE_NOOP("Kairo", "三相合格です！")),
    backForm(SaniFuseikai1, 5808, 432, 3192, Sani),
    backForm(Sani2Fuseikai1, 5808, 384, 3192, Sani2),
    backForm(SaniChokuFuseikai1, 5760, 468, 3192, SaniChoku),
    backForm(SanPFuseikai1, 5808, 432, 3192, SanP),
    backForm(SanP2Fuseikai1, 5808, 384, 3192, SanP2),
    backForm(SanPSFuseikai1, 5760, 468, 3192, SanPS),
    backForm(SanTFuseikai1, 5808, 432, 3192, SanT),
    backForm(SanT2Fuseikai1, 5808, 384, 3192, SanT2),
    backForm(SanTChokuFuseikai1, 5760, 468, 3192, SanTChoku),
    choiceForm(SaniFuseikai2, 2496, 5100, 5052, 3192),
    choiceForm(SanPFuseikai2, 2496, 5100, 5052, 3192),
    choiceForm(SanTFuseikai2, 2496, 5100, 5052, 3192),
};

// ---- Buttons. No window of an earlier question or of a passed review stays open. ----

// 問題１ passed: the voltage phasors, and on to the power.
constexpr RouteStep kToPower[] = {
    draw(drawVoltageFigure), resetMisses, reset(SanP), open(SanP), hide(Sani), hide(Sani2),
    hide(SaniSeikai)};
// Its review passed: the voltage phasors, and the question again on Sani2.
constexpr RouteStep kPhaseAgain[] = {
    draw(drawVoltageFigure), resetMisses,          reset(Sani2), open(Sani2),
    hide(SaniChoku),         hide(SaniChokuSeikai)};
// 問題２ passed: the power triangle, and on to the re-connection.
constexpr RouteStep kToReconnection[] = {
    draw(drawPowerFigure), resetMisses,     reset(SanT), open(SanT), hide(SanP),
    hide(SanP2),           hide(SanPSeikai)};
constexpr RouteStep kPowerAgain[] = {draw(drawPowerFigure), resetMisses, reset(SanP2),
                                     open(SanP2),           hide(SanPS), hide(SanPSSeikai)};
// The re-connection's review passed: the question again on SanT2, with nothing new drawn.
constexpr RouteStep kReconnectionAgain[] = {resetMisses, reset(SanT2), open(SanT2), hide(SanTChoku),
                                            hide(SanTChokuSeikai)};
// 問題３ passed: the phasor diagram as the pass window opens.
constexpr RouteStep kPassed[] = {draw(drawPhasorFigure), hide(SanT), hide(SanT2)};
constexpr RouteStep kLeaveCourse[] = {toStart};

// The selection windows: the question again, or its review (which draws nothing new).
constexpr RouteStep kRetryPhase[] = {resetMisses, reset(Sani2), open(Sani2), hide(Sani),
                                     hide(SaniFuseikai2)};
constexpr RouteStep kReviewPhase[] = {resetMisses, reset(SaniChoku), open(SaniChoku), hide(Sani),
                                      hide(SaniFuseikai2)};
constexpr RouteStep kRetryPower[] = {resetMisses, reset(SanP2), open(SanP2), hide(SanP),
                                     hide(SanPFuseikai2)};
constexpr RouteStep kReviewPower[] = {resetMisses, reset(SanPS), open(SanPS), hide(SanP),
                                      hide(SanPFuseikai2)};
constexpr RouteStep kRetryReconnection[] = {resetMisses, reset(SanT2), open(SanT2), hide(SanT),
                                            hide(SanTFuseikai2)};
constexpr RouteStep kReviewReconnection[] = {resetMisses, reset(SanTChoku), open(SanTChoku),
                                             hide(SanT), hide(SanTFuseikai2)};

constexpr Route kRoutes[] = {
    {SaniSeikai, "Command1", kToPower},
    {SaniChokuSeikai, "Command1", kPhaseAgain},
    {SanPSeikai, "Command1", kToReconnection},
    {SanPSSeikai, "Command1", kPowerAgain},
    {SanTChokuSeikai, "Command1", kReconnectionAgain},
    {SanTSeikai, nullptr, kPassed},
    {SanTSeikai, "Command1", kLeaveCourse},
    {SanEND, "Command1", kLeaveCourse},
    {SaniFuseikai2, "Command1", kRetryPhase},
    {SaniFuseikai2, "Command2", kReviewPhase},
    {SanPFuseikai2, "Command1", kRetryPower},
    {SanPFuseikai2, "Command2", kReviewPower},
    {SanTFuseikai2, "Command1", kRetryReconnection},
    {SanTFuseikai2, "Command2", kReviewReconnection},
};

// 三相 on the start screen: hiding the drawing screen before showing it leaves its canvas empty.
constexpr RouteStep kStart[] = {hide(SetForm), open(SetForm), reset(Sani),
                                open(Sani),    hide(StartF),  resetMisses};

// The end window: what to learn again, every formula of the course.
constexpr FontSpec kHeadline{Face::Gothic, 36, false};
constexpr FontSpec kMincho{Face::Mincho, 12, true};
constexpr ControlRow kEndControls[] = {
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "不正解！"), 1800, 240, 2892, 852, nullptr,
     Tint::Default, kHeadline},
    {"Label2",
     Kind::Label,
     QT_TRANSLATE_NOOP("Kairo", "出直してきなさい！！"),
     1560,
     1200,
     3852,
     492,
     nullptr,
     Tint::Red,
     {Face::Gothic, 18, true}},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "三相の公式は次のとおりです。"), 360, 1740,
     6372, 340, nullptr, Tint::Default, kMincho},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "Y結線：Vp＝V／√3　IL＝Ip"), 360, 2070, 6372,
     340, nullptr, Tint::Default, kMincho},
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "Δ結線：Vp＝V　IL＝√3・Ip"), 360, 2400, 6372,
     340, nullptr, Tint::Default, kMincho},
    {"Label6", Kind::Label,
     QT_TRANSLATE_NOOP("Kairo", "P＝3・Ip²・R＝√3・V・IL・cos θ　Q＝3・Ip²・X"), 360, 2730, 6372,
     340, nullptr, Tint::Default, kMincho},
    {"Label8", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "S＝√3・V・IL　力率＝P／S"), 360, 3060, 6372,
     340, nullptr, Tint::Default, kMincho},
    {"Label10", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "Y→Δ：IL′＝3・IL　P′＝3・P"), 360, 3390,
     6372, 340, nullptr, Tint::Default, kMincho},
    {"Label11", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "Δ→Y：IL′＝IL／3　P′＝P／3"), 360, 3720,
     6372, 340, nullptr, Tint::Default, kMincho},
    {"Label7", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "勉強し直して下さい。"), 360, 4110, 6372,
     340, nullptr, Tint::Default, kMincho},
    {"Command1", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "END"), 2880, 4680, 1215, 735},
};

}  // namespace

std::span<const Route> routes() {
  return kRoutes;
}

std::span<const RouteStep> startSteps() {
  return kStart;
}

QWidget* createResult(Session& app, ScreenId id) {
  if (id == SanEND)
    return buildForm(FormSpec{SanEND.utf8, QT_TRANSLATE_NOOP("Kairo", "終了画面"), 7140, 5640, 1512,
                              2760, Background::Default, kEndControls});
  for (const ResultForm& result : kResults)
    if (result.id == id) return buildResultForm(app, result);
  return nullptr;
}

}  // namespace kairo::threephase
