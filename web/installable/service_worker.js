// The served page's worker: it keeps the page and its icons in a cache of
// its own, so that the page opens with no network after the first visit.
// The build writes "use strict", "cacheName" and "cachedFiles" above this:
// the cache is named after the content of the build, so that a new build
// brings a new worker (its text differs), whose cache replaces the old one.

// From the host, past the browser's HTTP cache, which may still hold the
// files of the build before.
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) =>
        cache.addAll(cachedFiles.map((file) => new Request(file, { cache: 'reload' }))),
      )
      .then(() => self.skipWaiting()),
  );
});

// Other caches of this origin may belong to other pages: only this
// worker's own earlier builds go.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith('duocalc-') && name !== cacheName)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The cache first: the build's files do not change under their names.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)),
  );
});
