// The game's three files, fetched by the page itself so that it can show how far the download
// has come and say plainly when a file fails: the script, the wasm and the data. Once all three
// are here the script runs, with the other two handed to it. Retry fetches again the files that
// failed, and only those.
var gameLoader = (function() {
  'use strict';

  var SCRIPT = 'nightcone.js';
  var WASM = 'nightcone.wasm';
  var DATA = 'nightcone.data';
  var FILES = [SCRIPT, WASM, DATA];

  var start = document.getElementById('start');
  var progress = document.getElementById('progress');
  var failure = document.getElementById('failure');
  var retry = document.getElementById('retry');
  // By file name: the bytes of each file that has come, and how many of how many have come.
  var loaded = {};
  var counts = {};

  // The share of all bytes that have come, once every file has told its size; before that, the
  // share of the files.
  function showProgress() {
    var received = 0;
    var total = 0;
    var sized = FILES.every(function(name) {
      var count = counts[name];
      if (!count || !count.total) return false;
      received += Math.min(count.received, count.total);
      total += count.total;
      return true;
    });
    var done = FILES.filter(function(name) { return name in loaded; }).length;
    progress.value = sized ? received / total : done / FILES.length;
  }

  function joined(chunks, length) {
    var bytes = new Uint8Array(length);
    var at = 0;
    chunks.forEach(function(chunk) {
      bytes.set(chunk, at);
      at += chunk.length;
    });
    return bytes.buffer;
  }

  function readCounting(name, response) {
    var count = counts[name];
    count.total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    var reader = response.body.getReader();
    var chunks = [];
    function next() {
      return reader.read().then(function(step) {
        if (step.done) return joined(chunks, count.received);
        chunks.push(step.value);
        count.received += step.value.length;
        showProgress();
        return next();
      });
    }
    return next();
  }

  // Resolves with nothing once the file is here, or with the reason it is not.
  function fetchFile(name) {
    counts[name] = {received: 0, total: 0};
    return fetch(name, {cache: 'no-cache'}).then(function(response) {
      if (!response.ok) {
        return name + ' could not be downloaded: the server answered ' + response.status +
               (response.statusText ? ' ' + response.statusText : '') + '.';
      }
      return readCounting(name, response).then(function(bytes) {
        loaded[name] = bytes;
        showProgress();
        return null;
      });
    }).catch(function() {
      return name + ' could not be downloaded: the network or the server is not there.';
    });
  }

  function runScript() {
    Module['wasmBinary'] = loaded[WASM];
    Module['getPreloadedPackage'] = function() {
      return loaded[DATA];
    };
    var script = document.createElement('script');
    script.text = new TextDecoder().decode(loaded[SCRIPT]);
    loaded = {};
    document.body.appendChild(script);
  }

  function showFailures(reasons) {
    failure.textContent = reasons.join(' ') + ' Check the connection, then retry.';
    failure.hidden = false;
    // The message takes the place of the start button's "Loading".
    start.hidden = true;
    progress.hidden = true;
    retry.hidden = false;
    retry.focus({preventScroll: true});
  }

  function load() {
    start.hidden = false;
    failure.hidden = true;
    retry.hidden = true;
    progress.hidden = false;
    var missing = FILES.filter(function(name) { return !(name in loaded); });
    Promise.all(missing.map(fetchFile)).then(function(reasons) {
      reasons = reasons.filter(Boolean);
      if (reasons.length > 0) showFailures(reasons);
      else runScript();
    });
  }

  retry.addEventListener('click', load);

  return {load: load};
})();
