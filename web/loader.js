// The game's files, fetched by the page itself so that it can show how far the download has come,
// say plainly when a file fails, and keep the first download small on a weak link. Before the
// start is offered come only the game (its script and wasm), the window icon and the splash,
// each a compressed pack, asked for from the page's head and unpacked as it comes. Once the start
// is offered the rest follows, one file at a time in the order the game needs it: every other
// picture and sound and the font, which the game loads when the splash is over, then the tunes,
// the first night's before the others. Retry fetches again the files that failed, and only
// those; a file of the rest that fails is tried again by itself.
var gameLoader = (function() {
  'use strict';

  var GAME = 'nightcone-game.pack';
  var START = 'nightcone-start.pack';
  var MORE = 'nightcone-more.pack';
  var FIRST_FILES = [GAME, START];
  var SCRIPT = 'nightcone.js';
  var WASM = 'nightcone.wasm';
  var TUNES_FOLDER = 'tunes/';
  var TUNES_IN_GAME = '/assets/sfx/';
  // The browser's SDL_ttf draws with the CSS font family named by the path the game opens.
  var FONT_FAMILY = 'assets/font/shlop.ttf';
  var TITLE_TUNE = gameCampaign.titleTune;
  var FAILED_TUNE = gameCampaign.failedTune;
  var NIGHT_TUNES = gameCampaign.nightTunes;
  var RETRY_MILLISECONDS = 3000;
  // The longest the page's thread keeps to writing files before it lets the page go on.
  var SLICE_MILLISECONDS = 8;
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
  // The rest, by file name, in the order it is still to come.
  var queue = [];
  var fetchingRest = false;
  // Files waiting for the game's file system, by path, until it is there.
  var unwritten = {};
  var fileSystemReady = false;
  var written = {};
  var moreHere = false;
  // The build of the game's code, which every other pack must share.
  var build = null;
  // Tunes the game asked for before they came: their paths, with what to do once they are here.
  var tuneWaiters = {};
  var allHereWaiters = [];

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

  function writeFile(path, bytes) {
    var folder = path.slice(0, path.lastIndexOf('/'));
    FS.createPath('/', folder.slice(1), true, true);
    FS.writeFile(path, bytes);
    written[path] = true;
    var waiters = tuneWaiters[path] || [];
    delete tuneWaiters[path];
    waiters.forEach(function(arrived) { arrived(); });
  }

  function keepFile(path, bytes) {
    if (fileSystemReady) writeFile(path, bytes);
    else unwritten[path] = bytes;
  }

  function keep(files) {
    Object.keys(files).forEach(function(path) { keepFile(path, files[path]); });
  }

  // Resolves once every file is kept, a few files a task: the rest comes while the player is on
  // the page, whose buttons and drawing must not wait for a whole pack.
  function keepInSlices(files) {
    var paths = Object.keys(files);
    function keepSome() {
      var until = performance.now() + SLICE_MILLISECONDS;
      while (paths.length > 0 && performance.now() < until) {
        var path = paths.shift();
        keepFile(path, files[path]);
      }
      return paths.length > 0 ? gamePacks.nextTask().then(keepSome) : null;
    }
    return gamePacks.nextTask().then(keepSome);
  }

  // The game's file system is there just before the game starts: the files that came are
  // written into it, and those that come later as they come.
  function fileSystemIsReady() {
    fileSystemReady = true;
    var files = unwritten;
    unwritten = {};
    keep(files);
  }

  function tunePath(name) {
    return TUNES_IN_GAME + name;
  }

  function restOrder(night) {
    var first = gameNights.tuneOf(night);
    var others = NIGHT_TUNES.filter(function(tune) { return tune !== first; });
    return [MORE, TITLE_TUNE, first, FAILED_TUNE].concat(others);
  }

  function fileOfTune(name) {
    return TUNES_FOLDER + name;
  }

  function allHere() {
    var waiters = allHereWaiters;
    allHereWaiters = [];
    waiters.forEach(function(then) { then(); });
  }

  // The game's font comes with the rest: registered under the path the game opens before the
  // game, past its splash, may draw a text.
  function withFont(files) {
    var face = new FontFace(FONT_FAMILY, files['/' + FONT_FAMILY]);
    document.fonts.add(face);
    return face.load().catch(function(error) {
      // Without the font the game still plays; its texts fall back to the page's serif font.
      console.error('Unable to register the game font: ' + error);
    }).then(function() { return files; });
  }

  function filesOfThisBuild(pack) {
    if (pack.build !== build) throw new Error(MORE + ' is from another build of the game.');
    return pack.files;
  }

  // One file of the rest after the other, so that each comes as soon as it can.
  function fetchNext() {
    if (fetchingRest) return;
    if (queue.length === 0) {
      allHere();
      return;
    }
    fetchingRest = true;
    var name = queue[0];
    var url = name === MORE ? MORE : fileOfTune(name);
    download(url).then(function(result) {
      if (result.reason) throw new Error(result.reason);
      if (name === MORE) return gamePacks.open(result.bytes).then(filesOfThisBuild).then(withFont);
      var files = {};
      files[tunePath(name)] = new Uint8Array(result.bytes);
      return files;
    }).then(keepInSlices).then(function() {
      queue.shift();
      if (name === MORE) moreHere = true;
      fetchingRest = false;
      fetchNext();
    }).catch(function(error) {
      console.warn(error.message + ' It is tried again.');
      setTimeout(function() {
        fetchingRest = false;
        fetchNext();
      }, RETRY_MILLISECONDS);
    });
  }

  function runScript(files) {
    Module['wasmBinary'] = files[WASM];
    Module['preRun'] = (Module['preRun'] || []).concat([fileSystemIsReady]);
    // From a file of its own, not as inline text, the browser compiles the script off the
    // page's thread as it reads it.
    var script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files[SCRIPT]], {type: 'text/javascript'}));
    script.onload = function() { URL.revokeObjectURL(script.src); };
    delete files[SCRIPT];
    delete files[WASM];
    keep(files);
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
    build = loaded[GAME].build;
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
    // The rest, for a game that will start at the night given.
    fetchTheRest: function(night) {
      queue = restOrder(night);
      fetchNext();
    },
    // The player starts at another night than the page expected: its tune comes next.
    playFrom: function(night) {
      var first = gameNights.tuneOf(night);
      var at = queue.indexOf(first);
      if (at < 0) return;
      queue.splice(at, 1);
      // After the file on its way, and what the game loads before the intro.
      var ahead = 0;
      while (ahead < queue.length && ((ahead === 0 && fetchingRest) || queue[ahead] === MORE ||
                                      queue[ahead] === TITLE_TUNE))
        ahead++;
      queue.splice(ahead, 0, first);
    },
    // Whether the game has every picture and sound it loads when the splash is over.
    filesReady: function() {
      return moreHere && fileSystemReady;
    },
    // Whether the game's tune at path is still to come; then arrived() is called once it is here.
    waitForTune: function(path, arrived) {
      if (written[path] || path.indexOf(TUNES_IN_GAME) !== 0) return false;
      var name = path.slice(TUNES_IN_GAME.length);
      if (queue.indexOf(name) < 0) return false;
      (tuneWaiters[path] = tuneWaiters[path] || []).push(arrived);
      return true;
    },
    // then() runs once every file of the game has come.
    whenAllHere: function(then) {
      allHereWaiters.push(then);
      if (queue.length === 0 && !fetchingRest && fileSystemReady) allHere();
    },
    writeFile: writeFile,
  };
})();
