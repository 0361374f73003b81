// Keeps the page playable offline. The first visit stores the page, the game's script, its wasm
// and its data file; later visits take them from the store, with or without a network. Each
// build names its store after a hash of those files, so a new build changes this script: the
// browser then installs it, it fetches every file of the new build, and drops the old store.
'use strict';

var STORE = 'nightcone-@NIGHTCONE_BUILD_HASH@';
var STORE_PREFIX = 'nightcone-';
var FILES = [@NIGHTCONE_CACHED_FILES@];

self.addEventListener('install', function(event) {
  // Revalidated with the server, so that no file of an older build comes from the HTTP cache.
  var requests = FILES.map(function(file) { return new Request(file, {cache: 'no-cache'}); });
  event.waitUntil(caches.open(STORE)
    .then(function(store) { return store.addAll(requests); })
    // A page still open has long read its files from the old store; the next one takes the new.
    .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys()
    .then(function(names) {
      return Promise.all(names.filter(function(name) {
        return name.indexOf(STORE_PREFIX) === 0 && name !== STORE;
      }).map(function(name) { return caches.delete(name); }));
    })
    .then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith(caches.open(STORE).then(function(store) {
    return store.match(request, {ignoreSearch: true}).then(function(stored) {
      if (stored) return stored;
      return fetch(request).catch(function(error) {
        // Offline, any address of the page's folder opens the page.
        if (request.mode === 'navigate') return store.match('index.html');
        throw error;
      });
    });
  }));
});
