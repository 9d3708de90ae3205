#pragma once

#include <QtTest>
#include <array>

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
