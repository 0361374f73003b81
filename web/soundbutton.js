// The sound button beside Back and Fullscreen: a tap, a click or Enter mutes the game, and again
// brings back the volume it had. The game tells the page every change of its volume (its keys,
// the pad's shoulders, this button), so the button shows muted exactly when the game is silent:
// muting then pressing volume up unmutes, and reaching silence with the keys shows it muted.
// Muted or not is kept for the next visit, and a muted page starts the game silent.
var soundButton = (function() {
  'use strict';

  var KEPT_AS = 'nightcone-sound';
  var MUTED = 'off';
  // The game's volume when it starts, from 0 to 128.
  var START_VOLUME = gameCampaign.startVolume;

  var button = document.getElementById('sound');
  var label = document.getElementById('sound-label');
  var volume = pageKept.read(KEPT_AS) === MUTED ? 0 : START_VOLUME;
  // The volume to bring back when unmuted: the last one heard.
  var heard = START_VOLUME;
  var gameRunning = false;

  function show() {
    var muted = volume === 0;
    button.classList.toggle('muted', muted);
    label.textContent = muted ? 'Sound off' : 'Sound on';
    button.title = muted ? 'Unmute the game' : 'Mute the game';
  }

  function volumeChanged(level) {
    volume = level;
    if (level > 0) heard = level;
    pageKept.keep(KEPT_AS, level === 0 ? MUTED : 'on');
    show();
  }

  function setVolume(level) {
    // The game tells the change back once it has made it.
    if (gameRunning)
      Module['_nightcone_set_volume'](level);
    else
      volumeChanged(level);
  }

  button.addEventListener('click', function() {
    setVolume(volume === 0 ? heard : 0);
  });
  show();

  return {
    // The game starts: a page muted on an earlier visit mutes it.
    gameStarts: function() {
      gameRunning = true;
      if (volume === 0) Module['_nightcone_set_volume'](0);
    },
    // The game has ended: the button goes back to the page alone.
    gameEnds: function() {
      gameRunning = false;
    },
    volumeChanged: volumeChanged,
  };
})();
