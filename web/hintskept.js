// What the game's hints have taught, kept in the browser's storage for the next visit, as the
// desktop game keeps it beside the night with --continue. Storage refused or full only means
// that the hints show again.
var gameHints = (function() {
  'use strict';

  var KEPT_AS = 'nightcone-hints';
  // Survived a night, the steps done, the machines met, the first order of three, the mouse told.
  var FIELDS = 5;

  return {
    // The game calls it whenever what the hints taught changes.
    keep: function() {
      pageKept.keep(KEPT_AS, Array.prototype.slice.call(arguments, 0, FIELDS).join(' '));
    },
    // Hands what an earlier visit kept to the game as it starts.
    handOver: function() {
      var values = (pageKept.read(KEPT_AS) || '').split(' ').map(Number);
      var whole = values.length === FIELDS && values.every(function(value) {
        return Number.isInteger(value) && value >= 0 && value <= 0xffff;
      });
      if (whole) Module['_nightcone_set_hints'].apply(null, values);
    },
  };
})();
