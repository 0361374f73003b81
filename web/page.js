// The page around the game: the "click to play" start (browsers play sound only after one), the
// screen scaled by whole numbers, fullscreen, and the keyboard kept on the game.
(function() {
  'use strict';

  var SCREEN_WIDTH = 320;
  var SCREEN_HEIGHT = 240;
  var PAGE_MARGIN = 24;

  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var start = document.getElementById('start');
  var fullscreen = document.getElementById('fullscreen');
  var nav = document.querySelector('nav');
  var controls = document.getElementById('controls');
  var onStart = startGame;

  // The largest whole number of screen pixels per game pixel that fits the room left for it.
  function fitScreen() {
    var width = window.innerWidth;
    var height = window.innerHeight;
    if (document.fullscreenElement !== stage) {
      width -= 2 * PAGE_MARGIN;
      height -= 2 * PAGE_MARGIN + nav.offsetHeight + controls.offsetHeight;
    }
    var scale = Math.max(1, Math.floor(Math.min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT)));
    stage.style.setProperty('--scale', scale);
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
    Module['callMain']([]);
  }

  function reload() {
    window.location.reload();
  }

  window.Module = {
    canvas: canvas,
    onGameReady: function() {
      offer('Click to play', startGame);
    },
    // Confirming the credits ends the game, as on the desktop.
    onExit: function() {
      offer('Night over \u2013 click to play again', reload);
    },
    onAbort: function() {
      offer('The game stopped \u2013 click to reload', reload);
    },
  };

  start.addEventListener('click', function() {
    onStart();
  });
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
  window.addEventListener('resize', fitScreen);
  document.addEventListener('fullscreenchange', fitScreen);
  fitScreen();
})();
