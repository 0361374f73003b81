import { chromium } from 'playwright-core';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox','--disable-gpu'] });
const context = await browser.newContext({ viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
await cdp.send('Profiler.start');
await page.goto('http://127.0.0.1:8731/index.html');
await page.waitForSelector('#start:not([disabled])', { timeout: 60000 });
await page.waitForTimeout(3000);
const { profile } = await cdp.send('Profiler.stop');
const byId = new Map(profile.nodes.map(n => [n.id, n]));
const parent = new Map(); for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
const dt = profile.timeDeltas; let t = profile.startTime; let i = 0;
const buckets = new Map();
for (const s of profile.samples) { t += dt[i++]; const n = byId.get(s); if (n.callFrame.functionName === '(idle)') continue;
  // top-most JS frame name
  let top = n; let chain = []; let x = n; while (x) { if (x.callFrame.functionName) chain.push(x.callFrame.functionName + '@' + x.callFrame.url.split('/').pop().slice(0, 12)); x = byId.get(parent.get(x.id)); }
  const b = Math.floor((t - profile.startTime) / 1e5); const key = chain.slice(-3).reverse().join('>') || '(none)';
  if (!buckets.has(b)) buckets.set(b, new Map()); const m = buckets.get(b); m.set(key, (m.get(key) || 0) + dt[i-1] / 1000); }
for (const [b, m] of [...buckets].sort((a, b) => a[0] - b[0])) { const tot = [...m.values()].reduce((a, c) => a + c, 0); if (tot < 5) continue;
  console.log(`${b * 100}ms total ${tot.toFixed(0)}: ` + [...m].sort((a, c) => c[1] - a[1]).slice(0, 4).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(' | ')); }
await browser.close();
