/*
 * Checks the main design window: its title, background colour and window buttons, each control's
 * caption, font and place, the state the load sequence leaves, how texts go in and come back, keys
 * and focus, and what a screen reader gets. Each test builds its own window, through StartedForm
 * or a bare Form1 on which Form_Load is called directly, so nothing carries from one test to the
 * next. Places given in twips are turned into pixels through the screen's logical dots per inch.
 */
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>

#include "form_fixture.h"

namespace {

// A twip is 1/1440 inch, so at 96 logical dots per inch one pixel is 15 twips.
double TwipsPerPixel(const QWidget* w) { return 1440.0 / w->screen()->logicalDotsPerInchX(); }

// Records the window's size each time it is painted.
class PaintedSizes : public QObject {
 public:
  // The filter goes on at construction, so it has to be made before Form_Load for the first paint
  // to be caught.
  explicit PaintedSizes(QWidget* window) : window_(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint) sizes.push_back(window_->size());
    // Returning false lets every paint go on as usual; the filter only watches.
    return false;
  }
  std::vector<QSize> sizes;

 private:
  // Not owned: the window must outlive this recorder, as it does in the one test that uses it.
  QWidget* window_;
};

}  // namespace

class TestForm1 : public QObject {
  Q_OBJECT

 private slots:
  void windowSettings() {
    StartedForm f;
    QCOMPARE(f.form->windowTitle(), QString("Tarvex Design"));
    QCOMPARE(f.form->palette().color(QPalette::Window), QColor(255, 224, 192));
    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Only direct children count, so widgets nested inside a control add nothing to the 18.
    QCOMPARE(f.form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 18);
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    // The name is the control's objectName and the caption its exact text, spaces and question
    // marks included.
    QTest::newRow("Exit") << "Command1"
                          << "Exit" << true;
    QTest::newRow("Continue") << "cmd_Continue"
                              << "Continue" << true;
    QTest::newRow("Get LC") << "cmd_GetLC"
                            << "Get LC" << true;
    QTest::newRow("Change Vals") << "cmd_NewLC"
                                 << "Change Vals ?" << true;
    QTest::newRow("New Number") << "cmd_StartOver"
                                << "New Number?" << true;
    QTest::newRow("Go") << "cmd_Go"
                        << "Go" << true;
    QTest::newRow("RS label") << "lbl_RS"
                              << "RS (ohms)" << true;
    QTest::newRow("RL label") << "lbl_RL"
                              << "RL (ohms)" << true;
    QTest::newRow("F0 label") << "lbl_F0"
                              << "F0 (kHz)" << true;
    QTest::newRow("Q label") << "lbl_Q"
                             << "Q" << true;
    QTest::newRow("instruction label") << "lbl_Instruct"
                                       << "Enter RS, RL, F0 and Q before calculating" << true;
    // The only row that expects a regular font, and with it the larger size 9.6 rather than 7.8.
    QTest::newRow("number label, larger and regular")
        << "lbl_Num"
        << "Select network number and click \"Go\"" << false;
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    StartedForm f;
    QWidget* w = f.form->findChild<QWidget*>(name);
    QVERIFY(w != nullptr);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      QCOMPARE(b->text(), caption);
      // Neither default nor auto-default, so Enter in a field presses no button, as
      // enterAndEscPressNoButton checks by key.
      QVERIFY(!b->isDefault() && !b->autoDefault());
      // Exit and Continue must have a white Button colour, and every other button must not.
      const bool white = name == "Command1" || name == "cmd_Continue";
      QCOMPARE(b->palette().color(QPalette::Button) == QColor(Qt::white), white);
    } else {
      auto* l = qobject_cast<QLabel*>(w);
      QVERIFY(l != nullptr);
      QCOMPARE(l->text(), caption);
      QCOMPARE(l->focusPolicy(), Qt::NoFocus);
      QCOMPARE(l->palette().color(QPalette::Window), QColor(255, 224, 192));
    }
    QCOMPARE(w->font().bold(), bold);
    // pointSizeF is compared exactly, so the fonts must be set with these very sizes.
    QCOMPARE(w->font().pointSizeF(), bold ? 7.8 : 9.6);
  }

  void frameFollowsTheScreen() {
    StartedForm f;
    // The screen size is replaced and Form_Load run again; 15360 by 11520 twips gives expected
    // edges at a quarter and a fifth of it, 3840 and 2304, and a size of 55% each way, 8448 by
    // 6336.
    f.form->screenSizeSeam = [] { return tarvex::ScreenSize{15360, 11520}; };
    f.form->Form_Load();
    const QRect frame = f.form->frameGeometry();
    // Twips become whole pixels: each edge lies within half a pixel of its exact place.
    const double t = TwipsPerPixel(f.form.get());
    // frame.x() times t is the edge in twips; rounding to a whole pixel moves it by at most half a
    // pixel, t/2 twips.
    QVERIFY(std::abs(frame.x() * t - 3840) <= t / 2);
    QVERIFY(std::abs(frame.y() * t - 2304) <= t / 2);
    QVERIFY(std::abs(frame.width() * t - 8448) <= t / 2);
    QVERIFY(std::abs(frame.height() * t - 6336) <= t / 2);
  }

  // The window is first painted once the load sequence has sized it and laid out its controls,
  // not before at its design size only to be painted over at once.
  void firstPaintIsOfTheLaidOutWindow() {
    // A bare Form1, so painting is watched from before the load sequence runs.
    Form1 form;
    PaintedSizes painted(&form);
    form.Form_Load();
    const QSize laidOut = form.size();
    // QTRY_VERIFY runs the event loop until a paint arrives; every paint recorded must then be at
    // the laid-out size.
    QTRY_VERIFY(!painted.sizes.empty());
    for (const QSize& size : painted.sizes) QCOMPARE(size, laidOut);
  }

  void stateAfterLoad() {
    StartedForm f;
    // These five start hidden; every other control must be visible.
    const std::set<QString> hidden{"txt_Q", "cmd_Continue", "cmd_GetLC", "cmd_NewLC",
                                   "cmd_StartOver"};
    for (int i = 0; i < tarvex::kControlCount; ++i) {
      const auto c = static_cast<Control>(i);
      const QString name = Form1::ControlName(c);
      QCOMPARE(f.w(c)->objectName(), name);
      // isVisible is compared with count, which is 1 for a hidden name and 0 otherwise.
      QVERIFY2(f.w(c)->isVisible() != hidden.count(name), qPrintable(name));
      if (auto* e = qobject_cast<QLineEdit*>(f.w(c))) QVERIFY(e->text().isEmpty());
    }
    QCOMPARE(f.text(Control::txt_Values), QString());
    QCOMPARE(f.focusName(), QString("txt_Num"));
    QVERIFY(qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->isReadOnly());
  }

  void layoutOnTheGrid_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("grid");
    // Each rectangle is in hundredths of the window's width and height; a height of -1 marks a
    // label that sizes itself.
    QTest::newRow("txt_RS") << "txt_RS" << QRectF(3, 14, 12, 8);
    QTest::newRow("txt_RL") << "txt_RL" << QRectF(3, 29, 12, 8);
    QTest::newRow("txt_F0") << "txt_F0" << QRectF(3, 44, 12, 8);
    QTest::newRow("txt_Q") << "txt_Q" << QRectF(3, 58, 12, 8);
    QTest::newRow("lbl_RS") << "lbl_RS" << QRectF(17, 16, 15, 8);
    QTest::newRow("lbl_RL") << "lbl_RL" << QRectF(17, 31, 15, 8);
    QTest::newRow("lbl_F0") << "lbl_F0" << QRectF(17, 46, 15, 8);
    QTest::newRow("lbl_Q") << "lbl_Q" << QRectF(17, 60, 15, 8);
    QTest::newRow("Command1") << "Command1" << QRectF(12, 85, 10, 8);
    QTest::newRow("cmd_Continue") << "cmd_Continue" << QRectF(55, 82, 20, 12);
    QTest::newRow("cmd_GetLC") << "cmd_GetLC" << QRectF(55, 82, 20, 12);
    QTest::newRow("cmd_NewLC") << "cmd_NewLC" << QRectF(55, 82, 22, 12);
    QTest::newRow("cmd_StartOver") << "cmd_StartOver" << QRectF(55, 20, 20, 12);
    QTest::newRow("cmd_Go") << "cmd_Go" << QRectF(75, 7, 8, 9);
    QTest::newRow("lbl_Instruct, own height") << "lbl_Instruct" << QRectF(2, 70, 30, -1);
    QTest::newRow("txt_Values") << "txt_Values" << QRectF(38, 35, 55, 44);
    QTest::newRow("txt_Num") << "txt_Num" << QRectF(65, 7, 7, 8);
    QTest::newRow("lbl_Num, own height") << "lbl_Num" << QRectF(30, 5, 35, -1);
  }
  void layoutOnTheGrid() {
    QFETCH(QString, name);
    QFETCH(QRectF, grid);
    StartedForm f;
    const QWidget* w = f.form->findChild<QWidget*>(name);
    // One grid unit in pixels each way: in an 800 pixel wide window ux is 8, so txt_RS must start
    // within half a pixel of x 24.
    const double ux = f.form->width() / 100.0, uy = f.form->height() / 100.0;
    // Each edge lies within half a pixel of its grid line.
    QVERIFY(std::abs(w->x() - grid.x() * ux) <= 0.5);
    QVERIFY(std::abs(w->y() - grid.y() * uy) <= 0.5);
    // The right edge is checked against its own grid line rather than the width, so each edge is
    // held to half a pixel on its own.
    QVERIFY(std::abs(w->x() + w->width() - (grid.x() + grid.width()) * ux) <= 0.5);
    if (grid.height() >= 0) {
      QVERIFY(std::abs(w->y() + w->height() - (grid.y() + grid.height()) * uy) <= 0.5);
    } else {
      // Self-sizing: the wrapped caption fits its height exactly.
      QCOMPARE(w->height(), w->heightForWidth(w->width()));
    }
  }

  void instructionIsCentred() {
    StartedForm f;
    const auto* l = qobject_cast<QLabel*>(f.w(Control::lbl_Instruct));
    // A bit test, because the alignment may also carry a vertical flag.
    QVERIFY(l->alignment() & Qt::AlignHCenter);
    QVERIFY(l->wordWrap());
  }

  void minimisedLoadSkipsTheLayout() {
    Form1 form;
    // Minimised before loading, and the layout is expected to be left alone.
    form.setWindowState(Qt::WindowMinimized);
    form.Form_Load();
    for (int i = 0; i < tarvex::kControlCount; ++i) {
      // isVisibleTo the form, since the window itself is minimised and isVisible would not tell
      // whether a control is hidden.
      QVERIFY2(form.widget(static_cast<Control>(i))->isVisibleTo(&form),
               Form1::ControlName(static_cast<Control>(i)));
    }
    // Still at its design place: "Go" at 4200, 120 twips.
    const double t = TwipsPerPixel(&form);
    // Within one pixel of 4200 twips, 280 pixels at 15 twips a pixel.
    QVERIFY(std::abs(form.widget(Control::cmd_Go)->x() * t - 4200) < t);
  }

  void displayFieldRefusesEditsButCopies() {
    StartedForm f;
    f.form->SetText(Control::txt_Values, "line one\r\nline two");
    QWidget* values = f.w(Control::txt_Values);
    QTest::mouseClick(values, Qt::LeftButton);
    QCOMPARE(f.focusName(), QString("txt_Values"));
    // Typing, Backspace and Return must all leave the read-only text as it was.
    QTest::keyClicks(values, "typed");
    QTest::keyClick(values, Qt::Key_Backspace);
    QTest::keyClick(values, Qt::Key_Return);
    QCOMPARE(f.text(Control::txt_Values), QString("line one\r\nline two"));
    QApplication::clipboard()->clear();
    QTest::keyClick(values, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(values, Qt::Key_C, Qt::ControlModifier);
    // The form gives back CR LF but the clipboard gets the plain lines joined by LF alone.
    QCOMPARE(QApplication::clipboard()->text(), QString("line one\nline two"));
  }

  void textsComeBackExactly_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("text");
    // A doubled and a trailing CR LF must both come back, not be merged or dropped.
    QTest::newRow("display, CR LF lines and a last empty line")
        << int(Control::txt_Values) << "a\r\n\r\nb\r\n";
    QTest::newRow("display, long text") << int(Control::txt_Values) << QString(10000, 'x');
    QTest::newRow("field, non-ASCII") << int(Control::txt_RS) << QString::fromUtf8("50 \u03a9");
    // QLineEdit's default maxLength is 32767, so this row passes only if the field's limit is
    // raised above 100000.
    QTest::newRow("field, very long") << int(Control::txt_F0) << QString(100000, '9');
  }
  void textsComeBackExactly() {
    QFETCH(int, control);
    QFETCH(QString, text);
    StartedForm f;
    // toStdString gives UTF-8, so the non-ASCII row checks that SetText and text agree on that
    // encoding.
    f.form->SetText(static_cast<Control>(control), text.toStdString());
    QCOMPARE(f.text(static_cast<Control>(control)), text);
  }

  void hiddenFieldKeepsItsText() {
    StartedForm f;
    QVERIFY(!f.w(Control::txt_Q)->isVisible());
    f.form->SetText(Control::txt_Q, "4.5");
    QCOMPARE(f.text(Control::txt_Q), QString("4.5"));
    f.form->SetVisible(Control::txt_Q, true);
    // Showing the field keeps what was set while it was hidden.
    QCOMPARE(qobject_cast<QLineEdit*>(f.w(Control::txt_Q))->text(), QString("4.5"));
  }

  void enterAndEscPressNoButton() {
    StartedForm f;
    // QSignalSpy cannot be copied, so each spy is held through a pointer.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (auto* b : f.form->findChildren<QPushButton*>()) {
      spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    }
    // txt_Q is left out as it starts hidden.
    for (Control c : {Control::txt_Num, Control::txt_RS, Control::txt_RL, Control::txt_F0}) {
      f.type(c, "5");
      QTest::keyClick(f.w(c), Qt::Key_Return);
      QTest::keyClick(f.w(c), Qt::Key_Enter);
      QTest::keyClick(f.w(c), Qt::Key_Escape);
    }
    for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
    // The display stays empty, so no key started any step either.
    QCOMPARE(f.text(Control::txt_Values), QString());
  }

  void clickingALabelMovesNoFocus() {
    StartedForm f;
    // Labels take no focus, so focus stays on txt_Num where the load left it.
    QTest::mouseClick(f.w(Control::lbl_RS), Qt::LeftButton);
    QTest::mouseClick(f.w(Control::lbl_Num), Qt::LeftButton);
    QCOMPARE(f.focusName(), QString("txt_Num"));
  }

  // What a screen reader says for each control it can reach.
  void accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    // The value fields are spoken by their labels' captions; the number field and the display have
    // names of their own.
    QTest::newRow("RS field") << "txt_RS"
                              << "RS (ohms)";
    QTest::newRow("RL field") << "txt_RL"
                              << "RL (ohms)";
    QTest::newRow("F0 field") << "txt_F0"
                              << "F0 (kHz)";
    QTest::newRow("Q field") << "txt_Q"
                             << "Q";
    QTest::newRow("number field") << "txt_Num"
                                  << "Network number";
    QTest::newRow("display field") << "txt_Values"
                                   << "Prompts and results";
    QTest::newRow("a button by its caption") << "cmd_NewLC"
                                             << "Change Vals ?";
  }
  void accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    StartedForm f;
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(f.form->findChild<QWidget*>(name));
    // Null also when no widget of that name exists.
    QVERIFY(a != nullptr);
    QCOMPARE(a->text(QAccessible::Name), spoken);
  }

  void displayFieldTextIsAccessible() {
    StartedForm f;
    f.form->SetText(Control::txt_Values, "C1=3.898E-09\r\nL2=1.345E-05");
    QAccessibleTextInterface* t =
        QAccessible::queryAccessibleInterface(f.w(Control::txt_Values))->textInterface();
    QVERIFY(t != nullptr);
    // The text interface gives lines joined by LF, while SetText was given CR LF.
    QCOMPARE(t->text(0, t->characterCount()), QString("C1=3.898E-09\nL2=1.345E-05"));
  }

  void tabGoesThroughTheValueFields() {
    StartedForm f;
    // txt_Q is shown first, since a hidden widget never takes focus by Tab.
    f.form->SetVisible(Control::txt_Q, true);
    f.form->SetFocus(Control::txt_RS);
    QStringList order{f.focusName()};
    // Three Tabs from txt_RS must visit the other three value fields in order.
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << f.focusName();
    }
    QCOMPARE(order, QStringList({"txt_RS", "txt_RL", "txt_F0", "txt_Q"}));
  }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// Q_OBJECT is declared in this file.
QTEST_MAIN(TestForm1)
#include "test_form1.moc"
