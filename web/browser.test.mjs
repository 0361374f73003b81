// The web page in a real browser: Debian's Chromium, headless, loads the page from a server on
// 127.0.0.1, starts the game with a click and plays it with keys and the mouse. The pictures are
// held against the desktop game's own screenshots.
//
// Needs the web build (build-web/, or NIGHTCONE_WEB_DIR) and the desktop game (build/nightcone,
// or NIGHTCONE_BINARY); scripts/test-web builds both and runs this.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from './testsupport/server.mjs';
import {
  SCREEN_HEIGHT, SCREEN_WIDTH, countDifferences, countMagenta, readBmp, writeBmp,
} from './testsupport/pictures.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const webDir = process.env.NIGHTCONE_WEB_DIR || path.join(root, 'build-web');
const nativeBinary = process.env.NIGHTCONE_BINARY || path.join(root, 'build', 'nightcone');
const outputDir = path.join(webDir, 'test-output');

const FRAME_MILLISECONDS = 40;
// Customers come and go and the two fonts render the texts a little differently, so a game
// screen is held to nine tenths of the desktop's picture.
const MOSTLY = (SCREEN_WIDTH * SCREEN_HEIGHT) / 10;
const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run',
];

let server;
let browser;
let nativeIntro;
let nativeLevel0;

// The desktop game's screens, drawn headless: the intro still, and level 0 two frames after the
// action key started it from the intro.
function nativeScreens() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-native-'));
  try {
    const script = path.join(folder, 'start.txt');
    fs.writeFileSync(script, '1 key lctrl\n');
    execFileSync(nativeBinary, [
      '--fast', '--clock', '1000', '--frames', '4', '--script', script,
      '--screenshot', `0:${folder}/intro.bmp`, '--screenshot', `3:${folder}/level0.bmp`,
    ], {
      cwd: path.dirname(nativeBinary),
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    return {
      intro: readBmp(fs.readFileSync(path.join(folder, 'intro.bmp'))),
      level0: readBmp(fs.readFileSync(path.join(folder, 'level0.bmp'))),
    };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

before(async () => {
  fs.mkdirSync(outputDir, { recursive: true });
  ({ intro: nativeIntro, level0: nativeLevel0 } = nativeScreens());
  server = await serveFolder(webDir);
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_FLAGS });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh page with every console line and page error recorded, ready for its "click to play".
async function openGame() {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${server.url}/index.html`);
  await page.waitForSelector('#start:not([disabled])', { timeout: 60000 });
  return { page, lines, errors };
}

async function readScreen(page) {
  const base64 = await page.evaluate(([width, height]) => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    let text = '';
    for (let i = 0; i < data.length; i++) text += String.fromCharCode(data[i]);
    return btoa(text);
  }, [SCREEN_WIDTH, SCREEN_HEIGHT]);
  return { width: SCREEN_WIDTH, height: SCREEN_HEIGHT, rgba: Buffer.from(base64, 'base64') };
}

// Reads the screen until at most allowed pixels differ from the expected picture; returns the
// last screen read.
async function waitForScreen(page, expected, allowed, timeout, name) {
  const deadline = Date.now() + timeout;
  let screen;
  let differences;
  do {
    screen = await readScreen(page);
    differences = countDifferences(screen, expected);
    if (differences <= allowed) return screen;
    await page.waitForTimeout(100);
  } while (Date.now() < deadline);
  writeBmp(path.join(outputDir, `${name}-web.bmp`), screen);
  assert.fail(`the ${name} screen did not appear: ${differences} pixels differ from the desktop ` +
              `game's (the page's screen is written to ${outputDir})`);
}

async function waitForLine(lines, wanted, timeout) {
  const deadline = Date.now() + timeout;
  while (!lines.some((line) => line.includes(wanted))) {
    if (Date.now() > deadline) assert.fail(`no console line "${wanted}"`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// One key a few frames apart, so that no two keys fall into the same frame.
async function pressKeys(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await page.waitForTimeout(4 * FRAME_MILLISECONDS);
  }
}

function assertNoMagenta(screen, name) {
  const magenta = countMagenta(screen);
  if (magenta > 0) writeBmp(path.join(outputDir, `${name}-magenta.bmp`), screen);
  assert.equal(magenta, 0, `${magenta} magenta pixels on the ${name} screen`);
}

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
  // The browser's SDL_ttf draws with the CSS font named by the path the game opens.
  assert.ok(await page.evaluate(() => document.fonts.check('20px "assets/font/shlop.ttf"')));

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
  await page.click('#start');

  // The intro is a still picture, the same on every frame: the desktop's first one shows it.
  // A 16-bit screen keeps 5 or 6 bits a channel, so colours match within one of those steps.
  const intro = await waitForScreen(page, nativeIntro, 0, 30000, 'intro');
  assertNoMagenta(intro, 'intro');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  // The click let the browser start the sound: the title music plays (seen in the browser SDL).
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
  await page.waitForTimeout(4 * FRAME_MILLISECONDS);
  await page.mouse.down();
  await page.waitForTimeout(4 * FRAME_MILLISECONDS);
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
