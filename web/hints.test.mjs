// A touch player on the web page is told the touch way: the hints over the stand say TAP, the
// popup of a night lost says how to retry by touch, and what the hints taught is kept in the
// page's storage. In Chromium on an emulated phone, and in WebKit with touches sent as its touch
// events.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startWebKit } from './testsupport/webkit.mjs';
import { SCREEN_WIDTH } from './testsupport/pictures.mjs';
import {
  READ_SCREEN, RECORD_CONSOLE, gamePicture, nativeIntro, nativeIntroTouch, openGame, readScreen,
  screenFrom, server, waitForLine, waitForScreen, waitForStart, waitFrames,
} from './testsupport/browser.mjs';

const PLAY = [60, 120];
// The middle of each of the four places at the counter.
const COUNTER = [[71, 60], [125, 60], [180, 60], [239, 60]];
const KEPT_HINTS = 'nightcone-hints';
// Night 1 lasts 120 s, and its one customer may still wait a while after.
const NIGHT_SECONDS = 200;
// The footer of a night lost: the keys' line starts at x 103, the touch way's further left.
const FOOTER = { from: 78, to: 100, top: 200, bottom: 222 };
const FOOTER_INK = [100, 160, 230];
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Where the picture lies on the screen, at the 16-bit screen's precision; null when it does not.
function find(screen, picture) {
  const steps = [8, 4, 8];
  const matches = (x, y) => {
    for (let row = 0; row < picture.height; row++) {
      for (let column = 0; column < picture.width; column++) {
        const at = ((y + row) * screen.width + x + column) * 4;
        const want = (row * picture.width + column) * 4;
        for (let channel = 0; channel < 3; channel++) {
          if (Math.abs(screen.rgba[at + channel] - picture.rgba[want + channel]) >= steps[channel]) return false;
        }
      }
    }
    return true;
  };
  for (let y = 0; y + picture.height <= screen.height; y++) {
    for (let x = 0; x + picture.width <= screen.width; x++) if (matches(x, y)) return { x, y };
  }
  return null;
}

function hasFooterInk(screen) {
  for (let y = FOOTER.top; y < FOOTER.bottom; y++) {
    for (let x = FOOTER.from; x < FOOTER.to; x++) {
      const at = (y * SCREEN_WIDTH + x) * 4;
      if (FOOTER_INK.every((value, channel) => Math.abs(screen.rgba[at + channel] - value) < 24)) return true;
    }
  }
  return false;
}

// Reads the screen until check() holds for it; the last screen read.
async function waitForScreenWhere(read, check, timeout, what) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const screen = await read();
    if (check(screen)) return screen;
    assert.ok(Date.now() < deadline, `${what} never showed`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

const tapWord = () => gamePicture('osd/hint_press_touch.bmp');
const hintsKept = (kept) => (kept || '').split(' ').map(Number);

test('on a phone the hints say TAP, and the night lost says how to retry by touch', { timeout: (NIGHT_SECONDS + 120) * 1000 }, async () => {
  const { page, lines, errors } = await openGame({ context: PHONE });
  await page.tap('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'hints-intro');
  // The screen is measured at each tap: the page may lay itself out again once the game runs.
  const tapGame = async ([x, y]) => {
    const box = await page.locator('#screen').boundingBox();
    const scale = box.width / SCREEN_WIDTH;
    await page.touchscreen.tap(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
    await waitFrames(page);
  };
  await tapGame(PLAY);
  await waitForLine(lines, 'now spawning a new customer...', 10000);
  const hinted = await waitForScreenWhere(() => readScreen(page), (screen) => find(screen, tapWord()), 15000,
                                          'the hint "TAP: TAKE THE ORDER"');

  // Taking the order is a step learnt, kept for the next visit. The tap goes where the hint
  // points, over the waiting customer, whose caption is centred on it: a tap on an empty place
  // would act on the seller's own place instead.
  const word = find(hinted, tapWord());
  const captionCentre = word.x + (tapWord().width + gamePicture('osd/hint_take_order.bmp').width) / 2;
  const [customer] = [...COUNTER].sort((a, b) => Math.abs(a[0] - captionCentre) - Math.abs(b[0] - captionCentre));
  await tapGame(customer);
  await waitForLine(lines, 'customers order taken...', 15000);
  await page.waitForFunction((name) => (Number((localStorage.getItem(name) || '').split(' ')[1]) & 1) === 1,
                             KEPT_HINTS, { timeout: 5000 });

  await waitForLine(lines, 'game over', NIGHT_SECONDS * 1000);
  await waitForScreenWhere(() => readScreen(page), hasFooterInk, 5000, 'the touch way to retry');
  const kept = hintsKept(await page.evaluate((name) => localStorage.getItem(name), KEPT_HINTS));
  assert.equal(kept.length, 5, 'what the hints taught is kept whole');

  // After a reload the page hands it back to the game, which then says nothing it knew.
  await page.reload();
  await waitForStart(page);
  assert.deepEqual(hintsKept(await page.evaluate((name) => localStorage.getItem(name), KEPT_HINTS)), kept);
  assert.deepEqual(errors, []);
  await page.context().close();
});

// WebKitGTK's driver has no touch screen: the touches are made in the page, as a phone's
// browser hands them to it, and web/touch.js turns them into the game's pointer.
const TOUCH_AT = `
  const [x, y, type] = arguments;
  const canvas = document.getElementById('screen');
  const box = canvas.getBoundingClientRect();
  const touch = { identifier: 7, clientX: box.left + (x + 0.5) * box.width / 320,
                  clientY: box.top + (y + 0.5) * box.height / 240, target: canvas };
  const event = new Event(type, { bubbles: true, cancelable: true });
  Object.defineProperty(event, 'changedTouches', { value: [touch] });
  Object.defineProperty(event, 'touches', { value: type === 'touchstart' ? [touch] : [] });
  canvas.dispatchEvent(event);
`;

test('in WebKit too, a touch player reads TAP and how to retry by touch', { timeout: (NIGHT_SECONDS + 120) * 1000 }, async (t) => {
  const webkit = await startWebKit();
  t.after(() => webkit.close());
  const read = async () => screenFrom(await webkit.script(`return ${READ_SCREEN};`));
  const tapGame = async ([x, y]) => {
    await webkit.script(TOUCH_AT, x, y, 'touchstart');
    await new Promise((resolve) => setTimeout(resolve, 160));
    await webkit.script(TOUCH_AT, x, y, 'touchend');
    await new Promise((resolve) => setTimeout(resolve, 160));
  };
  await webkit.open(`${server.url}/index.html`);
  await webkit.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
  await webkit.script(RECORD_CONSOLE);
  await webkit.click('#start');
  await waitForScreen(null, nativeIntro, 0, 30000, 'webkit-hints-intro', read);
  await webkit.script(TOUCH_AT, ...PLAY, 'touchstart');
  await waitForScreen(null, nativeIntroTouch, 0, 5000, 'webkit-intro-touch', read);
  await webkit.script(TOUCH_AT, ...PLAY, 'touchend');
  await webkit.waitFor("return testLines.some((line) => line.includes('now spawning a new customer...'));",
                       10000, 'the first customer');
  await waitForScreenWhere(read, (screen) => find(screen, tapWord()), 15000, 'the hint "TAP: TAKE THE ORDER"');
  for (const place of COUNTER) await tapGame(place);
  await webkit.waitFor("return testLines.some((line) => line.includes('game over'));",
                       NIGHT_SECONDS * 1000, 'the night lost');
  await waitForScreenWhere(read, hasFooterInk, 5000, 'the touch way to retry');
  assert.equal(hintsKept(await webkit.script(`return localStorage.getItem('${KEPT_HINTS}');`)).length, 5);
  assert.deepEqual(await webkit.script('return testErrors;'), []);
});
