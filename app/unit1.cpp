/*
 * Builds the window from its layout and evaluates the input line at each change. The constructor
 * places the controls and hooks the handlers. From then on a change goes to the core as bytes, and
 * the answer comes back as text for the output line and the announcer.
 */
#include "unit1.h"

#include <optional>
#include <string>
#include <string_view>

#include "calc/evaluate_input.h"
#include "form1_layout.h"
#include "user_locale/load_number_format.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(shell::TApplication& application)
    : TForm(application, Form1Layout()),
      Edit1(new shell::TEdit(FaultReporter(), this)),
      Edit2(new shell::TEdit(FaultReporter(), this)),
      Panel1(new shell::TPanel(this)),
      Panel2(new shell::TPanel(this)),
      number_format_(user_locale::LoadNumberFormat()),
      result_announcer_(*this) {
  Place(*Edit1, "Edit1");
  Place(*Edit2, "Edit2");
  // The captions come before the accessible names below, which are read from them.
  Panel1->SetCaption(QString::fromUtf8(Place(*Panel1, "Panel1").caption));
  Panel2->SetCaption(QString::fromUtf8(Place(*Panel2, "Panel2").caption));
  ApplyTabOrder();

  // A screen reader announces each line by its header.
  Edit1->setAccessibleName(Panel1->Caption());
  Edit2->setAccessibleName(Panel2->Caption());
  Panel1->setBuddy(Edit1);
  Panel2->setBuddy(Edit2);
  Edit1->OnChange = [this](QObject* sender) { Edit1Change(sender); };
  application.OnLocaleChange = [this] { number_format_ = user_locale::LoadNumberFormat(); };
}

void TForm1::Edit1Change(QObject*) {
  const QString& input = Edit1->text();
  // requiredSpace() is an upper bound, so the view below stops at the encoder's end pointer, not
  // at the buffer's size.
  input_bytes_.resize(input_encoder_.requiredSpace(input.size()));
  const char* end = input_encoder_.appendToBuffer(input_bytes_.data(), input);
  const std::optional<calc::NumberText> output = calc::EvaluateInput(
      std::string_view(input_bytes_.constData(),
                       static_cast<std::size_t>(end - input_bytes_.constData())),
      number_format_);
  if (output) {
    const std::string_view text = output->View();
    // Decoded as it was encoded: the user's separator can take several bytes in the system's
    // encoding.
    const QString result = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    Edit2->SetText(result);
    // Announced even when equal to the result shown, which raises no change.
    result_announcer_.Announce(result);
  }
}
