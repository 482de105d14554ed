// The core's answers for JavaScript, over the module that emscripten builds
// from binding.cpp. Texts go in as bytes (a Uint8Array, UTF-8 for text
// typed by a person); texts come out as byte strings, one character for each
// byte, so that any byte comes through unchanged. The calculator's own texts
// are ASCII, where the two are the same.
'use strict';

// The answers' kinds, as binding.cpp numbers them.
const kResult = 0;
const kUnchanged = 1;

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
    return this.evaluateInput();
  }

  // A text as a person typed it, in UTF-8: the same answers.
  evaluateText(text) {
    this.putText(text);
    return this.evaluateInput();
  }

  evaluateInput() {
    const kind = this.module._duocalc_evaluate();
    return kind === kResult ? { kind: 'result', text: this.answerText() } : this.noResult(kind);
  }

  // The bytes as one operand: {kind: 'result', bits} with bits as
  // {signExponent, high, low}, the significand's halves being unsigned 32-bit
  // numbers, or {kind: 'fault', name, message}.
  parse(bytes) {
    this.put(bytes);
    const m = this.module;
    const kind = m._duocalc_parse();
    if (kind !== kResult) return this.noResult(kind);
    const bits = {
      signExponent: m._duocalc_bits_sign_exponent() >>> 0,
      high: m._duocalc_bits_high() >>> 0,
      low: m._duocalc_bits_low() >>> 0,
    };
    return { kind: 'result', bits };
  }

  // The text that the calculator shows for bits given as parse gives them.
  format(bits) {
    this.module._duocalc_format(bits.signExponent, bits.high, bits.low);
    return { kind: 'result', text: this.answerText() };
  }

  put(bytes) {
    // The view read after the call: a larger buffer can grow the memory,
    // which replaces it.
    this.module.HEAPU8.set(bytes, this.inputBuffer(bytes.length));
  }

  // A short ASCII text, as expressions are typed, byte by byte: quicker than
  // the encoder, whose every call costs more than an evaluation.
  putText(text) {
    if (text.length <= 64) {
      const at = this.inputBuffer(text.length);
      const heap = this.module.HEAPU8;
      let i = 0;
      while (i < text.length && text.charCodeAt(i) < 0x80) {
        heap[at + i] = text.charCodeAt(i);
        i++;
      }
      if (i === text.length) return;
    }
    this.put(new TextEncoder().encode(text));
  }

  inputBuffer(length) {
    const at = this.module._duocalc_input(length);
    if (at === 0) throw new Error('Out of memory');
    return at;
  }

  noResult(kind) {
    if (kind === kUnchanged) return { kind: 'unchanged' };
    const name = this.cString(this.module._duocalc_fault_kind());
    return { kind: 'fault', name, message: this.answerText() };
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

// A character for each byte: a short text a byte at a time, which is
// quickest for a result; a long one a slice at a time, since an argument list
// holds only so many.
function byteString(bytes) {
  if (bytes.length <= 32) {
    let text = '';
    for (let i = 0; i < bytes.length; i++) text += String.fromCharCode(bytes[i]);
    return text;
  }
  const slice = 8192;
  let text = '';
  for (let start = 0; start < bytes.length; start += slice) {
    text += String.fromCharCode.apply(null, bytes.subarray(start, start + slice));
  }
  return text;
}

if (typeof module === 'object') module.exports = { DuocalcCore, byteString };
