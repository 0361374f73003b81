// The game's sound plays through the one audio context of the browser's SDL. Phones (every
// browser on an iPhone) start an audio context only inside a gesture of the player's, so the
// page creates it, or resumes it, in the gesture that starts the game; and whenever the browser
// has suspended it since, as a phone does when it is locked, the next click, tap or key resumes
// it. A page put away suspends it, and nothing wakes it until the page is back.
var gameSound = (function() {
  'use strict';

  // The events in which browsers let a page start its sound.
  var GESTURES = ['click', 'touchend', 'keydown', 'keyup', 'mousedown', 'mouseup', 'pointerup'];
  var away = false;

  function context() {
    return window.SDL ? SDL.audioContext : null;
  }

  function resume() {
    var audio = context();
    if (away || !audio || audio.state === 'running' || audio.state === 'closed') return;
    var resumed = audio.resume();
    // Refused outside a gesture: the next one tries again.
    if (resumed && resumed.catch) resumed.catch(function() {});
  }

  GESTURES.forEach(function(type) {
    document.addEventListener(type, resume, true);
  });

  return {
    // Called in the gesture that starts the game: the game's SDL takes this context when it
    // opens its sound.
    start: function() {
      if (window.SDL && !SDL.audioContext) SDL.openAudioContext();
      resume();
    },
    putAway: function() {
      away = true;
      var audio = context();
      if (audio && audio.state === 'running') audio.suspend();
    },
    comeBack: function() {
      away = false;
      resume();
    },
  };
})();
