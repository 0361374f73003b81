// The night the page starts the game at: asked for with ?level=N (N from 1 to the campaign's last
// night, as the popups count), or the one the player last started on this browser, which the page
// remembers. The campaign's facts come from the game's own tables (gameCampaign, written by the
// build).
var gameNights = (function() {
  'use strict';

  var NIGHTS = gameCampaign.nights;
  var KEPT_AS = 'nightcone-night';
  var BEST_PALMS_KEPT_AS = 'nightcone-best-palms';

  function nightFrom(text) {
    if (!/^[0-9]{1,2}$/.test(text)) return null;
    var night = Number(text);
    return night >= 1 && night <= NIGHTS ? night : null;
  }

  return {
    count: NIGHTS,
    // {night} for a good ?level=N, {ignored: text} for any other value, {} without one.
    asked: function() {
      var params = new URLSearchParams(window.location.search);
      if (!params.has('level')) return {};
      var text = params.get('level');
      var night = nightFrom(text.trim());
      return night ? {night: night} : {ignored: text};
    },
    remembered: function() {
      return nightFrom(pageKept.read(KEPT_AS) || '');
    },
    // Full or refused storage: the next visit starts where the game does.
    remember: function(night) {
      pageKept.keep(KEPT_AS, String(night));
    },
    // The player's best palms of each night, in the game's own text; empty when none are kept.
    bestPalms: function() {
      return pageKept.read(BEST_PALMS_KEPT_AS) || '';
    },
    keepBestPalms: function(text) {
      pageKept.keep(BEST_PALMS_KEPT_AS, text);
    },
    // The tune a night plays, by its file's name.
    tuneOf: function(night) {
      return gameCampaign.nightTunes[Math.floor((night - 1) / gameCampaign.nightsPerTune)];
    },
  };
})();
