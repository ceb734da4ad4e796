// Figures of the browser edition in Chromium and in Firefox ESR, printed and
// never judged: the size of the page; navigation to the title window
// painted, beside an empty page loaded in turn with it; and a throw, from
// the click to the board drawn and to the next paint, beside a paint with
// nothing to do; the lab opened by its address, and a run of a million
// matches in it, beside the same run of the desktop program on all cores,
// and in one worker, beside the desktop program on one core. With --out the
// figures are also written as JSON for the figures file.
//
// NODE_PATH=<dir with playwright-core and puppeteer-core> node page_bench.mjs \
//   tarvelo.html layout-dump.js [--out FILE] [--chromium PATH] [--firefox PATH]
//   [--desktop PROGRAM]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

import { timeRuleOdds } from './rule_odds_bench.mjs';

const require = createRequire(import.meta.url);

const { values: options, positionals: [pagePath, layoutDumpPath] } = parseArgs({
  allowPositionals: true,
  options: {
    out: { type: 'string' },
    chromium: { type: 'string', default: '/usr/bin/chromium' },
    firefox: { type: 'string', default: '/usr/bin/firefox-esr' },
    desktop: { type: 'string' },
  },
});
if (!pagePath || !layoutDumpPath) throw new Error('usage: page_bench.mjs tarvelo.html layout-dump.js [--out FILE]');

// The controls by the names the engine gives them, from the same C++.
const { names: { title, board } } = JSON.parse(execFileSync(process.execPath, [layoutDumpPath], { encoding: 'utf8' }));

const pageUrl = pathToFileURL(pagePath).href;
const emptyPath = join(mkdtempSync(join(tmpdir(), 'tarvelo-bench-')), 'empty.html');
writeFileSync(emptyPath, '<!DOCTYPE html><html lang="pt"><meta charset="utf-8"><title>Tarvelo</title><p>.</p></html>');
const emptyUrl = pathToFileURL(emptyPath).href;

const LOADS = 30;
const THROWS = 600;

const median = (values) => quantile(values, 0.5);
function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}
const ms = (value) => `${value.toFixed(1)} ms`;

// The two browsers behind one small face: a fresh private context with a
// script run before the page's own, a page and a way to close it again.
// Chromium is driven over its own protocol, Firefox over WebDriver BiDi.
async function openChromium(executablePath) {
  const { chromium } = require('playwright-core');
  const browser = await chromium.launch({ executablePath, args: ['--no-sandbox'] });
  return {
    name: `Chromium ${browser.version()}`,
    async newPage(initScript, argument) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.addInitScript(initScript, argument);
      return { page, close: () => context.close() };
    },
    close: () => browser.close(),
  };
}

async function openFirefox(executablePath) {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath, headless: true });
  return {
    name: `Firefox ${(await browser.version()).replace(/^firefox\//, '')}`,
    async newPage(initScript, argument) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument(initScript, argument);
      return { page, close: () => context.close() };
    },
    close: () => browser.close(),
  };
}

// Notes the time, from navigation, at which a condition first holds and the
// frame showing it has been painted: a task queued from an animation frame
// runs after that frame's paint.
function paintedWhen(selector) {
  const painted = () => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { globalThis.paintedAt = performance.now(); };
    channel.port2.postMessage(null);
  });
  const shown = () => {
    const element = selector ? document.querySelector(selector) : document.body;
    return element && !element.hidden && element.isConnected;
  };
  const watch = new MutationObserver(() => {
    if (!shown()) return;
    watch.disconnect();
    painted();
  });
  watch.observe(document, { subtree: true, childList: true, attributes: true });
}

// The page finishes what it does after that paint (the game's page makes
// its engine) before it is closed, so that none of its work falls on the
// clock of the page loaded next.
async function timeToPaint(browser, url, selector) {
  const { page, close } = await browser.newPage(paintedWhen, selector);
  await page.goto(url);
  await page.waitForFunction(() => globalThis.paintedAt !== undefined);
  const time = await page.evaluate(() => globalThis.paintedAt);
  await page.waitForFunction(() => document.readyState === 'complete' && !document.getElementById('cannot-start'));
  await page.evaluate(() => new Promise((resolve) => { requestIdleCallback(resolve); }));
  await close();
  return time;
}

// The page and the empty one in turn, so that both meet the same machine.
async function timeLoads(browser) {
  const titleTimes = [];
  const emptyTimes = [];
  for (let i = 0; i < LOADS; ++i) {
    emptyTimes.push(await timeToPaint(browser, emptyUrl, null));
    titleTimes.push(await timeToPaint(browser, pageUrl, `section[data-name="${title.window}"]`));
  }
  return { title: median(titleTimes), empty: median(emptyTimes) };
}

// Throws inside the page, so that no round trip to the test's process is on
// the clock. A throw that ends a match, with its messages, and the new
// match after it run off the clock.
async function timeThrows(page, count, controls) {
  return page.evaluate(async ({ throws, names }) => {
    const nextTask = () => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(null);
    });
    const nextPaint = () => new Promise((resolve) => requestAnimationFrame(() => nextTask().then(resolve)));
    const panel = document.querySelector(`[data-name="${names.window}"]`);
    const button = (name) => panel.querySelector(`[data-name="${name}"]`);
    const handling = [];
    const painting = [];
    const idle = [];
    while (handling.length < throws) {
      let start = performance.now();
      await nextPaint();
      idle.push(performance.now() - start);

      start = performance.now();
      button(names.throwButton).click();
      await nextTask();
      const drawn = performance.now();
      await nextPaint();
      const painted = performance.now();
      const ended = document.querySelector('dialog[open]');
      if (!ended) {
        handling.push(drawn - start);
        painting.push(painted - start);
        continue;
      }
      while (document.querySelector('dialog[open]')) {
        document.querySelector('dialog[open] button[value=ok]').click();
        await nextPaint();
      }
      button(names.newMatchButton).click();
      await nextPaint();
    }
    return { handling, painting, idle };
  }, { throws: count, names: controls });
}

async function timeAThrow(browser) {
  const { page, close } = await browser.newPage(() => {});
  await page.goto(pageUrl);
  await page.waitForSelector(`[data-name="${title.window}"] [data-name="${title.startButton}"]`);
  await page.click(`[data-name="${title.window}"] [data-name="${title.startButton}"]`);
  for (let i = 0; i < 2; ++i) {
    await page.waitForSelector('#prompt[open]');
    await page.click('#prompt button[value=ok]');
  }
  await page.waitForSelector(`[data-name="${board.window}"]:not([hidden])`);
  const times = await timeThrows(page, THROWS, board);
  await close();
  return times;
}

// The lab, opened by its address: until its table of pairs is painted, and
// until the plot of a run of a million matches is painted, beside the same
// run of the desktop program's command line on all cores; and that run in
// one of the page's workers, beside the desktop program on one core. Each
// page figure is taken in turn with its desktop one, after a run of each
// that is not counted, so that both meet the machine in the same state and
// neither is a cold start.
const LAB_LOADS = 10;
const LAB_RUNS = 5;
const LAB_MATCHES = 1000000;
const LAB_SEED = 2026;

// The desktop program's whole run, from exec to exit: on every core, or on
// the one given.
function timeDesktopRun(cpu) {
  if (!options.desktop) return undefined;
  const run = [options.desktop, '--simular', String(LAB_MATCHES), '--semente', String(LAB_SEED)];
  const [command, ...args] = cpu === undefined ? run : ['taskset', '-c', String(cpu), ...run];
  const start = performance.now();
  execFileSync(command, args, { stdio: 'ignore' });
  return performance.now() - start;
}

// A page figure and a desktop one in turn, LAB_RUNS times after one of each
// not counted: both medians.
async function inTurn(timePage, timeDesktop) {
  const page = [];
  const desktop = [];
  for (let i = 0; i <= LAB_RUNS; ++i) {
    const desktopTime = timeDesktop();
    const pageTime = await timePage();
    if (i === 0) continue;
    page.push(pageTime);
    if (desktopTime !== undefined) desktop.push(desktopTime);
  }
  return { page: median(page), desktop: desktop.length ? median(desktop) : undefined };
}

// The run in one worker, from the simulation's entry to its answer: the
// worker's start, the run and the engine's view of it, in a page whose lab
// is open.
async function timeOneWorker(browser) {
  const { page, close } = await browser.newPage(() => {});
  await page.goto(`${pageUrl}#laboratorio`);
  await page.waitForFunction(() => document.querySelector('#lab:not([hidden]) table') && globalThis.tarveloSimulation);
  const times = await inTurn(() => page.evaluate(async (asked) => {
    const start = performance.now();
    await globalThis.tarveloSimulation.simulate({ matches: asked.matches, seed: asked.seed, workers: 1 }).result;
    return performance.now() - start;
  }, { matches: LAB_MATCHES, seed: LAB_SEED }), () => timeDesktopRun(0));
  await close();
  return times;
}

// "Simular" pressed in a lab opened a moment before, with the run's fields
// filled in, until the plot of its run is painted: the wait a class sees.
// A fresh page each time, so that no earlier plot stands in for the new one.
async function timeSimulateClick(browser) {
  const { page, close } = await browser.newPage(() => {});
  await page.goto(`${pageUrl}#laboratorio`);
  await page.waitForFunction(() => document.querySelector('#lab:not([hidden]) table'));
  await page.evaluate((asked) => {
    for (const [name, value] of Object.entries(asked)) {
      const input = document.querySelector(`#lab input[data-field=${name}]`);
      input.value = String(value);
      input.dispatchEvent(new Event('change'));
    }
  }, { partidas: LAB_MATCHES, semente: LAB_SEED });
  await page.evaluate(() => new Promise((resolve) => { requestIdleCallback(resolve); }));
  const time = await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    const watch = new MutationObserver(() => {
      if (!document.querySelector('#lab [data-name=grafico] svg')) return;
      watch.disconnect();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - start);
        channel.port2.postMessage(null);
      });
    });
    watch.observe(document.getElementById('lab'), { subtree: true, childList: true });
    document.querySelector('#lab button[data-action=simular]').click();
  }));
  await close();
  return time;
}

async function timeLab(browser) {
  const opened = [];
  for (let i = 0; i < LAB_LOADS; ++i)
    opened.push(await timeToPaint(browser, `${pageUrl}#laboratorio`, '#lab:not([hidden]) table'));
  const run = await inTurn(() => timeToPaint(browser,
    `${pageUrl}#laboratorio?partidas=${LAB_MATCHES}&semente=${LAB_SEED}`, '#lab [data-name=grafico] svg'), () => timeDesktopRun());
  const pressed = await inTurn(() => timeSimulateClick(browser), () => timeDesktopRun());
  return { opened: median(opened), run, pressed, oneWorker: await timeOneWorker(browser) };
}

const bytes = statSync(pagePath).size;
console.log(`tarvelo.html: ${bytes} bytes (${(bytes / 1024).toFixed(0)} KiB)`);
const figures = [{ what: 'the page: size of tarvelo.html', value: bytes / 1024, unit: 'KiB' }];

for (const [open, path] of [[openChromium, options.chromium], [openFirefox, options.firefox]]) {
  const browser = await open(path);
  try {
    const loads = await timeLoads(browser);
    console.log(`${browser.name}: navigation to painted, median of ${LOADS}: title window ${ms(loads.title)}, `
      + `empty page ${ms(loads.empty)}: ${(loads.title / loads.empty).toFixed(2)}x`);
    figures.push({
      what: `the page in ${browser.name}: navigation to the title window painted (median of ${LOADS})`,
      value: loads.title,
      unit: 'ms',
      reference: { what: 'an empty page', value: loads.empty },
    });

    const lab = await timeLab(browser);
    const beside = (times, what) => (times.desktop === undefined ? {} : {
      reference: { what: `tarvelo --simular ${LAB_MATCHES} --semente ${LAB_SEED} on the desktop, ${what}`, value: times.desktop },
    });
    console.log(`${browser.name}: the lab opened by its address, median of ${LAB_LOADS}: ${ms(lab.opened)}; `
      + `${LAB_MATCHES} matches to the plot painted, median of ${LAB_RUNS}: ${ms(lab.run.page)}`
      + (lab.run.desktop === undefined ? '' : ` (desktop, all cores: ${ms(lab.run.desktop)})`)
      + `; "Simular" pressed to the plot painted: ${ms(lab.pressed.page)}`
      + (lab.pressed.desktop === undefined ? '' : ` (desktop, all cores: ${ms(lab.pressed.desktop)})`)
      + `; in one worker: ${ms(lab.oneWorker.page)}`
      + (lab.oneWorker.desktop === undefined ? '' : ` (desktop, one core: ${ms(lab.oneWorker.desktop)})`));
    figures.push(
      {
        what: `the page in ${browser.name}: navigation to the lab painted (median of ${LAB_LOADS})`,
        value: lab.opened,
        unit: 'ms',
        reference: { what: 'an empty page', value: loads.empty },
      },
      {
        what: `the page in ${browser.name}: navigation to the plot of ${LAB_MATCHES} simulated matches painted `
          + `(median of ${LAB_RUNS}, in turn with the desktop's)`,
        value: lab.run.page,
        unit: 'ms',
        ...beside(lab.run, 'all cores'),
      },
      {
        what: `the page in ${browser.name}: "Simular" pressed in the open lab to the plot of ${LAB_MATCHES} `
          + `simulated matches painted (median of ${LAB_RUNS}, in turn with the desktop's)`,
        value: lab.pressed.page,
        unit: 'ms',
        ...beside(lab.pressed, 'all cores'),
      },
      {
        what: `the page in ${browser.name}: ${LAB_MATCHES} matches in one worker, from the simulation's entry to `
          + `its answer (median of ${LAB_RUNS}, in turn with the desktop's)`,
        value: lab.oneWorker.page,
        unit: 'ms',
        ...beside(lab.oneWorker, 'one core'),
      },
    );

    const ruleOdds = await (async () => {
      const { page, close } = await browser.newPage(() => {});
      try { return await timeRuleOdds(page, pageUrl); } finally { await close(); }
    })();
    console.log(`${browser.name}: the exact odds of the largest rule the lab offers, change to drawn, median of `
      + `${ruleOdds.rounds}: ${ms(ruleOdds.largest)}; the game's rule: ${ms(ruleOdds.game)}: `
      + `${(ruleOdds.largest / ruleOdds.game).toFixed(2)}x`);
    figures.push({
      what: `the page in ${browser.name}: the exact odds of the largest rule the lab offers, a field changed to `
        + `its odds drawn (median of ${ruleOdds.rounds}, in turn with the game's rule)`,
      value: ruleOdds.largest,
      unit: 'ms',
      reference: { what: 'the game\'s own rule, the same way', value: ruleOdds.game },
    });

    const { handling, painting, idle } = await timeAThrow(browser);
    console.log(`${browser.name}: one throw, ${THROWS} throws: drawn after median ${ms(median(handling))}, `
      + `99th percentile ${ms(quantile(handling, 0.99))}; `
      + `painted after median ${ms(median(painting))}, 99th percentile ${ms(quantile(painting, 0.99))}; `
      + `a frame with nothing to draw: median ${ms(median(idle))}, 99th percentile ${ms(quantile(idle, 0.99))}`);
    figures.push(
      {
        what: `the page in ${browser.name}: a throw, click to board drawn (median of ${THROWS})`,
        value: median(handling),
        unit: 'ms',
      },
      {
        what: `the page in ${browser.name}: a throw, click to board drawn (99th percentile)`,
        value: quantile(handling, 0.99),
        unit: 'ms',
      },
      {
        what: `the page in ${browser.name}: a throw, click to the next paint (median)`,
        value: median(painting),
        unit: 'ms',
        reference: { what: 'a frame with nothing to draw', value: median(idle) },
      },
    );
  } finally {
    await browser.close();
  }
}

if (options.out) writeFileSync(options.out, `${JSON.stringify({ bench: 'page_bench', figures }, null, 2)}\n`);
