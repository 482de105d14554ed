// duocalc-eval's standard-input modes over the wasm module, for comparing the
// two byte for byte: one reply line for each line of standard input, as
// "= TEXT", "unchanged" or "error KIND: MESSAGE" (evaluating), the bits or
// "error EConvertError: MESSAGE" (--parse), the text or "error: REASON"
// (--format). Only "\n" ends a line; a last line without one is answered too.
// Usage: node duocalc_eval_wasm.js MODULE.js --separator C [--parse | --format] < LINES
'use strict';
const fs = require('fs');
const path = require('path');
const { DuocalcCore, byteString } = require('../core_api.js');

function usage() {
  console.error('usage: node duocalc_eval_wasm.js MODULE.js --separator C [--parse | --format] < LINES');
  process.exit(2);
}

const [modulePath, option, separator, mode = '--evaluate', ...extra] = process.argv.slice(2);
if (!modulePath || option !== '--separator' || separator === undefined || extra.length > 0) usage();
if (!['--evaluate', '--parse', '--format'].includes(mode)) usage();

const hex = (value, digits) => value.toString(16).toUpperCase().padStart(digits, '0');
const bitsText = (bits) => `${hex(bits.signExponent, 4)} ${hex(bits.high, 8)}${hex(bits.low, 8)}`;

// "SSSS MMMMMMMMMMMMMMMM" to bits, or the reason why a line is not that.
function readBitsText(line) {
  if (line.length !== 21 || line[4] !== ' ') {
    return { problem: 'expected SSSS MMMMMMMMMMMMMMMM (4 and 16 hexadecimal digits)' };
  }
  if (!/^[0-9A-Fa-f]{4} [0-9A-Fa-f]{16}$/.test(line)) return { problem: 'not a hexadecimal digit' };
  const number = (from, to) => parseInt(line.slice(from, to), 16);
  return { bits: { signExponent: number(0, 4), high: number(5, 13), low: number(13, 21) } };
}

function reply(core, line) {
  if (mode === '--format') {
    const read = readBitsText(byteString(line, 0, line.length));
    return read.problem ? `error: ${read.problem}` : core.format(read.bits).text;
  }
  const answer = mode === '--parse' ? core.parse(line) : core.evaluate(line);
  switch (answer.kind) {
    case 'result':
      return mode === '--parse' ? bitsText(answer.bits) : `= ${answer.text}`;
    case 'unchanged':
      return 'unchanged';
    default:
      return `error ${answer.name}: ${answer.message}`;
  }
}

// The wasm beside the module's JavaScript.
const wasmBinary = fs.readFileSync(modulePath.replace(/\.js$/, '.wasm'));
require(path.resolve(modulePath))({ wasmBinary }).then((module) => {
  const core = new DuocalcCore(module);
  core.takeDecimalPoint(separator);
  const input = fs.readFileSync(0);
  const replies = [];
  let start = 0;
  while (start < input.length) {
    let end = input.indexOf(0x0a, start);
    if (end < 0) end = input.length;
    replies.push(Buffer.from(`${reply(core, input.subarray(start, end))}\n`, 'latin1'));
    start = end + 1;
  }
  fs.writeFileSync(1, Buffer.concat(replies));
});
