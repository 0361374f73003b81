// The page around the game: the "click to play" start (browsers play sound only after one), also
// pressed by Enter and Space, the Back button for fingers, fullscreen, the keyboard kept on the
// game, the game stopped while the page is put away, the night the game starts at, and the
// service worker that lets the page play offline.
// The start level file decides the first game of a visit only; after it the game goes on by its
// own rules, from the night the player left.
(function() {
  'use strict';

  // The page's controls that Enter and Space press themselves.
  var OWN_KEYS = '#sound, #recordings';
  var FINGERS = window.matchMedia('(pointer: coarse)').matches;
  var PRESS = FINGERS ? 'Tap' : 'Click';

  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var start = document.getElementById('start');
  var back = document.getElementById('back');
  var fullscreen = document.getElementById('fullscreen');
  var loading = document.getElementById('loading');
  var notice = document.getElementById('notice');
  var fresh = document.getElementById('fresh');
  // Fullscreen, a finger still has its Back button beside the screen, to pause by; a keyboard
  // has Escape, and the screen alone fills the monitor.
  var fullscreenPart = FINGERS ? document.documentElement : stage;
  var onStart = startGame;
  // The night PLAY starts: one asked for with ?level=N or the one last started here, else the
  // game's own first.
  var asked = gameNights.asked();
  var night = asked.night || gameNights.remembered();
  var START_LEVEL_FILE = '/assets/start_level.txt';
  var BEST_PALMS_FILE = '/kept/bestpalms';
  var startLevelWritten = false;
  // Between the start and the game's end the game runs, and stops while the page is put away.
  var running = false;
  var away = false;

  function keepKeysOnGame() {
    canvas.focus({preventScroll: true});
  }

  function offer(text, action) {
    start.textContent = text;
    start.disabled = false;
    start.hidden = false;
    onStart = action;
    start.focus({preventScroll: true});
  }

  // The game reads the night from its start level file, which counts from 0, and from there
  // on plays by its own rules. A recording plays from the night asked for in the address, as
  // the desktop's plays from its --level.
  function startGame() {
    start.hidden = true;
    notice.hidden = true;
    fresh.hidden = true;
    keepKeysOnGame();
    gameSound.start();
    if (gameRecording.replaying()) night = asked.night;
    var args = gameRecording.argumentsToStart(night);
    gameFiles.writeFile(BEST_PALMS_FILE, gameNights.bestPalms());
    if (night) {
      gameFiles.writeFile(START_LEVEL_FILE, String(night - 1) + '\n');
      startLevelWritten = true;
      gameFiles.playFrom(night);
    }
    running = true;
    Module['callMain'](args);
    gameHints.handOver();
    soundButton.gameStarts();
  }

  // The first night is under way: the next game starts where this one is left.
  function forgetStartLevel() {
    if (!startLevelWritten) return;
    startLevelWritten = false;
    FS.unlink(START_LEVEL_FILE);
  }

  function offerReplay(name) {
    fresh.hidden = true;
    offer(PRESS + ' to play the recording ' + name, startGame);
  }

  function startFromFirstNight() {
    night = 1;
    startGame();
  }

  function offerNights() {
    if (asked.ignored !== undefined) {
      notice.textContent = '"?level=' + asked.ignored + '" is not a night from 1 to ' +
                           gameNights.count + ', so the page ignores it.';
      notice.hidden = false;
    }
    if (asked.night) {
      offer(PRESS + ' to play night ' + night, startGame);
    } else if (night > 1) {
      offer(PRESS + ' to go on from night ' + night, startGame);
      fresh.hidden = false;
    } else {
      offer(PRESS + ' to play', startGame);
    }
  }

  function startOffered() {
    return !start.hidden && !start.disabled;
  }

  function putAway() {
    if (away) return;
    away = true;
    gameSound.putAway();
    if (running) Module['_nightcone_put_away']();
  }

  function comeBack() {
    if (!away || document.visibilityState === 'hidden') return;
    away = false;
    if (running) Module['_nightcone_come_back']();
    gameSound.comeBack();
  }

  function reload() {
    window.location.reload();
  }

  // Once the game's files are all here, the service worker keeps them for offline play, taking
  // them from the browser's own cache; asked earlier, it would download them a second time.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('serviceworker.js').catch(function(error) {
      console.warn('The page will not play offline: ' + error);
    });
  }

  window.Module = {
    canvas: canvas,
    onGameReady: function() {
      loading.hidden = true;
      offerNights();
      gameRecording.gameIsReady(offerReplay);
      gameFiles.fetchTheRest(night || 1);
      gameFiles.whenAllHere(keepForOffline);
    },
    filesReady: gameFiles.filesReady,
    waitForTune: gameFiles.waitForTune,
    // The night a player last started, counted from 0, is kept for the next visit.
    onNightStarted: function(level) {
      gameNights.remember(level + 1);
      forgetStartLevel();
    },
    onVolumeChange: soundButton.volumeChanged,
    keepHints: gameHints.keep,
    onBestPalms: gameNights.keepBestPalms,
    // Confirming the credits ends the game, as on the desktop.
    onExit: function() {
      running = false;
      soundButton.gameEnds();
      offer('Night over \u2013 ' + PRESS.toLowerCase() + ' to play again', reload);
    },
    onAbort: function() {
      running = false;
      soundButton.gameEnds();
      loading.hidden = true;
      offer('The game stopped \u2013 ' + PRESS.toLowerCase() + ' to reload', reload);
    },
  };

  start.addEventListener('click', function() {
    if (startOffered()) onStart();
  });
  fresh.addEventListener('click', function() {
    if (startOffered()) startFromFirstNight();
  });
  // Enter and Space press the start button wherever the keyboard is, before the game sees them,
  // but for the page's own controls that take them.
  window.addEventListener('keydown', function(event) {
    if (!startOffered() || (event.key !== 'Enter' && event.key !== ' ')) return;
    if (event.target.closest && event.target.closest(OWN_KEYS)) return;
    event.preventDefault();
    event.stopPropagation();
    if (!event.repeat) start.click();
  }, true);
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') putAway();
    else comeBack();
  });
  window.addEventListener('pagehide', putAway);
  window.addEventListener('pageshow', comeBack);
  back.addEventListener('click', function() {
    gameKeys.tap('back');
    keepKeysOnGame();
  });
  // Clicked or tapped, the sound button gives the keys back to the game; pressed by a key, it
  // keeps them, to be pressed again.
  document.getElementById('sound').addEventListener('click', function(event) {
    if (event.detail > 0) keepKeysOnGame();
  });
  fullscreen.addEventListener('click', function() {
    if (document.fullscreenElement)
      document.exitFullscreen();
    else
      fullscreenPart.requestFullscreen();
    keepKeysOnGame();
  });
  // A click anywhere else on the page gives the keyboard back to the game.
  document.addEventListener('mousedown', function(event) {
    if (event.target !== start && event.target !== fresh && event.target !== fullscreen &&
        !event.target.closest('#recordings'))
      keepKeysOnGame();
  });
  gameLoader.load();
})();
