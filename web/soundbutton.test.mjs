// The page's sound button, beside Back and Fullscreen: by click, touch and keyboard it mutes and
// unmutes the game; its words and icon say the state; the state is kept across visits (refused
// storage only forgets); and it agrees with the game's own volume keys, which the game reports.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { KEYS } from './testsupport/remote.mjs';
import { testInEachEngine } from './testsupport/engines.mjs';
import {
  READ_SCREEN, REFUSE_STORAGE, VOLUME_STEP, WATCH_VOLUME, nativeIntro, openGame, pressKeys,
  screenFrom, server, waitForScreen, waitForStart,
} from './testsupport/browser.mjs';

// What the button says: its words and whether its icon shows the cross.
const BUTTON_STATE = `(() => {
  const button = document.getElementById('sound');
  const shown = (selector) => getComputedStyle(button.querySelector(selector)).display !== 'none';
  return { words: button.innerText.trim(), cross: shown('.cross'), waves: shown('.waves') };
})()`;

const ON = { words: 'Sound on', cross: false, waves: true };
const OFF = { words: 'Sound off', cross: true, waves: false };

async function startWatched(page) {
  await page.evaluate(WATCH_VOLUME);
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-sound');
}

const volumes = (page) => page.evaluate(() => testVolumes);
const buttonState = (page) => page.evaluate(BUTTON_STATE);

test('a click mutes and unmutes the game, and the volume keys and the button agree', async () => {
  const { page, errors } = await openGame();
  assert.deepEqual(await buttonState(page), ON);
  await startWatched(page);

  await page.click('#sound');
  await page.waitForFunction(() => testVolumes.length === 1);
  assert.deepEqual(await volumes(page), [0]);
  assert.deepEqual(await buttonState(page), OFF);
  // The keys stay with the game after the button.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');

  // Muted, volume up unmutes: the button follows.
  await pressKeys(page, 'Backspace');
  assert.deepEqual(await volumes(page), [0, VOLUME_STEP]);
  assert.deepEqual(await buttonState(page), ON);

  // Unmuted by the button, the volume heard last comes back.
  await page.click('#sound');
  await page.click('#sound');
  assert.deepEqual(await volumes(page), [0, VOLUME_STEP, 0, VOLUME_STEP]);

  // Silence reached with the keys shows the button muted; unmuted, the last level heard returns.
  await pressKeys(page, 'Backspace', 'Tab', 'Tab', 'Tab');
  assert.deepEqual((await volumes(page)).slice(4), [2 * VOLUME_STEP, VOLUME_STEP, 0, 0]);
  assert.deepEqual(await buttonState(page), OFF);
  await page.click('#sound');
  assert.deepEqual((await volumes(page)).at(-1), VOLUME_STEP);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('by touch and by keyboard, and muted it is kept for the next visit', async () => {
  const { page, errors } = await openGame({
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  });
  await page.tap('#sound');
  assert.deepEqual(await buttonState(page), OFF, 'a tap before the start mutes');
  // Enter on the focused button presses it, not the start.
  await page.focus('#sound');
  await page.keyboard.press('Enter');
  assert.deepEqual(await buttonState(page), ON, 'Enter unmutes');
  await page.keyboard.press(' ');
  assert.deepEqual(await buttonState(page), OFF, 'Space mutes');
  assert.equal(await page.isVisible('#start'), true, 'the game has not started');

  await page.reload();
  await waitForStart(page);
  assert.deepEqual(await buttonState(page), OFF, 'kept across the reload');
  await startWatched(page);
  // The game starts silent, and volume up starts from silence.
  await page.waitForFunction(() => testVolumes.length === 1);
  await pressKeys(page, 'Backspace');
  assert.deepEqual(await volumes(page), [0, VOLUME_STEP]);
  assert.deepEqual(await buttonState(page), ON);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('with storage refused the button still works and only forgets', async () => {
  const { page, errors } = await openGame({ initScript: REFUSE_STORAGE });
  await startWatched(page);
  await page.click('#sound');
  assert.deepEqual(await buttonState(page), OFF);
  await page.reload();
  await waitForStart(page);
  assert.deepEqual(await buttonState(page), ON, 'forgotten');
  assert.deepEqual(errors, []);
  await page.context().close();
});

testInEachEngine('the button mutes by click, agrees with the keys and is kept', async (remote, engine) => {
  const load = async () => {
    await remote.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
    await remote.script(WATCH_VOLUME);
  };
  const state = () => remote.script(`return ${BUTTON_STATE};`);
  await remote.open(`${server.url}/index.html`);
  await load();
  await remote.click('#start');
  await waitForScreen(null, nativeIntro, 0, 30000, `${engine.name}-intro-sound`,
                      async () => screenFrom(await remote.script(`return ${READ_SCREEN};`)));
  await remote.click('#sound');
  await remote.waitFor('return testVolumes.length === 1;', 5000, 'the game muted');
  assert.deepEqual(await state(), OFF);
  await remote.keys(KEYS.backspace);
  await remote.waitFor('return testVolumes.length === 2;', 5000, 'volume up');
  assert.deepEqual(await remote.script('return testVolumes;'), [0, VOLUME_STEP]);
  assert.deepEqual(await state(), ON);
  await remote.keys(KEYS.tab);
  await remote.waitFor('return testVolumes.length === 3;', 5000, 'volume down');
  assert.deepEqual(await state(), OFF, 'silence by the keys shows muted');
  await remote.click('#sound');
  await remote.waitFor('return testVolumes.length === 4;', 5000, 'unmuted');
  assert.deepEqual(await remote.script('return testVolumes;'), [0, VOLUME_STEP, 0, VOLUME_STEP]);
  await remote.click('#sound');
  await remote.waitFor('return testVolumes.length === 5;', 5000, 'muted again');
  assert.deepEqual(await state(), OFF);

  await remote.open(`${server.url}/index.html`);
  await load();
  assert.deepEqual(await state(), OFF, 'kept for the next visit');
});
