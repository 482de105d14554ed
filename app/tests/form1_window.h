// The calculator's window made as the program makes it, for the tests that
// drive it on the offscreen platform.
#pragma once

#include <QString>

#include "tapplication.h"

class Form1Window {
 public:
  // The application object for an executable at the path, and Form1.
  explicit Form1Window(const QString& executable_path);
  // Form1 goes with the application object.
  ~Form1Window();
  Form1Window(const Form1Window&) = delete;
  Form1Window& operator=(const Form1Window&) = delete;

  shell::TApplication& Application() { return application_; }

  // Shows Form1 and waits until it is the active window; false if it never is.
  bool ShowActive();

 private:
  shell::TApplication application_;
};
