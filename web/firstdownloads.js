// The two packs the start needs, asked for from the page's head: the link carries them from the
// page's first bytes on, beside the rest of the page, instead of after the page's scripts have
// come and run. The loader takes each answer once; Retry asks again itself.
var firstDownloads = (function() {
  'use strict';

  var FIRST_FILES = ['nightcone-game.pack', 'nightcone-start.pack'];
  var asked = {};

  // Opened from the disk, the page fetches nothing: the loader says where it can play.
  if (window.location.protocol !== 'file:') {
    FIRST_FILES.forEach(function(name) {
      asked[name] = fetch(name, {cache: 'no-cache'});
      // A failure is the loader's to tell, once it runs.
      asked[name].catch(function() {});
    });
  }

  return {
    // The answer to the head's request for the file the first time; then null.
    take: function(name) {
      var answer = asked[name] || null;
      delete asked[name];
      return answer;
    },
  };
})();
