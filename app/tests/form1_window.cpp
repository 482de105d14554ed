/*
 * Creates Form1 through the application object, waits until it is active, and nulls the pointer
 * before that object goes.
 */
#include "form1_window.h"

#include <QTest>

#include "unit1.h"

Form1Window::Form1Window(const QString& executable_path) : application_(executable_path) {
  application_.CreateForm(Form1);
}

Form1Window::~Form1Window() { Form1 = nullptr; }

bool Form1Window::ShowActive() {
  Form1->show();
  Form1->activateWindow();
  return QTest::qWaitForWindowActive(Form1);
}
