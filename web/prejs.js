// Runs inside the game's module before anything else: where the game's output goes, and the
// page told once the game is ready to start.

// Notices of the browser's SDL about its own ways, no fault of the game: it says so when a tune
// replaces one still playing, and when a picture is drawn onto anything but the screen.
var TOOLCHAIN_NOTICES = [
  /^Music is already playing/,
  /^WARNING: copying canvas data to memory/,
];

// Trace lines are the game's standard output; its standard error carries only real errors.
Module['print'] = function(line) {
  console.log(line);
};
Module['printErr'] = function(line) {
  var notice = TOOLCHAIN_NOTICES.some(function(pattern) { return pattern.test(line); });
  if (notice) console.warn(line);
  else console.error(line);
};

// Sounds are decoded from the preloaded files when the game loads them; the browser's SDL need
// not look for (and warn about) sounds decoded up front.
Module['noAudioDecoding'] = true;

Module['onRuntimeInitialized'] = function() {
  if (Module['onGameReady']) Module['onGameReady']();
};
