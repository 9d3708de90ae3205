// The Q field's card and description through the real window: shown on the field and its label
// whenever the field is, made from what the last check left, with the field's Q marked as the
// user types it; the description written by the time the field has the focus.
#include <QVBoxLayout>

#include "card_fixture.h"
#include "draw/q_card.h"
#include "extras/q_description.h"
#include "extras/q_trade_cache.h"
#include "extras/sections_choice.h"

using namespace tarvex;

namespace {

// The network, chosen and checked with "Continue", as a user does.
void Checked(StartedForm& f, const QString& network, const QString& rs = "50",
             const QString& rl = "200", const QString& f0 = "1000") {
  f.go(network);
  f.enter(rs, rl, f0);
  QVERIFY(f.click(Control::cmd_Continue));
}

QByteArray Commands(const draw::Drawing& d) {
  return QByteArray(d.picture.data(), static_cast<qsizetype>(d.picture.size()));
}

// The card a window shows for the field's text, drawn anew from what the check left.
draw::QCardContent Expected(const StartedForm& f, const QString& field) {
  QTradeCache cache;
  return cache.Content(*f.form->CheckedForQ(), field.toStdString());
}

QByteArray ExpectedCommands(const StartedForm& f, const QString& field) {
  return Commands(draw::DrawQCard(Expected(f, field), f.form->CardFont(), f.form->CardPalette(),
                                  f.w(Control::txt_Q)->devicePixelRatioF()));
}

const QString kNetwork13 =
    "For network 13, RS and RL fix the Q at 1.732:\n"
    "Q 1.732: -3 dB band DC to 1.526 MHz; VSWR 1.5 or less within ±12.7 % of F0; 2F0 -7.83 dB, "
    "3F0 -15.68 dB; loss 0.08 dB with coil Q "
    "100";

}  // namespace

class TestQCardWindow : public QObject {
  Q_OBJECT

 private slots:
  // On the Q field and on its label, only while the field is shown.
  void shownWithTheField() {
    StartedForm f;
    QVERIFY(Hover(f.w(Control::lbl_Q)) == nullptr);  // before any check
    Checked(f, "1");
    const HoverCard* card = Hover(f.w(Control::txt_Q));
    QVERIFY(card != nullptr);
    QCOMPARE(card->accessibleDescription().section('\n', 0, 0),
             QString("How the design changes with Q, for network 1 at RS 50 Ω, RL 200 Ω, F0 "
                     "1.000 MHz:"));
    QVERIFY(Hover(f.w(Control::lbl_Q)) != nullptr);
    QVERIFY(f.click(Control::cmd_GetLC));
    QVERIFY(Hover(f.w(Control::txt_Q)) != nullptr);
    QVERIFY(f.click(Control::cmd_StartOver));  // hides the field
    QVERIFY(Hover(f.w(Control::lbl_Q)) == nullptr);
  }

  // The mark follows the field as it is typed, from the last check's values: values typed since
  // count only once a click has checked them.
  void markFollowsTheField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("marked");
    QTest::newRow("3") << "3" << true;
    QTest::newRow("12.5") << "12.5" << true;
    QTest::newRow("the first Q, 1.76") << "1.76" << true;
    QTest::newRow("below the first Q") << "1" << false;
    QTest::newRow("letters") << "abc" << false;
  }
  void markFollowsTheField() {
    QFETCH(QString, field);
    QFETCH(bool, marked);
    StartedForm f;
    Checked(f, "1");
    f.type(Control::txt_RL, "1000");  // not checked yet: the card keeps RL 200
    f.type(Control::txt_Q, field);
    const HoverCard* card = Hover(f.w(Control::txt_Q));
    QVERIFY(card != nullptr);
    QCOMPARE(f.form->CheckedForQ()->rl, 200.0);
    QCOMPARE(Expected(f, field).mark.has_value(), marked);
    QCOMPARE(Commands(card->drawing()), ExpectedCommands(f, field));
    // Another Q, another mark.
    f.type(Control::txt_Q, "7");
    card = Hover(f.w(Control::txt_Q));
    QVERIFY(card != nullptr);
    QCOMPARE(Commands(card->drawing()), ExpectedCommands(f, "7"));
  }

  // What's This on the focused field shows the same card, until the next key.
  void whatsThis() {
    StartedForm f;
    Checked(f, "2");
    QCOMPARE(f.focusName(), QString("txt_Q"));
    QTest::keyClick(f.w(Control::txt_Q), Qt::Key_F1, Qt::ShiftModifier);
    const HoverCard* card = ShownCard();
    QVERIFY(card != nullptr);
    QCOMPARE(Commands(card->drawing()), ExpectedCommands(f, ""));
    QTest::keyClick(f.w(Control::txt_Q), Qt::Key_Shift);
    QVERIFY(ShownCard() == nullptr);
  }

  // Networks 13 and 14: the one design that RS and RL fix, in lines.
  void fixedQ() {
    StartedForm f;
    Checked(f, "13");
    const HoverCard* card = Hover(f.w(Control::txt_Q));
    QVERIFY(card != nullptr);
    const draw::QCardContent content = Expected(f, f.text(Control::txt_Q));
    QVERIFY(!content.trade);
    QCOMPARE(content.title, QString("Network 13 at RS 50 Ω, RL 200 Ω, F0 1.000 MHz"));
    QCOMPARE(content.lines.first(),
             QString("RS and RL fix the Q at 1.732: there is no Q to choose."));
    QCOMPARE(Commands(card->drawing()), ExpectedCommands(f, f.text(Control::txt_Q)));
    QCOMPARE(card->accessibleDescription(), kNetwork13);
  }

  void noValues_data() {
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QString>("rl");
    QTest::addColumn<QString>("f0");
    QTest::addColumn<QString>("cause");
    QTest::newRow("network 4, RS a rounding below RL")
        << "4" << "99.99999999999999" << "100" << "1000" << "with RS 99.99999999999999 and RL 100";
    QTest::newRow("network 1, F0 1E+40 kHz: C3 below single precision")
        << "1" << "50" << "200" << "1E+40" << "C3 would be ";
  }

  // Where no Q of the trade-off has values, the card and the description say why, and the card
  // never says that RS and RL fix the Q of a network that has one to choose. Both name RS as its
  // field shows it.
  void noValues() {
    QFETCH(QString, network);
    QFETCH(QString, rs);
    QFETCH(QString, rl);
    QFETCH(QString, f0);
    QFETCH(QString, cause);
    StartedForm f;
    Checked(f, network, rs, rl, f0);
    const HoverCard* card = Hover(f.w(Control::txt_Q));
    QVERIFY(card != nullptr);
    const draw::QCardContent content = Expected(f, f.text(Control::txt_Q));
    QVERIFY(!content.trade);
    QCOMPARE(Commands(card->drawing()), ExpectedCommands(f, f.text(Control::txt_Q)));
    const auto why = [&](const QStringList& lines) {
      const QStringList found = lines.filter(QRegularExpression("^No values: "));
      return found.size() == 1 && found.front().contains(cause);
    };
    QVERIFY2(why(content.lines), qPrintable(content.lines.join('\n')));
    QVERIFY2(why(card->accessibleDescription().split('\n')),
             qPrintable(card->accessibleDescription()));
    QVERIFY2(!content.lines.join('\n').contains("fix the Q"), qPrintable(content.lines.join('\n')));
    const QString named = "RS " + f.text(Control::txt_RS) + " Ω";
    QVERIFY2(content.title.contains(named), qPrintable(content.title));
    QVERIFY2(card->accessibleDescription().section('\n', 0, 0).contains(named),
             qPrintable(card->accessibleDescription()));
  }

  // The description is there once the click that gives the field the focus is over, and follows
  // each check.
  void description() {
    StartedForm f;
    Checked(f, "13");
    f.w(Control::txt_Q)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(f.w(Control::txt_Q)->accessibleDescription(), kNetwork13);
    QVERIFY(f.click(Control::cmd_GetLC));
    f.type(Control::txt_RL, "100");
    QVERIFY(f.click(Control::cmd_NewLC));
    QVERIFY(f.click(Control::cmd_Continue));
    f.w(Control::txt_Q)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f.w(Control::txt_Q)
                    ->accessibleDescription()
                    .startsWith("For network 13, RS and RL fix the Q at 1.000:\nQ 1.000: "));
  }

  // A description given a choice of sections follows it: written for three sections as the
  // field takes the focus after a check, and for one again once the choice changes and the
  // focus comes back, with no other call.
  void descriptionFollowsSections() {
    StartedForm f;
    Checked(f, "1");
    SectionsChoice sections;
    sections.Choose(3);
    QTradeCache cache(nullptr, &sections);
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* field = new QLineEdit;
    auto* other = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(other);
    QDescription description(*f.form, cache, *field, &sections);
    holder.show();
    QApplication::setActiveWindow(&holder);
    QVERIFY(QTest::qWaitForWindowActive(&holder));
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY2(field->accessibleDescription().startsWith(
                     "How the design changes with Q, for network 1 in three sections at RS 50"),
                 qPrintable(field->accessibleDescription()));
    QVERIFY(field->accessibleDescription().contains("\nQ 2: "));
    sections.Choose(1);
    other->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY2(field->accessibleDescription().startsWith(
                     "How the design changes with Q, for network 1 at RS 50"),
                 qPrintable(field->accessibleDescription()));
  }
};

QTEST_MAIN(TestQCardWindow)
#include "test_q_card.moc"
