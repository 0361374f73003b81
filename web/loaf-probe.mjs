import { chromium } from 'playwright-core';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox','--disable-gpu'] });
const context = await browser.newContext({ viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true });
await context.addInitScript(() => {
  window.__loaf = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__loaf.push(e); }).observe({ type: 'long-animation-frame', buffered: true });
  window.__lt = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__lt.push([Math.round(e.startTime), Math.round(e.duration)]); }).observe({ type: 'longtask', buffered: true });
});
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await page.goto('http://127.0.0.1:8731/index.html');
await page.waitForSelector('#start:not([disabled])', { timeout: 60000 });
const offered = await page.evaluate(() => performance.now());
await page.waitForTimeout(4000);
const out = await page.evaluate(() => window.__loaf.map((e) => ({ t: Math.round(e.startTime), d: Math.round(e.duration), block: Math.round(e.blockingDuration), render: Math.round(e.renderStart ? e.startTime + e.duration - e.renderStart : 0), style: Math.round(e.styleAndLayoutStart ? e.startTime + e.duration - e.styleAndLayoutStart : 0),
  scripts: e.scripts.map((s) => `${s.invoker}|${(s.sourceURL||'').split('/').pop().slice(0,14)}:${s.sourceFunctionName} ${Math.round(s.duration)}ms fsl=${Math.round(s.forcedStyleAndLayoutDuration)}`) })));
console.log('offered at', Math.round(offered));
console.log('longtasks', JSON.stringify(await page.evaluate(() => window.__lt)));
for (const f of out) console.log(f.t, f.d, 'block', f.block, 'render', f.render, f.scripts.join(' ; '));
await browser.close();
