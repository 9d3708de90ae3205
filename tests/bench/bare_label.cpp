// The floor for start-up and memory: the least that any Qt Widgets program showing text pays.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Tarvex Design"));
  label.show();
  return QApplication::exec();
}
