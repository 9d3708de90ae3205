// What the shown design's card, description and comparison are kept under: the result, the
// series, the requirement and the sections, compared whole. A choice that changes any of them
// brings a new card and description for the same result; the same choices keep what was made.
#include <QGuiApplication>
#include <QtTest>

#include "designed.h"
#include "extras/card_cache.h"
#include "extras/requirement_choice.h"
#include "extras/sections_choice.h"
#include "palettes.h"
#include "tests/draw/draw_fixture.h"

using namespace tarvex;

class TestCardCache : public QObject {
  Q_OBJECT

 private slots:
  void followsTheSectionsChosen() {
    RequirementChoice requirement;
    SectionsChoice sections;
    CardCache cache(&requirement, &sections);
    const Design shown = *Designed(1, 50, 200, 1000, 3);
    const QString one = cache.DesignText(shown, 1, PartSeries::E24);
    QVERIFY(one.startsWith("Network 1: shunt C1 3.898 nF"));

    sections.Choose(3);
    const QString three = cache.DesignText(shown, 1, PartSeries::E24);
    QVERIFY2(three.startsWith("Network 1 in three sections through 79.37 Ω and 126 Ω"),
             qPrintable(three.section('\n', 0, 0)));
    QCOMPARE(cache.Taken(shown, 1).design->elements.size(), 7u);
    QCOMPARE(cache.Compared(shown, 1, PartSeries::E24).sections, 3);
    const QSizeF wide = cache.Card(shown, 1, 1, std::nullopt, PartSeries::E24, WindowFont(),
                                   LightPalette(), 1).size;

    sections.Choose(1);
    QCOMPARE(cache.DesignText(shown, 1, PartSeries::E24), one);
    QCOMPARE(cache.Compared(shown, 1, PartSeries::E24).sections, 1);
    const QSizeF narrow = cache.Card(shown, 1, 1, std::nullopt, PartSeries::E24, WindowFont(),
                                     LightPalette(), 1).size;
    QVERIFY(wide.width() > narrow.width());
  }

  // Each part of the basis alone brings a new description; the same basis keeps it.
  void everyChoiceIsPartOfTheKey() {
    RequirementChoice requirement;
    SectionsChoice sections;
    CardCache cache(&requirement, &sections);
    const Design shown = *Designed(1, 50, 200, 1000, 3);
    const QString first = cache.DesignText(shown, 1, PartSeries::E24);
    QCOMPARE(cache.DesignText(shown, 1, PartSeries::E24), first);
    QVERIFY(cache.DesignText(shown, 1, PartSeries::E96) != first);
    QCOMPARE(cache.DesignText(shown, 1, PartSeries::E24), first);
    requirement.Choose({40, std::nullopt, std::nullopt, 200});
    QVERIFY(cache.DesignText(shown, 1, PartSeries::E24) != first);
    requirement.Choose({});
    QCOMPARE(cache.DesignText(shown, 1, PartSeries::E24), first);
    // Another result of other values, under another count: never the text of the first.
    const Design other = *Designed(1, 50, 200, 1000, 5);
    QVERIFY(cache.DesignText(other, 2, PartSeries::E24) != first);
  }
};

QTEST_MAIN(TestCardCache)
#include "test_card_cache.moc"
