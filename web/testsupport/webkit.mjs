// WebKit, the engine of every iPhone browser, driven over W3C WebDriver: Debian's WebKitWebDriver
// starts WebKitGTK's MiniBrowser on an X display of Xvfb's, and this speaks plain HTTP to it.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import { keyActions, pressActions, until as untilIn } from './remote.mjs';

// The keys' codes, for the tests that drive WebKit alone.
export { KEYS } from './remote.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

const until = (...args) => untilIn('WebKit', ...args);

function stop(child) {
  if (child.exitCode === null) child.kill();
}

// Starts Xvfb and the driver, and opens one MiniBrowser; close() ends all three.
export async function startWebKit() {
  const display = `:${100 + Math.floor(Math.random() * 800)}`;
  const xvfb = spawn('Xvfb', [display, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                     { stdio: 'ignore' });
  await until(() => fs.existsSync(`/tmp/.X11-unix/X${display.slice(1)}`), 10000, 'Xvfb start');
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore', env: { ...process.env, DISPLAY: display },
  });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebKit ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  await until(() => call('GET', '/status').then((status) => status.ready), 10000, 'driver start');
  const { sessionId } = await call('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
      binary: MINIBROWSER, args: ['--automation'],
    } } },
  });
  const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
  const script = (source, ...args) => session('POST', '/execute/sync', { script: source, args });

  return {
    open: (url) => session('POST', '/url', { url }),
    reload: () => session('POST', '/refresh', {}),
    // The window's outer size, in CSS pixels: a phone turned is a window resized.
    resize: (width, height) => session('POST', '/window/rect', { width, height }),
    script,
    // Waits until the script returns something true, and returns that.
    waitFor: (source, timeout, what) => until(() => script(source), timeout, what),
    click: async (selector) => {
      const element = await session('POST', '/element', { using: 'css selector', value: selector });
      await session('POST', `/element/${element[ELEMENT]}/click`, {});
    },
    // A finger's tap on the middle of an element.
    tap: async (selector) => {
      const element = await session('POST', '/element', { using: 'css selector', value: selector });
      await session('POST', '/actions', { actions: [{
        type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
        actions: [
          { type: 'pointerMove', origin: { [ELEMENT]: element[ELEMENT] }, x: 0, y: 0, duration: 0 },
          { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 80 },
          { type: 'pointerUp', button: 0 },
        ],
      }] });
    },
    // Presses and lets go of each key in turn.
    keys: (...keys) => session('POST', '/actions', { actions: keyActions(keys) }),
    // A mouse click at a point of the page, in CSS pixels.
    clickAt: (x, y) => session('POST', '/actions', { actions: pressActions(x, y) }),
    close: async () => {
      await session('DELETE', '', undefined).catch(() => {});
      stop(driver);
      stop(xvfb);
    },
  };
}
