// Figures of the browser edition, printed and never judged: the size of the
// page; navigation to the title window painted, beside an empty page; and a
// throw, from the click to the board drawn and to the next paint, beside a
// paint with nothing to do.
//
// NODE_PATH=<dir with playwright-core> node page_bench.mjs tarvelo.html [chromium]
import { mkdtempSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [pagePath, chromiumPath = '/usr/bin/chromium'] = process.argv.slice(2);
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

async function timeToPaint(browser, url, selector) {
  const times = [];
  for (let i = 0; i < LOADS; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(paintedWhen, selector);
    await page.goto(url);
    await page.waitForFunction(() => globalThis.paintedAt !== undefined);
    times.push(await page.evaluate(() => globalThis.paintedAt));
    await context.close();
  }
  return times;
}

// Throws inside the page, so that no round trip to the test's process is on
// the clock. A throw that ends a match, with its messages, and the new
// match after it run off the clock.
async function timeThrows(page, count) {
  return page.evaluate(async (throws) => {
    const nextTask = () => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(null);
    });
    const nextPaint = () => new Promise((resolve) => requestAnimationFrame(() => nextTask().then(resolve)));
    const board = document.querySelector('[data-name=Form2]');
    const button = (name) => board.querySelector(`[data-name=${name}]`);
    const handling = [];
    const painting = [];
    const idle = [];
    while (handling.length < throws) {
      let start = performance.now();
      await nextPaint();
      idle.push(performance.now() - start);

      start = performance.now();
      button('Command1').click();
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
      button('Command3').click();
      await nextPaint();
    }
    return { handling, painting, idle };
  }, count);
}

const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
try {
  const bytes = statSync(pagePath).size;
  console.log(`tarvelo.html: ${bytes} bytes (${(bytes / 1024).toFixed(0)} KiB)`);

  const empty = await timeToPaint(browser, emptyUrl, null);
  const title = await timeToPaint(browser, pageUrl, 'section[data-name=form1]');
  console.log(`navigation to painted, median of ${LOADS}: title window ${ms(median(title))}, `
    + `empty page ${ms(median(empty))}: ${(median(title) / median(empty)).toFixed(2)}x`);

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pageUrl);
  await page.click('[data-name=form1] [data-name=Command1]');
  for (let i = 0; i < 2; ++i) {
    await page.locator('#prompt[open]').waitFor();
    await page.click('#prompt button[value=ok]');
  }
  await page.locator('[data-name=Form2]').waitFor();
  const { handling, painting, idle } = await timeThrows(page, THROWS);
  console.log(`one throw, ${THROWS} throws: drawn after median ${ms(median(handling))}, `
    + `99th percentile ${ms(quantile(handling, 0.99))}; `
    + `painted after median ${ms(median(painting))}, 99th percentile ${ms(quantile(painting, 0.99))}; `
    + `a frame with nothing to draw: median ${ms(median(idle))}, 99th percentile ${ms(quantile(idle, 0.99))}`);
  await context.close();
} finally {
  await browser.close();
}
