// Prints the width in pixels of its argument written in the bold form of a message box's
// font, on the display it is started on: the least room a title bar needs for that title.
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  QFont font = QMessageBox().font();
  font.setBold(true);
  std::printf("%d\n", QFontMetrics(font).horizontalAdvance(QString::fromLocal8Bit(argv[1])));
  return 0;
}
