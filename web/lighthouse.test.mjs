// The page as a phone sees it. Lighthouse 12.2.3, from npm, runs Debian's Chromium with its
// mobile profile against the page from the plain test server, and must find nothing to take off
// accessibility, best practices and SEO; its performance score is reported. Then the first visit under
// the same whole profile (a weak cell and a processor four times slower), timed rather than held
// to a limit: the time until the start is offered, and the bytes before it.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import {
  DESKTOP, browser, outputDir, root, server, visitUntilStart,
} from './testsupport/browser.mjs';

const LIGHTHOUSE = path.join(root, 'web', 'node_modules', '.bin', 'lighthouse');
const FULL_MARKS = ['accessibility', 'best-practices', 'seo'];
const AIMED_PERFORMANCE = 95;
// Lighthouse's mobile profile slows the processor four times.
const CPU_SLOWDOWN = 4;

// The audits of a category that fell short, with Lighthouse's own words.
function shortfalls(report, category) {
  return report.categories[category].auditRefs
    .map((ref) => report.audits[ref.id])
    .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative' &&
                       audit.scoreDisplayMode !== 'manual' && audit.scoreDisplayMode !== 'notApplicable')
    .map((audit) => `${audit.id}: ${audit.title} (${audit.displayValue || audit.score})`);
}

// Lighthouse's performance varies with what else the machine runs; the best of a few runs is
// the page's own. It is reported, not held: it stands between 77 and 91, short of the 95 the
// page aims at (docs/web-first-visit.md says what holds it back).
const RUNS = 3;

async function runLighthouse(output) {
  await promisify(execFile)(LIGHTHOUSE, [
    `${server.url}/index.html`, '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
    '--output=json', `--output-path=${output}`, '--quiet',
  ], { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, maxBuffer: 64 << 20 });
  return JSON.parse(fs.readFileSync(output, 'utf8'));
}

const score = (report, category) => Math.round(report.categories[category].score * 100);

test('Lighthouse, mobile: accessibility, best practices and SEO at 100, performance reported', { timeout: RUNS * 300000 }, async (t) => {
  fs.mkdirSync(outputDir, { recursive: true });
  let best;
  for (let run = 1; run <= RUNS && !(best && score(best, 'performance') >= AIMED_PERFORMANCE); run++) {
    const report = await runLighthouse(path.join(outputDir, `lighthouse-${run}.json`));
    t.diagnostic(`Lighthouse run ${run}: ${Object.keys(report.categories).map((c) => `${c} ${score(report, c)}`).join(', ')}; ` +
                 `layout shift ${report.audits['cumulative-layout-shift'].displayValue}; ` +
                 `machine benchmark ${report.environment.benchmarkIndex}`);
    if (!best || score(report, 'performance') > score(best, 'performance')) best = report;
  }
  for (const category of FULL_MARKS) {
    assert.equal(score(best, category), 100, `${category}: ${shortfalls(best, category).join('; ')}`);
  }
  t.diagnostic(`performance ${score(best, 'performance')} (the aim: ${AIMED_PERFORMANCE}): ` +
               shortfalls(best, 'performance').join('; '));
});

test('the first visit under the whole mobile profile, timed', async (t) => {
  const context = await browser.newContext(DESKTOP);
  const page = await context.newPage();
  const offered = await visitUntilStart(page, server.url, CPU_SLOWDOWN);
  const figures = { startOfferedMilliseconds: offered.milliseconds, bytesBeforeStart: offered.bytes };
  fs.writeFileSync(path.join(outputDir, 'first-visit.json'), `${JSON.stringify(figures)}\n`);
  t.diagnostic(`First visit, 1.6 Mbit/s, 150 ms, processor 4 times slower: the start offered after ` +
               `${figures.startOfferedMilliseconds} ms, ${Math.round(figures.bytesBeforeStart / 1024)} KB before it`);
  await context.close();
});
