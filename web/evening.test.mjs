// An evening on the web page as on the desktop: the start level file decides the first game of a
// visit only. A player who goes on from a night, wins it, leaves through the pause menu and plays
// again plays the night they left, as the desktop game does without the file. The night is won
// by a replay of the golden winning play of night 1, named by ?script= and played from
// ?level=1, the page's start level file; the desktop replays the same file without one.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { testInEachEngine } from './testsupport/engines.mjs';
import {
  RECORD_CONSOLE, desktopTrace, openGame, outputDir, root, server, waitForLine,
} from './testsupport/browser.mjs';

const PINNED_CLOCK = 1700000000;
const NIGHT_STARTED = 'GAME ENGINE: CREATE LEVEL - Done';
const NIGHT_CREATED = 'GAME ENGINE: CREATE LEVEL **';
const WON = path.join(root, 'tests', 'e2e', 'golden', 'level0_won', 'script.txt');
// After the won night: continue to night 2, pause, down twice to "Exit Game", and PLAY again.
const AFTER_THE_WIN = [[3100, 'lctrl'], [3110, 'escape'], [3114, 'down'], [3118, 'down'],
                       [3122, 'lctrl'], [3132, 'lctrl']];
const FRAMES = 3150;
// Night 1, night 2 after the win, and the night played after leaving.
const NIGHTS_STARTED = 3;
const REPLAY_SECONDS = FRAMES / 25 + 60;

function eveningScript() {
  const keys = AFTER_THE_WIN.map(([frame, key]) => `${frame} key ${key}\n${frame + 1} keyup ${key}\n`);
  return `0 clock ${PINNED_CLOCK}\n${fs.readFileSync(WON, 'utf8')}${keys.join('')}`;
}

// The lines from the first night's creation to the end of the given night's.
function nightsTrace(lines, nights) {
  const first = lines.findIndex((line) => line.includes(NIGHT_CREATED));
  let last = -1;
  for (let night = 0; night < nights; night++) {
    last = lines.findIndex((line, at) => at > last && line.includes(NIGHT_STARTED));
    assert.ok(last >= 0, `night ${night + 1} was never started`);
  }
  return lines.slice(first, last + 1);
}

function writeEveningScript() {
  fs.mkdirSync(outputDir, { recursive: true });
  const file = path.join(outputDir, 'evening.txt');
  fs.writeFileSync(file, eveningScript());
  return { file, address: 'test-output/evening.txt' };
}

const expected = () => nightsTrace(desktopTrace(writeEveningScript().file, FRAMES), NIGHTS_STARTED);

test('a night won, left through the pause menu and played again is the night left', { timeout: REPLAY_SECONDS * 1000 + 60000 }, async () => {
  const desktop = expected();
  const { address } = writeEveningScript();
  const { page, lines, traces, errors } = await openGame({ query: `?level=1&script=${address}` });
  await page.waitForSelector('#start:has-text("recording")');
  await page.click('#start');
  await waitForLine(lines, NIGHT_STARTED, REPLAY_SECONDS * 1000, NIGHTS_STARTED);
  assert.equal(await page.evaluate(() => Module._nightcone_level()), 1, 'night 2 is played again');
  assert.deepEqual(nightsTrace(traces, NIGHTS_STARTED), desktop);
  assert.deepEqual(errors, []);
  await page.context().close();
});

testInEachEngine('the night left is played again, as in Chromium', async (remote) => {
  const desktop = expected();
  const { address } = writeEveningScript();
  await remote.open(`${server.url}/index.html?level=1&script=${address}`);
  await remote.waitFor("return /recording/i.test(document.getElementById('start').innerText);",
                      60000, 'the recording offered');
  await remote.script(RECORD_CONSOLE);
  await remote.click('#start');
  await remote.waitFor(
    `return testLines.filter((line) => line.includes('${NIGHT_STARTED}')).length >= ${NIGHTS_STARTED};`,
    REPLAY_SECONDS * 1000, 'the third night');
  assert.equal(await remote.script('return Module._nightcone_level();'), 1);
  assert.deepEqual(nightsTrace(await remote.script('return testLines;'), NIGHTS_STARTED), desktop);
  assert.deepEqual(await remote.script('return testErrors;'), []);
}, { timeout: REPLAY_SECONDS * 1000 + 60000, together: true });
