#pragma once

#include <QString>
#include <QtTest>
#include <vector>

#include "calc/networks.h"

// The designs that the copies for the simulator and the bench are checked on: every network
// from RS 50 to RL 200 at Q 3 (13 and 14 at the Q that the resistances fix, given as 0), the
// networks that take RS = RL at Q 2, and the extremes an engineer meets: RS 1 into RL 10000,
// Q 500, and RS = RL at Q 500.
struct BenchDesign {
  QString name;
  int network = 0;
  double rs = 0;
  double rl = 0;
  double q = 0;
};

inline std::vector<BenchDesign> BenchDesigns() {
  std::vector<BenchDesign> designs;
  const auto add = [&](int network, double rs, double rl, double q) {
    QString name = QString("network %1, RS %2, RL %3").arg(network).arg(rs).arg(rl);
    if (q > 0) name += QString(", Q %1").arg(q);
    designs.push_back({name, network, rs, rl, q});
  };
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    add(n, 50, 200, tarvex::NetworkArrangement(n).hasTotalQ() ? 3 : 0);
  }
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    if (tarvex::NetworkArrangement(n).allowsEqualResistances) add(n, 50, 50, 2);
  }
  add(1, 1, 10000, 150);
  add(8, 1, 10000, 500);
  add(13, 1, 10000, 0);
  add(14, 1, 10000, 0);
  add(3, 50, 200, 500);
  add(10, 50, 200, 500);
  add(5, 50, 50, 500);
  add(6, 50, 50, 500);
  return designs;
}

// One row a bench design, in the columns "network", "rs", "rl" and "q".
inline void AddBenchDesignRows() {
  QTest::addColumn<int>("network");
  QTest::addColumn<double>("rs");
  QTest::addColumn<double>("rl");
  QTest::addColumn<double>("q");
  for (const BenchDesign& d : BenchDesigns()) {
    QTest::newRow(qPrintable(d.name)) << d.network << d.rs << d.rl << d.q;
  }
}
