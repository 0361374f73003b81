// Runs inside the game's module before anything else: where the game's output goes, and the font
// the game opens by its path.

// The browser's SDL_ttf takes the font's path as a CSS font family, so the preloaded font file is
// registered under exactly the path the game opens.
var GAME_FONT_PATH = 'assets/font/shlop.ttf';

// Notices of the browser's SDL about its own ways, no fault of the game: it says so when a tune
// replaces one still playing, and when a picture is drawn onto anything but the screen.
var TOOLCHAIN_NOTICES = [
  /^Music is already playing/,
  /^WARNING: copying canvas data to memory/,
];

// Trace lines are the game's standard output; its standard error carries only real errors. The
// page around the game reads the trace lines too.
Module['print'] = function(line) {
  console.log(line);
  if (Module['onTraceLine']) Module['onTraceLine'](line);
};
Module['printErr'] = function(line) {
  var notice = TOOLCHAIN_NOTICES.some(function(pattern) { return pattern.test(line); });
  if (notice) console.warn(line);
  else console.error(line);
};

// Sounds are decoded from the preloaded files when the game loads them; the browser's SDL need
// not look for (and warn about) sounds decoded up front.
Module['noAudioDecoding'] = true;

function registerGameFont() {
  var bytes = FS.readFile('/' + GAME_FONT_PATH);
  var face = new FontFace(GAME_FONT_PATH, bytes);
  document.fonts.add(face);
  return face.load();
}

Module['onRuntimeInitialized'] = function() {
  registerGameFont().then(
    function() {},
    function(error) {
      // Without the font the game still plays; its texts fall back to the page's serif font.
      console.error('Unable to register the game font: ' + error);
    }).then(function() {
      if (Module['onGameReady']) Module['onGameReady']();
    });
};
