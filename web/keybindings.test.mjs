// The page's own keys: a key chosen in the Controls list acts for its action, the action's
// default key no longer does, and the choice is kept across a reload; refused storage only
// means the defaults.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { testInEachEngine } from './testsupport/engines.mjs';
import {
  READ_SCREEN, REFUSE_STORAGE, VOLUME_STEP, WATCH_VOLUME, nativeIntro, openGame, screenFrom,
  server, waitForScreen, waitForStart, waitFrames,
} from './testsupport/browser.mjs';

const OPEN_KEYS = "document.getElementById('controls').open = true; document.getElementById('keys').open = true;";
const CHANGE_VOLUME_UP = 'dt[data-action="volume-up"] button';
const LABEL = `document.querySelector('dt[data-action="volume-up"] span').textContent`;

async function startWatched(page) {
  await page.evaluate(WATCH_VOLUME);
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-keys');
}

async function press(page, key) {
  await page.keyboard.press(key);
  await waitFrames(page);
}

test('a key chosen for volume up turns it up, Backspace no more, and is kept', async () => {
  const { page, errors } = await openGame();
  await page.evaluate(OPEN_KEYS);
  assert.equal(await page.evaluate(LABEL), 'Backspace');
  await page.click(CHANGE_VOLUME_UP);
  await press(page, 'v');
  assert.equal(await page.evaluate(LABEL), 'V');
  await startWatched(page);
  await press(page, 'v');
  await press(page, 'Backspace');
  await press(page, 'Tab');
  const [up, down] = await page.evaluate(() => testVolumes);
  assert.equal(up - down, VOLUME_STEP, 'v up, Tab down, Backspace nothing');
  assert.equal((await page.evaluate(() => testVolumes)).length, 2);

  await page.reload();
  await waitForStart(page);
  assert.equal(await page.evaluate(LABEL), 'V', 'kept across the reload');
  await startWatched(page);
  await press(page, 'v');
  assert.equal((await page.evaluate(() => testVolumes)).length, 1, 'v still turns it up');

  await page.evaluate(OPEN_KEYS);
  await page.click('#default-keys');
  assert.equal(await page.evaluate(LABEL), 'Backspace');
  await page.reload();
  await waitForStart(page);
  assert.equal(await page.evaluate(LABEL), 'Backspace', 'the defaults kept too');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("a key that is another action's only key is refused", async () => {
  const { page, errors } = await openGame();
  await page.evaluate(OPEN_KEYS);
  const act = `document.querySelector('dt[data-action="act"] span').textContent`;
  const actKeys = await page.evaluate(act);
  // A key of the list that is its action's only one, by the game's binding table.
  const onlyKey = await page.evaluate(() => Array.from(document.querySelectorAll('dt[data-action]'))
    .map((term) => gameBindings[term.getAttribute('data-action')].keys)
    .find((keys, at) => at > 0 && keys.length === 1)[0].code);
  await page.click('dt[data-action="act"] button');
  await press(page, onlyKey);
  assert.equal(await page.evaluate(act), 'Taken: another key…', `${onlyKey} is its action's only key`);
  await press(page, 'x');
  assert.equal(await page.evaluate(act), 'X');
  await page.click(CHANGE_VOLUME_UP);
  await press(page, 'x');
  assert.equal(await page.evaluate(LABEL), 'X', 'x moves to volume up, and act has its own again');
  assert.equal(await page.evaluate(act), actKeys);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('with storage refused a chosen key works and is only forgotten', async () => {
  const { page, errors } = await openGame({ initScript: REFUSE_STORAGE });
  await page.evaluate(OPEN_KEYS);
  await page.click(CHANGE_VOLUME_UP);
  await press(page, 'v');
  assert.equal(await page.evaluate(LABEL), 'V');
  await page.reload();
  await waitForStart(page);
  assert.equal(await page.evaluate(LABEL), 'Backspace', 'forgotten');
  assert.deepEqual(errors, []);
  await page.context().close();
});

testInEachEngine('a chosen key is kept across a reload and turns the volume up', async (remote, engine) => {
  const label = () => remote.script(`return ${LABEL};`);
  await remote.open(`${server.url}/index.html`);
  await remote.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
  await remote.script(OPEN_KEYS);
  await remote.click(CHANGE_VOLUME_UP);
  await remote.keys('v');
  assert.equal(await label(), 'V');
  await remote.reload();
  await remote.waitFor("return !document.getElementById('start').disabled;", 60000, 'reloading');
  assert.equal(await label(), 'V', 'kept across the reload');
  await remote.script(WATCH_VOLUME);
  await remote.click('#start');
  await waitForScreen(null, nativeIntro, 0, 30000, `${engine.name}-intro-keys`,
                      async () => screenFrom(await remote.script(`return ${READ_SCREEN};`)));
  await remote.keys('v');
  await remote.waitFor('return testVolumes.length === 1;', 5000, 'v turned the volume up');
});
