#pragma once

#include <QtTest>
#include <array>
#include <initializer_list>

#include "calc/networks.h"

// One row a network, "network 1" to "network 14", in the column "network".
inline void AddNetworkRows() {
  QTest::addColumn<int>("network");
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    QTest::newRow(qPrintable(QString("network %1").arg(n))) << n;
  }
}

// The same rows with a second column that holds, for each network in turn, its value of `each`.
template <typename T>
void AddNetworkRows(const char* column, const std::array<T, tarvex::kNetworkCount>& each) {
  QTest::addColumn<int>("network");
  QTest::addColumn<T>(column);
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    QTest::newRow(qPrintable(QString("network %1").arg(n)))
        << n << each[static_cast<std::size_t>(n - 1)];
  }
}

// Designs in the columns "network", "rs", "rl" and "q": every network from RS 50 to RL 200
// ohms at each of `qs` ("network 3, RS 50, RL 200, Q 3"; the two-element networks, whose Q the
// resistances fix, once: "network 13, RS 50, RL 200"), then each network that takes RS = RL
// between 50 and 50 ohms at each of `equalQs` ("network 1, RS 50, RL 50, Q 2").
inline void AddDesignRows(std::initializer_list<double> qs, std::initializer_list<double> equalQs) {
  using tarvex::NetworkArrangement;
  QTest::addColumn<int>("network");
  QTest::addColumn<double>("rs");
  QTest::addColumn<double>("rl");
  QTest::addColumn<double>("q");
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    if (!NetworkArrangement(n).hasTotalQ()) {
      QTest::newRow(qPrintable(QString("network %1, RS 50, RL 200").arg(n)))
          << n << 50.0 << 200.0 << 0.0;
      continue;
    }
    for (const double q : qs) {
      QTest::newRow(qPrintable(QString("network %1, RS 50, RL 200, Q %2").arg(n).arg(q)))
          << n << 50.0 << 200.0 << q;
    }
  }
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    if (!NetworkArrangement(n).allowsEqualResistances) continue;
    for (const double q : equalQs) {
      QTest::newRow(qPrintable(QString("network %1, RS 50, RL 50, Q %2").arg(n).arg(q)))
          << n << 50.0 << 50.0 << q;
    }
  }
}
