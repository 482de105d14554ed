// Writes the served page's service worker: its source, in strict mode, after
// the name of its cache and the list of the files it keeps, the page's folder ("./") first.
// The name holds a hash of every kept file's name and content, so that any
// change of the build renames the cache.
// Usage: node write_worker.js WORKER.js OUT.js FILE...
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [worker, out, ...files] = process.argv.slice(2);
if (!worker || !out || files.length === 0) {
  console.error('usage: node write_worker.js WORKER.js OUT.js FILE...');
  process.exit(2);
}

const hash = crypto.createHash('sha256');
for (const file of files) {
  hash.update(`${path.basename(file)}\0`);
  hash.update(fs.readFileSync(file));
  hash.update('\0');
}
const cacheName = `duocalc-${hash.digest('hex').slice(0, 16)}`;
const cachedFiles = ['./', ...files.map((file) => path.basename(file))];
fs.writeFileSync(
  out,
  "'use strict';\n" +
    `const cacheName = ${JSON.stringify(cacheName)};\n` +
    `const cachedFiles = ${JSON.stringify(cachedFiles)};\n` +
    fs.readFileSync(worker, 'utf8'),
);
