// The core's answers for JavaScript, over the module that emscripten builds
// from binding.cpp. Texts go in as bytes (a Uint8Array, UTF-8 for text
// typed by a person); texts come out as byte strings, one character for each
// byte, so that any byte comes through unchanged. The calculator's own texts
// are ASCII, where the two are the same.
'use strict';

// The answers' kinds and duocalc-eval's modes, as binding.cpp numbers them.
const kResult = 0;
const kUnchanged = 1;
const kModes = { evaluate: 0, parse: 1, format: 2 };
// Room for a short text from the start, so that an error's message can be
// made into its shown text when no more memory can be had.
const kFirstRoom = 64;

class DuocalcCore {
  // module: what the module's factory, createDuocalcModule, resolves to.
  constructor(module) {
    this.module = module;
    // The input buffer, asked for again only when a text needs more room.
    this.inputAt = 0;
    this.inputRoom = 0;
    // The answer's text and length, as two 32-bit words.
    this.answerPlace = module._duocalc_answer_place() >>> 2;
    this.inputBuffer(kFirstRoom);
  }

  // The decimal point of the user's language ("," or "." or another text):
  // a text of one byte is the separator, any other gives ".", as with a
  // locale.
  takeDecimalPoint(text) {
    this.module._duocalc_take_decimal_point(this.put(new TextEncoder().encode(text)));
  }

  // The bytes as the input line: {kind: 'result', text}, {kind: 'unchanged'}
  // or {kind: 'fault', name, message}, name being the fault's class and
  // message its text as the error box shows it.
  evaluate(bytes) {
    return this.evaluateInput(this.put(bytes));
  }

  // A text as a person typed it, in UTF-8: the same answers.
  evaluateText(text) {
    return this.evaluateInput(this.putText(text));
  }

  evaluateInput(length) {
    const kind = this.module._duocalc_evaluate(length);
    return kind === kResult ? { kind: 'result', text: this.answerText() } : this.noResult(kind);
  }

  // An error's message as the error box shows it, for an error of the page's
  // own; the core's faults come so from evaluate.
  errorText(message) {
    this.module._duocalc_error_text(this.putText(message));
    return this.answerText();
  }

  // duocalc-eval's reply line to the bytes, with its "\n", in the mode
  // 'evaluate', 'parse' or 'format', as duocalc-eval gives it.
  reply(mode, bytes) {
    if (!Object.hasOwn(kModes, mode)) throw new Error(`No mode ${mode}`);
    this.module._duocalc_reply(kModes[mode], this.put(bytes));
    return this.answerText();
  }

  // Writes the bytes into the input buffer; gives their length.
  put(bytes) {
    // The view read after the room is had: a larger buffer can grow the
    // memory, which replaces it.
    const at = this.inputBuffer(bytes.length);
    this.module.HEAPU8.set(bytes, at);
    return bytes.length;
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
      if (i === text.length) return i;
    }
    return this.put(new TextEncoder().encode(text));
  }

  inputBuffer(length) {
    if (length > this.inputRoom) {
      const at = this.module._duocalc_input(length);
      if (at === 0) throw new Error('Out of memory');
      this.inputAt = at;
      this.inputRoom = length;
    }
    return this.inputAt;
  }

  noResult(kind) {
    if (kind === kUnchanged) return { kind: 'unchanged' };
    const name = this.cString(this.module._duocalc_fault_kind());
    return { kind: 'fault', name, message: this.answerText() };
  }

  answerText() {
    const words = this.module.HEAPU32;
    return byteString(this.module.HEAPU8, words[this.answerPlace], words[this.answerPlace + 1]);
  }

  cString(at) {
    const heap = this.module.HEAPU8;
    return byteString(heap, at, heap.indexOf(0, at) - at);
  }
}

// A character for each of `length` bytes from `at`: a short text a byte at a
// time, which is quickest for a result; a long one a slice at a time, since
// an argument list holds only so many.
function byteString(heap, at, length) {
  let text = '';
  if (length <= 32) {
    for (let i = at; i < at + length; i++) text += String.fromCharCode(heap[i]);
    return text;
  }
  const slice = 8192;
  for (let start = at; start < at + length; start += slice) {
    text += String.fromCharCode.apply(null, heap.subarray(start, Math.min(start + slice, at + length)));
  }
  return text;
}

if (typeof module === 'object') module.exports = { DuocalcCore };
