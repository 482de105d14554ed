/*
 * Turns a failed argument check into a standard exception carrying the caller's message.
 */
#include "argument_errors.h"

#include <stdexcept>

namespace calc {

void ThrowOutOfRange(const char* what) { throw std::out_of_range(what); }

void ThrowInvalidArgument(const char* what) { throw std::invalid_argument(what); }

}  // namespace calc
