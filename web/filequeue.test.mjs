// The rest of the game's files, fetched one after the other while the game runs: the night the
// player starts brings its tune ahead, and every tune reaches the game's files once, whatever is
// on its way when the start is tapped. A tune the game does not find there when a popup plays it
// is lost for the visit ("Couldn't find file for: ..."). Each case holds one tune's download back
// until the start is tapped, which makes the moment certain.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from './testsupport/browser.mjs';

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const KEPT_NIGHT = (night) => `localStorage.setItem('nightcone-night', '${night}');`;
const TUNES_IN_GAME = '/assets/sfx/';

const CASES = [
  {
    name: 'the night asked for, whose tune is on its way',
    query: '?level=1', held: 'music_world0.mp3', tap: '#start',
    order: ['music_title.mp3', 'music_world0.mp3', 'music_failed.mp3', 'music_world1.mp3',
            'music_world2.mp3', 'music_world3.mp3'],
  },
  {
    name: 'night 1 instead of the night kept, whose tune is on its way',
    initScript: KEPT_NIGHT(6), held: 'music_world1.mp3', tap: '#fresh',
    order: ['music_title.mp3', 'music_world1.mp3', 'music_world0.mp3', 'music_failed.mp3',
            'music_world2.mp3', 'music_world3.mp3'],
  },
];

// The tunes not yet in the game's file system.
function tunesMissing([folder, tunes]) {
  return tunes.filter((tune) => !FS.analyzePath(folder + tune).exists);
}

async function waitForTunes(page, tunes, asked, timeout) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const missing = await page.evaluate(tunesMissing, [TUNES_IN_GAME, tunes]);
    if (missing.length === 0) return;
    if (Date.now() > deadline) assert.fail(`tunes that never reached the game's files: ${missing.join(', ')}; asked for: ${asked.join(', ')}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

for (const { name, query, initScript, held, tap, order } of CASES) {
  test(`on a phone, every tune comes once and reaches the game: ${name}`, async () => {
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    let reached;
    const heldReached = new Promise((resolve) => { reached = resolve; });
    const asked = [];
    const { page, errors } = await openPage({
      context: PHONE, query, initScript,
      routes: {
        '**/tunes/*': async (route) => {
          const tune = new URL(route.request().url()).pathname.split('/').pop();
          // The service worker, once every file has come, keeps them from the browser's cache.
          if (!route.request().serviceWorker()) asked.push(tune);
          if (tune === held) {
            reached();
            await released;
          }
          await route.continue();
        },
      },
    });
    await heldReached;
    await page.tap(tap);
    release();
    await waitForTunes(page, order, asked, 20000);
    assert.deepEqual(asked, order);
    assert.deepEqual(errors, []);
    await page.context().close();
  });
}
