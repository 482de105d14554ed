// duocalc-eval's standard-input modes over the wasm module, for comparing the
// two byte for byte: the module gives each line's reply as duocalc-eval's own
// code makes it (binding.cpp's duocalc_reply), and this writes them out. Only
// "\n" ends a line; a last line without one is answered too.
// Usage: node duocalc_eval_wasm.js MODULE.js --separator C [--parse | --format] < LINES
'use strict';
const fs = require('fs');
const path = require('path');
const { DuocalcCore } = require('../core_api.js');

function usage() {
  console.error('usage: node duocalc_eval_wasm.js MODULE.js --separator C [--parse | --format] < LINES');
  process.exit(2);
}

const [modulePath, option, separator, mode = '--evaluate', ...extra] = process.argv.slice(2);
if (!modulePath || option !== '--separator' || separator === undefined || extra.length > 0) usage();
if (!['--evaluate', '--parse', '--format'].includes(mode)) usage();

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
    replies.push(Buffer.from(core.reply(mode.slice(2), input.subarray(start, end)), 'latin1'));
    start = end + 1;
  }
  fs.writeFileSync(1, Buffer.concat(replies));
});
