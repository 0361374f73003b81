// Firefox, Debian's own browser, driven over WebDriver BiDi by the npm registry's puppeteer-core:
// Debian's firefox-esr, headless, with a sound server of its own. It offers what WebKit's driver
// offers (webkit.mjs), and a phone's touch screen: a coarse pointer, and touch events from the
// fingers of BiDi's input actions.

import puppeteer from 'puppeteer-core';
import { keyActions, pressActions, until as untilIn } from './remote.mjs';
import { startSoundServer } from './soundserver.mjs';

const FIREFOX = '/usr/bin/firefox-esr';
const until = (...args) => untilIn('Firefox', ...args);

// A phone's screen: the pointer coarse and without hover (the capability bits of the pointer,
// 1 being coarse), and touch events on.
const TOUCH_PREFERENCES = { 'ui.primaryPointerCapabilities': 1, 'dom.w3c_touch_events.enabled': 1 };

// Starts the sound server and Firefox with one page, as large as the viewport given, a phone's
// touch screen when touch is true, and the script given run in each page before any of its own;
// close() ends both.
export async function startFirefox({
  viewport = { width: 1024, height: 768 }, touch = false, initScript,
} = {}) {
  const sound = await startSoundServer();
  let browser;
  let page;
  try {
    browser = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: FIREFOX, headless: true,
      env: sound.env, extraPrefsFirefox: touch ? TOUCH_PREFERENCES : {},
    });
    [page] = await browser.pages();
    await page.setViewport(viewport);
    if (initScript) await page.evaluateOnNewDocument(initScript);
  } catch (error) {
    await browser?.close().catch(() => {});
    await sound.close();
    throw error;
  }
  // A WebDriver script: the body of a function, given the arguments, whose value it returns.
  const script = (source, ...args) => page.evaluate(
    `(function() { ${source} }).apply(null, ${JSON.stringify(args)})`);
  const perform = (actions) => page.mainFrame().browsingContext.performActions(actions);

  return {
    open: (url) => page.goto(url),
    reload: () => page.reload(),
    script,
    // Waits until the script returns something true, and returns that.
    waitFor: (source, timeout, what) => until(() => script(source), timeout, what),
    click: (selector) => page.click(selector),
    // Presses and lets go of each key in turn.
    keys: (...keys) => perform(keyActions(keys)),
    // A mouse click, or a finger's tap, at a point of the page, in CSS pixels.
    clickAt: (x, y) => perform(pressActions(x, y)),
    tapAt: (x, y) => perform(pressActions(x, y, 'touch')),
    screenshot: (file) => page.screenshot({ path: file }),
    // How many sounds play into the sound server.
    soundStreams: sound.streams,
    close: async () => {
      await browser.close().catch(() => {});
      await sound.close();
    },
  };
}
