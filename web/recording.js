// Sessions handed over in bug reports. The page records a session (its Record box, or ?record in
// the address) in the file format of the desktop's --record, which the player saves with "Save
// the recording"; and it plays a recording picked, dropped on the page or named by ?script=URL
// on the same host. The game's own reader checks a recording before the page offers it, so a bad
// one is named with its line and never played from half.
var gameRecording = (function() {
  'use strict';

  var RECORDING = '/recording.txt';
  var RECORDINGS_FOLDER = '/recordings/';
  var SAVED_AS = 'nightcone-recording.txt';
  // What a name from outside may keep in the game's file system.
  var UNSAFE_IN_NAME = /[^A-Za-z0-9._-]/g;
  var LONGEST_NAME = 64;

  var params = new URLSearchParams(window.location.search);
  var panel = document.getElementById('recordings');
  var recordBox = document.getElementById('record');
  var save = document.getElementById('save-recording');
  var picker = document.getElementById('replay');
  var status = document.getElementById('recording-status');
  var gameReady = false;
  var started = false;
  // The night a recorded session starts at, which its replay must start at too.
  var recordedNight = null;
  // {name, bytes} of a recording chosen before the game's reader is there; then {name, path}
  // of the checked one the next start plays.
  var chosen = null;
  var replay = null;
  var onReplayReady = function() {};

  function say(text) {
    status.textContent = text;
    panel.open = true;
  }

  function fileNameOf(name) {
    var safe = name.replace(UNSAFE_IN_NAME, '_').slice(-LONGEST_NAME);
    return safe && safe !== '.' && safe !== '..' ? safe : 'recording';
  }

  // The game's reader checks the whole file; a bad one is told and never offered.
  function check() {
    if (!chosen || !gameReady || started) return;
    var path = RECORDINGS_FOLDER + fileNameOf(chosen.name);
    FS.createPath('/', RECORDINGS_FOLDER.slice(1, -1), true, true);
    FS.writeFile(path, chosen.bytes);
    var error = Module['ccall']('nightcone_check_script', 'string', ['string'], [path]);
    var name = chosen.name;
    chosen = null;
    if (error) {
      replay = null;
      say('The recording "' + name + '" cannot be played: ' + error + '.');
      return;
    }
    replay = {name: name, path: path};
    say('The recording "' + name + '" is ready to play.');
    onReplayReady(name);
  }

  function choose(name, bytes) {
    if (started) {
      say('The game is under way: reload the page to play the recording "' + name + '".');
      return;
    }
    chosen = {name: name, bytes: bytes};
    check();
  }

  function chooseFile(file) {
    file.arrayBuffer().then(function(buffer) {
      choose(file.name, new Uint8Array(buffer));
    }, function() {
      say('The recording "' + file.name + '" cannot be read.');
    });
  }

  // Only a file of the page's own host: a recording is input, and the page takes none from
  // strangers' hosts.
  function fetchAsked(address) {
    var url;
    try {
      url = new URL(address, window.location.href);
    } catch (error) {
      url = null;
    }
    var name = url ? decodeURIComponent(url.pathname.split('/').pop()) || 'recording' : address;
    if (!url || url.origin !== window.location.origin) {
      say('"?script=' + address + '" is not a file of this page\'s host, so the page ignores it.');
      return;
    }
    fetch(url, {cache: 'no-cache'}).then(function(response) {
      if (!response.ok) throw new Error('the server answered ' + response.status);
      return response.arrayBuffer();
    }).then(function(buffer) {
      choose(name, new Uint8Array(buffer));
    }, function(error) {
      say('The recording "' + name + '" could not be downloaded: ' + error.message + '.');
    });
  }

  // The session so far, as --record wrote it; one started after night 1 says how to replay it.
  function saveRecording() {
    var lines = new TextDecoder().decode(FS.readFile(RECORDING));
    if (recordedNight && recordedNight > 1)
      lines = '# Recorded from night ' + recordedNight + ': replay it with --level ' +
              recordedNight + '.\n' + lines;
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([lines], {type: 'text/plain'}));
    link.download = SAVED_AS;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 0);
  }

  if (params.has('record')) {
    recordBox.checked = true;
    panel.open = true;
  }
  picker.addEventListener('change', function() {
    if (picker.files.length > 0) chooseFile(picker.files[0]);
  });
  document.addEventListener('dragover', function(event) {
    event.preventDefault();
  });
  document.addEventListener('drop', function(event) {
    event.preventDefault();
    var files = event.dataTransfer && event.dataTransfer.files;
    if (files && files.length > 0) chooseFile(files[0]);
  });
  save.addEventListener('click', saveRecording);
  if (params.has('script')) fetchAsked(params.get('script'));

  return {
    // The game can check recordings now; then() is told the name of one ready to play.
    gameIsReady: function(then) {
      gameReady = true;
      onReplayReady = then;
      check();
    },
    replaying: function() {
      return replay !== null;
    },
    // The game's arguments for its start at night (null: where the game starts by itself).
    argumentsToStart: function(night) {
      started = true;
      recordBox.disabled = true;
      picker.disabled = true;
      if (replay) return ['--script', replay.path];
      if (!recordBox.checked) return [];
      recordedNight = night;
      save.hidden = false;
      return ['--record', RECORDING];
    },
  };
})();
