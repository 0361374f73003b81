// The game's keys as the page presses them for the Back button and the gamepad: the same
// keyboard events a player's keys send, so the game cannot tell them apart. Named as the game's
// bindings name their actions (`nightcone --print-keys`), each sends the handheld's key of it.
var gameKeys = (function() {
  'use strict';

  var KEYS = {
    up: {key: 'ArrowUp', code: 'ArrowUp', keyCode: 38},
    down: {key: 'ArrowDown', code: 'ArrowDown', keyCode: 40},
    left: {key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37},
    right: {key: 'ArrowRight', code: 'ArrowRight', keyCode: 39},
    act: {key: 'Control', code: 'ControlLeft', keyCode: 17, location: 1},
    back: {key: 'Escape', code: 'Escape', keyCode: 27},
    'volume-up': {key: 'Backspace', code: 'Backspace', keyCode: 8},
    'volume-down': {key: 'Tab', code: 'Tab', keyCode: 9},
  };

  var INPUT_KINDS = {pad: 1};

  // The browser's SDL reads the legacy key code, which a constructed event leaves at 0.
  function send(type, name) {
    var key = KEYS[name];
    var event = new KeyboardEvent(type, {
      key: key.key, code: key.code, location: key.location || 0, bubbles: true, cancelable: true,
    });
    Object.defineProperty(event, 'keyCode', {value: key.keyCode});
    Object.defineProperty(event, 'which', {value: key.keyCode});
    document.dispatchEvent(event);
  }

  return {
    press: function(name) { send('keydown', name); },
    release: function(name) { send('keyup', name); },
    tap: function(name) {
      send('keydown', name);
      send('keyup', name);
    },
    // The game speaks of the input a player uses (src/platform/inputkind.h), but sees the page's
    // pad as keys: the page says what the next press comes from before sending it.
    nextPressFrom: function(source) {
      var kind = INPUT_KINDS[source];
      if (window.Module && Module['_nightcone_next_press_from']) Module['_nightcone_next_press_from'](kind);
    },
  };
})();
