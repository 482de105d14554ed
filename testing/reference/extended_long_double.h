// The bit-exact conversion between an extended number and the x87 long double,
// for callers and tests on x86 that hold long double values. It only copies
// bytes: the core itself never computes with long double.
#pragma once

#if defined(__x86_64__) || defined(__i386__)

#include <cstring>

#include "calc/extended.h"

namespace calc {

// The x87 stores the significand in bytes 0-7 and the sign and exponent in
// bytes 8-9, little-endian like the CPU.
inline Extended FromLongDouble(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  Extended x;
  std::memcpy(&x.significand, bytes, sizeof x.significand);
  std::memcpy(&x.sign_exponent, bytes + sizeof x.significand, sizeof x.sign_exponent);
  return x;
}

inline long double ToLongDouble(Extended x) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x.significand, sizeof x.significand);
  std::memcpy(bytes + sizeof x.significand, &x.sign_exponent, sizeof x.sign_exponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace calc

#endif
