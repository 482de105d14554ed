// The calculator's window: the input line, the output line and their headers.
#pragma once

#include <QByteArray>
#include <QStringEncoder>

#include "calc/number_format.h"
#include "result_announcer.h"
#include "tapplication.h"
#include "tedit.h"
#include "tform.h"
#include "tpanel.h"

class TForm1 : public shell::TForm {
 public:
  explicit TForm1(shell::TApplication& application);

  shell::TEdit* Edit1;    // the input line
  shell::TEdit* Edit2;    // the output line: editable, never read
  shell::TPanel* Panel1;  // "Input"
  shell::TPanel* Panel2;  // "Output"

  // Evaluates the input line into the output line and announces the result;
  // a text that is no expression leaves the output as it is, unannounced.
  // An arithmetic fault (a division by zero, an overflow) is not caught here:
  // the core's exception goes on out of the handler to the application's
  // error box, and the output stays as it is.
  void Edit1Change(QObject* sender);

 private:
  // The user's separator, loaded with the window and again whenever the
  // application reports a locale change; it applies from the next change.
  calc::NumberFormat number_format_;
  shell::ResultAnnouncer result_announcer_;
  // The input in the system's 8-bit encoding, as the core reads it: one
  // buffer for every change, so that a long line is not allocated and
  // touched anew at each key.
  QStringEncoder input_encoder_{QStringConverter::System, QStringConverter::Flag::Stateless};
  QByteArray input_bytes_;
};

// The one window; the application object owns it.
extern TForm1* Form1;
