// The page as a phone sees it. Lighthouse 12.2.3, from npm, runs Debian's Chromium with its
// mobile profile against the page from the plain test server: it must find nothing to take off
// accessibility, best practices and SEO, nothing on the page may move as it loads, and the
// performance score must reach 95, on a machine that runs nothing else meanwhile (its timings
// follow the load). Then the first visit under the same whole profile (a weak cell
// and a processor four times slower), from a plain server and from one that compresses text,
// timed rather than held to a limit: the time until the start is offered, the bytes before it,
// and the soonest those bytes can come over that link.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import { computeMedianRun } from 'lighthouse/core/lib/median-run.js';
import {
  DESKTOP, browser, outputDir, root, server, visitUntilStart, webDir, weakCellLimitMilliseconds,
} from './testsupport/browser.mjs';
import { serveFolder } from './testsupport/server.mjs';

const LIGHTHOUSE = path.join(root, 'web', 'node_modules', '.bin', 'lighthouse');
const FULL_MARKS = ['accessibility', 'best-practices', 'seo'];
const LEAST_PERFORMANCE = 95;
// A page that moves nothing as it loads; Lighthouse counts a shift from 0.1 as poor.
const MOST_LAYOUT_SHIFT = 0.01;
// Lighthouse's mobile profile slows the processor four times.
const CPU_SLOWDOWN = 4;
// Lighthouse's timings vary with what else the machine runs. As its own documentation advises,
// the page is judged by the median of several runs: the run nearest the median of their first
// paints and of their times until the page is interactive.
const RUNS = 5;
const METRICS = {
  FCP: 'first-contentful-paint', LCP: 'largest-contentful-paint', TBT: 'total-blocking-time',
  CLS: 'cumulative-layout-shift', SI: 'speed-index',
};

// The audits of a category that fell short, with Lighthouse's own words.
function shortfalls(report, category) {
  return report.categories[category].auditRefs
    .map((ref) => report.audits[ref.id])
    .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative' &&
                       audit.scoreDisplayMode !== 'manual' && audit.scoreDisplayMode !== 'notApplicable')
    .map((audit) => `${audit.id}: ${audit.title} (${audit.displayValue || audit.score})`);
}

async function runLighthouse(output) {
  await promisify(execFile)(LIGHTHOUSE, [
    `${server.url}/index.html`, '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
    '--output=json', `--output-path=${output}`, '--quiet',
  ], { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, maxBuffer: 64 << 20 });
  return JSON.parse(fs.readFileSync(output, 'utf8'));
}

const score = (report, category) => Math.round(report.categories[category].score * 100);

// One line for a run: its scores, the timings behind the performance score, and how fast
// Lighthouse found the machine (a quiet desktop rates 1500 or more).
function summary(report) {
  const scores = Object.keys(report.categories).map((category) => `${category} ${score(report, category)}`);
  const metrics = Object.entries(METRICS).map(([name, id]) => `${name} ${report.audits[id].displayValue}`);
  return `${scores.join(', ')}; ${metrics.join(', ')}; machine benchmark ${report.environment.benchmarkIndex}`;
}

test('Lighthouse, mobile: accessibility, best practices and SEO at 100, nothing moves, performance 95', { timeout: RUNS * 300000 }, async (t) => {
  fs.mkdirSync(outputDir, { recursive: true });
  const reports = [];
  for (let run = 1; run <= RUNS; run++) {
    const report = await runLighthouse(path.join(outputDir, `lighthouse-${run}.json`));
    t.diagnostic(`Lighthouse run ${run}: ${summary(report)}`);
    reports.push(report);
  }
  // The shift is no matter of timing: a page that moves, moves in every run.
  for (const [run, report] of reports.entries()) {
    const shift = report.audits[METRICS.CLS].numericValue;
    assert.ok(shift <= MOST_LAYOUT_SHIFT, `run ${run + 1}: the page moves as it loads, layout shift ${shift}`);
  }
  const median = computeMedianRun(reports);
  t.diagnostic(`the median run: ${summary(median)}`);
  for (const category of FULL_MARKS) {
    assert.equal(score(median, category), 100, `${category}: ${shortfalls(median, category).join('; ')}`);
  }
  assert.ok(score(median, 'performance') >= LEAST_PERFORMANCE,
            `performance ${score(median, 'performance')} in the median run, short of ${LEAST_PERFORMANCE}: ` +
            shortfalls(median, 'performance').join('; '));
});

// Each first visit in a fresh profile of its own.
const VISITS = 5;

function middle(values) {
  return [...values].sort((a, b) => a - b)[values.length >> 1];
}

async function firstVisits(url) {
  const visits = [];
  for (let visit = 0; visit < VISITS; visit++) {
    const context = await browser.newContext(DESKTOP);
    visits.push(await visitUntilStart(await context.newPage(), url, CPU_SLOWDOWN));
    await context.close();
  }
  const times = visits.map((visit) => visit.milliseconds);
  const bytes = middle(visits.map((visit) => visit.bytes));
  return {
    startOfferedMilliseconds: { min: Math.min(...times), median: middle(times), max: Math.max(...times) },
    eachVisitMilliseconds: times, lastByteMilliseconds: middle(visits.map((visit) => visit.lastByteMilliseconds)),
    bytesBeforeStart: bytes, linkLimitMilliseconds: weakCellLimitMilliseconds(bytes),
  };
}

function describe(figures) {
  const { min, median, max } = figures.startOfferedMilliseconds;
  return `the start offered after ${median} ms (median of ${VISITS}; ${min} to ${max}), ` +
         `${(figures.bytesBeforeStart / 1000).toFixed(1)} KB before it, which the link brings in ` +
         `${figures.linkLimitMilliseconds} ms at the soonest (one round trip, then 1.6 Mbit/s); ` +
         `their last byte came after ${figures.lastByteMilliseconds} ms`;
}

test('the first visit under the whole mobile profile, timed', { timeout: 4 * VISITS * 60000 }, async (t) => {
  const compressing = await serveFolder(webDir, 0, { gzip: true });
  t.after(() => compressing.close());
  const figures = { plain: await firstVisits(server.url), gzip: await firstVisits(compressing.url) };
  fs.writeFileSync(path.join(outputDir, 'first-visit.json'), `${JSON.stringify(figures)}\n`);
  t.diagnostic(`First visit, 1.6 Mbit/s, 150 ms, processor 4 times slower, plain server: ${describe(figures.plain)}`);
  t.diagnostic(`The same from a server that compresses text: ${describe(figures.gzip)}`);
});
