// The player's own keys on the page: each action of the Controls list has a Change button that
// takes the next key pressed as that action's key. The page keeps the choice in its storage and
// hands the game that key as the action's own (the handheld's key of it, web/gamekeys.js), while
// the action's default keys no longer act. Refused storage only means the defaults.
(function() {
  'use strict';

  var STORAGE_NAME = 'nightcone-keys';
  var list = document.getElementById('key-bindings');
  var reset = document.getElementById('default-keys');
  // The game's default keys of the actions the list offers, by the browser's key names
  // (KeyboardEvent.code), from the game's binding table.
  var DEFAULT_KEYS = {};
  Array.prototype.forEach.call(list.querySelectorAll('dt[data-action]'), function(term) {
    var action = term.getAttribute('data-action');
    DEFAULT_KEYS[action] = gameBindings[action].keys.map(function(key) { return key.code; });
  });
  var terms = {};
  var shown = {};
  // By action: {code, label} of the player's key.
  var chosen = read();
  var choosing = null;
  var takenKeyUp = null;
  // The key last pressed while choosing was the only one left to another action.
  var refused = false;

  function read() {
    try {
      var kept = JSON.parse(pageKept.read(STORAGE_NAME) || '{}');
      var valid = {};
      Object.keys(DEFAULT_KEYS).forEach(function(action) {
        var key = kept && kept[action];
        if (key && typeof key.code === 'string' && typeof key.label === 'string') valid[action] = key;
      });
      return valid;
    } catch (error) {
      return {};
    }
  }

  function labelOf(event) {
    if (event.key === ' ') return 'Space';
    return event.key.length === 1 ? event.key.toUpperCase() : event.key;
  }

  function show() {
    Object.keys(terms).forEach(function(action) {
      var term = terms[action];
      term.firstChild.textContent = choosing === action ? (refused ? 'Taken: another key…' : 'Press a key…')
        : chosen[action] ? chosen[action].label : shown[action];
      term.querySelector('button').setAttribute('aria-pressed', String(choosing === action));
    });
    reset.hidden = Object.keys(chosen).length === 0;
  }

  function actionOfChosen(code) {
    var found = null;
    Object.keys(chosen).forEach(function(action) {
      if (chosen[action].code === code) found = action;
    });
    return found;
  }

  // A default key of an action that has a key of the player's own no longer acts.
  function isReplaced(code) {
    return Object.keys(chosen).some(function(action) {
      return DEFAULT_KEYS[action].indexOf(code) >= 0;
    });
  }

  // Whether giving the code to the action would leave another with no key at all: one whose own
  // key is that code goes back to its defaults, which must not all be taken.
  function leavesKeyless(action, code) {
    return Object.keys(DEFAULT_KEYS).some(function(other) {
      if (other === action || (chosen[other] && chosen[other].code !== code)) return false;
      return DEFAULT_KEYS[other].every(function(key) {
        var holder = actionOfChosen(key);
        return key === code || (holder !== null && holder !== other && holder !== action);
      });
    });
  }

  function swallow(event) {
    event.preventDefault();
    event.stopImmediatePropagation();
  }

  // Only a person's keys: the page's own, sent to the game, pass.
  function onKey(event) {
    if (!event.isTrusted) return;
    var down = event.type === 'keydown';
    if (choosing && down && leavesKeyless(choosing, event.code)) {
      refused = true;
      show();
      swallow(event);
      takenKeyUp = event.code;
      return;
    }
    if (choosing && down) {
      refused = false;
      chosen[choosing] = {code: event.code, label: labelOf(event)};
      Object.keys(chosen).forEach(function(action) {
        if (action !== choosing && chosen[action].code === event.code) delete chosen[action];
      });
      choosing = null;
      takenKeyUp = event.code;
      pageKept.keep(STORAGE_NAME, JSON.stringify(chosen));
      show();
      swallow(event);
      return;
    }
    if (!down && takenKeyUp === event.code) {
      takenKeyUp = null;
      swallow(event);
      return;
    }
    var action = actionOfChosen(event.code);
    if (action) {
      swallow(event);
      if (down && !event.repeat) gameKeys.press(action);
      else if (!down) gameKeys.release(action);
    } else if (isReplaced(event.code)) {
      swallow(event);
    }
  }

  Array.prototype.forEach.call(list.querySelectorAll('dt[data-action]'), function(term) {
    var action = term.getAttribute('data-action');
    terms[action] = term;
    shown[action] = term.textContent;
    term.textContent = '';
    term.appendChild(document.createElement('span'));
    var change = document.createElement('button');
    change.type = 'button';
    change.className = 'change-key';
    change.textContent = 'Change';
    change.setAttribute('aria-label', 'Change the key: ' + term.nextElementSibling.textContent);
    change.addEventListener('click', function() {
      choosing = choosing === action ? null : action;
      refused = false;
      show();
    });
    term.appendChild(document.createTextNode(' '));
    term.appendChild(change);
  });
  reset.addEventListener('click', function() {
    chosen = {};
    choosing = null;
    pageKept.keep(STORAGE_NAME, '{}');
    show();
  });
  // Before the game's own listeners, which the browser's SDL puts on the document.
  window.addEventListener('keydown', onKey, true);
  window.addEventListener('keyup', onKey, true);
  show();
})();
