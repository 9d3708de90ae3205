/*
 * Builds the Qt application, then the form, calls the form's Form_Load, and returns the event
 * loop's exit code.
 */
#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarvex::Form1 form;
  form.Form_Load();
  return QApplication::exec();
}
