/*
 * Saves the x87 control and status words, switches to the conversion mode for the scope's
 * lifetime, then puts both back. The constructor reads both words before it changes anything. The
 * destructor settles the exception flags first and reloads the control word last, so flags raised
 * inside the scope are gone before the caller's masks apply again.
 */
#include "calc/conversion_mode.h"

namespace calc {
namespace {

// x87 control word fields.
constexpr std::uint16_t kExceptionMasks = 0x003F;
constexpr std::uint16_t kPrecisionControl = 0x0300;
constexpr std::uint16_t kRoundingControl = 0x0C00;
constexpr std::uint16_t kPrecision64 = 0x0300;
constexpr std::uint16_t kRoundToNearest = 0x0000;
constexpr std::uint16_t kModeFields = kExceptionMasks | kPrecisionControl | kRoundingControl;
constexpr std::uint16_t kConversionMode = kExceptionMasks | kPrecision64 | kRoundToNearest;

// x87 status word bits that record exceptions: the six flags, stack fault,
// error summary and busy.
constexpr std::uint16_t kExceptionState = 0x80FF;

// The x87 environment image as FNSTENV writes it in 32-bit protected mode.
struct X87Environment {
  std::uint16_t control_word;
  std::uint16_t reserved1;
  std::uint16_t status_word;
  std::uint16_t reserved2;
  std::uint16_t tag_word;
  std::uint16_t reserved3;
  std::uint32_t instruction_pointer;
  std::uint32_t instruction_selector_and_opcode;
  std::uint32_t operand_pointer;
  std::uint32_t operand_selector;
};
// FNSTENV writes and FLDENV reads all 28 bytes, seven 32-bit slots, so a smaller struct would be
// overrun.
static_assert(sizeof(X87Environment) == 28);

std::uint16_t StoreControlWord() {
  std::uint16_t control_word;
  asm volatile("fnstcw %0" : "=m"(control_word) : : "memory");
  return control_word;
}

void LoadControlWord(std::uint16_t control_word) {
  asm volatile("fldcw %0" : : "m"(control_word) : "memory");
}

std::uint16_t StoreStatusWord() {
  std::uint16_t status_word;
  asm volatile("fnstsw %0" : "=m"(status_word) : : "memory");
  return status_word;
}

void ClearExceptionState() { asm volatile("fnclex" : : : "memory"); }

// Flags can only be set again through a whole environment, which is slow.
void RestoreExceptionState(std::uint16_t status_word) {
  X87Environment environment;
  asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
  // Only the exception bits come from the saved word; the stack top and condition codes stay
  // current, since an old stack top would renumber the registers.
  environment.status_word = static_cast<std::uint16_t>(
      (environment.status_word & ~kExceptionState) | (status_word & kExceptionState));
  asm volatile("fldenv %0" : : "m"(environment) : "memory");
}

}  // namespace

ConversionModeScope::ConversionModeScope()
    : saved_control_word_(StoreControlWord()), saved_status_word_(StoreStatusWord()) {
  // Skips the load where the fields already match, as in a nested scope. Otherwise bits outside
  // them survive: 0x0272 gives 0x0232, not 0x033F, so 0x0040 | 0x033F = 0x037F is loaded.
  if ((saved_control_word_ & kModeFields) != kConversionMode) {
    LoadControlWord(
        static_cast<std::uint16_t>((saved_control_word_ & ~kModeFields) | kConversionMode));
  }
}

ConversionModeScope::~ConversionModeScope() {
  const std::uint16_t saved_state = saved_status_word_ & kExceptionState;
  if ((StoreStatusWord() & kExceptionState) != saved_state) {
    // With no flags to bring back, clearing is enough and avoids the environment reload.
    if (saved_state == 0) {
      ClearExceptionState();
    } else {
      RestoreExceptionState(saved_status_word_);
    }
  }
  LoadControlWord(saved_control_word_);
}

}  // namespace calc
