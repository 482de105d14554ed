// Writes the page as one file: the markup with its style, its icon (as a
// data: URL), the module's wasm (in base64, in a script element of its own
// type, which the browser leaves alone) and its scripts written in where it
// names them, so that it needs nothing beside it. With --served, the page for
// a web host: it also links its manifest, and registers its service worker
// with a script of its own, both allowed by its content policy.
// Usage: node inline_page.js [--served MANIFEST.webmanifest REGISTER.js]
//          PAGE.html STYLE.css ICON.svg MODULE.wasm SCRIPT.js... OUT.html
'use strict';
const fs = require('fs');
const path = require('path');

const usage =
  'usage: node inline_page.js [--served MANIFEST.webmanifest REGISTER.js] ' +
  'PAGE.html STYLE.css ICON.svg MODULE.wasm SCRIPT.js... OUT.html';
const args = process.argv.slice(2);
const [manifest, register] = args[0] === '--served' ? args.splice(0, 3).slice(1) : [];
const [page, style, icon, wasm, ...rest] = args;
const out = rest.pop();
if (!page || !style || !icon || !wasm || rest.length === 0 || !out) {
  console.error(usage);
  process.exit(2);
}

// A "</" inside an element's text would end the element early.
function inlined(file, tag) {
  const text = fs.readFileSync(file, 'utf8');
  if (new RegExp(`</${tag}`, 'i').test(text)) throw new Error(`${file} holds "</${tag}"`);
  return text;
}

// The served page's policy: its manifest, its worker and the manifest's
// icons come from its own origin too.
function withServedSources(policy) {
  const directives = new Map(
    policy.split(';').map((directive) => {
      const [name, ...sources] = directive.trim().split(/\s+/);
      return [name, sources];
    }),
  );
  for (const name of ['img-src', 'manifest-src', 'worker-src']) {
    directives.set(name, [...(directives.get(name) || []), "'self'"]);
  }
  return [...directives].map(([name, sources]) => [name, ...sources].join(' ')).join('; ');
}

const iconUrl = `data:image/svg+xml;base64,${fs.readFileSync(icon).toString('base64')}`;
const links = [`<link rel="icon" type="image/svg+xml" href="${iconUrl}">`];
const scripts = rest.map((file) => inlined(file, 'script'));
const policyMarker = /(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(">)/;
let markup = fs.readFileSync(page, 'utf8');
if (manifest) {
  // Home screens that read no manifest take the touch icon: the manifest's
  // first.
  const { icons } = JSON.parse(fs.readFileSync(manifest, 'utf8'));
  links.push(`<link rel="manifest" href="${path.basename(manifest)}">`);
  links.push(`<link rel="apple-touch-icon" href="${icons[0].src}">`);
  scripts.push(inlined(register, 'script'));
  if (!policyMarker.test(markup)) throw new Error(`${page} has no content policy`);
  markup = markup.replace(
    policyMarker,
    (_, start, policy, end) => `${start}${withServedSources(policy)}${end}`,
  );
}

const parts = {
  '<!-- links -->': links.join('\n'),
  '<!-- style -->': `<style>\n${inlined(style, 'style')}</style>`,
  '<!-- wasm -->': `<script type="application/wasm" id="core-wasm">${fs.readFileSync(wasm).toString('base64')}</script>`,
  '<!-- script -->': `<script>\n${scripts.join('\n')}</script>`,
};
for (const [marker, text] of Object.entries(parts)) {
  if (!markup.includes(marker)) throw new Error(`${page} has no ${marker}`);
  // A function, so that "$" in the text is taken as it is.
  markup = markup.replace(marker, () => text);
}
fs.writeFileSync(out, markup);
