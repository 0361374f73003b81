// The engines besides Chromium that the browser tests play the page in, each through the same
// small driver: WebKit over WebDriver (webkit.mjs), Firefox over WebDriver BiDi (firefox.mjs).

import { describe, test } from 'node:test';
import { startFirefox } from './firefox.mjs';
import { startWebKit } from './webkit.mjs';

export const ENGINES = [
  { name: 'WebKit', start: startWebKit },
  { name: 'Firefox', start: startFirefox },
];

// The test once in each engine, named "in ENGINE" and its name: body(remote, engine, t) plays it
// in a browser of the engine's started for it, which is closed after it. With together, the
// engines play it at the same time, as the parts of one suite: for a long test that mostly waits
// on the page, such as a night replayed in real time.
export function testInEachEngine(name, body, { together = false, ...options } = {}) {
  const register = () => {
    for (const engine of ENGINES) {
      test(`in ${engine.name} ${name}`, options, async (t) => {
        const remote = await engine.start();
        t.after(() => remote.close());
        await body(remote, engine, t);
      });
    }
  };
  if (together) describe(`in every engine at once, ${name}`, { concurrency: true }, register);
  else register();
}
