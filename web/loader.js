// The game's files, fetched by the page itself so that it can show how far the download has come,
// say plainly when a file fails, and keep the first download small on a weak link. Before the
// start is offered come only the game (its script and wasm), the window icon and the splash,
// each a compressed pack, asked for from the page's head and unpacked as it comes; Retry fetches
// again the files that failed, and only those. The rest follows once the start is offered
// (web/filequeue.js).
var gameLoader = (function() {
  'use strict';

  var GAME = 'nightcone-game.pack';
  var START = 'nightcone-start.pack';
  var FIRST_FILES = [GAME, START];
  var SCRIPT = 'nightcone.js';
  var WASM = 'nightcone.wasm';
  var CHECK_CONNECTION = 'Check the connection, then retry.';
  // A damaged file may be a download gone wrong, or the host's own copy.
  var CHECK_HOST = 'Retry; if it fails again, the copy on the server is damaged.';

  var start = document.getElementById('start');
  var progress = document.getElementById('progress');
  var failure = document.getElementById('failure');
  var retry = document.getElementById('retry');
  // By file name: each first file that has come, opened, and how many of its bytes have come.
  var loaded = {};
  var counts = {};

  // The share of all bytes that have come, once every file has told its size; before that, the
  // share of the files.
  function showProgress() {
    var received = 0;
    var total = 0;
    var sized = FIRST_FILES.every(function(name) {
      var count = counts[name];
      if (!count || !count.total) return false;
      received += Math.min(count.received, count.total);
      total += count.total;
      return true;
    });
    var done = FIRST_FILES.filter(function(name) { return name in loaded; }).length;
    progress.value = sized ? received / total : done / FIRST_FILES.length;
  }

  function refused(name, response) {
    return name + ' could not be downloaded: the server answered ' + response.status +
           (response.statusText ? ' ' + response.statusText : '') + '.';
  }

  function notThere(name) {
    return name + ' could not be downloaded: the network or the server is not there.';
  }

  // Resolves with {bytes} once the file of the rest is here, or with {reason} it is not. The
  // browser reads it whole by itself, with no work on the page's thread for each piece that comes.
  function download(name) {
    return fetch(name, {cache: 'no-cache'}).then(function(response) {
      if (!response.ok) return {reason: refused(name, response)};
      return response.arrayBuffer().then(function(bytes) { return {bytes: bytes}; });
    }).catch(function() {
      return {reason: notThere(name)};
    });
  }

  function runScript(files) {
    Module['wasmBinary'] = files[WASM];
    Module['preRun'] = (Module['preRun'] || []).concat([gameFiles.fileSystemIsReady]);
    // From a file of its own, not as inline text, the browser compiles the script off the
    // page's thread as it reads it.
    var script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files[SCRIPT]], {type: 'text/javascript'}));
    script.onload = function() { URL.revokeObjectURL(script.src); };
    delete files[SCRIPT];
    delete files[WASM];
    gameFiles.keep(files);
    document.body.appendChild(script);
  }

  function showFailures(reasons, advice) {
    failure.textContent = reasons.join(' ') + ' ' + advice;
    failure.hidden = false;
    // The message takes the place of the start button's "Loading".
    start.hidden = true;
    progress.hidden = true;
    retry.hidden = false;
    retry.focus({preventScroll: true});
  }

  // Resolves once the first file has come and is opened, as it comes, or with {reason} it is not
  // here, and {damaged} set for a file that came unfit; a file not here or unfit is downloaded
  // again by Retry.
  function fetchFirst(name) {
    var count = counts[name] = {received: 0, total: 0};
    function counted(bytes) {
      count.received += bytes;
      showProgress();
    }
    var asked = firstDownloads.take(name) || fetch(name, {cache: 'no-cache'});
    return asked.then(function(response) {
      if (!response.ok) return {reason: refused(name, response)};
      count.total = Number(response.headers.get('Content-Length')) || 0;
      return gamePacks.openAsItComes(response.body, counted).then(function(pack) {
        loaded[name] = pack;
        showProgress();
        return {};
      }, function(error) {
        if (error.downloadBroke) return {reason: notThere(name)};
        return {reason: name + ' is damaged: ' + error.message + '.', damaged: true};
      });
    }, function() {
      return {reason: notThere(name)};
    });
  }

  // The files of the first packs by path, once both have come from the same build; else the
  // reasons they have not, with the advice to the player.
  function firstFiles(results) {
    var reasons = results.map(function(result) { return result.reason; }).filter(Boolean);
    if (reasons.length > 0) {
      var damagedOnly = results.every(function(result) { return !result.reason || result.damaged; });
      return {reasons: reasons, advice: damagedOnly ? CHECK_HOST : CHECK_CONNECTION};
    }
    if (loaded[START].build !== loaded[GAME].build) {
      loaded = {};
      return {reasons: [START + ' and ' + GAME + ' are from different builds of the game.'],
              advice: CHECK_HOST};
    }
    gameFiles.belongTo(loaded[GAME].build);
    var files = Object.assign({}, loaded[GAME].files, loaded[START].files);
    loaded = {};
    return {files: files};
  }

  // Opened from the disk, the browser fetches nothing: the page says where it can play.
  function openedFromDisk() {
    failure.textContent = 'The page must be served by a web server: opened from the disk, it ' +
                          'cannot load the game. Play it with scripts/play-web, or unpack ' +
                          'nightcone-web.zip onto a web server.';
    failure.hidden = false;
    start.hidden = true;
    progress.hidden = true;
  }

  function load() {
    if (window.location.protocol === 'file:') {
      openedFromDisk();
      return;
    }
    start.hidden = false;
    failure.hidden = true;
    retry.hidden = true;
    progress.hidden = false;
    var missing = FIRST_FILES.filter(function(name) { return !(name in loaded); });
    Promise.all(missing.map(fetchFirst)).then(function(results) {
      var first = firstFiles(results);
      if (first.reasons) {
        showFailures(first.reasons, first.advice);
        return;
      }
      // Starting the game's script takes a task of its own.
      return gamePacks.nextTask().then(function() { runScript(first.files); });
    });
  }

  retry.addEventListener('click', load);

  return {
    load: load,
    download: download,
  };
})();
