// Writes the page as one file: the markup with its style, the module's wasm
// (in base64, in a script element of its own type, which the browser leaves
// alone) and its scripts written in where it names them, so that it needs
// nothing beside it.
// Usage: node inline_page.js PAGE.html STYLE.css MODULE.wasm SCRIPT.js... OUT.html
'use strict';
const fs = require('fs');

const [page, style, wasm, ...rest] = process.argv.slice(2);
const out = rest.pop();
if (!page || !style || !wasm || rest.length === 0 || !out) {
  console.error('usage: node inline_page.js PAGE.html STYLE.css MODULE.wasm SCRIPT.js... OUT.html');
  process.exit(2);
}

// A "</" inside an element's text would end the element early.
function inlined(file, tag) {
  const text = fs.readFileSync(file, 'utf8');
  if (new RegExp(`</${tag}`, 'i').test(text)) throw new Error(`${file} holds "</${tag}"`);
  return text;
}

const markup = fs.readFileSync(page, 'utf8');
const scripts = rest.map((file) => inlined(file, 'script')).join('\n');
const parts = {
  '<!-- style -->': `<style>\n${inlined(style, 'style')}</style>`,
  '<!-- wasm -->': `<script type="application/wasm" id="core-wasm">${fs.readFileSync(wasm).toString('base64')}</script>`,
  '<!-- script -->': `<script>\n${scripts}</script>`,
};
let result = markup;
for (const [marker, text] of Object.entries(parts)) {
  if (!result.includes(marker)) throw new Error(`${page} has no ${marker}`);
  // A function, so that "$" in the text is taken as it is.
  result = result.replace(marker, () => text);
}
fs.writeFileSync(out, result);
