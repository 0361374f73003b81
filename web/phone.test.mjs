// The page on a phone, for fingers: turned either way, and loaded either way, the whole screen
// stays in view whatever lists are open; what a finger taps on the page and in the game is at
// least 44 CSS pixels, with no two overlapping; opening Recording moves no button; and
// fullscreen keeps Back beside the screen, to pause by. In Chromium on an emulated phone, and the
// turns in WebKit.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startWebKit } from './testsupport/webkit.mjs';
import { SCREEN_WIDTH } from './testsupport/pictures.mjs';
import {
  MOSTLY, READ_SCREEN, RECORD_CONSOLE, nativeIntro, nativePause, openGame, screenFrom, server,
  waitForLine, waitForScreen, waitFrames,
} from './testsupport/browser.mjs';

const UPRIGHT = { width: 412, height: 823 };
const SIDEWAYS = { width: 823, height: 412 };
const PHONE = { deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const FINGERTIP = 44;
// The game's areas for a finger, in game pixels, bounds included: each holds a square of 39.
const PLAY_AREA = { left: 26, top: 94, right: 99, bottom: 135 };
const RESTART_LEVEL_AREA = { left: 81, top: 101, right: 209, bottom: 139 };
const SELECTOR_LEFT_ARM_AREA = { left: 102, top: 126, right: 140, bottom: 164 };
const GAME_AREAS = [PLAY_AREA, RESTART_LEVEL_AREA, SELECTOR_LEFT_ARM_AREA];
const CONE_MACHINE = [44, 136];
const LEVEL_CREATED = 'GAME ENGINE: CREATE LEVEL - Done';
// Where to keep pictures of the page, upright and sideways, when asked.
const SHOTS = process.env.NIGHTCONE_SHOTS;
if (SHOTS) fs.mkdirSync(SHOTS, { recursive: true });

// Where the screen and each of the page's buttons and lists' headings lie, in CSS pixels.
const PAGE_LAYOUT = `(() => {
  const rect = (element) => element.getBoundingClientRect().toJSON();
  const shown = (element) => element.getClientRects().length > 0;
  const targets = {};
  document.querySelectorAll('nav button, #side summary').forEach((element) => {
    if (shown(element)) targets[element.id || element.parentElement.id] = rect(element);
  });
  return { screen: rect(document.getElementById('screen')), targets, innerWidth, innerHeight };
})()`;

function insideView(rect, layout) {
  return rect.left >= 0 && rect.top >= 0 && rect.right <= layout.innerWidth + 0.5 &&
         rect.bottom <= layout.innerHeight + 0.5;
}

function apart(a, b) {
  return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

function assertWholeScreen(layout, when) {
  assert.ok(insideView(layout.screen, layout),
            `${when}: the screen ${JSON.stringify(layout.screen)} in ${layout.innerWidth}x` +
            `${layout.innerHeight}`);
}

// The middle of a game pixel on the page.
function pagePoint(screen, x, y) {
  const scale = screen.width / SCREEN_WIDTH;
  return { x: screen.x + (x + 0.5) * scale, y: screen.y + (y + 0.5) * scale };
}

async function tapGame(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  const point = pagePoint(box, x, y);
  await page.touchscreen.tap(point.x, point.y);
  await waitFrames(page);
}

async function turn(page, viewport) {
  await page.setViewportSize(viewport);
  await waitFrames(page, 2);
  return page.evaluate(PAGE_LAYOUT);
}

test('a phone turned either way, and loaded either way, shows the whole screen', async () => {
  const { page, errors } = await openGame({ context: { ...PHONE, viewport: UPRIGHT } });
  // A finger reads what a tap does first; the keys wait behind their heading.
  const controls = await page.evaluate(() => ({
    first: document.querySelector('#controls dl dt').textContent,
    open: document.getElementById('controls').open,
    keysOpen: document.getElementById('keys').open,
  }));
  assert.deepEqual(controls, { first: 'Tap or click', open: true, keysOpen: false });
  assertWholeScreen(await page.evaluate(PAGE_LAYOUT), 'loaded upright');
  if (SHOTS) await page.screenshot({ path: path.join(SHOTS, 'phone-upright.png') });
  // Every list open, the phone turned sideways and back.
  await page.tap('#keys summary');
  await page.tap('#recordings summary');
  for (const [viewport, when] of [[SIDEWAYS, 'turned sideways'], [UPRIGHT, 'turned back']]) {
    const layout = await turn(page, viewport);
    assertWholeScreen(layout, `${when} with the lists open`);
    for (const [name, rect] of Object.entries(layout.targets))
      if (name === 'back' || name === 'sound') assert.ok(insideView(rect, layout), `${name} ${when}`);
  }
  await page.context().close();

  const sideways = await openGame({ context: { ...PHONE, viewport: SIDEWAYS } });
  assertWholeScreen(await sideways.page.evaluate(PAGE_LAYOUT), 'loaded sideways');
  if (SHOTS) await sideways.page.screenshot({ path: path.join(SHOTS, 'phone-sideways.png') });
  assertWholeScreen(await turn(sideways.page, UPRIGHT), 'loaded sideways, turned upright');
  assert.deepEqual([...errors, ...sideways.errors], []);
  await sideways.page.context().close();
});

test('on a phone every finger target is 44 CSS pixels and opening Recording moves no button', async () => {
  for (const viewport of [UPRIGHT, SIDEWAYS]) {
    const { page, errors } = await openGame({ context: { ...PHONE, viewport } });
    const before = await page.evaluate(PAGE_LAYOUT);
    const targets = Object.entries(before.targets);
    for (const [name, rect] of targets)
      assert.ok(rect.width >= FINGERTIP && rect.height >= FINGERTIP,
                `${name} is ${rect.width}x${rect.height} at ${viewport.width}x${viewport.height}`);
    for (const [i, [name, rect]] of targets.entries())
      for (const [other, otherRect] of targets.slice(i + 1))
        assert.ok(apart(rect, otherRect), `${name} overlaps ${other}`);
    // The game's areas for a finger, as large on this phone's screen.
    const scale = before.screen.width / SCREEN_WIDTH;
    for (const area of GAME_AREAS) {
      const side = Math.min(area.right - area.left + 1, area.bottom - area.top + 1) * scale;
      assert.ok(side >= FINGERTIP, `a game area of ${side} CSS pixels: ${JSON.stringify(area)}`);
    }

    await page.tap('#recordings summary');
    const after = await page.evaluate(PAGE_LAYOUT);
    assert.equal(await page.evaluate(() => document.getElementById('recordings').open), true);
    for (const name of ['back', 'fullscreen', 'sound', 'controls'])
      assert.deepEqual(after.targets[name], before.targets[name], `${name} stayed`);
    assert.deepEqual(after.screen, before.screen);
    assert.deepEqual(errors, []);
    await page.context().close();
  }
});

// Each tap lands next to a corner of an area, one game pixel inside (a touch comes in whole CSS
// pixels, not quite a game pixel's middle), where the mouse's smaller area does not reach: the
// game answers it as the button, so the area is the finger's.
test('a finger hits PLAY, a pause row and a selector arm at their areas\' corners, and pauses in fullscreen', async () => {
  const { page, lines, errors } = await openGame({ context: { ...PHONE, viewport: UPRIGHT } });
  await page.tap('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'phone-intro');
  await tapGame(page, PLAY_AREA.left + 1, PLAY_AREA.top + 1);
  await waitForLine(lines, LEVEL_CREATED, 5000);

  await page.tap('#back');
  await waitForScreen(page, nativePause, MOSTLY, 5000, 'phone-pause');
  await tapGame(page, RESTART_LEVEL_AREA.right - 1, RESTART_LEVEL_AREA.top + 1);
  await waitForLine(lines, LEVEL_CREATED, 5000, 2);

  await tapGame(page, ...CONE_MACHINE);
  await waitForLine(lines, 'we are baking a cone...', 2000);
  await tapGame(page, SELECTOR_LEFT_ARM_AREA.left + 1, SELECTOR_LEFT_ARM_AREA.top + 1);
  await waitForLine(lines, 'giving product to machine...', 2000);
  if (SHOTS) await page.screenshot({ path: path.join(SHOTS, 'phone-upright-playing.png') });

  // Fullscreen is the whole page: Back stays beside the screen, and pauses.
  await page.tap('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  const layout = await page.evaluate(PAGE_LAYOUT);
  assertWholeScreen(layout, 'fullscreen');
  assert.ok(insideView(layout.targets.back, layout) && apart(layout.targets.back, layout.screen),
            `Back at ${JSON.stringify(layout.targets.back)}`);
  await page.tap('#back');
  await waitForScreen(page, nativePause, MOSTLY, 5000, 'phone-fullscreen-pause');
  if (SHOTS) await page.screenshot({ path: path.join(SHOTS, 'phone-upright-fullscreen-paused.png') });
  assert.deepEqual(errors, []);
  await page.context().close();
});

// A finger's tap on a game pixel, as WebKit on a phone reports it to the page. WebKit on the
// desktop makes no touches of its own, nor lets a script build one, so the events carry their
// touches themselves.
const FINGER_TAP = (x, y) => `
  const canvas = document.getElementById('screen');
  const box = canvas.getBoundingClientRect();
  const scale = box.width / ${SCREEN_WIDTH};
  const touch = { identifier: 1, clientX: box.left + (${x} + 0.5) * scale,
                  clientY: box.top + (${y} + 0.5) * scale };
  for (const type of ['touchstart', 'touchend']) {
    const event = new Event(type, { bubbles: true, cancelable: true });
    Object.defineProperty(event, 'changedTouches', { value: [touch] });
    canvas.dispatchEvent(event);
  }`;

test('in WebKit a window turned either way, and loaded either way, shows the whole screen; a finger hits PLAY beside it', async (t) => {
  const webkit = await startWebKit();
  t.after(() => webkit.close());
  const layout = () => webkit.script(`return ${PAGE_LAYOUT};`);
  const load = async () => {
    await webkit.open(`${server.url}/index.html`);
    await webkit.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
  };
  await webkit.resize(UPRIGHT.width, UPRIGHT.height);
  await load();
  assertWholeScreen(await layout(), 'WebKit upright');
  await webkit.script("document.querySelectorAll('details').forEach((list) => { list.open = true; });");
  for (const [viewport, when] of [[SIDEWAYS, 'turned sideways'], [UPRIGHT, 'turned back']]) {
    await webkit.resize(viewport.width, viewport.height);
    await webkit.waitFor(`return innerWidth ${viewport === SIDEWAYS ? '>' : '<'} innerHeight;`,
                         5000, when);
    await new Promise((resolve) => setTimeout(resolve, 200));
    assertWholeScreen(await layout(), `WebKit ${when} with the lists open`);
  }
  await webkit.resize(SIDEWAYS.width, SIDEWAYS.height);
  await load();
  assertWholeScreen(await layout(), 'WebKit loaded sideways');

  // Beside PLAY's picture a mouse's click does nothing, and a finger's tap plays.
  await webkit.script(RECORD_CONSOLE);
  await webkit.click('#start');
  const read = async () => screenFrom(await webkit.script(`return ${READ_SCREEN};`));
  await waitForScreen(null, nativeIntro, 0, 30000, 'webkit-phone-intro', read);
  const screen = (await layout()).screen;
  const beside = pagePoint(screen, PLAY_AREA.left + 1, PLAY_AREA.top + 1);
  await webkit.clickAt(beside.x, beside.y);
  await new Promise((resolve) => setTimeout(resolve, 400));
  const created = `return testLines.some((line) => line.includes(${JSON.stringify(LEVEL_CREATED)}));`;
  assert.equal(await webkit.script(created), false, 'a mouse beside PLAY starts nothing');
  await webkit.script(FINGER_TAP(PLAY_AREA.left + 1, PLAY_AREA.top + 1));
  await webkit.waitFor(created, 5000, 'the level started by a finger');
  assert.deepEqual(await webkit.script('return testErrors;'), []);
});
