// A browser that cannot run the game says so in one line, whatever stops
// it: security rules too old to allow WebAssembly, WebAssembly turned off,
// a server's strict security header; and with JavaScript off the page's
// own note is readable at the top. One too old to inflate the engine
// itself starts the game all the same.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { launchBrowser, openGame } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const CANNOT_START = 'O jogo não pode começar: este navegador não deixa esta página correr o motor do jogo '
  + '(WebAssembly). Funciona no Chrome ou Edge 97, no Firefox 102 e no Safari 16, ou mais recentes, '
  + 'abrindo o ficheiro da página diretamente.';

// What a reader of the page sees: the visible lines, in order, and whether
// any window of the game is there.
async function visibleLines(page) {
  return page.evaluate(() => ({
    lines: [...document.body.querySelectorAll('p')]
      .filter((p) => p.checkVisibility({ visibilityProperty: true }))
      .map((p) => p.textContent.replace(/\s+/g, ' ').trim()),
    windows: document.querySelectorAll('section.window').length,
  }));
}

async function expectCannotStart(options, expectedError) {
  const game = await openGame(browser, { started: false, ...options });
  const { page } = game;
  await page.locator('#cannot-start').waitFor({ state: 'visible' });
  const seen = await visibleLines(page);
  assert.equal(seen.windows, 0);
  assert.ok(seen.lines.includes(CANNOT_START), JSON.stringify(seen.lines));
  assert.ok(game.errors.length > 0 && game.errors.every((error) => expectedError.test(error)),
    JSON.stringify(game.errors));
  game.errors.splice(0);
  await game.close();
  return seen.lines;
}

// Security rules written before WebAssembly had its own keyword (as an
// older browser reads the page's rules): compiling it is refused.
test('a browser whose security rules refuse WebAssembly says why the game cannot start', async () => {
  const lines = await expectCannotStart({
    served: { edit: (text) => text.replace(" 'wasm-unsafe-eval'", '') },
  }, /WebAssembly|unsafe-eval|Content Security Policy/i);
  assert.deepEqual(lines, [CANNOT_START], 'the loading line is gone');
});

test('a browser with WebAssembly turned off says why the game cannot start', async () => {
  const jitless = await launchBrowser(['--js-flags=--jitless']);
  try {
    const game = await openGame(jitless, { started: false });
    const { page } = game;
    await page.locator('#cannot-start').waitFor({ state: 'visible' });
    assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined', 'WebAssembly is off');
    assert.deepEqual((await visibleLines(page)).lines, [CANNOT_START]);
    assert.ok(game.errors.length > 0, 'the reason is in the console');
    game.errors.splice(0);
    await game.close();
  } finally {
    await jitless.close();
  }
});

// A server that allows no inline script and no inline style: nothing of the
// page's own runs, and the line stands as the page was written.
// DecompressionStream came later than the oldest browsers the page runs
// in: without it the page inflates its engine's WebAssembly itself.
test('a browser that cannot inflate the engine itself starts the game all the same', async () => {
  const game = await openGame(browser, {
    served: { edit: (text) => text.replace('<head>', '<head><script>delete globalThis.DecompressionStream;</script>') },
  });
  assert.equal(await game.page.evaluate(() => typeof DecompressionStream), 'undefined');
  assert.equal(await game.page.locator('#cannot-start').count(), 0);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('a page served with a strict security header says why the game cannot start', async () => {
  const lines = await expectCannotStart({
    served: { headers: { 'Content-Security-Policy': "default-src 'self'" } },
  }, /Content Security Policy/i);
  assert.equal(lines.at(-1), CANNOT_START);
});

test('with JavaScript off the page says so at its top, readable', async () => {
  const game = await openGame(browser, { started: false, device: { javaScriptEnabled: false } });
  const { page } = game;
  const seen = await visibleLines(page);
  assert.deepEqual(seen.lines, ['O jogo precisa de JavaScript ligado no navegador.']);
  const note = await page.locator('noscript p').evaluate((p) => {
    const box = p.getBoundingClientRect();
    const style = getComputedStyle(p);
    return { top: box.top, colour: style.color, background: getComputedStyle(document.body).backgroundColor };
  });
  assert.ok(note.top < 100, `at the top (${note.top} px)`);
  assert.ok(contrast(note.colour, note.background) >= 4.5,
    `${note.colour} on ${note.background} reads well`);
  await game.close();
});

// The contrast ratio of two CSS rgb() colours, as accessibility guidelines
// define it.
function contrast(first, second) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((c) => {
      const v = Number(c) / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}
