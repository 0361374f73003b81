// The web page in a real browser: Debian's Chromium, headless, loads the page from a server on
// 127.0.0.1, starts the game with a click and plays it with keys, the mouse, a phone's touch
// screen and a gamepad, installed and offline. The pictures are held against the desktop game's
// own screenshots.
//
// Needs the web build (build-web/, or NIGHTCONE_WEB_DIR) and the desktop game (build/nightcone,
// or NIGHTCONE_BINARY); scripts/test-web builds both and runs this.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveFolder } from './testsupport/server.mjs';
import { KEYS } from './testsupport/remote.mjs';
import { testInEachEngine } from './testsupport/engines.mjs';
import { startFirefox } from './testsupport/firefox.mjs';
import { SCREEN_HEIGHT, SCREEN_WIDTH, countDifferences } from './testsupport/pictures.mjs';
import {
  DESKTOP, MOSTLY, READ_SCREEN, RECORD_CONSOLE, assertNoMagenta, browser, levelTrace, nativeIntro,
  nativeIntroTouch, nativeLevel0, nativeLevelTrace, nativePause, nativeShift, openGame, openPage,
  outputDir, pressKeys, readScreen, root, screenFrom, server, servePageCopy, visitUntilStart,
  waitForLine, waitForScreen,
  waitForStart, waitFrames, webDir,
} from './testsupport/browser.mjs';


test('the page shows the game crisp, whole-number scaled and fullscreen, with its controls', async () => {
  const { page, errors } = await openGame();
  const layout = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    return {
      width: box.width, height: box.height, rendering: getComputedStyle(canvas).imageRendering,
      scrollable: document.documentElement.scrollHeight > innerHeight,
      controls: document.getElementById('controls').innerText,
      start: document.getElementById('start').innerText,
    };
  });
  assert.equal(layout.width % SCREEN_WIDTH, 0, `canvas width ${layout.width}`);
  assert.equal(layout.width / SCREEN_WIDTH, layout.height / SCREEN_HEIGHT);
  assert.ok(layout.width >= 2 * SCREEN_WIDTH, 'a 1024x768 window shows the game at least twice');
  assert.equal(layout.rendering, 'pixelated');
  assert.equal(layout.scrollable, false);
  assert.match(layout.controls, /Left Ctrl/);
  assert.match(layout.start, /click to play/i);
  // The browser's SDL_ttf draws with the CSS font named by the path the game opens, which comes
  // with the rest once the start is offered.
  await page.waitForFunction(() => [...document.fonts].some(
    (face) => face.family.replace(/"/g, '') === 'assets/font/shlop.ttf' && face.status === 'loaded'));

  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'stage');
  await page.waitForFunction(
    () => document.getElementById('screen').getBoundingClientRect().width === 960);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen',
               'the keyboard stays with the game after the fullscreen button');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('keys walk from the intro to level 0, which look as on the desktop', async () => {
  const { page, errors } = await openGame();
  // Enter presses the start button, wherever the keyboard is.
  await page.focus('#fullscreen');
  await page.keyboard.press('Enter');

  // The intro is a still picture, the same on every frame: the desktop's first one shows it.
  // A 16-bit screen keeps 5 or 6 bits a channel, so colours match within one of those steps.
  const intro = await waitForScreen(page, nativeIntro, 0, 30000, 'intro');
  assertNoMagenta(intro, 'intro');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  // The key let the browser start the sound: the title music plays (seen in the browser SDL).
  await page.waitForFunction(
    () => SDL.audioContext?.state === 'running' && Boolean(SDL.music.audio?.webAudioNode),
    null, { timeout: 5000 });

  // Down and up again leave PLAY highlighted, as the desktop's intro shows it.
  await pressKeys(page, 'ArrowDown');
  assert.ok(countDifferences(await readScreen(page), nativeIntro) > 0, 'ArrowDown highlights QUIT');
  await pressKeys(page, 'ArrowUp');
  await waitForScreen(page, nativeIntro, 0, 2000, 'intro-again');

  await pressKeys(page, 'ControlLeft');
  const level0 = await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'level0');
  assertNoMagenta(level0, 'level 0');
  await page.waitForTimeout(3000);
  assertNoMagenta(await readScreen(page), 'level 0 after three seconds');

  assert.deepEqual(errors, []);
  await page.context().close();
});

test("the player's action on a customer prints its trace line to the console", async () => {
  const { page, lines, errors } = await openGame();
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro');

  // PLAY with the mouse, on the page's scaled screen.
  const box = await page.locator('#screen').boundingBox();
  const scale = box.width / SCREEN_WIDTH;
  await page.mouse.move(box.x + 60 * scale, box.y + 120 * scale);
  await waitFrames(page);
  await page.mouse.down();
  await waitFrames(page);
  await page.mouse.up();
  await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'level0-by-mouse');

  // The first customer comes on the level's first frame. From the cone machine the cursor goes
  // up to the other cone machine, if the level has it, and up again to the only customer.
  await waitForLine(lines, 'now spawning a new customer...', 10000);
  await pressKeys(page, 'ArrowUp', 'ArrowUp', 'ControlLeft');
  await waitForLine(lines, 'selected actor is a customer...', 2000);

  assert.deepEqual(errors, []);
  await page.context().close();
});

// The page's place of a game pixel: the middle of the square that shows it.
async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  const scale = box.width / SCREEN_WIDTH;
  return { x: box.x + (x + 0.5) * scale, y: box.y + (y + 0.5) * scale };
}

async function tapGame(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
  await waitFrames(page);
}

// Fingers put down one by one at game pixels and held, as the phone reports them; slideTo()
// moves the first finger to another game pixel, lift() takes them all off at once, and cancel()
// has the phone take them away, as a swipe of its own does.
async function putFingersDown(page, ...gamePoints) {
  const cdp = await page.context().newCDPSession(page);
  const touchPoints = [];
  for (const [x, y] of gamePoints) {
    touchPoints.push({ ...(await pagePoint(page, x, y)), id: touchPoints.length + 1 });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await waitFrames(page);
  }
  return {
    slideTo: async (x, y) => {
      touchPoints[0] = { ...(await pagePoint(page, x, y)), id: 1 };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints });
      await waitFrames(page);
    },
    lift: async () => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await waitFrames(page);
    },
    cancel: async () => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
      await waitFrames(page);
    },
  };
}

const PLAY = [60, 120];
const QUIT = [60, 150];
const CONE_MACHINE = [44, 136];
const SELECTOR_LEFT_ARM = [137, 145];
const RETURN_TO_GAME = [120, 85];
const BESIDE_THE_MENU = [30, 200];

const PHONES = [
  { name: 'portrait', viewport: { width: 390, height: 844 }, devicePixels: 3, fills: 'width' },
  { name: 'landscape', viewport: { width: 844, height: 390 }, devicePixels: 4, fills: 'height' },
];

for (const phone of PHONES) {
  test(`a phone held ${phone.name} shows the game large and sharp and plays it by touch`, async () => {
    const { page, lines, errors } = await openGame({
      context: { viewport: phone.viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    });
    const layout = await page.evaluate(() => {
      const screen = document.getElementById('screen').getBoundingClientRect();
      const back = document.getElementById('back').getBoundingClientRect();
      return {
        ratio: devicePixelRatio, screen: screen.toJSON(), back: back.toJSON(),
        innerWidth, innerHeight,
        scrollWidth: document.documentElement.scrollWidth,
        scrollHeight: document.documentElement.scrollHeight,
        controls: document.getElementById('controls').textContent,
        start: document.getElementById('start').innerText,
      };
    });
    // Each game pixel a square of whole device pixels, as many as fit the phone.
    const { screen, back, ratio } = layout;
    assert.equal(ratio, 3);
    assert.ok(Math.abs(screen.width * ratio - phone.devicePixels * SCREEN_WIDTH) < 0.5,
              `screen ${screen.width}x${screen.height} CSS pixels`);
    assert.ok(Math.abs(screen.height * ratio - phone.devicePixels * SCREEN_HEIGHT) < 0.5);
    const larger = phone.devicePixels + 1;
    assert.ok((larger * SCREEN_WIDTH) / ratio > layout.innerWidth ||
              (larger * SCREEN_HEIGHT) / ratio > layout.innerHeight, 'no larger screen would fit');
    if (phone.fills === 'width') assert.ok(screen.width >= 0.75 * layout.innerWidth);
    else assert.ok(screen.height >= 0.75 * layout.innerHeight);
    // All of it on the phone, with nothing to scroll sideways (nor, held sideways, at all).
    assert.ok(screen.left >= 0 && screen.top >= 0 && screen.right <= layout.innerWidth &&
              screen.bottom <= layout.innerHeight, JSON.stringify(screen));
    assert.ok(layout.scrollWidth <= layout.innerWidth, `page ${layout.scrollWidth} wide`);
    if (phone.fills === 'height') assert.ok(layout.scrollHeight <= layout.innerHeight);
    // A Back button for a thumb, off the game's screen, and the controls tell how to touch.
    assert.ok(back.width >= 44 && back.height >= 44, `Back is ${back.width}x${back.height}`);
    assert.ok(back.right <= screen.left || back.left >= screen.right ||
              back.bottom <= screen.top || back.top >= screen.bottom, 'Back lies off the screen');
    assert.match(layout.controls, /\btap\b/i);
    assert.match(layout.controls, /Back button/);
    assert.match(layout.start, /tap to play/i);

    await page.tap('#start');
    await waitForScreen(page, nativeIntro, 0, 30000, `intro-${phone.name}`);

    // The game's first touch presses where the finger is: on QUIT it highlights QUIT. Slid onto
    // PLAY it highlights PLAY, and the level starts when the finger lifts.
    const finger = await putFingersDown(page, QUIT);
    assert.ok(countDifferences(await readScreen(page), nativeIntro) > 0, 'the finger is on QUIT');
    await finger.slideTo(...PLAY);
    await waitFrames(page, 4);
    // A touch player is told the touch way in place of the keys.
    assert.equal(countDifferences(await readScreen(page), nativeIntroTouch), 0, 'pressed, not started');
    await finger.lift();
    await waitForScreen(page, nativeLevel0, MOSTLY, 5000, `level0-${phone.name}`);

    // Back pauses the shift. Only the first finger plays: a second one on "Return to Game",
    // lifted with the first, leaves the game paused; a tap there returns to it.
    await page.tap('#back');
    await waitForScreen(page, nativePause, MOSTLY, 5000, `pause-${phone.name}`);
    await (await putFingersDown(page, BESIDE_THE_MENU, RETURN_TO_GAME)).lift();
    await waitForScreen(page, nativePause, MOSTLY, 1000, `still-paused-${phone.name}`);
    await tapGame(page, ...RETURN_TO_GAME);
    await waitForScreen(page, nativeLevel0, MOSTLY, 5000, `resumed-${phone.name}`);
    await page.screenshot({ path: path.join(outputDir, `phone-${phone.name}.png`) });

    // The cone machine opens the selector, Back leaves it, and an arm picks the cone.
    await tapGame(page, ...CONE_MACHINE);
    await waitForLine(lines, 'we are baking a cone...', 2000);
    await page.tap('#back');
    await waitForLine(lines, 'We pressed backup on the selector', 2000);
    await tapGame(page, ...CONE_MACHINE);
    await waitForLine(lines, 'we are baking a cone...', 2000, 2);
    await tapGame(page, ...SELECTOR_LEFT_ARM);
    await waitForLine(lines, 'giving product to machine...', 2000);

    assert.deepEqual(errors, []);
    await page.context().close();
  });
}

// In place of the browser's gamepads: one pad in the standard mapping, which the test holds and
// lets go of through window.testPad.
function fakePad() {
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
    timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  window.testPad = pad;
  Object.defineProperty(navigator, 'getGamepads', { value: () => [pad, null, null, null] });
}

const PAD = { south: 0, east: 1, leftShoulder: 4, rightShoulder: 5, start: 9, up: 12, down: 13 };

async function padButton(page, button) {
  for (const pressed of [true, false]) {
    await page.evaluate(([index, down]) => {
      testPad.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
    }, [button, pressed]);
    await waitFrames(page);
  }
}

async function padStick(page, x, y, frames = 4) {
  await page.evaluate(([right, down]) => {
    testPad.axes[0] = right;
    testPad.axes[1] = down;
  }, [x, y]);
  await waitFrames(page, frames);
}

test('a gamepad plays the intro and a level, its stick one step a push past the dead zone', async () => {
  const { page, lines, errors } = await openGame({ initScript: fakePad });
  // The south button presses the page's start button.
  await padButton(page, PAD.south);
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-pad');

  // A stick drifting at rest, short of half its travel, moves nothing.
  await padStick(page, 0.3, 0.45, 8);
  assert.equal(countDifferences(await readScreen(page), nativeIntro), 0, 'the drift moved the menu');
  await padButton(page, PAD.down);
  assert.ok(countDifferences(await readScreen(page), nativeIntro) > 0, 'down highlights QUIT');
  await padButton(page, PAD.up);
  await waitForScreen(page, nativeIntro, 0, 2000, 'intro-pad-again');
  await padButton(page, PAD.south);
  await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'level0-pad');

  // East pauses the shift and Start goes back to it.
  await padButton(page, PAD.east);
  await waitForScreen(page, nativePause, MOSTLY, 5000, 'pause-pad');
  await padButton(page, PAD.start);
  await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'resumed-pad');

  // The shoulders turn the volume down and up again.
  const musicVolume = () => page.evaluate(() => SDL.music.volume);
  const volume = await musicVolume();
  await padButton(page, PAD.leftShoulder);
  assert.ok((await musicVolume()) < volume, 'the left shoulder turns the volume down');
  await padButton(page, PAD.rightShoulder);
  assert.equal(await musicVolume(), volume);

  // Held down for half a second, the stick moves the pause menu's cursor one row, from "Return
  // to Game" to "Restart Level", which the south button confirms: the level starts anew. Two
  // rows would have left the game, none resumed it, neither creating the level again.
  await padButton(page, PAD.start);
  await waitForScreen(page, nativePause, MOSTLY, 5000, 'pause-pad-again');
  await padStick(page, 0.1, 0.9, 12);
  await padStick(page, 0.3, 0.45);
  await padButton(page, PAD.south);
  await waitForLine(lines, 'GAME ENGINE: CREATE LEVEL - Done', 5000, 2);

  assert.deepEqual(errors, []);
  await page.context().close();
});

async function waitForStores(page, wanted) {
  const deadline = Date.now() + 30000;
  let stores;
  do {
    stores = await page.evaluate(() => caches.keys());
    if (stores.length === 1 && stores[0] === wanted) return;
    await page.waitForTimeout(100);
  } while (Date.now() < deadline);
  assert.fail(`the page keeps the stores ${JSON.stringify(stores)}, not only ${wanted}`);
}

test('installed once, the page plays offline and takes a new build when one is served', async (t) => {
  const copy = await servePageCopy();
  t.after(async () => {
    await copy.server.close();
    fs.rmSync(copy.folder, { recursive: true, force: true });
  });
  const { page, errors } = await openGame({ url: copy.server.url });

  // The manifest installs the game fullscreen and sideways, with the generated icons.
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.name, 'Nightcone');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'landscape');
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['32x32', '192x192', '512x512']);
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (source) => {
      const image = new Image();
      image.src = source;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  await page.evaluate(() => navigator.serviceWorker.ready);

  // No network and no server: the page, the game and its data all come from the store.
  const { port } = new URL(copy.server.url);
  await page.context().setOffline(true);
  await copy.server.close();
  await page.reload();
  await waitForStart(page);
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-offline');

  // A new build: its page reads differently and its worker names another store and the new
  // page's hash. The next visit still plays the build it has, while the new one is fetched; the
  // visit after shows the new.
  const file = (name) => path.join(copy.folder, name);
  const newPage = fs.readFileSync(file('index.html'), 'utf8')
    .replace('<title>Nightcone</title>', '<title>Nightcone, new build</title>');
  fs.writeFileSync(file('index.html'), newPage);
  const newHash = crypto.createHash('sha256').update(newPage).digest('hex');
  fs.writeFileSync(file('serviceworker.js'), fs.readFileSync(file('serviceworker.js'), 'utf8')
    .replace(/'nightcone-[0-9a-f]+'/, "'nightcone-newbuild'")
    .replace(/'index\.html': '[0-9a-f]+'/, `'index.html': '${newHash}'`));
  const newServer = await serveFolder(copy.folder, Number(port));
  t.after(() => newServer.close());
  await page.context().setOffline(false);
  await page.reload();
  assert.equal(await page.title(), 'Nightcone');
  await waitForStores(page, 'nightcone-newbuild');
  await page.reload();
  assert.equal(await page.title(), 'Nightcone, new build');
  await waitForStart(page);

  assert.deepEqual(errors, []);
  await page.context().close();
});

// The page's busy time so far, in seconds, from Chromium's own count. It counts the CPU time of
// the page's thread, not the wall time of its tasks, which grows with the load of the machine.
async function busyClock(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  return async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((metric) => metric.name === 'TaskDuration').value;
  };
}

// The share of a core each page keeps busy over the same seconds.
async function coreShares(pages, seconds) {
  const clocks = await Promise.all(pages.map(busyClock));
  const before = await Promise.all(clocks.map((clock) => clock()));
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = await Promise.all(clocks.map((clock) => clock()));
  return after.map((busy, i) => (busy - before[i]) / seconds);
}

// The least a game page can cost: a 320x240 canvas shown at 3x, drawn 25 times a second from
// the browser's animation frames with putImageData.
const FLOOR_PAGE = `<!doctype html><body style="margin:0;background:#000">
<canvas width="320" height="240" style="width:960px;height:720px;image-rendering:pixelated"></canvas>
<script>
  const context = document.querySelector('canvas').getContext('2d');
  const image = context.createImageData(320, 240);
  const pixels = new Uint32Array(image.data.buffer);
  let due = 0;
  let frame = 0;
  function draw(now) {
    if (now >= due) {
      due = Math.max(due + 40, now);
      pixels.fill(0xff000000 | (frame++ * 2654435761 >>> 8));
      context.putImageData(image, 0, 0);
    }
    requestAnimationFrame(draw);
  }
  requestAnimationFrame(draw);
</script>`;

// Counts the pictures the game shows: each one is drawn onto the page's screen once.
function countPresents() {
  window.presented = 0;
  const drawImage = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function(...args) {
    if (this.canvas.id === 'screen') window.presented++;
    return drawImage.apply(this, args);
  };
}

function presentsOver(page, milliseconds) {
  return page.evaluate((wait) => new Promise((resolve) => {
    const first = window.presented;
    setTimeout(() => resolve(window.presented - first), wait);
  }), milliseconds);
}

// Headless Chromium never hides a page, so the test tells it the page is hidden, or shown again.
function setHidden(page, hidden) {
  return page.evaluate((isHidden) => {
    Object.defineProperty(document, 'visibilityState', {
      value: isHidden ? 'hidden' : 'visible', configurable: true,
    });
    Object.defineProperty(document, 'hidden', { value: isHidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const MAX_FLOOR_RATIO = 3;
const SPAWN = 'now spawning a new customer...';

test('a level costs at most three times the floor page, at 25 frames a second; put away, nothing', async () => {
  const { page, lines, errors } = await openGame({ initScript: countPresents });
  const floorContext = await browser.newContext(DESKTOP);
  const floor = await floorContext.newPage();
  await floor.setContent(FLOOR_PAGE);
  await page.keyboard.press('Space');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-measured');
  await pressKeys(page, 'ControlLeft');
  await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'level0-measured');

  const [levelShare, floorShare] = await coreShares([page, floor], 6);
  const ratio = levelShare / floorShare;
  console.log(`CPU: a level ${(100 * levelShare).toFixed(1)} % of a core, the floor page ` +
              `${(100 * floorShare).toFixed(1)} %: ${ratio.toFixed(2)} times the floor`);
  assert.ok(ratio <= MAX_FLOOR_RATIO, `a level costs ${ratio.toFixed(2)} times the floor page`);
  const frames = await presentsOver(page, 4000);
  console.log(`frames in 4 s: ${frames}`);
  assert.ok(Math.abs(frames - 100) <= 3, `${frames} frames in 4 s`);
  await floorContext.close();

  // Put away, the page idles: no frame, no customer, and the shift waits in its pause popup.
  await setHidden(page, true);
  const spawned = lines.filter((line) => line.includes(SPAWN)).length;
  const [hiddenShare] = await coreShares([page], 4);
  console.log(`CPU: put away, ${(100 * hiddenShare).toFixed(2)} % of a core`);
  assert.ok(hiddenShare < 0.02, `put away, the page takes ${(100 * hiddenShare).toFixed(2)} %`);
  assert.equal(await presentsOver(page, 400), 0, 'no frame while put away');
  assert.equal(lines.filter((line) => line.includes(SPAWN)).length, spawned,
               'a customer came while the page was put away');
  assert.equal(await page.evaluate(() => SDL.audioContext.state), 'suspended');
  await setHidden(page, false);
  await waitForScreen(page, nativePause, MOSTLY, 5000, 'pause-after-hidden');
  await page.waitForTimeout(1000);
  await waitForScreen(page, nativePause, MOSTLY, 1000, 'still-paused-after-hidden');
  await pressKeys(page, 'Escape');
  // Seconds into the shift, the night's banner is gone.
  await waitForScreen(page, nativeShift, MOSTLY, 5000, 'resumed-after-hidden');

  assert.deepEqual(errors, []);
  await page.context().close();
});

// AudioContext as WebKit has it: suspended at first, and resume() is heard only inside a
// gesture of the player's, taken here as a trusted event still being handled in this task.
function webkitAudio() {
  const GESTURES = ['click', 'touchend', 'keydown', 'keyup', 'mousedown', 'mouseup', 'pointerup'];
  let inGesture = false;
  for (const type of GESTURES) {
    window.addEventListener(type, (event) => {
      if (!event.isTrusted) return;
      inGesture = true;
      setTimeout(() => { inGesture = false; });
    }, true);
  }
  const Browsers = window.AudioContext;
  window.AudioContext = class extends Browsers {
    constructor(...args) {
      super(...args);
      this.held = 'suspended';
      super.suspend();
    }
    get state() { return this.held === 'running' ? super.state : this.held; }
    resume() {
      if (!inGesture) return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
      this.held = 'running';
      return super.resume();
    }
    suspend() {
      this.held = 'suspended';
      return super.suspend();
    }
  };
}

test('on a phone the sound starts with the tap on the start button, as WebKit allows', async () => {
  const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
  const { page, errors } = await openGame({ context: phone, initScript: webkitAudio });
  await page.tap('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-webkit-audio');
  await page.waitForFunction(
    () => SDL.audioContext?.state === 'running' && Boolean(SDL.music.audio?.webAudioNode),
    null, { timeout: 5000 });

  // Locked, the phone suspends the sound; the next tap brings it back.
  await page.evaluate(() => SDL.audioContext.suspend());
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => SDL.audioContext.state), 'suspended');
  await tapGame(page, ...BESIDE_THE_MENU);
  await page.waitForFunction(() => SDL.audioContext.state === 'running', null, { timeout: 2000 });

  // A finger on PLAY that the phone cancels starts nothing; a tap there does.
  await (await putFingersDown(page, PLAY)).cancel();
  await page.waitForTimeout(500);
  // Touched, the title tells the touch way in place of the keys.
  await waitForScreen(page, nativeIntroTouch, 0, 1000, 'intro-after-cancel');
  await tapGame(page, ...PLAY);
  await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'level0-after-cancel');

  assert.deepEqual(errors, []);
  await page.context().close();
});

// The two packs that come before the start: the game, and what the splash and the intro show.
const GAME_FILES = [
  { file: 'nightcone-game.pack', answer: (route) => route.fulfill({ status: 503 }), says: /nightcone-game\.pack.*503/ },
  { file: 'nightcone-start.pack', answer: (route) => route.fulfill({ status: 503 }), says: /nightcone-start\.pack.*503/ },
  { file: 'nightcone-start.pack', answer: (route) => route.abort('connectionreset'), says: /nightcone-start\.pack.*network/ },
];

test('a file that fails to download is named, and Retry loads the game once it is back', async () => {
  for (const { file, answer, says } of GAME_FILES) {
    let failing = true;
    const { page, errors } = await openPage({
      routes: { [`**/${file}`]: (route) => (failing ? answer(route) : route.continue()) },
    });
    await page.waitForSelector('#failure:not([hidden])', { timeout: 30000 });
    assert.match(await page.innerText('#failure'), says);
    assert.equal(await page.isDisabled('#start'), true);
    // The bar stood at half: the other pack came.
    assert.equal(await page.$eval('#progress', (bar) => bar.value.toFixed(3)), (1 / 2).toFixed(3));
    failing = false;
    await page.click('#retry');
    await waitForStart(page);
    assert.equal(await page.isHidden('#loading'), true, `${file}: the loading line stays`);
    await page.click('#start');
    await waitForScreen(page, nativeIntro, 0, 30000, `intro-after-retry-${file}`);
    // The browser reports each failed download as a console error of its own.
    assert.deepEqual(errors.filter((error) => !/Failed to load resource/.test(error)), []);
    await page.context().close();
  }
});

// A file of the rest that fails after the start is offered is tried again by itself: the game
// waits on its black screen for the pictures, and a tune starts once it has come.
test('the rest comes even when a download of it fails once', async () => {
  const failed = new Set();
  const failOnce = (route) => {
    const file = new URL(route.request().url()).pathname;
    if (failed.has(file)) return route.continue();
    failed.add(file);
    return route.fulfill({ status: 503 });
  };
  const { page, errors } = await openGame({
    routes: { '**/nightcone-more.pack': failOnce, '**/tunes/music_title.mp3': failOnce },
  });
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-after-failures');
  await waitForTune(page, 'music_title.mp3', 10000);
  assert.equal(failed.size, 2);
  assert.deepEqual(errors.filter((error) => !/Failed to load resource/.test(error)), []);
  await page.context().close();
});

testInEachEngine('the page loads, starts, plays by key and click, pauses and reloads offline', async (remote, engine, t) => {
  const copy = await servePageCopy();
  t.after(async () => {
    await copy.server.close();
    fs.rmSync(copy.folder, { recursive: true, force: true });
  });
  const read = async () => screenFrom(await remote.script(`return ${READ_SCREEN};`));
  const waitForRemoteScreen = (expected, allowed, timeout, name) =>
    waitForScreen(null, expected, allowed, timeout, `${engine.name}-${name}`, read);
  const waitForRemoteLine = (wanted) => remote.waitFor(
    `return testLines.some((line) => line.includes(${JSON.stringify(wanted)}));`, 5000,
    `the line "${wanted}"`);
  const loadPage = async () => {
    await remote.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
    await remote.script(RECORD_CONSOLE);
  };
  const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

  // Started by Enter; PLAY clicked with the mouse on the game's screen.
  await remote.open(`${copy.server.url}/index.html`);
  await loadPage();
  await remote.keys(KEYS.enter);
  await waitForRemoteScreen(nativeIntro, 0, 30000, 'intro');
  const box = await remote.script(
    "return document.getElementById('screen').getBoundingClientRect().toJSON();");
  const scale = box.width / SCREEN_WIDTH;
  await remote.clickAt(box.x + (PLAY[0] + 0.5) * scale, box.y + (PLAY[1] + 0.5) * scale);
  await waitForRemoteScreen(nativeLevel0, MOSTLY, 5000, 'level0-by-click');
  assert.equal(await remote.script('return SDL.audioContext.state;'), 'running');
  // Firefox plays into a sound server of the test's own, where the game's sound is heard.
  if (remote.soundStreams) assert.ok((await remote.soundStreams()) > 0, 'no sound reaches the server');

  // The action key opens the selector at the cone machine, Escape leaves it and pauses.
  await remote.keys(KEYS.control);
  await waitForRemoteLine('we are baking a cone...');
  await remote.keys(KEYS.escape);
  await waitForRemoteLine('We pressed backup on the selector');
  await remote.keys(KEYS.escape);
  await waitForRemoteScreen(nativePause, MOSTLY, 5000, 'pause');
  assert.deepEqual(await remote.script('return testErrors;'), []);

  // Started by a click; PLAY by the action key.
  await remote.reload();
  await loadPage();
  await remote.click('#start');
  await waitForRemoteScreen(nativeIntro, 0, 30000, 'intro-by-click');
  await remote.keys(KEYS.control);
  await waitForRemoteScreen(nativeLevel0, MOSTLY, 5000, 'level0-by-key');

  // With the server gone the page comes from its service worker's store.
  await remote.waitFor('return Boolean(navigator.serviceWorker.controller);', 30000,
                       'the service worker taking the page');
  await pause(1000);
  await copy.server.close();
  await remote.reload();
  await loadPage();
  await remote.click('#start');
  await waitForRemoteScreen(nativeIntro, 0, 30000, 'intro-offline');
  assert.deepEqual(await remote.script('return testErrors;'), []);
});

// Firefox on a phone held sideways: a coarse pointer, and taps of BiDi's fingers, which Firefox
// hands the page as touch events. WebKitGTK's driver hands a touch pointer's taps to the page as
// the mouse's, so this plays in Firefox alone.
test("in Firefox a phone's touch screen starts the game, plays it by taps and sounds", async (t) => {
  const phone = PHONES.find(({ name }) => name === 'landscape');
  const firefox = await startFirefox({ viewport: { ...phone.viewport, deviceScaleFactor: 3 }, touch: true });
  t.after(() => firefox.close());
  const boxOf = (selector) => firefox.script(
    'return document.querySelector(arguments[0]).getBoundingClientRect().toJSON();', selector);
  const tap = async (selector) => {
    const box = await boxOf(selector);
    await firefox.tapAt(box.x + box.width / 2, box.y + box.height / 2);
  };
  const tapGamePixel = async (x, y) => {
    const box = await boxOf('#screen');
    const scale = box.width / SCREEN_WIDTH;
    await firefox.tapAt(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
  };
  const waitForFirefoxScreen = (expected, allowed, timeout, name) =>
    waitForScreen(null, expected, allowed, timeout, `firefox-touch-${name}`,
                  async () => screenFrom(await firefox.script(`return ${READ_SCREEN};`)));
  const waitForFirefoxLine = (wanted, count = 1) => firefox.waitFor(
    `return testLines.filter((line) => line.includes(${JSON.stringify(wanted)})).length >= ${count};`,
    2000, `the line "${wanted}"`);

  await firefox.open(`${server.url}/index.html`);
  await firefox.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
  await firefox.script(RECORD_CONSOLE);
  assert.match(await firefox.script("return document.getElementById('start').innerText;"),
               /tap to play/i);
  const back = await boxOf('#back');
  assert.ok(back.width >= 44 && back.height >= 44, `Back is ${back.width}x${back.height}`);
  // Each game pixel as many whole device pixels as fit, as in Chromium.
  const screen = await boxOf('#screen');
  assert.ok(Math.abs(screen.width * 3 - phone.devicePixels * SCREEN_WIDTH) < 0.5,
            `screen ${screen.width}x${screen.height} CSS pixels`);

  // The tap on the start button starts the sound, heard by the test's sound server.
  await tap('#start');
  await waitForFirefoxScreen(nativeIntro, 0, 30000, 'intro');
  await firefox.waitFor("return SDL.audioContext?.state === 'running';", 5000, 'the sound');
  assert.ok((await firefox.soundStreams()) > 0, 'no sound reaches the server');

  // PLAY, Back to pause, "Return to Game"; the cone machine opens the selector, Back leaves it,
  // and an arm picks the cone.
  await tapGamePixel(...PLAY);
  await waitForFirefoxScreen(nativeLevel0, MOSTLY, 5000, 'level0');
  await tap('#back');
  await waitForFirefoxScreen(nativePause, MOSTLY, 5000, 'pause');
  await tapGamePixel(...RETURN_TO_GAME);
  await waitForFirefoxScreen(nativeLevel0, MOSTLY, 5000, 'resumed');
  await firefox.screenshot(path.join(outputDir, 'firefox-phone.png'));
  await tapGamePixel(...CONE_MACHINE);
  await waitForFirefoxLine('we are baking a cone...');
  await tap('#back');
  await waitForFirefoxLine('We pressed backup on the selector');
  await tapGamePixel(...CONE_MACHINE);
  await waitForFirefoxLine('we are baking a cone...', 2);
  await tapGamePixel(...SELECTOR_LEFT_ARM);
  await waitForFirefoxLine('giving product to machine...');
  assert.deepEqual(await firefox.script('return testErrors;'), []);
});

// The tune the game plays, by its file's name, once it sounds; null while none does.
const PLAYING_TUNE = `(() => {
  const audio = window.SDL?.music?.audio;
  if (!audio?.webAudioNode || SDL.audioContext?.state !== 'running') return null;
  return audio.resource.source.split('/').pop();
})()`;

async function waitForTune(page, tune, timeout) {
  await page.waitForFunction((wanted) => eval(wanted.script) === wanted.tune,
                             { script: PLAYING_TUNE, tune }, { timeout, polling: 50 });
}

// A weak 4G cell, through Chromium's own network emulation.
const START_WITHIN_MILLISECONDS = 4000;
const BYTES_BEFORE_START = 600 * 1024;
const TUNE_AFTER_PLAY_MILLISECONDS = 5000;

test('a first visit on a weak cell: the start soon, small before it, nothing twice; then offline with tunes', async (t) => {
  const copy = await servePageCopy();
  t.after(async () => {
    await copy.server.close();
    fs.rmSync(copy.folder, { recursive: true, force: true });
  });
  const context = await browser.newContext(DESKTOP);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  const offered = await visitUntilStart(page, copy.server.url);
  const startMilliseconds = offered.milliseconds;
  console.log(`Weak cell, first visit: the start offered after ${startMilliseconds} ms, ` +
              `${Math.round(offered.bytes / 1024)} KB received before it`);

  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-weak-cell');
  await pressKeys(page, 'ControlLeft');
  const played = Date.now();
  await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'level0-weak-cell');
  await waitForTune(page, 'music_world0.mp3', 30000);
  const tuneMilliseconds = Date.now() - played;
  console.log(`Weak cell: the first night's tune plays ${tuneMilliseconds} ms after PLAY`);

  // Once every file is here the service worker stores them all, from the browser's cache.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), null,
                             { timeout: 30000 });
  const requests = copy.server.requests();
  const downloads = copy.server.downloads();
  console.log(`Weak cell, whole first visit: requests by file ${JSON.stringify(requests)}`);
  assert.ok(startMilliseconds <= START_WITHIN_MILLISECONDS, `the start came after ${startMilliseconds} ms`);
  assert.ok(offered.bytes <= BYTES_BEFORE_START, `${offered.bytes} bytes before the start`);
  assert.ok(tuneMilliseconds <= TUNE_AFTER_PLAY_MILLISECONDS, `the tune came ${tuneMilliseconds} ms after PLAY`);
  const pageFiles = fs.readFileSync(path.join(copy.folder, 'page-files.txt'), 'utf8').split('\n')
    .filter(Boolean);
  for (const file of pageFiles) assert.equal(downloads[`/${file}`], 1, `${file}: downloads`);
  // Chromium asks once more after the tab's icon the moment the page first sounds, when the file
  // was written to the server only just before: the server answers "not modified" and sends
  // nothing. Any other second request is a fault.
  const twice = Object.entries(requests).filter(([file, count]) => count > 1 &&
    !(file === '/icons/nightcone_32.png' && downloads[file] === 1 && count === 2));
  assert.deepEqual(twice, [], 'files requested more than once');

  // The second visit, with no network and no server, plays from the store, tunes included.
  await context.setOffline(true);
  await copy.server.close();
  await page.reload();
  await waitForStart(page);
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-offline-tunes');
  await waitForTune(page, 'music_title.mp3', 5000);
  await pressKeys(page, 'ControlLeft');
  await waitForTune(page, 'music_world0.mp3', 5000);

  assert.deepEqual(errors, []);
  await context.close();
});

test('?level=5 starts night 5 as the desktop game with 4 in its start level file; a reload offers to go on', async () => {
  const night5 = nativeLevelTrace('4\n');
  const night1 = nativeLevelTrace(null);
  assert.notDeepEqual(night5, night1, 'nights 1 and 5 must be told apart by their trace');

  const { page, lines, traces, errors } = await openGame({ query: '?level=5' });
  assert.match(await page.innerText('#start'), /click to play night 5/i);
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-night5');
  await pressKeys(page, 'ControlLeft');
  await waitForLine(lines, 'GAME ENGINE: CREATE LEVEL - Done', 5000);
  assert.deepEqual(levelTrace(traces), night5);

  // The next visit goes on from night 5, or starts from night 1.
  lines.length = 0;
  traces.length = 0;
  await page.goto(`${server.url}/index.html`);
  await waitForStart(page);
  assert.match(await page.innerText('#start'), /click to go on from night 5/i);
  assert.equal(await page.isVisible('#fresh'), true);
  await page.click('#fresh');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-night1');
  await pressKeys(page, 'ControlLeft');
  await waitForLine(lines, 'GAME ENGINE: CREATE LEVEL - Done', 5000);
  assert.deepEqual(levelTrace(traces), night1);
  await page.goto(`${server.url}/index.html`);
  await waitForStart(page);
  assert.match(await page.innerText('#start'), /^click to play$/i);
  assert.equal(await page.isVisible('#fresh'), false);

  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a ?level= that is not a night from 1 to 20 is ignored, and the page says so', async () => {
  for (const value of ['0', '21', 'five', '5x', '-3', '']) {
    const { page, errors } = await openGame({ query: `?level=${encodeURIComponent(value)}` });
    assert.match(await page.innerText('#start'), /^click to play$/i, `?level=${value}`);
    assert.equal(await page.innerText('#notice'),
                 `"?level=${value}" is not a night from 1 to 20, so the page ignores it.`);
    assert.deepEqual(errors, []);
    await page.context().close();
  }
});

test('unpacked from its zip into a sub-folder of a plain server, the page plays', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-host-'));
  const zip = path.join(folder, 'nightcone-web.zip');
  execFileSync('python3', [path.join(root, 'scripts', 'lib', 'webzip.py'), webDir, zip, '0']);
  const place = path.join(folder, 'games', 'nightcone');
  fs.mkdirSync(place, { recursive: true });
  execFileSync('cmake', ['-E', 'tar', 'xf', zip], { cwd: place });
  const host = await serveFolder(folder);
  t.after(async () => {
    await host.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });
  assert.ok(fs.existsSync(path.join(place, 'index.html')), 'index.html at the root of the zip');
  const { page, errors } = await openGame({ url: `${host.url}/games/nightcone` });
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-sub-folder');
  await pressKeys(page, 'ControlLeft');
  await waitForScreen(page, nativeLevel0, MOSTLY, 5000, 'level0-sub-folder');
  assert.deepEqual(errors, []);
  await page.context().close();
});

testInEachEngine('?level=5 starts night 5 as on the desktop, and the next visit offers to go on', async (remote, engine) => {
  const night5 = nativeLevelTrace('4\n');
  const startText = () => remote.script("return document.getElementById('start').innerText;");
  const loadPage = async () => {
    await remote.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
    await remote.script(RECORD_CONSOLE);
  };

  await remote.open(`${server.url}/index.html?level=5`);
  await loadPage();
  assert.match(await startText(), /click to play night 5/i);
  await remote.click('#start');
  await waitForScreen(null, nativeIntro, 0, 30000, `${engine.name}-intro-night5`,
                      async () => screenFrom(await remote.script(`return ${READ_SCREEN};`)));
  await remote.keys(KEYS.control);
  await remote.waitFor(
    "return testLines.some((line) => line.includes('GAME ENGINE: CREATE LEVEL - Done'));", 5000,
    'the level created');
  assert.deepEqual(levelTrace(await remote.script('return testLines;')), night5);

  await remote.open(`${server.url}/index.html`);
  await loadPage();
  assert.match(await startText(), /click to go on from night 5/i);
  assert.equal(await remote.script("return document.getElementById('fresh').hidden;"), false);
  await remote.open(`${server.url}/index.html?level=twenty`);
  await loadPage();
  assert.match(await remote.script("return document.getElementById('notice').innerText;"),
               /"\?level=twenty" is not a night from 1 to 20/);
  assert.deepEqual(await remote.script('return testErrors;'), []);
});
