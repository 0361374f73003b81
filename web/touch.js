// A finger on the game's screen is the game's pointer: it moves the pointer to the game pixel
// under it, presses when it touches and releases when it lifts, so a tap is a click there. The
// browser's SDL would press without moving the pointer first, and the game takes the pointer's
// place from motion only, so the touches are turned into mouse events before SDL sees them. A
// touch the phone cancels (a swipe of the system's) lets go off the screen: no click.
(function() {
  'use strict';

  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  // The button the finger presses with: the browser's SDL numbers it one higher, as the game's
  // finger button, and the game answers it in the larger areas a fingertip needs.
  var FINGER_BUTTON = 9;
  // The first finger down plays; others only rest on the glass until it lifts.
  var finger = null;

  // Just beside the screen's top-left corner, where a release clicks nothing.
  function offScreen() {
    var box = canvas.getBoundingClientRect();
    return {clientX: box.left - 1, clientY: box.top - 1};
  }

  function sendMouse(type, touch) {
    canvas.dispatchEvent(new MouseEvent(type, {
      clientX: touch.clientX, clientY: touch.clientY, button: FINGER_BUTTON,
      buttons: type === 'mouseup' ? 0 : 1,
      bubbles: true, cancelable: true, view: window,
    }));
  }

  function fingerIn(touches) {
    for (var i = 0; i < touches.length; i++)
      if (touches[i].identifier === finger) return touches[i];
    return null;
  }

  function onTouch(event) {
    if (event.target !== canvas) return;
    // No scrolling, zooming, long-press menu or emulated mouse events: the game has the finger.
    if (event.cancelable) event.preventDefault();
    event.stopPropagation();
    if (event.type === 'touchstart') {
      if (finger !== null) return;
      var touch = event.changedTouches[0];
      finger = touch.identifier;
      sendMouse('mousemove', touch);
      sendMouse('mousedown', touch);
      return;
    }
    var moved = fingerIn(event.changedTouches);
    if (!moved) return;
    sendMouse('mousemove', event.type === 'touchcancel' ? offScreen() : moved);
    if (event.type !== 'touchmove') {
      sendMouse('mouseup', moved);
      finger = null;
    }
  }

  // Caught on the way down to the canvas, ahead of the listeners the browser's SDL puts there.
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    stage.addEventListener(type, onTouch, {capture: true, passive: false});
  });
})();
