#pragma once

#include <QObject>
#include <optional>

#include "analysis/design_at_q.h"

class QTimer;
class QWidget;

namespace tarvex {

class DisplayView;
class QTradeCache;
class SectionsChoice;

// The Q field's accessible description: how the design moves with Q, a line per Q, for what
// the last check left. Written as the field takes the focus (where the screen-reader
// announcement then puts its prompt first), at once while an assistive technology listens and
// otherwise as soon as the click that moved the focus is over, so that no click waits for it.
// It follows the count of sections chosen (one without a choice), as the cache's lines do: a
// count other than the one written is written again as the field next takes the focus.
class QDescription : public QObject {
 public:
  QDescription(const DisplayView& view, QTradeCache& cache, QWidget& qField,
               const SectionsChoice* sections = nullptr);

  // Called at the end of every click: a check that leaves the focus in the field (no focus
  // arrives, so nothing else would) brings its description up to date too.
  void Refresh();

  // The requirement changed: the description is written again, after the menu has gone.
  void Rewrite();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Brings the description up to date with the last check, now.
  void Write();
  // Whether the description written is of the last check and of the sections chosen.
  bool UpToDate() const;
  int Sections() const;

  const DisplayView& view_;
  QTradeCache& cache_;
  QWidget& field_;
  const SectionsChoice* sections_;
  std::optional<CheckedEntries> written_;
  int writtenSections_ = 1;
  QTimer* soon_;
};

}  // namespace tarvex
