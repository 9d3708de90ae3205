#pragma once

#include <QtTest>
#include <cfloat>
#include <initializer_list>
#include <limits>
#include <vector>

// Numbers that no design produces but that an analysis may still be handed: zero, the
// smallest, tiny, ordinary, huge and the largest, infinity, a negative number and not a number.
struct Extreme {
  const char* name;
  double value;
};

inline std::vector<Extreme> Extremes(std::initializer_list<const char*> names) {
  static const Extreme all[] = {{"zero", 0.0},
                                {"denormal", std::numeric_limits<double>::denorm_min()},
                                {"smallest normal", DBL_MIN},
                                {"1E-300", 1e-300},
                                {"1E-05", 1e-5},
                                {"one", 1.0},
                                {"1E+100", 1e100},
                                {"1E+300", 1e300},
                                {"largest", DBL_MAX},
                                {"infinity", std::numeric_limits<double>::infinity()},
                                {"negative", -1.0},
                                {"nan", std::numeric_limits<double>::quiet_NaN()}};
  std::vector<Extreme> picked;
  for (const char* name : names) {
    for (const Extreme& e : all) {
      if (QByteArray(e.name) == name) picked.push_back(e);
    }
  }
  if (picked.size() != names.size()) qFatal("an extreme value without a name");
  return picked;
}

// One row "resistances R, values V, frequency F" for each of the resistances, values and
// frequencies, in the columns "resistance", "partner" (the resistance half-way round the list,
// for a ladder between two far-apart ends), "value" and "hz".
inline void AddExtremeRows(const std::vector<Extreme>& resistances,
                           const std::vector<Extreme>& values,
                           const std::vector<Extreme>& frequencies) {
  QTest::addColumn<double>("resistance");
  QTest::addColumn<double>("partner");
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("hz");
  for (std::size_t r = 0; r < resistances.size(); ++r) {
    const Extreme& partner = resistances[(r + resistances.size() / 2) % resistances.size()];
    for (const Extreme& v : values) {
      for (const Extreme& h : frequencies) {
        QTest::newRow(qPrintable(QString("resistances %1, values %2, frequency %3")
                                     .arg(resistances[r].name, v.name, h.name)))
            << resistances[r].value << partner.value << v.value << h.value;
      }
    }
  }
}
