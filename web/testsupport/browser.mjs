// What the browser tests share: the page served from a plain server on 127.0.0.1, Debian's
// Chromium, the desktop game's own screens to hold the page's against, and the helpers that open
// the page, read its screen and console, and press keys a few frames apart.

import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from './server.mjs';
import {
  SCREEN_HEIGHT, SCREEN_WIDTH, countDifferences, countMagenta, readBmp, writeBmp,
} from './pictures.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

export const webDir = process.env.NIGHTCONE_WEB_DIR || path.join(root, 'build-web');
export const nativeBinary = process.env.NIGHTCONE_BINARY || path.join(root, 'build', 'nightcone');
export const outputDir = path.join(webDir, 'test-output');

export const FRAME_MILLISECONDS = 40;
// Customers come and go and the two fonts render the texts a little differently, so a game
// screen is held to nine tenths of the desktop's picture.
export const MOSTLY = (SCREEN_WIDTH * SCREEN_HEIGHT) / 10;
export const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run',
];

export let server;
export let browser;
export let nativeIntro;
export let nativeLevel0;
export let nativePause;
// The intro as a touch player sees it: the lines that name keys tell the touch way.
export let nativeIntroTouch;
export let nativeShift;

// The desktop game's screens, drawn headless: the intro still, level 0 two frames after the
// action key started it from the intro, its pause menu two frames after the back key, and the
// level again once the night's banner is gone, some 4 s into the shift.
export function nativeScreens() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-native-'));
  try {
    const script = path.join(folder, 'start.txt');
    fs.writeFileSync(script, '1 key lctrl\n4 key escape\n8 key escape\n');
    execFileSync(nativeBinary, [
      '--fast', '--clock', '1000', '--frames', '100', '--script', script,
      '--screenshot', `0:${folder}/intro.bmp`, '--screenshot', `3:${folder}/level0.bmp`,
      '--screenshot', `6:${folder}/pause.bmp`, '--screenshot', `99:${folder}/shift.bmp`,
    ], {
      cwd: path.dirname(nativeBinary),
      // No keys file of the developer's: the default keys play.
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', XDG_CONFIG_HOME: folder },
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    const screen = (name) => readBmp(fs.readFileSync(path.join(folder, `${name}.bmp`)));
    return {
      intro: screen('intro'), level0: screen('level0'), pause: screen('pause'),
      shift: screen('shift'),
    };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// A picture of the game's assets, as the desktop build made it.
export function gamePicture(name) {
  return readBmp(fs.readFileSync(path.join(path.dirname(nativeBinary), 'assets', name)));
}

// A copy of the screen with the picture laid over it at (x, y), as the game draws it.
export function pasted(screen, picture, x, y) {
  const rgba = Buffer.from(screen.rgba);
  for (let row = 0; row < picture.height; row++) {
    const from = row * picture.width * 4;
    picture.rgba.copy(rgba, ((y + row) * screen.width + x) * 4, from, from + picture.width * 4);
  }
  return { ...screen, rgba };
}

before(async () => {
  fs.mkdirSync(outputDir, { recursive: true });
  ({
    intro: nativeIntro, level0: nativeLevel0, pause: nativePause, shift: nativeShift,
  } = nativeScreens());
  nativeIntroTouch = pasted(nativeIntro, gamePicture('osd/intro_touch.bmp'), 0, 168);
  // The pause menu must stand out from the level behind it, or finding it would prove nothing.
  assert.ok(countDifferences(nativePause, nativeLevel0) > MOSTLY, 'the pause menu covers the level');
  server = await serveFolder(webDir);
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_FLAGS });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A copy of the built page in a folder of its own, which the test may change.
export function copyPage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-web-'));
  fs.cpSync(webDir, folder, {
    recursive: true,
    filter: (source) => !['CMakeFiles', 'test-output'].includes(path.basename(source)),
  });
  return folder;
}

// The copy on a server of its own, which the test can take away and bring back with a new build.
export async function servePageCopy() {
  const folder = copyPage();
  return { folder, server: await serveFolder(folder) };
}

export const DESKTOP = { viewport: { width: 1024, height: 768 } };

// A fresh page with every console line and page error recorded. The page comes from the test's
// server unless another address is given, with the query given; a script given runs in the page
// before any of its own, and routes given answer for the server.
export async function openPage({
  context: contextOptions = DESKTOP, initScript, url = server.url, query = '', routes = {},
} = {}) {
  const context = await browser.newContext(contextOptions);
  if (initScript) await context.addInitScript(initScript);
  for (const [pattern, answer] of Object.entries(routes)) await context.route(pattern, answer);
  const page = await context.newPage();
  const lines = [];
  const traces = [];
  const errors = [];
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.type() === 'log') traces.push(message.text());
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${url}/index.html${query}`);
  // Every console line, the game's trace lines (its standard output) alone, and the errors.
  return { page, lines, traces, errors };
}

// The same, ready for its "click to play".
export async function openGame(options) {
  const opened = await openPage(options);
  await waitForStart(opened.page);
  return opened;
}

export function waitForStart(page) {
  return page.waitForSelector('#start:not([disabled])', { timeout: 60000 });
}

// An init script after which the page's storage throws, as a browser set to keep nothing does.
export const REFUSE_STORAGE = `Object.defineProperty(window, 'localStorage', {
  get() { throw new DOMException('refused', 'SecurityError'); } });`;

// The page's screen as base64 RGBA, for Chromium's evaluate and WebDriver's scripts alike.
export const READ_SCREEN = `(() => {
  const canvas = document.getElementById('screen');
  const data = canvas.getContext('2d').getImageData(0, 0, ${SCREEN_WIDTH}, ${SCREEN_HEIGHT}).data;
  let text = '';
  for (let i = 0; i < data.length; i++) text += String.fromCharCode(data[i]);
  return btoa(text);
})()`;

export function screenFrom(base64) {
  return { width: SCREEN_WIDTH, height: SCREEN_HEIGHT, rgba: Buffer.from(base64, 'base64') };
}

export async function readScreen(page) {
  return screenFrom(await page.evaluate(READ_SCREEN));
}

// Reads the screen until at most allowed pixels differ from the expected picture; returns the
// last screen read. The screen is read by Chromium's page, or by read() when given.
export async function waitForScreen(page, expected, allowed, timeout, name, read = () => readScreen(page)) {
  const deadline = Date.now() + timeout;
  let screen;
  let differences;
  do {
    screen = await read();
    differences = countDifferences(screen, expected);
    if (differences <= allowed) return screen;
    await new Promise((resolve) => setTimeout(resolve, 100));
  } while (Date.now() < deadline);
  writeBmp(path.join(outputDir, `${name}-web.bmp`), screen);
  assert.fail(`the ${name} screen did not appear: ${differences} pixels differ from the desktop ` +
              `game's (the page's screen is written to ${outputDir})`);
}

export async function waitForLine(lines, wanted, timeout, count = 1) {
  const deadline = Date.now() + timeout;
  while (lines.filter((line) => line.includes(wanted)).length < count) {
    if (Date.now() > deadline) assert.fail(`no console line "${wanted}" (wanted ${count})`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export function waitFrames(page, frames = 4) {
  return page.waitForTimeout(frames * FRAME_MILLISECONDS);
}

// One key a few frames apart, so that no two keys fall into the same frame.
export async function pressKeys(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await waitFrames(page);
  }
}

export function assertNoMagenta(screen, name) {
  const magenta = countMagenta(screen);
  if (magenta > 0) writeBmp(path.join(outputDir, `${name}-magenta.bmp`), screen);
  assert.equal(magenta, 0, `${magenta} magenta pixels on the ${name} screen`);
}
// What the page prints and what goes wrong in it, kept in the page for a WebDriver script to read:
// WebDriver has no console of its own.
// The game's volume step (the volume keys', the sound button's), and a script that keeps every
// volume the game reports to the page in window.testVolumes for a test to read.
export const VOLUME_STEP = 20;
export const WATCH_VOLUME = `
  window.testVolumes = [];
  const told = Module.onVolumeChange;
  Module.onVolumeChange = (level) => { testVolumes.push(level); told(level); };
`;

export const RECORD_CONSOLE = `
  window.testLines = [];
  window.testErrors = [];
  const log = console.log;
  console.log = (...parts) => { testLines.push(parts.join(' ')); log.apply(console, parts); };
  const error = console.error;
  console.error = (...parts) => { testErrors.push(parts.join(' ')); error.apply(console, parts); };
  window.addEventListener('error', (event) => testErrors.push(String(event.message)));
`;


// The desktop game's trace of the level it creates when PLAY is pressed, with the start level
// file holding the given text (none when null): the lines from the level's creation to its end.
export function nativeLevelTrace(startLevelText) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-night-'));
  try {
    const script = path.join(folder, 'play.txt');
    fs.writeFileSync(script, '1 key lctrl\n');
    return levelTrace(desktopTrace(script, 4, startLevelText));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

export function levelTrace(lines) {
  const first = lines.findIndex((line) => line.includes('GAME ENGINE: CREATE LEVEL **'));
  const last = lines.findIndex((line) => line.includes('GAME ENGINE: CREATE LEVEL - Done'));
  assert.ok(first >= 0 && last > first, 'no level was created');
  return lines.slice(first, last + 1);
}

// The desktop game's trace lines of a script played for the given frames, in a folder of its
// own, with a start level file holding the given text (none when null). Its standard error, the
// mixer's notices of a busy night, is left out.
export function desktopTrace(scriptPath, frames, startLevelText = null) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-desktop-'));
  try {
    const assets = path.join(path.dirname(nativeBinary), 'assets');
    fs.mkdirSync(path.join(folder, 'assets'));
    for (const entry of fs.readdirSync(assets)) {
      fs.symlinkSync(path.join(assets, entry), path.join(folder, 'assets', entry));
    }
    if (startLevelText !== null) {
      fs.writeFileSync(path.join(folder, 'assets', 'start_level.txt'), startLevelText);
    }
    const output = execFileSync(nativeBinary, ['--fast', '--frames', String(frames), '--script',
                                               path.resolve(scriptPath)], {
      cwd: folder, encoding: 'utf8', maxBuffer: 64 << 20,
      // No keys file of the developer's: the default keys play.
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', XDG_CONFIG_HOME: folder },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    return output.split('\n');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// A phone on a weak cell: 1.6 Mbit/s down, 150 ms each way, as Lighthouse's mobile profile.
export const WEAK_CELL = {
  offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
};

// The soonest the given bytes can be here on the weak cell: one round trip, then every byte at
// the link's full speed.
export function weakCellLimitMilliseconds(bytes) {
  return Math.round(WEAK_CELL.latency + (bytes / WEAK_CELL.downloadThroughput) * 1000);
}

// Hands the test, through its binding testStartOffered, the page's own clock (milliseconds since
// the visit began) at the moment the start is offered.
function reportStartOffered() {
  document.addEventListener('DOMContentLoaded', () => {
    const start = document.getElementById('start');
    const observer = new MutationObserver(() => {
      if (start.disabled || start.hidden) return;
      observer.disconnect();
      window.testStartOffered(performance.now());
    });
    observer.observe(start, { attributes: true });
  });
}

// How long the responses of a visit still under way may take to finish once the start is offered.
const RESPONSES_FINISH_MILLISECONDS = 10000;

// A first visit of the page at url on a weak cell, the processor slowed the given times: once
// the start is offered, the milliseconds until it by the page's own clock, the bytes of the
// responses asked for before it, each counted once, whole, as it came over the network (with its
// headers, compressed as it came), and when the last of them came.
export async function visitUntilStart(page, url, cpuSlowdown = 1) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', WEAK_CELL);
  if (cpuSlowdown > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  // By request: the bytes of the whole response once it has finished, null before. What comes
  // over the network only: the game's script, run from a blob address the page makes of its pack,
  // is no download.
  const responses = new Map();
  cdp.on('Network.requestWillBeSent', (event) => {
    if (/^https?:/.test(event.request.url) && !responses.has(event.requestId)) responses.set(event.requestId, null);
  });
  const finished = (event, bytes) => { if (responses.has(event.requestId)) responses.set(event.requestId, bytes); };
  cdp.on('Network.loadingFinished', (event) => finished(event, event.encodedDataLength));
  cdp.on('Network.loadingFailed', (event) => finished(event, 0));
  let offered;
  const startOffered = new Promise((resolve) => { offered = resolve; });
  await page.exposeFunction('testStartOffered', (milliseconds) => offered({ milliseconds, asked: [...responses.keys()] }));
  await page.addInitScript(reportStartOffered);
  await page.goto(`${url}/index.html`);
  const { milliseconds, asked } = await startOffered;
  const deadline = Date.now() + RESPONSES_FINISH_MILLISECONDS;
  while (asked.some((id) => responses.get(id) === null) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const bytes = asked.reduce((sum, id) => sum + (responses.get(id) || 0), 0);
  return { milliseconds: Math.round(milliseconds), bytes, lastByteMilliseconds: await lastByteBefore(page, milliseconds) };
}

// By the page's own clock, when the last byte came of what came before the given time: the page
// and every download it finished by then.
function lastByteBefore(page, milliseconds) {
  return page.evaluate((until) => {
    const ends = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .map((entry) => entry.responseEnd).filter((end) => end <= until);
    return Math.round(Math.max(...ends));
  }, milliseconds);
}
