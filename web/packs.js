// A pack holds several of the game's files in one download, gzip-compressed by the build, so that
// it comes small from any server, compressing or not. It opens with one line of JSON naming the
// build it belongs to and each file by its path in the game's file system, with its size; the
// files' bytes follow in order. A pack that is not whole says so in words a player can pass on.
var gamePacks = (function() {
  'use strict';

  var NEWLINE = 10;
  // The longest list of files a pack opens with: a longer first line is no list at all.
  var LONGEST_LIST = 64 * 1024;
  // The compressed bytes the decompressor takes in one go.
  var SLICE = 16 * 1024;

  function isGzip(bytes) {
    return bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
  }

  // Resolves in a task of its own, once the page has had its turn.
  function nextTask() {
    return new Promise(function(resolve) { setTimeout(resolve, 0); });
  }

  function joined(pieces, length) {
    var bytes = new Uint8Array(length);
    var at = 0;
    pieces.forEach(function(piece) {
      bytes.set(piece, at);
      at += piece.length;
    });
    return bytes.buffer;
  }

  function damagedCompression() {
    return new Error('it is cut short or its compression is damaged');
  }

  // The decompressor, its reading side collecting the unpacked bytes. A damaged pack fails a
  // write, and the reading side, which tells it.
  function inflater() {
    var stream = new DecompressionStream('gzip');
    var writer = stream.writable.getWriter();
    var unpacked = new Response(stream.readable).arrayBuffer().catch(function() {
      throw damagedCompression();
    });
    // Told by a failed write, or by whoever waits for the bytes.
    unpacked.catch(function() {});
    return {
      write: function(bytes) {
        return writer.write(bytes);
      },
      close: function() {
        writer.close().catch(function() {});
        return unpacked;
      },
      unpacked: unpacked,
    };
  }

  // The bytes go to the decompressor a slice at a time, each slice in a task of its own: a whole
  // pack at once would hold up the page, its buttons and its drawing, on a slow phone.
  function gunzip(bytes) {
    var decompressor = inflater();
    function feed(at) {
      if (at >= bytes.length) return decompressor.close();
      return decompressor.write(bytes.subarray(at, at + SLICE)).then(nextTask).then(function() {
        return feed(at + SLICE);
      });
    }
    nextTask().then(function() { return feed(0); }).catch(function() {});
    return decompressor.unpacked;
  }

  function downloadBroke() {
    var error = new Error('the download broke off');
    error.downloadBroke = true;
    return error;
  }

  // The pack's bytes unpacked, read from its download as they come: each piece goes to the
  // decompressor as it arrives, a piece of the network's size, so that little is left to unpack
  // once the last byte is here, and a damaged pack stops its download. counted(bytes) hears of
  // each piece.
  function unpackAsItComes(body, counted) {
    var reader = body.getReader();
    // The first pieces, until they tell whether the pack is compressed; then all of a pack that
    // is not (a server that labelled it gzip-encoded had the browser unpack it already).
    var pieces = [];
    var length = 0;
    var plain = false;
    var decompressor = null;
    // The decompressor may find the pack damaged while it works on a piece, or some pieces later.
    var damage = false;
    // Resolves once the piece is taken; rejects when the decompressor finds the pack damaged.
    function take(piece) {
      counted(piece.length);
      if (decompressor) return decompressor.write(piece);
      pieces.push(piece);
      length += piece.length;
      if (plain || length < 2) return null;
      var first = new Uint8Array(joined(pieces, length));
      plain = !isGzip(first);
      if (plain) return null;
      decompressor = inflater();
      decompressor.unpacked.catch(function() { damage = true; });
      pieces = [];
      return decompressor.write(first);
    }
    function damaged() {
      reader.cancel().catch(function() {});
      throw damagedCompression();
    }
    function next() {
      if (damage) return damaged();
      return reader.read().then(function(step) {
        if (step.done) return decompressor ? decompressor.close() : joined(pieces, length);
        return Promise.resolve(take(step.value)).then(next, damaged);
      }, function() {
        throw downloadBroke();
      });
    }
    return next();
  }

  function isEntry(entry) {
    return Array.isArray(entry) && typeof entry[0] === 'string' && Number.isInteger(entry[1]) &&
           entry[1] >= 0;
  }

  function listOf(bytes, end) {
    var list = null;
    try {
      list = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
    } catch (error) {
      // Told below.
    }
    if (!list || typeof list.build !== 'string' || !Array.isArray(list.files) ||
        !list.files.every(isEntry))
      throw new Error('its first line is not a list of files of this game');
    return list;
  }

  // The pack's build, and its files by path, each a view of its bytes.
  function split(buffer) {
    var bytes = new Uint8Array(buffer);
    var end = bytes.subarray(0, LONGEST_LIST).indexOf(NEWLINE);
    if (end < 0) throw new Error('its first line is not a list of files of this game');
    var list = listOf(bytes, end);
    var files = {};
    var at = end + 1;
    list.files.forEach(function(entry) {
      files[entry[0]] = bytes.subarray(at, at + entry[1]);
      at += entry[1];
    });
    if (at > bytes.length) throw new Error('it is shorter than its list of files says');
    if (at < bytes.length) throw new Error('it is longer than its list of files says');
    return {build: list.build, files: files};
  }

  return {
    // Resolves with {build, files} of the pack's downloaded bytes; rejects with what is wrong.
    // A server that labelled the pack gzip-encoded had the browser unpack it already.
    open: function(buffer) {
      var bytes = new Uint8Array(buffer);
      return (isGzip(bytes) ? gunzip(bytes) : Promise.resolve(buffer)).then(split);
    },
    // The same for a pack still on its way: body is its download's stream, and counted(bytes)
    // hears of each piece that comes. A download that breaks off rejects with downloadBroke set.
    openAsItComes: function(body, counted) {
      return unpackAsItComes(body, counted).then(split);
    },
    nextTask: nextTask,
  };
})();
