// Gamepads, read through the browser's Gamepad API, in the desktop game's layout: the buttons and
// stick directions of the game's binding table (gameBindings). Each press is one key for the
// game; a stick counts as pressed once it leans past half its travel, so a drifting stick at rest
// presses nothing. While the page offers its start or "play again" button, the act button presses
// that. The pads are read every frame only while one is there, and not while the page is put
// away: a page without a pad, the most of them, spends no frame on it.
(function() {
  'use strict';

  // Buttons of the standard mapping and the stick's directions, from the game's binding table.
  var BUTTON_KEYS = [];
  var STICK_KEYS = [];
  Object.keys(gameBindings).forEach(function(key) {
    gameBindings[key].padButtons.forEach(function(button) {
      BUTTON_KEYS.push({button: button, key: key});
    });
    var stick = gameBindings[key].stick;
    if (stick) STICK_KEYS.push({axis: stick.axis, sign: stick.sign, key: key});
  });
  var STICK_DEAD_ZONE = 0.5;

  // What each pad held at the last look, by its index: each held button or stick direction
  // with the game key it gives.
  var heldByPad = {};
  var start = document.getElementById('start');

  function isPressed(button) {
    return Boolean(button) && (typeof button === 'object' ? button.pressed : button > 0.5);
  }

  // The stick's one direction: the one it leans furthest along, past the dead zone.
  function stickKey(pad) {
    var found = null;
    var furthest = STICK_DEAD_ZONE;
    STICK_KEYS.forEach(function(direction) {
      var lean = (pad.axes[direction.axis] || 0) * direction.sign;
      if (lean > furthest) {
        found = direction.key;
        furthest = lean;
      }
    });
    return found;
  }

  function heldKeys(pad) {
    var held = {};
    BUTTON_KEYS.forEach(function(mapping) {
      if (isPressed(pad.buttons[mapping.button])) held['button ' + mapping.button] = mapping.key;
    });
    var stick = stickKey(pad);
    if (stick) held['stick ' + stick] = stick;
    return held;
  }

  function isActButton(source, key) {
    return key === 'act' && source.indexOf('button ') === 0;
  }

  // Presses what is held now and was not before; releases what was held and is no longer.
  function change(before, now) {
    Object.keys(now).forEach(function(source) {
      if (source in before) return;
      if (isActButton(source, now[source]) && !start.hidden && !start.disabled) start.click();
      else {
        gameKeys.nextPressFrom('pad');
        gameKeys.press(now[source]);
      }
    });
    Object.keys(before).forEach(function(source) {
      if (!(source in now)) gameKeys.release(before[source]);
    });
  }

  function look() {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var seen = {};
    for (var i = 0; i < pads.length; i++) {
      var pad = pads[i];
      if (!pad || pad.connected === false) continue;
      var now = heldKeys(pad);
      change(heldByPad[pad.index] || {}, now);
      heldByPad[pad.index] = now;
      seen[pad.index] = true;
    }
    // A pad pulled out lets go of everything it held.
    Object.keys(heldByPad).forEach(function(index) {
      if (seen[index]) return;
      change(heldByPad[index], {});
      delete heldByPad[index];
    });
    if (Object.keys(seen).length > 0) lookSoon();
  }

  var looking = false;

  function lookSoon() {
    if (looking || document.visibilityState === 'hidden') return;
    looking = true;
    window.requestAnimationFrame(function() {
      looking = false;
      look();
    });
  }

  window.addEventListener('gamepadconnected', lookSoon);
  document.addEventListener('visibilitychange', lookSoon);
  // A pad the browser already shows this page.
  lookSoon();
})();
