// What the page keeps for the next visit, in the browser's local storage. Storage may be refused
// (a private window, a full disk): the page then only forgets.
var pageKept = (function() {
  'use strict';

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;
    }
  }

  return {
    // The text kept under name, or null.
    read: function(name) {
      var kept = storage();
      try {
        return kept ? kept.getItem(name) : null;
      } catch (error) {
        return null;
      }
    },
    keep: function(name, text) {
      var kept = storage();
      try {
        if (kept) kept.setItem(name, text);
      } catch (error) {
        // Full or refused: forgotten.
      }
    },
  };
})();
