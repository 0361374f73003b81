// A pack holds several of the game's files in one download, gzip-compressed by the build, so that
// it comes small from any server, compressing or not. It opens with one line of JSON naming each
// file by its path in the game's file system, with its size; the files' bytes follow in order.
var gamePacks = (function() {
  'use strict';

  var NEWLINE = 10;

  // A server that labels the pack as gzip-encoded has the browser unpack it already.
  function isGzip(bytes) {
    return bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
  }

  function gunzip(bytes) {
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
  }

  // The pack's files by path, each a view of its bytes.
  function split(buffer) {
    var bytes = new Uint8Array(buffer);
    var end = bytes.indexOf(NEWLINE);
    if (end < 0) throw new Error('the pack has no list of files');
    var files = {};
    var at = end + 1;
    JSON.parse(new TextDecoder().decode(bytes.subarray(0, end))).forEach(function(entry) {
      files[entry[0]] = bytes.subarray(at, at + entry[1]);
      at += entry[1];
    });
    if (at !== bytes.length) throw new Error('the pack is cut short or too long');
    return files;
  }

  return {
    // Resolves with the files of the pack's downloaded bytes.
    open: function(buffer) {
      var bytes = new Uint8Array(buffer);
      return (isGzip(bytes) ? gunzip(bytes) : Promise.resolve(buffer)).then(split);
    },
  };
})();
