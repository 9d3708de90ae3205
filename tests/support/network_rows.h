#pragma once

#include <QtTest>

#include "calc/networks.h"

// One row a network, "network 1" to "network 14", in the column "network".
inline void AddNetworkRows() {
  QTest::addColumn<int>("network");
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    QTest::newRow(qPrintable(QString("network %1").arg(n))) << n;
  }
}
