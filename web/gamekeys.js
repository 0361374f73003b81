// The game's keys as the page presses them for the Back button and the gamepad: the same
// keyboard events a player's keys send, so the game cannot tell them apart. Named as the game's
// bindings name their actions (`nightcone --print-keys`), each sends its first key in the game's
// binding table (gameBindings, written by the build from it), the handheld's key of it.
var gameKeys = (function() {
  'use strict';

  var INPUT_KINDS = {pad: 1};

  // The browser's SDL reads the legacy key code, which a constructed event leaves at 0.
  function send(type, name) {
    var key = gameBindings[name].keys[0];
    var event = new KeyboardEvent(type, {
      key: key.key, code: key.code, location: key.location, bubbles: true, cancelable: true,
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
