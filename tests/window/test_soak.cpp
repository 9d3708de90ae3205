// A long random session on the real window: hostile texts typed or pasted into the visible
// fields and clicks on the visible buttons, in any order. After every step the window must
// still be in one of the nine states that clicks can produce and show nothing undefined.
#include <QClipboard>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <random>

#include "calc/num_text.h"
#include "form_fixture.h"

namespace {

using Steps = std::set<QString>;

const std::vector<Steps> kStates = {
    {},
    {"cmd_Continue"},
    {"cmd_Continue", "txt_Q"},
    {"cmd_GetLC", "txt_Q"},
    {"cmd_NewLC", "cmd_StartOver", "txt_Q"},
    {"cmd_Continue", "cmd_StartOver", "txt_Q"},
    {"cmd_GetLC", "cmd_StartOver", "txt_Q"},
    {"cmd_Continue", "cmd_NewLC", "cmd_StartOver", "txt_Q"},
    {"cmd_GetLC", "cmd_NewLC", "cmd_StartOver", "txt_Q"},
};

QStringList HostileTexts() {
  return {"",
          "   ",
          QString(100000, '9'),
          "1e400",
          "-1e400",
          "1e-400",
          "-0",
          "nan",
          "inf",
          "1,5",
          "1e",
          "+-3",
          QString::fromUtf8("\u0663\u0665"),
          QString::fromUtf8("\x01\x07\x1b"),
          QString(10000, 'x'),
          "50",
          "200",
          "100",
          "1000",
          "3",
          "1",
          "2.5",
          "12.5",
          "13",
          "14",
          "0.00001",
          "1e100",
          "1e99",
          "99.95",
          "5",
          "1000abc",
          "3 x",
          "1 000",
          "-5",
          ".5",
          "1.0000000001",
          "4364",
          "1e-5",
          "1e306",
          "0.004"};
}

bool IsPlainNumber(const QString& text) { return tarvex::ToNumber(text.toStdString()).has_value(); }

}  // namespace

class TestSoak : public QObject {
  Q_OBJECT

 private slots:
  void randomSession() {
    const char* fromEnv = std::getenv("TARVEX_SOAK_SEED");
    const unsigned seed =
        fromEnv != nullptr ? static_cast<unsigned>(std::strtoul(fromEnv, nullptr, 10)) : 20261212u;
    const int steps = 3000;
    qInfo("soak seed %u (replay with TARVEX_SOAK_SEED=%u), %d steps", seed, seed, steps);
    std::mt19937 random(seed);
    const QStringList texts = HostileTexts();
    const Control fields[] = {Control::txt_Num, Control::txt_RS, Control::txt_RL, Control::txt_F0,
                              Control::txt_Q};
    const Control buttons[] = {Control::cmd_Go, Control::cmd_Continue, Control::cmd_GetLC,
                               Control::cmd_NewLC, Control::cmd_StartOver};
    const QRegularExpression elementLine("^[LC][123]= ?(.*)$");

    StartedForm f;
    int results = 0;
    for (int step = 0; step < steps; ++step) {
      const QString where = QString("seed %1, step %2").arg(seed).arg(step);
      std::optional<Control> clicked;
      if (random() % 2 == 0) {
        std::vector<Control> visible;
        for (Control c : fields) {
          if (f.w(c)->isVisible()) visible.push_back(c);
        }
        const Control field = visible[random() % visible.size()];
        const QString text = texts[static_cast<int>(random() % texts.size())];
        const bool typeable =
            text.size() < 40 && std::all_of(text.begin(), text.end(), [](QChar c) {
              return c.unicode() >= 0x20 && c.unicode() < 0x7f;
            });
        if (typeable) {
          f.type(field, text);
        } else {  // long or untypeable texts are pasted, as a user would bring them in
          QApplication::clipboard()->setText(text);
          QTest::mouseClick(f.w(field), Qt::LeftButton);
          QTest::keyClick(f.w(field), Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(f.w(field), Qt::Key_V, Qt::ControlModifier);
        }
      } else {
        std::vector<Control> visible;
        for (Control c : buttons) {
          if (f.w(c)->isVisible()) visible.push_back(c);
        }
        clicked = visible[random() % visible.size()];
        QVERIFY2(f.click(*clicked), qPrintable(where));
      }

      QVERIFY2(f.form->isVisible(), qPrintable(where));
      const Steps shown = f.visibleSteps();
      QVERIFY2(std::find(kStates.begin(), kStates.end(), shown) != kStates.end(),
               qPrintable(where));
      const QString values = f.text(Control::txt_Values);
      QVERIFY2(!values.contains("inf", Qt::CaseInsensitive) &&
                   !values.contains("nan", Qt::CaseInsensitive),
               qPrintable(where + ": " + values));
      for (const QString& line : values.split("\r\n")) {
        const auto match = elementLine.match(line);
        if (match.hasMatch()) {
          const auto v = tarvex::ToNumber(match.captured(1).toStdString());
          QVERIFY2(v && std::isfinite(*v) && *v > 0, qPrintable(where + ": " + line));
        }
        if (line.startsWith("Total Corrected Q=")) {
          const auto q = tarvex::ToNumber(line.mid(18).toStdString());
          QVERIFY2(q && *q >= 0, qPrintable(where + ": " + line));  // a tiny Q shows 0.00
        }
      }
      if (clicked == Control::cmd_Go) {
        const auto num = tarvex::ToNumber(f.text(Control::txt_Num).toStdString());
        QVERIFY2(num && *num >= 1 && *num <= 14, qPrintable(where));
      }
      if (clicked && clicked != Control::cmd_Go && clicked != Control::cmd_StartOver) {
        // Every check rewrites RS as a plain number and leaves usable RL and F0 readings.
        QVERIFY2(IsPlainNumber(f.text(Control::txt_RS)), qPrintable(where));
        for (Control c : {Control::txt_RL, Control::txt_F0}) {
          const double reading = tarvex::ReadNumber(f.text(c).toStdString());
          QVERIFY2(reading >= 0.00001 && reading <= 1e100, qPrintable(where));
        }
      }
      if (clicked == Control::cmd_GetLC &&
          elementLine.match(values.section("\r\n", 0, 0)).hasMatch()) {
        ++results;
        // The designed network's card, whatever the entries: readable numbers only, no negative
        // zero; the one minus sign a card may show is that of a gain in dB ("no -3 dB band at
        // F0", "3F0 -0.88 dB").
        QWidget* viewport = qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->viewport();
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &hover);
        const QString card = f.w(Control::txt_Values)->accessibleDescription();
        QVERIFY2(card.startsWith("Network ") && card.contains("E24: "),
                 qPrintable(where + ": " + card));
        QVERIFY2(!card.contains("inf", Qt::CaseInsensitive) &&
                     !card.contains("nan", Qt::CaseInsensitive) &&
                     !card.contains(QRegularExpression(" -0(?:\\.0+)?(?![.0-9])")) &&
                     !card.contains(QRegularExpression("[^B] -[0-9](?![0-9.]* dB)")),
                 qPrintable(where + ": " + card));
        QTest::keyClick(viewport, Qt::Key_Shift);  // puts the card away
      }
      if (clicked == Control::cmd_GetLC && f.form->vNum.Number() < 13) {
        QVERIFY2(tarvex::ReadNumber(f.text(Control::txt_Q).toStdString()) > f.form->vMinQ.Number(),
                 qPrintable(where));
      }
    }
    // The session must reach real results, or it would only exercise the early steps.
    qInfo("%d results computed", results);
    QVERIFY(results >= 20);
  }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
