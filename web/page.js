// The page around the game: the "click to play" start (browsers play sound only after one), also
// pressed by Enter and Space, the screen scaled by whole device pixels, the Back button for
// fingers, fullscreen, the keyboard kept on the game, the game stopped while the page is put
// away, and the service worker that lets the page play offline.
(function() {
  'use strict';

  var SCREEN_WIDTH = 320;
  var SCREEN_HEIGHT = 240;
  // Sideways on a phone the controls fold away: the screen needs the whole height.
  var SHORT_SCREEN = '(max-height: 500px)';
  var PRESS = window.matchMedia('(pointer: coarse)').matches ? 'Tap' : 'Click';

  var main = document.querySelector('main');
  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var start = document.getElementById('start');
  var side = document.getElementById('side');
  var back = document.getElementById('back');
  var fullscreen = document.getElementById('fullscreen');
  var controls = document.getElementById('controls');
  var loading = document.getElementById('loading');
  var onStart = startGame;
  // Between the start and the game's end the game runs, and stops while the page is put away.
  var running = false;
  var away = false;

  // The room the page leaves the screen: the window less the page's margins and the buttons and
  // controls, which stand below the screen or, on a phone held sideways, beside it.
  function roomForScreen() {
    if (document.fullscreenElement === stage) return {width: innerWidth, height: innerHeight};
    var page = getComputedStyle(main);
    var width = innerWidth - parseFloat(page.paddingLeft) - parseFloat(page.paddingRight);
    var height = innerHeight - parseFloat(page.paddingTop) - parseFloat(page.paddingBottom);
    if (page.flexDirection === 'row')
      width -= parseFloat(page.columnGap) + parseFloat(getComputedStyle(side).minWidth);
    else
      height -= parseFloat(page.rowGap) + side.offsetHeight;
    return {width: width, height: height};
  }

  // The largest whole number of device pixels per game pixel that fits the room: as large as
  // the screen can be while every game pixel stays a sharp square.
  function fitScreen() {
    var room = roomForScreen();
    var ratio = window.devicePixelRatio || 1;
    var devicePixels = Math.max(1, Math.floor(Math.min(room.width * ratio / SCREEN_WIDTH,
                                                       room.height * ratio / SCREEN_HEIGHT)));
    stage.style.setProperty('--scale', devicePixels / ratio);
  }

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

  function startGame() {
    start.hidden = true;
    keepKeysOnGame();
    gameSound.start();
    running = true;
    Module['callMain']([]);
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

  // Once the game's files are all here, the service worker keeps them for offline play; asked
  // earlier, it would download them a second time while the page still loads.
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
      offer(PRESS + ' to play', startGame);
      keepForOffline();
    },
    // Confirming the credits ends the game, as on the desktop.
    onExit: function() {
      running = false;
      offer('Night over \u2013 ' + PRESS.toLowerCase() + ' to play again', reload);
    },
    onAbort: function() {
      running = false;
      loading.hidden = true;
      offer('The game stopped \u2013 ' + PRESS.toLowerCase() + ' to reload', reload);
    },
  };

  start.addEventListener('click', function() {
    if (startOffered()) onStart();
  });
  // Enter and Space press the start button wherever the keyboard is, before the game sees them.
  window.addEventListener('keydown', function(event) {
    if (!startOffered() || (event.key !== 'Enter' && event.key !== ' ')) return;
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
  // Phones that cannot show a page fullscreen (as Safari on the iPhone) get no such button.
  fullscreen.hidden = !document.fullscreenEnabled;
  fullscreen.addEventListener('click', function() {
    if (document.fullscreenElement)
      document.exitFullscreen();
    else
      stage.requestFullscreen();
    keepKeysOnGame();
  });
  // A click anywhere else on the page gives the keyboard back to the game.
  document.addEventListener('mousedown', function(event) {
    if (event.target !== start && event.target !== fullscreen) keepKeysOnGame();
  });
  if (window.matchMedia(SHORT_SCREEN).matches) controls.open = false;
  controls.addEventListener('toggle', fitScreen);
  window.addEventListener('resize', fitScreen);
  document.addEventListener('fullscreenchange', fitScreen);
  fitScreen();
  gameLoader.load();
})();
