// Lines for comparing the wasm build with the native evaluator: a fixed
// pseudo-random sequence of the texts each mode reads, ordinary and hostile.
//   evaluate  input lines: everyday expressions, exponents, extreme
//             magnitudes, the three faults, texts that are no expression,
//             odd bytes
//   parse     operands of the same kinds
//   format    bits as "SSSS MMMMMMMMMMMMMMMM", of every kind of number, and
//             lines that are not that
// Usage: node generate_lines.js evaluate|parse|format SEPARATOR COUNT > LINES
'use strict';

const [mode, separator, countText] = process.argv.slice(2);
const count = Number(countText);
if (!['evaluate', 'parse', 'format'].includes(mode) || !separator || !(count > 0)) {
  console.error('usage: node generate_lines.js evaluate|parse|format SEPARATOR COUNT > LINES');
  process.exit(2);
}
const other = separator === '.' ? ',' : '.';

// xorshift32 from a fixed seed: the same lines on every machine.
let state = 20261216;
function next() {
  state ^= state << 13;
  state ^= state >>> 17;
  state ^= state << 5;
  return state >>> 0;
}
const below = (n) => next() % n;
const pick = (items) => items[below(items.length)];
const digits = (n) => Array.from({ length: n }, () => below(10)).join('');
const hex = (value, length) => value.toString(16).toUpperCase().padStart(length, '0');

function exponent() {
  const sign = pick(['', '+', '-']);
  return `${pick(['e', 'E'])}${sign}${pick([digits(1), digits(2), digits(3), digits(4), '4932', '4951', '499', '500'])}`;
}

// An operand as people type it, or at the edges of the format.
function operand() {
  switch (below(12)) {
    case 0:
      return digits(1 + below(3));
    case 1:
      return `${digits(1 + below(6))}${separator}${digits(1 + below(6))}`;
    case 2:
      return `${pick(['', '-', '+'])}${digits(1 + below(4))}${separator}${digits(below(4))}${exponent()}`;
    case 3:
      return `${pick(['', '-'])}${separator}${digits(1 + below(20))}`;
    case 4:
      return `${digits(15 + below(30))}${pick(['', separator + digits(below(30))])}`;
    case 5:
      return pick(['1e4932', '1.18973149535723176e4932', '1.18973149535723177e4932', '3.6451995318824746e-4951',
        '1e-4951', '1e-4952', '0', '-0', `0${separator}0`, '1e-4940', '9'.repeat(40)]);
    case 6:
      return `${' '.repeat(below(3))}${digits(1 + below(5))}${' '.repeat(below(3))}`;
    case 7:
      return `${digits(1 + below(3))}${other}${digits(1 + below(3))}`;
    case 8:
      return `0${separator}${'0'.repeat(below(2000))}1${exponent()}`;
    case 9:
      return `${digits(1 + below(3))}${separator}`;
    case 10:
      return pick(['', ' ', separator, 'e5', '1e', '--1', '1 2', 'inf', 'nan', '0x10', '1_000']);
    default:
      return `${pick(['-', ''])}${digits(1 + below(8))}`;
  }
}

// Any bytes but "\n", which would end the line: control bytes, "\r", NUL,
// bytes above 127 and the calculator's own characters.
function oddBytes() {
  const bytes = Array.from({ length: below(40) }, () => {
    const byte = pick([below(256), pick([0, 13, 9, 32, 0x80, 0xff, 0x2b, 0x2d, 0x2a, 0x2f, 0x30 + below(10)])]);
    return byte === 10 ? 11 : byte;
  });
  return String.fromCharCode(...bytes);
}

function evaluateLine() {
  // Now and then a line of a megabyte: an operand of a million digits, or
  // one among a million blanks.
  if (below(5000) === 0) {
    return pick([`1${'0'.repeat(1 << 20)}*2`, `12${separator}5${' '.repeat(1 << 20)}*4`, `0${separator}${'0'.repeat(1 << 20)}1/0`]);
  }
  switch (below(10)) {
    case 0:
      return pick(['1/0', '-1/0', `0${separator}0/0`, '0/0', '1e4932*10', '-1e4932*1e4932', '1e4932+1e4932',
        '5/0', `1${separator}5/-0`]);
    case 1:
      return operand();
    case 2:
      return oddBytes();
    case 3:
      return `${oddBytes()}${pick(['+', '-', '*', '/'])}${operand()}`;
    case 4:
      return `${operand()}${pick(['+', '-', '*', '/'])}${pick(['+', '-', '*', '/'])}${operand()}`;
    default:
      return `${operand()}${pick(['+', '-', '*', '/'])}${operand()}`;
  }
}

function formatLine() {
  const signExponent = pick([below(0x10000), 0, 0x8000, 0x7fff, 0xffff, 0x3fff + below(64) - 32, below(3), 0x7ffe]);
  const integerBit = below(4) === 0 ? 0 : 0x80000000;
  const high = pick([(next() & 0x7fffffff) | integerBit, integerBit, 0xc0000000, 0xffffffff, 0]);
  const low = pick([next(), 0, 1, 0xffffffff]);
  const line = `${hex(signExponent, 4)} ${hex(high, 8)}${hex(low, 8)}`;
  switch (below(24)) {
    case 0:
      return line.toLowerCase();
    case 1:
      return line.slice(0, below(line.length));
    case 2:
      return `${line}${pick([' ', '\r', '0'])}`;
    case 3:
      return line.replace(/./g, (c) => (below(8) === 0 ? pick(['g', '+', '-', ' ', '\xff', '\0']) : c));
    case 4:
      return line.replace(' ', pick(['', '  ', '\t']));
    default:
      return line;
  }
}

const line = { evaluate: evaluateLine, parse: () => (below(8) === 0 ? oddBytes() : operand()), format: formatLine }[mode];
const lines = Array.from({ length: count }, line);
process.stdout.write(Buffer.from(`${lines.join('\n')}\n`, 'latin1'));
