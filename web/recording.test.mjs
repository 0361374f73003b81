// Sessions recorded in the browser, for bug reports: with ?record the page records what the
// player does, "Save the recording" saves it in the desktop's --record format, and the desktop
// replays it headless to the same trace lines. A bad recording, picked or dropped, is named with
// its file and line, and the game never starts from half of it.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { KEYS } from './testsupport/remote.mjs';
import { testInEachEngine } from './testsupport/engines.mjs';
import {
  RECORD_CONSOLE, READ_SCREEN, desktopTrace, nativeIntro, openGame, pressKeys, screenFrom,
  server, waitForLine, waitForScreen,
} from './testsupport/browser.mjs';

const CUSTOMER_SELECTED = 'selected actor is a customer...';
const CLOCK_LINE = /^0 clock \d+$/;

function lastFrameOf(recording) {
  const frames = recording.split('\n').filter((line) => /^\d+ /.test(line)).map((line) => parseInt(line, 10));
  return Math.max(...frames);
}

// The desktop's replay of a recording, held against the page's trace: the desktop plays up to
// the recording's last event and a little after, which the page had played by then.
function assertReplaysOnTheDesktop(recording, pageTrace) {
  assert.match(recording.split('\n').find((line) => !line.startsWith('#')), CLOCK_LINE);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-recorded-'));
  try {
    const file = path.join(folder, 'recording.txt');
    fs.writeFileSync(file, recording);
    const desktop = desktopTrace(file, lastFrameOf(recording) + 2).filter(Boolean);
    assert.ok(desktop.some((line) => line.includes(CUSTOMER_SELECTED)), 'the replay selects the customer');
    assert.deepEqual(pageTrace.slice(0, desktop.length), desktop);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

test('a session recorded with ?record replays on the desktop to the same trace', async () => {
  const { page, lines, traces, errors } = await openGame({ query: '?record' });
  await page.click('#start');
  await waitForScreen(page, nativeIntro, 0, 30000, 'intro-recorded');
  await pressKeys(page, 'ControlLeft');
  await waitForLine(lines, 'now spawning a new customer...', 10000);
  await pressKeys(page, 'ArrowUp', 'ArrowUp', 'ControlLeft');
  await waitForLine(lines, CUSTOMER_SELECTED, 2000);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-recording')]);
  assert.equal(download.suggestedFilename(), 'nightcone-recording.txt');
  const recording = fs.readFileSync(await download.path(), 'utf8');
  assertReplaysOnTheDesktop(recording, [...traces]);
  assert.deepEqual(errors, []);
  await page.context().close();
});

// What the save button hands to the browser to download, kept for WebDriver to read.
const KEEP_SAVED = `
  window.testSaved = null;
  HTMLAnchorElement.prototype.click = function() {
    fetch(this.href).then((response) => response.text()).then((text) => { window.testSaved = text; });
  };
`;

testInEachEngine('a recorded session replays on the desktop to the same trace', async (remote, engine) => {
  await remote.open(`${server.url}/index.html?record`);
  await remote.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
  await remote.script(RECORD_CONSOLE + KEEP_SAVED);
  await remote.click('#start');
  await waitForScreen(null, nativeIntro, 0, 30000, `${engine.name}-intro-recorded`,
                      async () => screenFrom(await remote.script(`return ${READ_SCREEN};`)));
  await remote.keys(KEYS.control);
  await remote.waitFor("return testLines.some((line) => line.includes('now spawning'));", 10000,
                       'the first customer');
  await remote.keys(KEYS.up, KEYS.up, KEYS.control);
  await remote.waitFor(`return testLines.some((line) => line.includes('${CUSTOMER_SELECTED}'));`,
                       5000, 'the customer selected');
  await remote.click('#save-recording');
  const recording = await remote.waitFor('return window.testSaved;', 5000, 'the saved recording');
  assertReplaysOnTheDesktop(recording, await remote.script('return testLines;'));
  assert.deepEqual(await remote.script('return testErrors;'), []);
});

// Line 3 is no event; line 2 alone would start a game at frame 3.
const BAD_RECORDING = '0 clock 1700000000\n3 key lctrl\n7 jump high\n';

async function dropFile(page, name, text) {
  const transfer = await page.evaluateHandle(([fileName, contents]) => {
    const data = new DataTransfer();
    data.items.add(new File([contents], fileName, { type: 'text/plain' }));
    return data;
  }, [name, text]);
  await page.dispatchEvent('body', 'drop', { dataTransfer: transfer });
}

const CHOOSE = [
  { way: 'picked', choose: (page) => page.setInputFiles('#replay', {
    name: 'bad.txt', mimeType: 'text/plain', buffer: Buffer.from(BAD_RECORDING) }) },
  { way: 'dropped', choose: (page) => dropFile(page, 'bad.txt', BAD_RECORDING) },
];

test('a bad recording, picked or dropped, is named with its line and never played', async () => {
  for (const { way, choose } of CHOOSE) {
    const { page, lines, errors } = await openGame();
    await choose(page);
    await page.waitForSelector('#recording-status:has-text("cannot be played")');
    const says = await page.innerText('#recording-status');
    assert.match(says, /"bad\.txt" cannot be played/, way);
    assert.match(says, /bad\.txt:3:/, `${way}: the line is named`);
    assert.match(await page.innerText('#start'), /^click to play$/i, `${way}: no replay offered`);
    await page.click('#start');
    await waitForScreen(page, nativeIntro, 0, 30000, `intro-after-bad-${way}`);
    await page.waitForTimeout(1000);
    assert.equal(lines.filter((line) => line.includes('CREATE LEVEL')).length, 0,
                 `${way}: the good half of the recording played`);
    assert.deepEqual(errors, [], way);
    await page.context().close();
  }
});
