// A pack damaged on the host, or on its way, never leaves the page hanging on its loading line:
// the page names the file and offers Retry, and Retry plays once the file is whole again. Opened
// from the disk, the page says where it can play.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';
import { startFirefox } from './testsupport/firefox.mjs';
import { serveFolder } from './testsupport/server.mjs';
import {
  READ_SCREEN, RECORD_CONSOLE, copyPage, nativeIntro, openPage, screenFrom, waitForScreen,
  waitForStart, webDir,
} from './testsupport/browser.mjs';

const NEWLINE = 10;

function packBytes(name) {
  return fs.readFileSync(path.join(webDir, name));
}

// The pack unpacked, its first line changed by change(line) and its bytes after it by
// rest(bytes), and packed again as the build packs it.
function repacked(name, { line = (text) => text, rest = (bytes) => bytes }) {
  const unpacked = zlib.gunzipSync(packBytes(name));
  const end = unpacked.indexOf(NEWLINE);
  const first = Buffer.from(line(unpacked.subarray(0, end).toString()));
  return zlib.gzipSync(Buffer.concat([first, Buffer.from([NEWLINE]), rest(unpacked.subarray(end + 1))]));
}

function withBadDeflate(bytes) {
  const damaged = Buffer.from(bytes);
  for (let at = 100; at < 200; at++) damaged[at] ^= 0xff;
  return damaged;
}

const START = 'nightcone-start.pack';
const GAME = 'nightcone-game.pack';
const DAMAGES = [
  { name: 'cut to half with a matching length', file: START,
    body: () => packBytes(START).subarray(0, packBytes(START).length >> 1) },
  { name: 'bad gzip', file: START, body: () => withBadDeflate(packBytes(START)) },
  { name: 'a bad first line', file: START,
    body: () => repacked(START, { line: () => 'Not Found' }) },
  { name: 'a file shorter than its entry says', file: START,
    body: () => repacked(START, { rest: (bytes) => bytes.subarray(0, bytes.length - 1000) }) },
  { name: 'a file from another build', file: START,
    body: () => repacked(START, { line: (text) => text.replace(/"build":"\w+"/, '"build":"0123456789abcdef"') }),
    says: /nightcone-start\.pack and nightcone-game\.pack are from different builds/ },
  { name: 'the game itself cut short', file: GAME,
    body: () => packBytes(GAME).subarray(0, packBytes(GAME).length - 4096) },
];

test('each damaged pack is named with Retry, and Retry then plays', async () => {
  for (const damage of DAMAGES) {
    let damaged = true;
    const { page, errors } = await openPage({
      routes: {
        [`**/${damage.file}`]: (route) => (damaged
          ? route.fulfill({ status: 200, contentType: 'application/octet-stream', body: damage.body() })
          : route.continue()),
      },
    });
    await page.waitForSelector('#failure:not([hidden])', { timeout: 30000 });
    const says = await page.innerText('#failure');
    assert.match(says, damage.says || new RegExp(`${damage.file.replace('.', '\\.')} is damaged`),
                 damage.name);
    assert.equal(await page.isVisible('#retry'), true, `${damage.name}: no Retry`);
    assert.equal(await page.isVisible('#start'), false, `${damage.name}: the loading line stays`);

    damaged = false;
    await page.click('#retry');
    await waitForStart(page);
    await page.click('#start');
    await waitForScreen(page, nativeIntro, 0, 30000, `intro-after-${damage.file}-damaged`);
    assert.deepEqual(errors, [], damage.name);
    await page.context().close();
  }
});

// Firefox takes the damaged pack from a copy of the page, served at a new address each time so
// that no service worker of an earlier visit answers for it.
test('in Firefox each damaged pack is named with Retry, and Retry then plays', async (t) => {
  const folder = copyPage();
  const firefox = await startFirefox({ initScript: RECORD_CONSOLE });
  t.after(async () => {
    await firefox.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });
  const shown = (selector) => firefox.script(
    'return document.querySelector(arguments[0]).getClientRects().length > 0;', selector);
  for (const damage of DAMAGES) {
    const pack = path.join(folder, damage.file);
    fs.writeFileSync(pack, damage.body());
    const host = await serveFolder(folder);
    try {
      await firefox.open(`${host.url}/index.html`);
      await firefox.waitFor("return !document.getElementById('failure').hidden;", 30000,
                            `${damage.name}: the failure named`);
      const says = await firefox.script("return document.getElementById('failure').innerText;");
      assert.match(says, damage.says || new RegExp(`${damage.file.replace('.', '\\.')} is damaged`),
                   damage.name);
      assert.equal(await shown('#retry'), true, `${damage.name}: no Retry`);
      assert.equal(await shown('#start'), false, `${damage.name}: the loading line stays`);

      fs.copyFileSync(path.join(webDir, damage.file), pack);
      await firefox.click('#retry');
      await firefox.waitFor("return !document.getElementById('start').disabled;", 60000,
                            `${damage.name}: the start after Retry`);
      await firefox.click('#start');
      await waitForScreen(null, nativeIntro, 0, 30000, `firefox-intro-after-${damage.file}-damaged`,
                          async () => screenFrom(await firefox.script(`return ${READ_SCREEN};`)));
      assert.deepEqual(await firefox.script('return testErrors;'), [], damage.name);
    } finally {
      await host.close();
    }
  }
});

test('opened from the disk, the page says it must be served and where it can play', async () => {
  const { page, errors } = await openPage({ url: pathToFileURL(webDir).href });
  await page.waitForSelector('#failure:not([hidden])', { timeout: 10000 });
  const says = await page.innerText('#failure');
  assert.match(says, /must be served by a web server/);
  assert.match(says, /scripts\/play-web/);
  assert.match(says, /nightcone-web\.zip/);
  assert.equal(await page.isVisible('#retry'), false, 'Retry cannot help');
  assert.equal(await page.isVisible('#start'), false);
  // What the browser refuses a page from the disk (its manifest) is the browser's to say.
  assert.deepEqual(errors.filter((error) => !/manifest|CORS|Failed to load resource/i.test(error)), []);
  await page.context().close();
});
