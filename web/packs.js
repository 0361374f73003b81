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

  // A server that labels the pack as gzip-encoded has the browser unpack it already.
  function isGzip(bytes) {
    return bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
  }

  function nextTask() {
    return new Promise(function(resolve) { setTimeout(resolve, 0); });
  }

  // The bytes go to the decompressor a slice at a time, each slice in a task of its own: a whole
  // pack at once would hold up the page, its buttons and its drawing, on a slow phone.
  function gunzip(bytes) {
    var stream = new DecompressionStream('gzip');
    var writer = stream.writable.getWriter();
    var unpacked = new Response(stream.readable).arrayBuffer();
    function feed(at) {
      if (at >= bytes.length) return writer.close();
      return writer.write(bytes.subarray(at, at + SLICE)).then(nextTask).then(function() {
        return feed(at + SLICE);
      });
    }
    // A damaged pack fails the decompressor's reading side as well, which tells it.
    nextTask().then(function() { return feed(0); }).catch(function() {});
    return unpacked.catch(function() {
      throw new Error('it is cut short or its compression is damaged');
    });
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
    open: function(buffer) {
      var bytes = new Uint8Array(buffer);
      return (isGzip(bytes) ? gunzip(bytes) : Promise.resolve(buffer)).then(split);
    },
  };
})();
