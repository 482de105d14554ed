// The core's answers for JavaScript, over the module that emscripten builds
// from binding.cpp. Texts go in as bytes (a Uint8Array, UTF-8 for text
// typed by a person); texts come out as byte strings, one character for each
// byte, so that any byte comes through unchanged. The calculator's own texts
// are ASCII, where the two are the same.
'use strict';

class DuocalcCore {
  // module: what the module's factory, createDuocalcModule, resolves to.
  constructor(module) {
    this.module = module;
  }

  // The decimal point of the user's language ("," or "." or another text):
  // a text of one byte is the separator, any other gives ".", as with a
  // locale.
  takeDecimalPoint(text) {
    this.put(new TextEncoder().encode(text));
    this.module._duocalc_take_decimal_point();
  }

  // The bytes as the input line: {kind: 'result', text}, {kind: 'unchanged'}
  // or {kind: 'fault', name, message}, name being the fault's class.
  evaluate(bytes) {
    this.put(bytes);
    return this.answer(this.module._duocalc_evaluate(), () => ({ text: this.answerText() }));
  }

  // The bytes as one operand: {kind: 'result', bits} with bits as
  // {signExponent, high, low}, the significand's halves being unsigned 32-bit
  // numbers, or {kind: 'fault', name, message}.
  parse(bytes) {
    this.put(bytes);
    const m = this.module;
    return this.answer(m._duocalc_parse(), () => ({
      bits: {
        signExponent: m._duocalc_bits_sign_exponent() >>> 0,
        high: m._duocalc_bits_high() >>> 0,
        low: m._duocalc_bits_low() >>> 0,
      },
    }));
  }

  // The text that the calculator shows for bits given as parse gives them.
  format(bits) {
    const kind = this.module._duocalc_format(bits.signExponent, bits.high, bits.low);
    return this.answer(kind, () => ({ text: this.answerText() }));
  }

  put(bytes) {
    const at = this.module._duocalc_input(bytes.length);
    if (at === 0) throw new Error('Out of memory');
    // Read after the call: a larger buffer can grow the memory, which
    // replaces the view.
    this.module.HEAPU8.set(bytes, at);
  }

  // As binding.cpp numbers its answers: result, unchanged, fault.
  answer(kind, result) {
    switch (kind) {
      case 0:
        return { kind: 'result', ...result() };
      case 1:
        return { kind: 'unchanged' };
      default:
        return { kind: 'fault', name: this.cString(this.module._duocalc_fault_kind()), message: this.answerText() };
    }
  }

  answerText() {
    const at = this.module._duocalc_answer_text();
    return byteString(this.module.HEAPU8.subarray(at, at + this.module._duocalc_answer_length()));
  }

  cString(at) {
    const heap = this.module.HEAPU8;
    return byteString(heap.subarray(at, heap.indexOf(0, at)));
  }
}

// A character for each byte, a slice at a time: an argument list holds only
// so many.
function byteString(bytes) {
  const slice = 8192;
  let text = '';
  for (let start = 0; start < bytes.length; start += slice) {
    text += String.fromCharCode.apply(null, bytes.subarray(start, start + slice));
  }
  return text;
}

if (typeof module === 'object') module.exports = { DuocalcCore, byteString };
