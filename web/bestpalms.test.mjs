// The player's best palms of each night, kept in the page's storage: the game reads them when it
// starts, counts each result against them and hands them back, and they survive a reload. A
// phone plays it by touch, in Chromium and in WebKit: the lost night is the golden replay of
// night 1, which earns 0 palms; a best of night 3 kept before must come through it.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startWebKit } from './testsupport/webkit.mjs';
import {
  openPage, outputDir, root, server, waitForLine, waitForStart,
} from './testsupport/browser.mjs';

const PINNED_CLOCK = 1700000000;
const KEPT_AS = 'nightcone-best-palms';
const KEPT_BEFORE = '3 7\n';
// Night 1 lost with 0 palms, and the best of night 3 read from the storage and kept.
const KEPT_AFTER = '1 0\n3 7\n';
const LOST = path.join(root, 'tests', 'e2e', 'golden', 'level0_lost', 'script.txt');
const LOST_LINE = 'game over !!!';
const REPLAY_MILLISECONDS = (3409 / 25 + 60) * 1000;
const PHONE = {
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
};
// Only on the first visit: a reload must find what the game kept, not this.
const KEEP_BEFORE_ONCE = `if (!sessionStorage.getItem('seeded')) {
  sessionStorage.setItem('seeded', 'yes');
  localStorage.setItem('${KEPT_AS}', ${JSON.stringify(KEPT_BEFORE)});
}`;

function writeLostScript() {
  fs.mkdirSync(outputDir, { recursive: true });
  const script = `0 clock ${PINNED_CLOCK}\n${fs.readFileSync(LOST, 'utf8')}`;
  fs.writeFileSync(path.join(outputDir, 'lost.txt'), script);
  return 'test-output/lost.txt';
}

const READ_KEPT = `return localStorage.getItem('${KEPT_AS}');`;
const READ_HANDED = "return FS.readFile('/kept/bestpalms', { encoding: 'utf8' });";
// The file the page hands the game, or null before it is there.
const TRY_HANDED = `try { ${READ_HANDED} } catch (e) { return null; }`;

test('by touch in Chromium, the best palms are counted, kept and survive a reload', { timeout: REPLAY_MILLISECONDS + 120000 }, async () => {
  const { page, lines, errors } = await openPage({
    context: PHONE, initScript: KEEP_BEFORE_ONCE, query: `?level=1&script=${writeLostScript()}`,
  });
  await page.waitForSelector('#start:has-text("recording")', { timeout: 60000 });
  await page.tap('#start');
  await waitForLine(lines, LOST_LINE, REPLAY_MILLISECONDS);
  await page.waitForFunction(([name, kept]) => localStorage.getItem(name) === kept,
                             [KEPT_AS, KEPT_AFTER], { timeout: 5000 });

  await page.reload();
  await waitForStart(page);
  assert.equal(await page.evaluate(([name]) => localStorage.getItem(name), [KEPT_AS]), KEPT_AFTER,
               'kept across the reload');
  await page.tap('#start');
  const handed = await page.waitForFunction(new Function(TRY_HANDED), null, { timeout: 10000 });
  assert.equal(await handed.jsonValue(), KEPT_AFTER, 'handed to the game');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('by touch in WebKit, the best palms are counted, kept and survive a reload', { timeout: REPLAY_MILLISECONDS + 120000 }, async (t) => {
  const webkit = await startWebKit();
  t.after(() => webkit.close());
  const address = writeLostScript();
  await webkit.open(`${server.url}/index.html`);
  await webkit.script(`localStorage.setItem('${KEPT_AS}', ${JSON.stringify(KEPT_BEFORE)});`);
  await webkit.open(`${server.url}/index.html?level=1&script=${address}`);
  await webkit.waitFor("return /recording/i.test(document.getElementById('start').innerText);",
                      60000, 'the recording offered');
  await webkit.tap('#start');
  const counted = `return localStorage.getItem('${KEPT_AS}') === ${JSON.stringify(KEPT_AFTER)};`;
  await webkit.waitFor(counted, REPLAY_MILLISECONDS, 'the lost night counted');

  await webkit.reload();
  await webkit.waitFor("return !document.getElementById('start').disabled;", 60000, 'loading');
  assert.equal(await webkit.script(READ_KEPT), KEPT_AFTER, 'kept across the reload');
  await webkit.tap('#start');
  await webkit.waitFor(TRY_HANDED, 10000, 'the bests handed to the game');
  assert.equal(await webkit.script(READ_HANDED), KEPT_AFTER);
});
