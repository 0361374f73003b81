// Gamepads, read through the browser's Gamepad API, in the desktop game's layout: the
// directional pad and the left stick move, the south button acts, east and Start go back, the
// shoulders turn the volume down and up. Each press is one key for the game; a stick counts as
// pressed once it leans past half its travel, so a drifting stick at rest presses nothing. While
// the page offers its start or "play again" button, the south button presses that. The pads are
// read every frame only while one is there, and not while the page is put away: a page without
// a pad, the most of them, spends no frame on it.
(function() {
  'use strict';

  // Buttons of the standard mapping.
  var BUTTON_KEYS = [
    {button: 12, key: 'up'},
    {button: 13, key: 'down'},
    {button: 14, key: 'left'},
    {button: 15, key: 'right'},
    {button: 0, key: 'act'},
    {button: 1, key: 'back'},
    {button: 9, key: 'back'},
    {button: 4, key: 'volume-down'},
    {button: 5, key: 'volume-up'},
  ];
  var STICK_X_AXIS = 0;
  var STICK_Y_AXIS = 1;
  var STICK_DEAD_ZONE = 0.5;

  // What each pad held at the last look, by its index: each held button or stick direction
  // with the game key it gives.
  var heldByPad = {};
  var start = document.getElementById('start');

  function isPressed(button) {
    return Boolean(button) && (typeof button === 'object' ? button.pressed : button > 0.5);
  }

  // The stick's one direction: the axis it leans furthest along, past the dead zone.
  function stickKey(pad) {
    var x = pad.axes[STICK_X_AXIS] || 0;
    var y = pad.axes[STICK_Y_AXIS] || 0;
    if (Math.max(Math.abs(x), Math.abs(y)) <= STICK_DEAD_ZONE) return null;
    if (Math.abs(x) >= Math.abs(y)) return x < 0 ? 'left' : 'right';
    return y < 0 ? 'up' : 'down';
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

  // Presses what is held now and was not before; releases what was held and is no longer.
  function change(before, now) {
    Object.keys(now).forEach(function(source) {
      if (source in before) return;
      if (source === 'button 0' && !start.hidden && !start.disabled) start.click();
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
