// The browser's SDL 1.2 (Emscripten's) lacks a few calls the game makes, or makes them do nothing.
// These stand in for them, so the game's sources build for the page unchanged.

// The toolchain's own locking, which reads a surface's canvas into memory and writes it back.
var toolchainLockSurface = LibraryManager.library.SDL_LockSurface;
var toolchainUnlockSurface = LibraryManager.library.SDL_UnlockSurface;
// And its tunes, which it loads from the file system and plays.
var toolchainLoadMusic = LibraryManager.library.Mix_LoadMUS;
var toolchainPlayMusic = LibraryManager.library.Mix_PlayMusic;

mergeInto(LibraryManager.library, {
  // Every surface in the browser already has the screen's format.
  SDL_DisplayFormat__deps: ['SDL_ConvertSurface'],
  SDL_DisplayFormat: function(surface) {
    return _SDL_ConvertSurface(surface, 0, 0);
  },

  // Blits are canvas drawings, so the colour key becomes transparency in the picture itself. The
  // key is compared as the game's 16-bit 5-6-5 screen compares it: near-magenta vanishes as well.
  // The game keys each picture once, when it is loaded, and never takes a key off again.
  SDL_SetColorKey__deps: ['$SDL'],
  SDL_SetColorKey: function(surface, flag, key) {
    var SRCCOLORKEY = 0x00020000;
    var surfaceData = SDL.surfaces[surface];
    if (!surfaceData) return -1;
    if (!(flag & SRCCOLORKEY)) return 0;
    var keyRed = (key & 0xff) >> 3;
    var keyGreen = ((key >> 8) & 0xff) >> 2;
    var keyBlue = ((key >> 16) & 0xff) >> 3;
    var context = surfaceData.ctx;
    var image = context.getImageData(0, 0, surfaceData.width, surfaceData.height);
    var pixels = image.data;
    for (var i = 0; i < pixels.length; i += 4) {
      if (pixels[i] >> 3 == keyRed && pixels[i + 1] >> 2 == keyGreen && pixels[i + 2] >> 3 == keyBlue) {
        pixels[i + 3] = 0;
      }
    }
    context.putImageData(image, 0, 0);
    return 0;
  },

  // Effects carry their own volume, as in SDL_mixer: the chunk's share times the channel's.
  Mix_VolumeChunk__deps: ['$SDL'],
  Mix_VolumeChunk: function(chunk, volume) {
    var MAX_VOLUME = 128;
    var info = SDL.audios[chunk];
    if (!info) return -1;
    var previous = info.chunkVolume === undefined ? MAX_VOLUME : info.chunkVolume;
    if (volume >= 0) info.chunkVolume = Math.min(volume, MAX_VOLUME);
    return previous;
  },

  // The page reads the gamepads itself and hands the game their presses as keys (web/pad.js).
  // Were the browser's SDL to open a pad as well, the game's own pad support would see every
  // press a second time.
  SDL_NumJoysticks: function() {
    return 0;
  },
  SDL_JoystickOpen: function(deviceIndex) {
    return 0;
  },

  // The page shows the game's picture by drawing its canvas onto the page's, as a blit does.
  // Presenting locks the picture and then the screen, to copy one into the other through memory:
  // a read of the picture's canvas and two writes of whole canvases each frame. The screen is
  // locked for nothing else, so its locks do nothing, and the picture it was presented from is
  // never read again: the game draws on it by blits alone.
  $toolchainLockSurface: toolchainLockSurface,
  $toolchainUnlockSurface: toolchainUnlockSurface,
  SDL_LockSurface__deps: ['$SDL', '$toolchainLockSurface', 'malloc'],
  SDL_LockSurface: function(surface) {
    var surfaceData = SDL.surfaces[surface];
    if (surface === SDL.screen) {
      SDL.presentedPicture = SDL.lastLocked;
    } else {
      SDL.lastLocked = surface;
      if (surface !== SDL.presentedPicture) return toolchainLockSurface(surface);
    }
    if (!surfaceData.buffer) surfaceData.buffer = _malloc(surfaceData.width * surfaceData.height * 4);
    {{{ makeSetValue('surface', C_STRUCTS.SDL_Surface.pixels, 'surfaceData.buffer', 'void*') }}};
    surfaceData.locked++;
    return 0;
  },
  SDL_UnlockSurface__deps: ['$SDL', '$toolchainUnlockSurface'],
  SDL_UnlockSurface: function(surface) {
    if (surface !== SDL.screen && surface !== SDL.presentedPicture) {
      toolchainUnlockSurface(surface);
      return;
    }
    var surfaceData = SDL.surfaces[surface];
    if (surfaceData.locked > 0) surfaceData.locked--;
  },
  SDL_Flip__deps: ['$SDL'],
  SDL_Flip: function(surface) {
    var picture = SDL.surfaces[SDL.presentedPicture];
    if (surface !== SDL.screen || !picture) return 0;
    var context = SDL.surfaces[surface].ctx;
    context.globalCompositeOperation = 'copy';
    context.drawImage(picture.canvas, 0, 0);
    context.globalCompositeOperation = 'source-over';
    return 0;
  },

  // The frames stop while the page is put away. A stopped main loop lets the runtime end, as
  // when the game quits, so the page holds the runtime until the frames start again.
  nightcone_stop_frames__deps: ['emscripten_pause_main_loop'],
  nightcone_stop_frames: function() {
    {{{ runtimeKeepalivePush() }}}
    _emscripten_pause_main_loop();
  },
  // The player's best palms, as the game keeps them in its file, for the page's storage.
  nightcone_keep_best_palms: function(text) {
    if (Module['onBestPalms']) Module['onBestPalms'](UTF8ToString(text));
  },
  nightcone_restart_frames__deps: ['emscripten_resume_main_loop'],
  nightcone_restart_frames: function() {
    _emscripten_resume_main_loop();
    {{{ runtimeKeepalivePop() }}}
  },

  // The page resumes the sound on every click, tap or key while the browser holds it suspended
  // (web/sound.js); the toolchain's own listeners wait for one of each, on an element the page
  // does not have.
  $autoResumeAudioContext: function(context, elements) {},

  // The game plays every effect to its end, so the time limit is not needed.
  Mix_PlayChannelTimed__deps: ['Mix_PlayChannel', '$SDL'],
  Mix_PlayChannelTimed: function(channel, chunk, loops, ticks) {
    var MAX_VOLUME = 128;
    var played = _Mix_PlayChannel(channel, chunk, loops);
    var info = SDL.audios[chunk];
    if (played < 0 || !info || info.chunkVolume === undefined) return played;
    var audio = SDL.channels[played].audio;
    audio.volume = SDL.channels[played].volume * info.chunkVolume / MAX_VOLUME;
    // Decoded sounds start at once with the channel's volume; the rest read it when they start.
    if (audio.webAudioGainNode) audio.webAudioGainNode['gain']['value'] = audio.volume;
    return played;
  },

  // The page downloads the pictures and sounds while the splash shows (web/loader.js); the game
  // loads them once they are all here.
  nightcone_files_ready: function() {
    return !Module['filesReady'] || Module['filesReady']() ? 1 : 0;
  },

  // A tune the page is still downloading loads as a tune to come: played, it stops the tune
  // before it and starts once it has come, unless another was played since.
  $toolchainLoadMusic: toolchainLoadMusic,
  Mix_LoadMUS__deps: ['$SDL', '$toolchainLoadMusic', '$PATH_FS', 'malloc', 'free',
                      'Mix_LoadMUS_RW', 'SDL_RWFromFile', 'SDL_FreeRW', 'Mix_PlayMusic'],
  Mix_LoadMUS: function(filename) {
    var path = PATH_FS.resolve(UTF8ToString(filename));
    var id = SDL.audios.length;
    var coming = {source: path};
    function arrived() {
      // Freed before it came: nothing to do.
      if (SDL.audios[id] !== coming) return;
      var size = lengthBytesUTF8(path) + 1;
      var name = _malloc(size);
      stringToUTF8(path, name, size);
      var loaded = toolchainLoadMusic(name);
      _free(name);
      SDL.audios[id] = SDL.audios[loaded];
      SDL.audios[loaded] = null;
      var awaited = SDL.tuneAwaited;
      if (awaited && awaited.id === id) _Mix_PlayMusic(id, awaited.loops);
    }
    if (!Module['waitForTune'] || !Module['waitForTune'](path, arrived))
      return toolchainLoadMusic(filename);
    SDL.audios.push(coming);
    return id;
  },
  $toolchainPlayMusic: toolchainPlayMusic,
  Mix_PlayMusic__deps: ['$SDL', '$toolchainPlayMusic', 'Mix_HaltMusic'],
  Mix_PlayMusic: function(id, loops) {
    var info = SDL.audios[id];
    if (info && !info.audio && !info.webAudio) {
      _Mix_HaltMusic();
      SDL.tuneAwaited = {id: id, loops: loops};
      return 0;
    }
    SDL.tuneAwaited = null;
    return toolchainPlayMusic(id, loops);
  },
});
