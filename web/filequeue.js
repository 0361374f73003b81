// The game's files once the first packs have come: kept until the game's file system is there,
// then written into it a few files a task. Once the start is offered the rest follows, one file
// at a time in the order the game needs it (each fetched by web/loader.js): every other picture
// and sound and the font, which the game loads when the splash is over, then the tunes, the first
// night's before the others. A file of the rest that fails is tried again by itself.
var gameFiles = (function() {
  'use strict';

  var MORE = 'nightcone-more.pack';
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

  // The rest, by file name, in the order it is still to come, and the file on its way (out of the
  // queue, so that a tune moved ahead is never taken for it), or null.
  var queue = [];
  var onItsWay = null;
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
    if (onItsWay !== null) return;
    if (queue.length === 0) {
      allHere();
      return;
    }
    var name = onItsWay = queue.shift();
    var url = name === MORE ? MORE : fileOfTune(name);
    gameLoader.download(url).then(function(result) {
      if (result.reason) throw new Error(result.reason);
      if (name === MORE) return gamePacks.open(result.bytes).then(filesOfThisBuild).then(withFont);
      var files = {};
      files[tunePath(name)] = new Uint8Array(result.bytes);
      return files;
    }).then(keepInSlices).then(function() {
      if (name === MORE) moreHere = true;
      onItsWay = null;
      fetchNext();
    }).catch(function(error) {
      console.warn(error.message + ' It is tried again.');
      setTimeout(function() {
        queue.unshift(name);
        onItsWay = null;
        fetchNext();
      }, RETRY_MILLISECONDS);
    });
  }

  return {
    // The first packs' build, which the rest must share.
    belongTo: function(firstBuild) {
      build = firstBuild;
    },
    keep: keep,
    fileSystemIsReady: fileSystemIsReady,
    // The rest, for a game that will start at the night given.
    fetchTheRest: function(night) {
      queue = restOrder(night);
      fetchNext();
    },
    // The player starts at another night than the page expected: its tune comes next.
    playFrom: function(night) {
      var first = gameNights.tuneOf(night);
      var at = queue.indexOf(first);
      // On its way or here already.
      if (at < 0) return;
      queue.splice(at, 1);
      // After what the game loads before the intro.
      var ahead = 0;
      while (ahead < queue.length && (queue[ahead] === MORE || queue[ahead] === TITLE_TUNE)) ahead++;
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
      if (name !== onItsWay && queue.indexOf(name) < 0) return false;
      (tuneWaiters[path] = tuneWaiters[path] || []).push(arrived);
      return true;
    },
    // then() runs once every file of the game has come.
    whenAllHere: function(then) {
      allHereWaiters.push(then);
      if (queue.length === 0 && onItsWay === null && fileSystemReady) allHere();
    },
    writeFile: writeFile,
  };
})();
