// The wasm build's evaluation under node on the everyday expressions of
// everyday_inputs.h, beside the JavaScript engine's own arithmetic on the
// same lines (Number, one operation, toPrecision(15)). Prints nanoseconds an
// evaluation, the fastest of several timed runs, for:
//   wasm-page   as the page does it: the text written into the module,
//               evaluated, the result read back as a string
//   wasm-bytes  the same with the bytes encoded beforehand
//   js-number   the engine's arithmetic
// Usage: node web_eval.js MODULE.js ROUNDS
'use strict';
const fs = require('fs');
const path = require('path');
const { DuocalcCore } = require('../web/core_api.js');

const [modulePath, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText);
if (!modulePath || !(rounds > 0)) {
  console.error('usage: node web_eval.js MODULE.js ROUNDS');
  process.exit(2);
}

// The list as the native benchmarks have it.
const header = fs.readFileSync(path.join(__dirname, 'everyday_inputs.h'), 'utf8');
const list = header.match(/kEverydayExpressions = \{([^}]*)\}/)[1];
const expressions = [...list.matchAll(/"([^"]*)"/g)].map((match) => match[1]);

// The operator as the calculator chooses it: the first occurrence of the
// one of + - * / that comes latest in that order.
function numberEvaluation(text) {
  for (const operator of ['/', '*', '-', '+']) {
    const at = text.indexOf(operator);
    if (at < 0) continue;
    const left = Number(text.slice(0, at));
    const right = Number(text.slice(at + 1));
    const value = { '/': left / right, '*': left * right, '-': left - right, '+': left + right }[operator];
    return Number.isNaN(value) ? null : value.toPrecision(15);
  }
  return null;
}

// Nanoseconds an evaluation: the fastest of five timed runs after a warm-up.
function time(evaluate) {
  let sink = 0;
  let best = Infinity;
  for (let run = 0; run < 6; run++) {
    const start = process.hrtime.bigint();
    for (let round = 0; round < rounds; round++) {
      for (const expression of expressions) sink += evaluate(expression).length;
    }
    const elapsed = Number(process.hrtime.bigint() - start) / (rounds * expressions.length);
    if (run > 0) best = Math.min(best, elapsed);
  }
  if (sink === 0) throw new Error('no results');
  return best;
}

const wasmBinary = fs.readFileSync(modulePath.replace(/\.js$/, '.wasm'));
require(path.resolve(modulePath))({ wasmBinary }).then((module) => {
  const core = new DuocalcCore(module);
  core.takeDecimalPoint('.');
  const encoder = new TextEncoder();
  const encoded = new Map(expressions.map((expression) => [expression, encoder.encode(expression)]));
  for (const expression of expressions) {
    const answer = core.evaluate(encoded.get(expression));
    if (answer.kind !== 'result') throw new Error(`${expression}: no result`);
  }
  console.log(`wasm-page ${time((e) => core.evaluateText(e).text).toFixed(1)}`);
  console.log(`wasm-bytes ${time((e) => core.evaluate(encoded.get(e)).text).toFixed(1)}`);
  console.log(`js-number ${time(numberEvaluation).toFixed(1)}`);
});
