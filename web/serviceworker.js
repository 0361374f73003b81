// Keeps the page playable offline. The page asks for it once every file of the game has come, and
// it stores them all from the browser's own cache, where the page's downloads left them: nothing
// goes over the network a second time. A file the cache no longer holds, or holds from another
// build (each file's SHA-256 is written here by the build), is downloaded afresh. Later visits
// take every file from the store, with or without a network. Each build names its store after a
// hash of its files, so a new build changes this script: the browser then installs it, it stores
// the new build's files, and drops the old store.
'use strict';

var STORE = 'nightcone-@NIGHTCONE_BUILD_HASH@';
var STORE_PREFIX = 'nightcone-';
var FILES = {
@NIGHTCONE_CACHED_FILES@
};

function hexOf(buffer) {
  return Array.from(new Uint8Array(buffer), function(byte) {
    return byte.toString(16).padStart(2, '0');
  }).join('');
}

// The response when its bytes are this build's file, else null.
function ofThisBuild(file, response) {
  if (!response.ok) return Promise.resolve(null);
  return response.clone().arrayBuffer()
    .then(function(bytes) { return crypto.subtle.digest('SHA-256', bytes); })
    .then(function(digest) { return hexOf(digest) === FILES[file] ? response : null; });
}

function keepFile(store, file) {
  return fetch(file, {cache: 'force-cache'})
    .then(function(cached) { return ofThisBuild(file, cached); })
    .then(function(response) {
      // Revalidated with the server, so that no file of an older build comes from the HTTP cache.
      return response || fetch(file, {cache: 'no-cache'}).then(function(fetched) {
        if (!fetched.ok) throw new Error(file + ': the server answered ' + fetched.status);
        return fetched;
      });
    })
    .then(function(response) { return store.put(file, response); });
}

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(STORE)
    .then(function(store) {
      return Promise.all(Object.keys(FILES).map(function(file) { return keepFile(store, file); }));
    })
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
