// What the engines driven over WebDriver share: a wait for something in the page, and what a
// player does as W3C WebDriver's input actions, which WebDriver and WebDriver BiDi take alike:
// keys by their WebDriver codes, and a press of the mouse or a finger at a point of the page,
// in CSS pixels.

// Calls check() every tenth of a second until it returns something true (a throw counts as not
// yet), and returns that; fails after timeout milliseconds, naming the engine and what it
// waited for.
export async function until(engine, check, timeout, what) {
  const deadline = Date.now() + timeout;
  for (;;) {
    try {
      const value = await check();
      if (value) return value;
    } catch {
      // not there yet
    }
    if (Date.now() > deadline) throw new Error(`${engine}: ${what} did not happen`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

export const KEYS = {
  control: '\ue009', enter: '\ue007', escape: '\ue00c', tab: '\ue004', backspace: '\ue003', up: '\ue013',
};

// Presses and lets go of each key in turn, a few frames apart.
export function keyActions(keys) {
  return [{
    type: 'key', id: 'keyboard',
    actions: keys.flatMap((value) => [
      { type: 'keyDown', value }, { type: 'pause', duration: 80 }, { type: 'keyUp', value },
      { type: 'pause', duration: 160 },
    ]),
  }];
}

// A press held for a few frames at (x, y), by the mouse or by a finger.
export function pressActions(x, y, pointerType = 'mouse') {
  return [{
    type: 'pointer', id: pointerType, parameters: { pointerType },
    actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 },
      { type: 'pause', duration: 80 }, { type: 'pointerDown', button: 0 },
      { type: 'pause', duration: 80 }, { type: 'pointerUp', button: 0 },
    ],
  }];
}
