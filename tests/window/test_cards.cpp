// The pictures and texts that come on top of the window: the chart of the fourteen networks,
// the designed network's card, the screen-reader descriptions and the display's menu.
#include <QClipboard>

#include "analysis/comparison.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "card_fixture.h"
#include "designed.h"
#include "extras/card_content.h"
#include "extras/menu_builder.h"
#include "series_rows.h"

namespace {

const QString kValues =
    QString::fromUtf8("Network 1: shunt C1 3.898 nF, series L2 13.45 µH, shunt C3 2.387 nF");
const QStringList kTakeAway{"Copy Values with Units",
                            "Copy SPICE Netlist",
                            "Copy SPICE Netlist of E24 Parts",
                            "Copy E24 Values",
                            "Copy Comparison of the 14 Networks",
                            "Parts Series",
                            "Copy Parts List"};

QString Description(StartedForm& f) { return f.w(Control::txt_Values)->accessibleDescription(); }

// A network designed through the real widgets with RL 200 and F0 1000 kHz; the Q typed unless
// empty (networks 13 and 14 keep the Q that the checks write).
void DesignThrough(StartedForm& f, const QString& network, const QString& rs, const QString& q) {
  f.go(network);
  f.enter(rs, "200", "1000");
  QVERIFY(f.click(Control::cmd_Continue));
  if (!q.isEmpty()) f.type(Control::txt_Q, q);
  QVERIFY(f.click(Control::cmd_GetLC));
}

// The network-number field's description as a screen reader finds it when the focus gets there.
QStringList NumberFieldLines(StartedForm& f) {
  // A menu just closed may have left the window inactive, and the focus then arrives with it.
  f.form->activateWindow();
  [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(f.form.get());
  f.w(Control::txt_Num)->setFocus(Qt::TabFocusReason);
  return f.w(Control::txt_Num)->accessibleDescription().split('\n');
}

// The line of one network in the comparison, split at "; ".
QStringList ComparedLine(const QStringList& lines, int network) {
  for (const QString& line : lines) {
    if (line.startsWith(QString("Network %1 ").arg(network)) ||
        line.startsWith(QString("Network %1:").arg(network))) {
      return line.split("; ");
    }
  }
  return {};
}

QWidget* Viewport(StartedForm& f) {
  return qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->viewport();
}

}  // namespace

class TestCards : public QObject {
  Q_OBJECT

 private slots:
  // The gain plot marks where the VSWR is 2 or less: for the typical design 879.2 kHz to
  // 1.091 MHz, as its line says; none where not even F0 matches that well.
  void gainPlotMarksTheVswr2Range() {
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    const tarvex::draw::CardContent content =
        tarvex::DesignContent(tarvex::FullFigures(*design, tarvex::kDefaultPartSeries));
    QVERIFY(content.plot && content.plot->vswr2);
    const tarvex::draw::FrequencyRange& range = *content.plot->vswr2;
    QVERIFY(range.lowHz && range.highHz);
    QVERIFY2(std::abs(*range.lowHz - 879.2e3) < 0.1e3, qPrintable(QString::number(*range.lowHz)));
    QVERIFY2(std::abs(*range.highHz - 1.091e6) < 1e3, qPrintable(QString::number(*range.highHz)));
    // And where it is 1.5 or less, 935.5 kHz to 1.055 MHz.
    QVERIFY(content.plot->vswr15 && content.plot->vswr15->lowHz && content.plot->vswr15->highHz);
    QVERIFY(std::abs(*content.plot->vswr15->lowHz - 935.5e3) < 0.1e3);
    QVERIFY(std::abs(*content.plot->vswr15->highHz - 1.055e6) < 1e3);
  }

  void designCardAfterResult() {
    StartedForm f;
    TypicalDesign(f);
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QVERIFY(card != nullptr);
    QVERIFY(!card->drawing().isNull());
    const QString text = card->accessibleDescription();
    QVERIFY2(text.startsWith(kValues), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("RS 50 Ω")) && text.contains("F0 1.000 MHz") &&
                 text.contains("Total corrected Q 4.22"),
             qPrintable(text));
    // What the network passes and blocks, its bands, how far the match holds, its harmonics,
    // its parts, the loss of real parts, the stress at 1 W, the peak voltages at 100 W and the
    // Smith chart's path, each a line of its own; no second "loaded Q".
    const QStringList lines = text.split('\n');
    for (const char* line :
         {"low-pass, passes DC at -1.94 dB", "-3 dB band DC to 1.220 MHz",
          "VSWR 1.5 or less: 935.5 kHz to 1.055 MHz; 2 or less: 879.2 kHz to 1.091 MHz",
          "2F0 -19.68 dB, 3F0 -31.54 dB",
          "Gain 10 % below F0 -0.38 dB, 5 % below -0.11 dB, 2 % below -0.02 dB, 1 % below "
          "-0.01 dB; 1 % above -0.01 dB, 2 % above -0.02 dB, 5 % above -0.14 dB, 10 % above "
          "-0.62 dB",
          "E24: C1 3.9 nF, L2 13 µH, C3 2.4 nF; return loss 23.8 dB at F0, worst 13.0 dB at ±5 %",
          "Trim to match at F0, the fixed part from E24 (±5 %):",
          "L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, C3 2.309 nF to 2.468 nF",
          "Least trim: L2 and C3 (reach 5.68 %)",
          "To buy: C1 3.9 nF (E24); L2 adjustable 13.15 µH to 13.74 µH; C3 2 nF (E24) with a "
          "trimmer of 209.0 pF to 568.2 pF in parallel",
          "loss at F0 with coil Q 50, 100, 200 and capacitor Q 1000: 0.38, 0.20, 0.11 dB",
          "at 1 W: C1 7.07 V 173 mA, L2 18.9 V 224 mA, C3 14.1 V 212 mA (rms, times the square "
          "root of the power in watts)",
          "peak voltage at 100 W: C1 100 V, L2 267 V, C3 200 V",
          "At 100 W delivered into a load of VSWR 2, worst phase: C1 141 V peak, 2.45 A rms; "
          "L2 378 V peak, 3.16 A rms; C3 283 V peak, 3.00 A rms",
          "Smith chart normalised to RS: load 4.0000, after C3 0.4000 - j1.2000, after L2 0.4000 "
          "+ j0.4899, after C1 1.0000 + j0.0000"}) {
      QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(text));
    }
    QVERIFY(!text.contains("inf") && !text.contains("nan") && !text.contains("loaded Q") &&
            !text.contains("No values"));
    // The trim follows the parts line; the card shows the least trim's pair beside it. What to
    // buy for that pair follows the least trim, then how many builds match untuned.
    const qsizetype parts = lines.indexOf(QRegularExpression("E24: .*"));
    QVERIFY(lines.value(parts + 1).startsWith("Trim to match at F0"));
    const qsizetype least = lines.indexOf(QRegularExpression("Least trim: .*"));
    QVERIFY(lines.value(least + 1).startsWith("To buy: "));
    QVERIFY2(lines.value(least + 2).startsWith(
                 QString::fromUtf8("Yield of 10,000 builds from E24 parts (±5 %, uniform): ")),
             qPrintable(lines.value(least + 2)));
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    const QStringList notes =
        tarvex::DesignContent(tarvex::FullFigures(*design, tarvex::kDefaultPartSeries)).notes;
    QCOMPARE(notes.value(notes.indexOf(lines.value(parts)) + 1),
             QString::fromUtf8("Trim L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, "
                               "C3 2.309 nF to 2.468 nF"));
    QCOMPARE(notes.value(notes.indexOf(lines.value(parts)) + 2), lines.value(least + 1));
    QCOMPARE(notes.value(notes.indexOf(lines.value(parts)) + 3), lines.value(least + 2));
    // The card draws the gains near F0 that the description says.
    QVERIFY(notes.filter(QRegularExpression("^Gain 10 % below F0 ")).isEmpty());
    QCOMPARE(lines.filter(QRegularExpression("^Gain 10 % below F0 ")).size(), 1);
    // The screen reader hears what the card shows.
    QCOMPARE(Description(f), text);
    // The pointer moving on takes the card away.
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);
  }

  // The card says it in sentences of its own, with the peak voltages at 100 W for the
  // capacitors' ratings, and names no second "loaded Q" beside the Q entered.
  void cardNotes() {
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    const tarvex::draw::CardContent content =
        tarvex::DesignContent(tarvex::FullFigures(*design, tarvex::kDefaultPartSeries));
    const QStringList lines = content.facts + content.notes;
    for (const char* line :
         {"Low-pass: passes DC at -1.94 dB, blocks high frequencies", "-3 dB band DC to 1.220 MHz",
          "VSWR 1.5 or less: 935.5 kHz to 1.055 MHz; 2 or less: 879.2 kHz to 1.091 MHz",
          "Peak voltage at 100 W: C1 100 V, L2 267 V, C3 200 V"}) {
      QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(lines.join('\n')));
    }
    QVERIFY(!lines.join('\n').contains("loaded Q"));
  }

  // What the display's card and description hold at each step: values while the display shows
  // a result (after "New Number?" too, which leaves it there), the chosen network's elements
  // before it, nothing before "Go".
  void displayCardFollowsTheSteps_data() {
    QTest::addColumn<QString>("network");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("description");  // its first line; "" for none
    const QString bare = "Network 1: shunt C1, series L2, shunt C3";
    QTest::newRow("before Go") << "1" << QStringList{} << "";
    QTest::newRow("after Go") << "1" << QStringList{"Go"} << bare;
    QTest::newRow("after Continue") << "1" << QStringList{"Go", "Continue"} << bare;
    QTest::newRow("after Get LC") << "1" << QStringList{"Go", "Continue", "Get LC"} << kValues;
    QTest::newRow("Go on a result") << "1" << QStringList{"Go", "Continue", "Get LC", "Go"} << bare;
    QTest::newRow("Change Vals") << "1" << QStringList{"Go", "Continue", "Get LC", "Change Vals ?"}
                                 << bare;
    QTest::newRow("New Number") << "1" << QStringList{"Go", "Continue", "Get LC", "New Number?"}
                                << kValues;
    QTest::newRow("fractional network computes nothing")
        << "2.5" << QStringList{"Go", "Continue", "Get LC"} << "";
    QTest::newRow("network 13") << "13" << QStringList{"Go", "Continue", "Get LC"}
                                << QString::fromUtf8(
                                       "Network 13: series L1 13.78 µH, shunt C2 1.378 nF");
  }
  void displayCardFollowsTheSteps() {
    QFETCH(QString, network);
    QFETCH(QStringList, clicks);
    QFETCH(QString, description);
    StartedForm f;
    f.type(Control::txt_Num, network);
    for (const QString& b : clicks) {
      if (b == "Continue") f.enter("50", "200", "1000");
      if (b == "Get LC") f.type(Control::txt_Q, "3");
      QVERIFY2(f.click(ButtonCaptioned(b)), qPrintable(b));
    }
    QCOMPARE(Description(f).section('\n', 0, 0), description);
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QCOMPARE(card != nullptr, !description.isEmpty());
    if (card != nullptr) QCOMPARE(card->accessibleDescription().section('\n', 0, 0), description);
    const bool values = description.contains("nF");
    QCOMPARE(Description(f).contains("nF"), values);
    QCOMPARE(Description(f).contains("-3 dB band"), values);  // completed by the hover
  }

  // Where "Get LC" computes no values, the display's card and description say why in one line,
  // for as long as the display shows that it computed none; no figures and no copies come with
  // it.
  void noValuesSaysWhy_data() {
    QTest::addColumn<QString>("network");
    QTest::addColumn<QStringList>("entries");  // RS, RL, F0, Q
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QString>("why");
    QTest::newRow("network 1, F0 1E+39 kHz")
        << "1" << QStringList{"50", "200", "1E+39", "3"}
        << "Network 1: shunt C1, series L2, shunt C3"
        << "No values: C3 would be 2.4E-45 F, below the 1.2E-38 F that the calculation holds";
    QTest::newRow("network 9, Q 1E+17")
        << "9" << QStringList{"50", "200", "1000", "1E+17"}
        << "Network 9: series C1, series L2, shunt C3"
        << "No values: at Q 1E+17, X1 + X2 cancels: C3 would be wrong in its four digits";
    QTest::newRow("network 4, RS a rounding below RL")
        << "4" << QStringList{"50", "50.000000000000007", "1000", "3"}
        << "Network 4: shunt C1, series C2, shunt L3"
        << QString::fromUtf8(
               "No values: with RS 50 and RL 50.00000000000001, 1 - RS/(Q·X1) cancels: C2 "
               "would be wrong in its four digits");
  }
  void noValuesSaysWhy() {
    QFETCH(QString, network);
    QFETCH(QStringList, entries);
    QFETCH(QString, arrangement);
    QFETCH(QString, why);
    StartedForm f;
    f.go(network);
    f.enter(entries[0], entries[1], entries[2]);
    QVERIFY(f.click(Control::cmd_Continue));
    f.type(Control::txt_Q, entries[3]);
    QVERIFY(f.click(Control::cmd_GetLC));
    QVERIFY(f.text(Control::txt_Values).startsWith("\r\n\r\nEnter new RS"));  // no result
    const QString expected = arrangement + '\n' + why;
    QCOMPARE(Description(f), expected);
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QVERIFY(card != nullptr);
    QCOMPARE(card->accessibleDescription(), expected);
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);
    const QStringList captions = UseMenu([&] { RightClickDisplay(f); });
    for (const QString& c : kTakeAway) QVERIFY2(!captions.contains(c), qPrintable(c));
    // "New Number?" leaves the display as it was, and with it the reason; "Go" writes over it.
    QVERIFY(f.click(Control::cmd_StartOver));
    QCOMPARE(Description(f), expected);
    f.go(network);
    QCOMPARE(Description(f), arrangement);
  }

  // "New Number?" leaves the last result on the display: it can still be looked at and copied,
  // until "Go" writes the next prompt over it.
  void resultStaysUsableAfterNewNumber() {
    StartedForm f;
    TypicalDesign(f);
    QVERIFY(f.click(Control::cmd_StartOver));
    QVERIFY(f.text(Control::txt_Values).startsWith("C1=3.898E-09"));
    QVERIFY2(Description(f).startsWith(kValues), qPrintable(Description(f)));
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QVERIFY(card != nullptr);
    QVERIFY(card->accessibleDescription().startsWith(kValues));
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);
    QApplication::clipboard()->clear();
    QStringList captions = UseMenu([&] { RightClickDisplay(f); }, "Copy Values with Units");
    for (const QString& c : kTakeAway) QVERIFY2(captions.contains(c), qPrintable(c));
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromUtf8("C1 3.898 nF\nL2 13.45 µH\nC3 2.387 nF\n"));

    f.go("1");
    captions = UseMenu([&] { RightClickDisplay(f); });
    for (const QString& c : kTakeAway) QVERIFY2(!captions.contains(c), qPrintable(c));
    QCOMPARE(Description(f), QString("Network 1: shunt C1, series L2, shunt C3"));
  }

  // The window keeps the result of the "Get LC" click that wrote it for as long as the display
  // shows it: through "New Number?", not past a click that writes a prompt over it. Each new
  // result, and each taken off, has a count of its own.
  void theWindowKeepsTheShownResult_data() {
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("kept");
    QTest::newRow("New Number?") << "New Number?" << true;
    QTest::newRow("Change Vals ?") << "Change Vals ?" << false;
    QTest::newRow("Go") << "Go" << false;
    QTest::newRow("Change Vals ?, then Continue") << "Continue" << false;
  }
  void theWindowKeepsTheShownResult() {
    QFETCH(QString, after);
    QFETCH(bool, kept);
    StartedForm f;
    const unsigned before = f.form->ResultCount();
    DesignThrough(f, "1", "50", "3");
    const unsigned result = f.form->ResultCount();
    QVERIFY(result != before);
    QVERIFY(f.form->ShownDesign());
    if (after == "Go") {
      f.go("1");
    } else if (after == "Continue") {
      QVERIFY(f.click(Control::cmd_NewLC));
      QVERIFY(f.click(Control::cmd_Continue));
    } else {
      QVERIFY(f.click(ButtonCaptioned(after)));
    }
    QCOMPARE(f.form->ShownDesign().has_value(), kept);
    QCOMPARE(f.form->ResultCount() == result, kept);
    QCOMPARE(f.text(Control::txt_Values).startsWith("C1=3.898E-09"), kept);
  }

  // A Q typed with more digits than a text of fifteen keeps, and with text after them, is what
  // the comparison designs the other networks with: the very Q "Get LC" used.
  void aLongTypedQReachesTheComparisonWhole() {
    StartedForm f;
    const QString typed = "3.14159265358979323x";
    DesignThrough(f, "1", "50", typed);
    const std::optional<tarvex::Design>& shown = f.form->ShownDesign();
    QVERIFY(shown);
    const double q = tarvex::ReadNumber(typed.toStdString());
    QCOMPARE(shown->usedQ, q);
    const tarvex::Comparison compared = tarvex::CompareNetworks(*shown, tarvex::kDefaultPartSeries);
    for (int network : {1, 3, 12}) {
      QCOMPARE(compared.networks[network - 1].figures->design.usedQ, q);
    }
  }

  // Two designs that the display shows alike (F0 1000.0035 and 1000.004 kHz give the same four
  // digits everywhere) still differ in their band: the second one's card and description are
  // its own, never kept from the first.
  void designsAlikeInFourDigitsKeepTheirOwnCards() {
    StartedForm f;
    QString shown[2];
    const QString f0[2] = {"1000.0035", "1000.004"};
    for (int i = 0; i < 2; ++i) {
      if (i > 0) QVERIFY(f.click(Control::cmd_StartOver));
      f.go("1");
      f.enter("50", "200", f0[i]);
      QVERIFY(f.click(Control::cmd_Continue));
      f.type(Control::txt_Q, "3");
      QVERIFY(f.click(Control::cmd_GetLC));
      const tarvex::HoverCard* card = Hover(Viewport(f));
      QVERIFY(card != nullptr);
      shown[i] = card->accessibleDescription();
      QCOMPARE(Description(f), shown[i]);
      QTest::mouseMove(f.form.get(), QPoint(5, 5));
      QTRY_VERIFY(ShownCard() == nullptr);
    }
    // A window that never showed the first design says of the second what this one said.
    f.form->hide();
    StartedForm fresh;
    fresh.go("1");
    fresh.enter("50", "200", f0[1]);
    QVERIFY(fresh.click(Control::cmd_Continue));
    fresh.type(Control::txt_Q, "3");
    QVERIFY(fresh.click(Control::cmd_GetLC));
    const tarvex::HoverCard* card = Hover(Viewport(fresh));
    QVERIFY(card != nullptr);
    QCOMPARE(shown[1], card->accessibleDescription());
    QVERIFY2(shown[0] != shown[1], qPrintable(shown[0]));
  }

  // The card and the description give the Q as the Q field showed it when "Get LC" used it.
  void qAsTheFieldShowedIt_data() {
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("rl");
    QTest::addColumn<QString>("q");  // typed before "Get LC"; empty: left as "Continue" wrote it
    QTest::addColumn<QString>("fact");
    QTest::newRow("network 13, the Q that RS and RL fix") << "13"
                                                          << "100"
                                                          << ""
                                                          << "Q 1.000";
    QTest::newRow("network 1, typed with a point") << "1"
                                                   << "100"
                                                   << "2."
                                                   << "Q 2.";
    QTest::newRow("network 1, raised from 1") << "1"
                                              << "200"
                                              << "1"
                                              << "Q 1.76";
    QTest::newRow("network 1, typed with blanks") << "1"
                                                  << "200"
                                                  << " 3 "
                                                  << "Q 3";
  }
  void qAsTheFieldShowedIt() {
    QFETCH(QString, network);
    QFETCH(QString, rl);
    QFETCH(QString, q);
    QFETCH(QString, fact);
    StartedForm f;
    f.go(network);
    f.enter("50", rl, "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    if (!q.isEmpty()) f.type(Control::txt_Q, q);
    QVERIFY(f.click(Control::cmd_GetLC));
    QVERIFY2(Description(f).split('\n').contains(fact), qPrintable(Description(f)));
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QVERIFY(card != nullptr);
    QVERIFY2(card->accessibleDescription().split('\n').contains(fact),
             qPrintable(card->accessibleDescription()));
  }

  void chartOnTheNumberControls_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("network-number field") << int(Control::txt_Num);
    QTest::newRow("its label") << int(Control::lbl_Num);
    QTest::newRow("Go") << int(Control::cmd_Go);
  }
  void chartOnTheNumberControls() {
    QFETCH(int, control);
    StartedForm f;
    const tarvex::HoverCard* card = Hover(f.w(Control(control)));
    QVERIFY(card != nullptr);
    QCOMPARE(card->accessibleDescription().split('\n').size(), tarvex::kNetworkCount);
    // Wider than this 800 by 600 screen at full size, the chart is shown whole, smaller.
    QVERIFY(card->screen()->availableGeometry().contains(card->geometry()));
    // Shown again from the picture already drawn.
    const void* drawn = DrawnAs(card);
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);
    card = Hover(f.w(Control(control)));
    QVERIFY(card != nullptr);
    QCOMPARE(DrawnAs(card), drawn);
  }

  // Each network's line in the comparison says what its own card says once that network is
  // designed alone through the window with the same values and Q: the same design (values at
  // full precision), the Q that "Get LC" leaves in the field, and the card's figures.
  void comparisonIsEachNetworkDesignedAlone_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("q");  // typed for the shown network; typed again for the other
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("qLeft");
    QTest::newRow("network 7 beside network 1 at Q 3") << "1"
                                                       << "3" << 7 << "3";
    QTest::newRow("network 13 at its fixed Q beside network 1") << "1"
                                                                << "3" << 13 << "1.732";
    QTest::newRow("network 4 at the Q raised from network 13's 1.732") << "13"
                                                                       << "" << 4 << "1.76";
  }
  void comparisonIsEachNetworkDesignedAlone() {
    QFETCH(QString, shown);
    QFETCH(QString, q);
    QFETCH(int, network);
    QFETCH(QString, qLeft);
    StartedForm f;
    DesignThrough(f, shown, "50", q);
    const std::optional<tarvex::Design> first = f.form->ShownDesign();
    QVERIFY(first);
    const QStringList line = ComparedLine(NumberFieldLines(f), network);
    QCOMPARE(line.size(), 7);
    const QString qTyped = q.isEmpty() ? QString::fromStdString(first->q) : q;
    DesignThrough(f, QString::number(network), "50", network <= 12 ? qTyped : QString());
    QCOMPARE(f.text(Control::txt_Q), qLeft);
    const std::optional<tarvex::Design> alone = f.form->ShownDesign();
    QVERIFY(alone);
    const tarvex::Comparison compared = tarvex::CompareNetworks(*first, tarvex::kDefaultPartSeries);
    QVERIFY(SameDesign(compared.networks[network - 1].figures->design, *alone));

    // The card of the network designed alone, complete, as the screen reader has it.
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QVERIFY(card != nullptr);
    const QStringList cardLines = card->accessibleDescription().split('\n');
    const QString head = QString("Network %1 at Q %2: ").arg(network).arg(qLeft);
    QVERIFY2(line[0].startsWith(head), qPrintable(line[0]));
    QString elements = cardLines[0];
    elements.remove("series ").remove("shunt ");
    QCOMPARE(line[0].mid(head.size()), elements.section(": ", 1));
    const QString text = cardLines.join('\n');
    QVERIFY2(text.contains('\n' + line[1] + ", "), qPrintable(line[1]));  // the character
    QVERIFY2(line[2].startsWith("VSWR 1.5 or less "), qPrintable(line[2]));  // the match width
    for (const QString& gain : line[3].split(", ")) {
      QVERIFY2(text.contains(gain), qPrintable(gain));
    }
    // "loss 0.20 dB with coil Q 100" is the second of the card's three losses.
    const QString loss = line[4].section(' ', 1, 2);
    QVERIFY2(text.contains(
                 QRegularExpression("coil Q 50, 100, 200 and capacitor Q 1000: [0-9.]+, " +
                                    QRegularExpression::escape(loss.section(' ', 0, 0)) + ", ")),
             qPrintable(loss));
    QVERIFY2(text.contains("worst " + line[5].section(' ', 3, 4) + " at"), qPrintable(line[5]));
    for (const QString& figure : {line[6].section(' ', 2, 3), line[6].section(' ', 5, 6)}) {
      QVERIFY2(text.contains(' ' + figure + ' ') || text.contains(' ' + figure + ','),
               qPrintable(figure));
    }
  }

  // A network whose formulas need RS below RL has no design beside one held with RS equal to RL,
  // whether typed so or set so by the check of the first network; an RS that the first network
  // set just below RL lets every network be designed.
  void comparisonNeedsRsBelowRl_data() {
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("rs");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("needs");
    QTest::newRow("RS equal to RL, held") << "1"
                                          << "200" << 0 << true;
    QTest::newRow("RS above RL, set to RL by network 1") << "1"
                                                         << "300" << 1 << true;
    QTest::newRow("RS above RL, set below RL by network 3") << "3"
                                                            << "300" << 1 << false;
  }
  void comparisonNeedsRsBelowRl() {
    QFETCH(QString, network);
    QFETCH(QString, rs);
    QFETCH(int, messages);
    QFETCH(bool, needs);
    StartedForm f;
    DesignThrough(f, network, rs, "3");
    QCOMPARE(int(f.messages.size()), messages);
    const QStringList lines = NumberFieldLines(f);
    QCOMPARE(lines.size(), 14 + 1 + 14 + 1);
    for (int n = 1; n <= 14; ++n) {
      const bool takesEqual = n == 1 || n == 2 || n == 5 || n == 6;
      const QString line = lines[14 + n];
      if (needs && !takesEqual) {
        QCOMPARE(line, QString("Network %1: needs RS below RL").arg(n));
      } else {
        QVERIFY2(line.startsWith(QString("Network %1 at Q ").arg(n)), qPrintable(line));
      }
    }
  }

  // Once a result is shown, and after "New Number?" while it still is, the chart's card and the
  // field's description add the comparison to the fourteen lines; "Go" takes it away again.
  void chartComparesOnceAResultIsShown() {
    StartedForm f;
    const tarvex::HoverCard* card = Hover(f.w(Control::cmd_Go));
    QVERIFY(card != nullptr);
    const QSizeF before = card->drawing().size;
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);

    TypicalDesign(f);
    QVERIFY(f.click(Control::cmd_StartOver));
    QCOMPARE(f.focusName(), QString("txt_Num"));
    const QString title =
        QString::fromUtf8("Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 with E24 parts:");
    QStringList lines = f.w(Control::txt_Num)->accessibleDescription().split('\n');
    QCOMPARE(lines.size(), 30);
    QCOMPARE(lines[0], QString("1: shunt C1, series L2, shunt C3"));
    QCOMPARE(lines[14], title);
    card = Hover(f.w(Control::lbl_Num));
    QVERIFY(card != nullptr);
    QCOMPARE(card->accessibleDescription().split('\n'), lines);
    QVERIFY(card->drawing().size.width() <= before.width());
    QVERIFY(card->drawing().size.height() > before.height());
    QVERIFY(card->screen()->availableGeometry().contains(card->geometry()));
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);

    f.go("1");
    QCOMPARE(f.w(Control::txt_Num)->accessibleDescription().split('\n').size(), 14);
    card = Hover(f.w(Control::cmd_Go));
    QVERIFY(card != nullptr);
    QCOMPARE(card->drawing().size, before);
  }

  // The copy for a spreadsheet: the chart's heading first, the header names the chosen series,
  // and numbers keep their point whatever the locale.
  void menuCopiesTheComparison() {
    StartedForm f;
    TypicalDesign(f);
    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, "Copy Comparison of the 14 Networks");
    QStringList rows = QApplication::clipboard()->text().split('\n').mid(1);
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0),
             QString::fromUtf8("Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 with E24 parts"));
    QCOMPARE(rows.size(), 1 + 14 + 1);
    QCOMPARE(rows[0],
             "Network\tQ\tElement 1\tValue 1\tElement 2\tValue 2\tElement 3\tValue 3\t"
             "Character\t2F0 dB\t3F0 dB\tLoss dB at coil Q 100\tWorst return loss dB "
             "with E24 parts\tLargest V at 1 W\tLargest A at 1 W\tVSWR 1.5 within ±% of F0\t"
             "Requirement met for Q");
    QCOMPARE(rows[1],
             "1\t3\tC1\t3.898E-09\tL2\t1.345E-05\tC3\t2.387E-09\tlow-pass\t-19.68\t"
             "-31.54\t0.20\t13.0\t1.889E+01\t2.236E-01\t5.51\t");
    QVERIFY(rows.last().isEmpty());

    SeriesMenu([&] { RightClickDisplay(f); }, QString::fromUtf8("E12 (±10 %)"));
    UseMenu([&] { RightClickDisplay(f); }, "Copy Comparison of the 14 Networks");
    rows = QApplication::clipboard()->text().split('\n').mid(1);
    QVERIFY2(rows[0].contains("\tWorst return loss dB with E12 parts\t"), qPrintable(rows[0]));
    QVERIFY2(rows[1].contains("\t6.3\t"), qPrintable(rows[1]));
    // The field's description follows the choice too.
    const QStringList lines = NumberFieldLines(f);
    QVERIFY2(lines.contains(QString::fromUtf8(
                 "Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 with E12 parts:")),
             qPrintable(lines.join('\n')));
  }

  // A screen reader hears the fourteen networks in order, each with its elements' places.
  void numberFieldDescribesEveryNetwork() {
    StartedForm f;
    const QStringList lines = f.w(Control::txt_Num)->accessibleDescription().split('\n');
    QCOMPARE(lines.size(), tarvex::kNetworkCount);
    for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
      QVERIFY2(lines[n - 1].startsWith(QString("%1: ").arg(n)), qPrintable(lines[n - 1]));
    }
    QCOMPARE(lines[0], QString("1: shunt C1, series L2, shunt C3"));
    QCOMPARE(lines[1], QString("2: shunt L1, series C2, shunt L3"));
    QCOMPARE(lines[6], QString("7: series L1, shunt C2, series C3"));
    QCOMPARE(lines[11], QString("12: series C1, shunt L2, shunt C3"));
    QCOMPARE(lines[12], QString("13: series L1, shunt C2"));
    QCOMPARE(lines[13], QString("14: series C1, shunt L2"));
  }

  // Shift+F1 on the focused control shows the same picture, until the next key or click.
  void whatsThis_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("network-number field")
        << int(Control::txt_Num) << "1: shunt C1, series L2, shunt C3";
    QTest::newRow("display after a result") << int(Control::txt_Values) << kValues;
  }
  void whatsThis() {
    QFETCH(int, control);
    QFETCH(QString, firstLine);
    StartedForm f;
    if (Control(control) == Control::txt_Values) TypicalDesign(f);
    f.w(Control(control))->setFocus();
    QTest::keyClick(f.w(Control(control)), Qt::Key_F1, Qt::ShiftModifier);
    const tarvex::HoverCard* card = ShownCard();
    QVERIFY(card != nullptr);
    QCOMPARE(card->accessibleDescription().section('\n', 0, 0), firstLine);
    QTest::keyClick(f.w(Control(control)), Qt::Key_Shift);
    QVERIFY(ShownCard() == nullptr);
  }

  // A What's This card stays up while the pointer rests elsewhere, and can lie over a button:
  // a click there (on the card's own window, as a window system may deliver it) puts the card
  // away and still presses the button.
  void whatsThisCardLetsTheClickThrough() {
    StartedForm f;
    TypicalDesign(f);
    QWidget* button = f.w(Control::cmd_NewLC);
    const QPoint onButton = button->mapToGlobal(button->rect().center());
    QTest::mouseMove(button);
    f.w(Control::txt_Values)->setFocus();
    QTest::keyClick(f.w(Control::txt_Values), Qt::Key_F1, Qt::ShiftModifier);
    const tarvex::HoverCard* card = ShownCard();
    QVERIFY(card != nullptr);
    QVERIFY2(card->geometry().contains(onButton), "the card no longer covers the button");
    QWindow* window = card->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(onButton));
    QVERIFY(ShownCard() == nullptr);
    QVERIFY2(f.text(Control::txt_Values).startsWith("For item 1 Minimum Q = "),
             qPrintable(f.text(Control::txt_Values)));
    QVERIFY(f.w(Control::cmd_Continue)->isVisible());
  }

  // A click meant for a control is never taken by a card: the card goes at the press, and
  // "Go" then "Continue" clicked at once both do their work.
  void clicksGoThroughTheCard() {
    StartedForm f;
    f.type(Control::txt_Num, "1");
    QVERIFY(Hover(f.w(Control::cmd_Go)) != nullptr);
    QVERIFY(f.click(Control::cmd_Go));
    QVERIFY(ShownCard() == nullptr);
    QVERIFY(f.click(Control::cmd_Continue));
    QVERIFY(f.text(Control::txt_Values).startsWith("For item 1 Minimum Q = "));
  }

  // A card that covers the point the pointer rests on (the chart with the comparison is too
  // tall for the room above or below a control on a small screen) can take the pointer from the
  // control where the window system does not let the pointer through: the control hears that
  // the pointer left, but it has not moved, and the card stays until it does.
  void cardUnderThePointerStaysUntilThePointerMoves() {
    StartedForm f;
    TypicalDesign(f);
    QWidget* num = f.w(Control::txt_Num);
    QVERIFY(Hover(num) != nullptr);
    QEvent taken(QEvent::Leave);
    QApplication::sendEvent(num, &taken);
    QVERIFY(ShownCard() != nullptr);
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);
  }

  // A click, or a key, can bring a control with a card under the resting pointer: the Q field
  // that "Continue" shows. Its card is readied after the click, from what the click checked,
  // and nothing is drawn within the click.
  void cardOfAControlAClickShowsIsReadiedAfterTheClick() {
    StartedForm f;
    TypicalDesign(f);
    QVERIFY(f.click(Control::cmd_StartOver));
    f.go("2");
    f.enter("50", "200", "1000");
    QWidget* q = f.w(Control::txt_Q);
    QVERIFY(q->isHidden());
    // The toolkit's own rest time: no card comes while the readying is looked at.
    QApplication::setStyle(new QProxyStyle);
    QTest::mouseMove(f.form.get(), q->geometry().center());
    const void* drawnBefore = DrawnAs(ReadiedCard());
    f.form->cmd_Continue_click();  // as the Enter key gives it
    QVERIFY(q->isVisible());
    QCOMPARE(DrawnAs(ReadiedCard()), drawnBefore);
    QTRY_VERIFY(ReadiedCard() != nullptr && DrawnAs(ReadiedCard()) != drawnBefore);
    const tarvex::HoverCard* shown = Hover(q);
    QVERIFY(shown != nullptr);
    QVERIFY(shown->accessibleDescription().startsWith(
        "How the design changes with Q, for network 2 at RS 50"));
  }

  // The pointer coming over a control readies its card unseen (drawn, sized and painted into
  // its window), so that the card the rest then brings is that one, shown as it is.
  void cardIsReadiedWhileThePointerComesOver() {
    StartedForm f;
    TypicalDesign(f);
    // The toolkit's own rest time: no card can come while the readied one is looked at.
    QApplication::setStyle(new QProxyStyle);
    QWidget* go = f.w(Control::cmd_Go);
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTest::mouseMove(go, go->rect().center());
    QTRY_VERIFY(ReadiedCard() != nullptr);
    const tarvex::HoverCard* readied = ReadiedCard();
    QVERIFY(!readied->isVisible());
    const void* drawn = DrawnAs(readied);
    const QSize size = readied->size();

    const tarvex::HoverCard* shown = Hover(go);
    QCOMPARE(shown, readied);
    QCOMPARE(DrawnAs(shown), drawn);
    QCOMPARE(shown->size(), size);
    // It was the chart with the comparison of the shown design.
    QCOMPARE(shown->accessibleDescription().split('\n').size(), 30);
  }

  void manyHoversReuseOnePicture() {
    StartedForm f;
    TypicalDesign(f);
    QWidget* viewport = Viewport(f);
    const QPoint at = viewport->rect().center();
    QVERIFY(Hover(viewport, at) != nullptr);
    const void* drawn = DrawnAs(ShownCard());
    for (int i = 0; i < 1000; ++i) {
      QHelpEvent hover(QEvent::ToolTip, at, viewport->mapToGlobal(at));
      QApplication::sendEvent(viewport, &hover);
      QCOMPARE(DrawnAs(ShownCard()), drawn);
    }
  }

  void menuOffersTheTakeAwayOnlyAfterAResult() {
    StartedForm f;
    f.go("1");
    QStringList captions = UseMenu([&] { RightClickDisplay(f); });
    QVERIFY2(captions.contains("Copy") && captions.contains("Select All"),
             qPrintable(captions.join(", ")));
    for (const QString& c : kTakeAway) QVERIFY(!captions.contains(c));

    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    f.type(Control::txt_Q, "3");
    QVERIFY(f.click(Control::cmd_GetLC));
    captions = UseMenu([&] { RightClickDisplay(f); });
    for (const QString& c : kTakeAway + QStringList{"Copy", "Select All"}) {
      QVERIFY2(captions.contains(c), qPrintable(captions.join(", ")));
    }
    // The parts list comes after the copies and choices that the menu offered before it.
    QVERIFY2(captions.indexOf("Copy Parts List") > captions.indexOf("Parts Series"),
             qPrintable(captions.join(", ")));
  }

  // The builder that the display's menu is made with: a copy takes its text from the design it
  // was given, and a submenu of choices keeps exactly one checked.
  void menuBuilderCopiesAndChooses() {
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    QMenu menu;
    tarvex::MenuBuilder builder(menu, *design);
    builder.AddCopy("Copy Network",
                    [](const tarvex::Design& d) { return "network " + std::to_string(d.network); });
    int chosen = -1;
    builder.AddChoices("Series", {"A", "B", "C"}, 1, [&](int i) { chosen = i; });
    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.size(), 2);
    QApplication::clipboard()->clear();
    actions[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("network 1"));
    const QList<QAction*> choices = actions[1]->menu()->actions();
    QCOMPARE(choices.size(), 3);
    QVERIFY(!choices[0]->isChecked() && choices[1]->isChecked() && !choices[2]->isChecked());
    choices[2]->trigger();
    QCOMPARE(chosen, 2);
    QVERIFY(!choices[1]->isChecked() && choices[2]->isChecked());
  }

  // The series of standard parts: four exclusive choices with E24 checked at start; the card,
  // the description and both copies of parts follow the choice, and it stays chosen.
  void partsSeriesFollowsTheChoice_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("trim");  // how the first pair's line starts
    for (const SeriesRow& row : TypicalSeriesRows()) {
      // C1 stays at the series' part, as the copied values give it; the worked example in full.
      const QString c1 = QString::fromUtf8(row.values).section('\n', 0, 0);
      const QString trim = row.series == tarvex::PartSeries::E24
                               ? QString::fromUtf8(
                                     "L2 and C3, with C1 3.9 nF: L2 13.15 µH to "
                                     "13.74 µH, C3 2.309 nF to 2.468 nF")
                               : "L2 and C3, with " + c1 + ": ";
      QTest::newRow(row.name) << QString::fromUtf8(row.choice) << row.name
                              << QString::fromUtf8(row.line) << QString::fromUtf8(row.values)
                              << trim;
    }
  }
  void partsSeriesFollowsTheChoice() {
    QFETCH(QString, choice);
    QFETCH(QString, series);
    QFETCH(QString, line);
    QFETCH(QString, values);
    QFETCH(QString, trim);
    StartedForm f;
    TypicalDesign(f);
    QStringList choices;
    for (const SeriesRow& row : TypicalSeriesRows()) choices << QString::fromUtf8(row.choice);
    QCOMPARE(SeriesMenu([&] { RightClickDisplay(f); }, choice), choices);
    QCOMPARE(CheckedSeries([&] { RightClickDisplay(f); }), choice);

    const QStringList described = Description(f).split('\n');
    const qsizetype at = described.indexOf(line);
    QVERIFY2(at > 0, qPrintable(Description(f)));
    // The trim follows the series: its header names the choice, its fixed part is the series'.
    QCOMPARE(described.value(at + 1), "Trim to match at F0, the fixed part from " + choice + ":");
    QVERIFY2(described.value(at + 2).startsWith(trim), qPrintable(described.value(at + 2)));
    // The card, by What's This on the display, says the same.
    f.w(Control::txt_Values)->setFocus();
    QTest::keyClick(f.w(Control::txt_Values), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(ShownCard() != nullptr);
    QVERIFY(ShownCard()->accessibleDescription().split('\n').contains(line));
    QTest::keyClick(f.w(Control::txt_Values), Qt::Key_Escape);
    QTRY_VERIFY(ShownCard() == nullptr);

    const QString copyValues = "Copy " + series + " Values";
    const QString copyNetlist = "Copy SPICE Netlist of " + series + " Parts";
    QApplication::clipboard()->clear();
    const QStringList captions = UseMenu([&] { RightClickDisplay(f); }, copyValues);
    QVERIFY2(captions.contains(copyNetlist) && captions.contains("Copy SPICE Netlist"),
             qPrintable(captions.join(", ")));
    QCOMPARE(QApplication::clipboard()->text(), values);
    UseMenu([&] { RightClickDisplay(f); }, copyNetlist);
    QVERIFY2(
        QApplication::clipboard()->text().contains("* Values: the nearest " + series + " parts"),
        qPrintable(QApplication::clipboard()->text()));
    // The parts list names the series in each row.
    UseMenu([&] { RightClickDisplay(f); }, "Copy Parts List");
    QVERIFY2(QApplication::clipboard()->text().contains("\tshunt\t3.898E-09\t") &&
                 QApplication::clipboard()->text().count('\t' + series + '\t') == 3,
             qPrintable(QApplication::clipboard()->text()));
  }

  void menuCopiesTheTexts_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");  // a part the copied text must hold
    QTest::newRow("values with units")
        << "Copy Values with Units" << QString::fromUtf8("C1 3.898 nF\nL2 13.45 µH\nC3 2.387 nF");
    QTest::newRow("E24 values") << "Copy E24 Values"
                                << QString::fromUtf8("C1 3.9 nF\nL2 13 µH\nC3 2.4 nF");
    QTest::newRow("SPICE netlist") << "Copy SPICE Netlist"
                                   << ".subckt TARVEX_N1 in out\n";
    // With a point under the comma locale too, where the suite runs this again.
    QTest::newRow("parts list") << "Copy Parts List"
                                << "C3\tshunt\t2.387E-09\t2.400E-09\tE24\t5\t1.414E+02\t"
                                   "2.121E+00\t2.000E+02\t2.828E+02\t3.000E+00\n";
  }
  void menuCopiesTheTexts() {
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    StartedForm f;
    TypicalDesign(f);
    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, caption);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.contains(expected), qPrintable(copied));
    QVERIFY(!copied.contains("inf") && !copied.contains("nan"));
    // The keyboard opens the same menu, by Shift+F10 or the menu key, and copying again gives
    // the same text.
    QApplication::clipboard()->clear();
    f.w(Control::txt_Values)->setFocus();
    UseMenu([&] { QTest::keyClick(f.w(Control::txt_Values), Qt::Key_F10, Qt::ShiftModifier); },
            caption);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QApplication::clipboard()->clear();
    UseMenu([&] { MenuKeyOnDisplay(f); }, caption);
    QCOMPARE(QApplication::clipboard()->text(), copied);
  }
};

QTEST_MAIN(TestCards)
#include "test_cards.moc"
