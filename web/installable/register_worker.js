// The served page only: its worker, which keeps it for use with no network.
// Without one (a browser without workers, a host without HTTPS) the page
// works as it does from disk, online.
'use strict';

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service_worker.js').catch((error) => {
      console.warn(`duocalc works online only here: ${error.message}`);
    });
  });
}
