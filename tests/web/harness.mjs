// What every browser test shares: the machine's Chromium with the built page
// opened from file://, every request it makes recorded (and any that would
// leave the page refused), the page's dialogs answered, and the board read
// back from the page as a player sees it.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';

import { launchFirefox } from './firefox.mjs';

// playwright-core lives in the build tree, found through NODE_PATH.
const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const pageUrl = pathToFileURL(process.env.TARVELO_PAGE).href;

// The four layout tables and the layouts' name constants, printed by the
// same C++ the page is built from: the tests reach every control by the
// name the engine gives it.
export const { layouts, names } = JSON.parse(execFileSync(process.env.TARVELO_NODE ?? process.execPath,
  [process.env.TARVELO_LAYOUT_DUMP], { encoding: 'utf8' }));
const { title, board } = names;

// The machine's Chromium, or its Firefox when TARVELO_BROWSER says so.
// extraArgs: Chromium's own switches; options: playwright's (headless ...).
export async function launchBrowser(extraArgs = [], options = {}) {
  if (process.env.TARVELO_BROWSER === 'firefox') return launchFirefox();
  return chromium.launch({
    executablePath: process.env.TARVELO_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', ...extraArgs],
    ...options,
  });
}

// Replaces the browser's cryptographic source with one that hands out the
// given seed, and counts how often the page asks it.
function scriptedSeed(seed) {
  globalThis.seedRequests = 0;
  const real = crypto.getRandomValues.bind(crypto);
  crypto.getRandomValues = (array) => {
    globalThis.seedRequests += 1;
    if (seed === null) return real(array);
    const numbers = /** @type {Uint32Array} */ (/** @type {unknown} */ (array));
    numbers.fill(0);
    numbers[0] = seed;
    return array;
  };
}

// Holds the engine back, once the page's script asks for it, until the
// test calls releaseEngine(): the page is there to be used before its
// engine is made.
function engineHeldBack() {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  globalThis.releaseEngine = release;
  let create;
  Object.defineProperty(globalThis, 'createTarvelo', {
    configurable: true,
    get: () => (...args) => released.then(() => create(...args)),
    set: (real) => { create = real; },
  });
}

// Where a page served as a web server would serve it is found.
const servedUrl = 'http://tarvelo.test/tarvelo.html';

// Opens the page in a fresh context. seed: null for the browser's own dice.
// fragment: what follows "#" in the address, if anything. device: the
// context's screen (viewport, isMobile, hasTouch ...). served: the page
// sent as a server would, { headers, edit(text) }, instead of opened from
// its file. started: false when the game is not to start; the game has
// started once its engine is made and the line that says it could not be
// is gone. heldBack: the engine is made only once the test calls
// releaseEngine() in the page, which shows its opening window meanwhile.
// The errors the page reports are in errors, what it asked for in
// requests; a test that expects more of either takes them out.
export async function openGame(browser, {
  locale = 'pt-PT', seed = null, fragment = '', device = {}, served: asServed = null, started = true,
  heldBack = false,
} = {}) {
  // Firefox over WebDriver BiDi reports no request for a file it opens, so
  // there the page always comes as a server's answer, to be seen asked for.
  const served = asServed ?? (process.env.TARVELO_BROWSER === 'firefox' ? {} : null);
  const context = await browser.newContext({
    locale, viewport: { width: 1400, height: 950 }, acceptDownloads: true, ...device,
  });
  const url = served ? servedUrl : pageUrl;
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  // Anything but the page itself is refused, so a stray fetch fails loudly.
  await context.route('**/*', (route) => {
    if (route.request().url() !== url) return route.abort();
    if (!served) return route.continue();
    const text = readFileSync(process.env.TARVELO_PAGE, 'utf8');
    return route.fulfill({
      contentType: 'text/html; charset=utf-8',
      headers: served.headers ?? {},
      body: served.edit ? served.edit(text) : text,
    });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.addInitScript(scriptedSeed, seed);
  if (heldBack) await page.addInitScript(engineHeldBack);
  await page.goto(fragment ? `${url}#${fragment}` : url);
  if (started) await page.locator(`[data-name="${title.window}"]`).waitFor({ state: 'visible' });
  if (started && !heldBack) await page.waitForFunction(() => !document.getElementById('cannot-start'));
  return {
    page,
    context,
    errors,
    requests,
    // Only the page itself was ever asked for, and nothing went wrong in it.
    async close() {
      await context.close();
      assert.deepEqual(requests.filter((asked) => !asked.startsWith('data:')), [url]);
      assert.deepEqual(errors, []);
    },
  };
}

export const control = (page, window, name) => page.locator(`[data-name="${window}"] [data-name="${name}"]`);

// Waits until the page has settled after the last step: every request run,
// or the one running waiting on an open dialog, and every change drawn.
// Every read of the game's windows follows this wait.
export function settled(page) {
  return page.waitForFunction(() => globalThis.tarveloPage?.settled() === true);
}

// Waits until the board's throw counter reads `shown`.
export async function waitForThrows(page, shown) {
  await page.waitForFunction(([selector, text]) => document.querySelector(selector).value === text,
    [`[data-name="${board.window}"] [data-name="${board.throws}"]`, String(shown)]);
}

// The dialog that is open now: which one, its title and its text.
export async function openDialog(page) {
  const dialog = page.locator('dialog[open]');
  await dialog.waitFor();
  await settled(page);
  return dialog.evaluate((d) => ({
    id: d.id,
    title: d.querySelector('.title-bar span').textContent,
    text: d.querySelector('label, p').textContent,
  }));
}

// Answers the open name prompt: a name typed and OK, or Cancel for null.
export async function answerPrompt(page, expectedText, name) {
  const dialog = await openDialog(page);
  assert.deepEqual(dialog, { id: 'prompt', title: 'Tarvelo', text: expectedText });
  if (name === null) {
    await page.click('#prompt button[value=cancel]');
  } else {
    await page.fill('#prompt-input', name);
    await page.click('#prompt button[value=ok]');
  }
  await closed(page, 'prompt', expectedText);
}

// The dialog has closed; the next one may already be open in the same
// element, with another text.
function closed(page, id, text) {
  return page.waitForFunction(([dialogId, shown]) => {
    const dialog = /** @type {HTMLDialogElement} */ (document.getElementById(dialogId));
    return !dialog.open || dialog.querySelector('label, p').textContent !== shown;
  }, [id, text]);
}

export async function dismissMessage(page) {
  const dialog = await openDialog(page);
  assert.equal(dialog.id, 'message');
  assert.equal(dialog.title, 'Tarvelo');
  await page.click('#message button[value=ok]');
  await closed(page, 'message', dialog.text);
  return dialog.text;
}

// The board as shown: texts, the face in each dice box (found by which
// stored face picture it shows), the box sizes, the chips that can be seen
// with their colours, the buttons' states and what a screen reader hears.
export async function readBoard(page) {
  await settled(page);
  return page.locator(`[data-name="${board.window}"]`).evaluate((panel, controls) => {
    const named = (name) => panel.querySelector(`[data-name="${name}"]`);
    const text = (name) => {
      const element = named(name);
      return element instanceof HTMLInputElement ? element.value : element.textContent;
    };
    const stored = [0, 1, 2, 3, 4, 5].map((i) => named(`${controls.faceStore}(${i})`).querySelector('img').src);
    // A box shows one picture or none (0); more than one is a fault (below 0).
    const box = (name) => {
      const element = named(name);
      const shown = [...element.querySelectorAll('img')].filter((img) => getComputedStyle(img).display !== 'none');
      // In the board's own pixels, which a small screen may shrink.
      return {
        face: shown.length === 1 ? stored.indexOf(shown[0].src) + 1 : (shown.length === 0 ? 0 : -shown.length),
        width: element.offsetWidth,
        height: element.offsetHeight,
        spoken: element.getAttribute('aria-label'),
      };
    };
    const chips = (array, count) => Array.from({ length: count }, (_, k) => {
      const chip = named(`${array}(${k})`);
      const style = getComputedStyle(chip);
      if (style.display === 'none' || style.visibility === 'hidden') return null;
      return style.backgroundColor === 'rgb(255, 0, 0)' ? 'red' : style.backgroundColor === 'rgb(0, 0, 255)' ? 'blue' : style.backgroundColor;
    });
    return {
      name1: text(controls.player1Name),
      name2: text(controls.player2Name),
      chips1: text(controls.player1Chips),
      chips2: text(controls.player2Chips),
      throws: text(controls.throws),
      difference: text(controls.difference),
      face1Text: text(controls.die1Face),
      face2Text: text(controls.die2Face),
      chipsLeft: text(controls.chipsLeft),
      die1: box(controls.die1Box),
      die2: box(controls.die2Box),
      pile: chips(controls.pile, 31),
      grid1: chips(controls.player1Grid, 28),
      grid2: chips(controls.player2Grid, 28),
      pileSpoken: named(controls.pile).getAttribute('aria-label'),
      grid1Spoken: named(controls.player1Grid).getAttribute('aria-label'),
      grid2Spoken: named(controls.player2Grid).getAttribute('aria-label'),
      throwEnabled: !named(controls.throwButton).disabled,
      newMatchEnabled: !named(controls.newMatchButton).disabled,
      focused: /** @type {HTMLElement} */ (document.activeElement)?.dataset.name ?? null,
      // A message that opens on a throw says the throw itself, and the
      // polite region lets it go.
      announced: document.getElementById('announcer').textContent
        || (/** @type {HTMLDialogElement} */ (document.getElementById('message')).open ? document.getElementById('message-said').textContent : ''),
    };
  }, board);
}

const count = (text) => (text === '' ? 0 : Number(text));
const chipsWord = (n) => (n === 1 ? '1 ficha' : `${n} fichas`);

// Pixel size of a dice box holding a face: the picture and a 2-pixel border.
const FACE_BOX = { 1: [76, 76], 2: [78, 76], 3: [78, 78], 4: [78, 78], 5: [78, 78], 6: [78, 78] };

// Checks a board after a throw against the board before it: the faces, the
// difference, who gained what, the chips in pile and grids, the counters and
// what is heard, all consistent with each other and with the rules.
export function checkThrow(before, after) {
  const d1 = after.die1.face;
  const d2 = after.die2.face;
  assert.ok(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6, `faces ${d1} and ${d2}`);
  assert.equal(after.face1Text, String(d1));
  assert.equal(after.face2Text, String(d2));
  assert.deepEqual([after.die1.width, after.die1.height], FACE_BOX[d1]);
  assert.deepEqual([after.die2.width, after.die2.height], FACE_BOX[d2]);
  assert.equal(after.die1.spoken, `Dado 1: ${d1}`);
  assert.equal(after.die2.spoken, `Dado 2: ${d2}`);

  const difference = Math.abs(d1 - d2);
  assert.equal(after.difference, String(difference));
  assert.equal(count(after.throws), count(before.throws) + 1);

  const [p1Before, p2Before] = [count(before.chips1), count(before.chips2)];
  const [p1, p2] = [count(after.chips1), count(after.chips2)];
  if (difference <= 2) {
    assert.deepEqual([p1, p2], [p1Before + 1, p2Before], 'a difference up to 2 gives the 1st player one chip');
  } else {
    assert.deepEqual([p1, p2], [p1Before, p2Before + 2], 'a difference of 3 or more gives the 2nd player two');
  }

  const reserveGiven = p1 + p2 === 31;
  const left = Math.max(0, 30 - p1 - p2);
  assert.equal(after.chipsLeft, String(left));
  const pileShown = after.pile.map((colour, k) => (colour === null ? null : [k, colour])).filter(Boolean);
  const pileExpected = [...(reserveGiven ? [] : [[0, 'red']]),
    ...Array.from({ length: left }, (_, i) => [i + 1, 'blue'])];
  assert.deepEqual(pileShown, pileExpected, 'the pile shows the reserve and the chips left, from position 1 up');
  // Named as the counter and the sentence count, the reserve said apart.
  assert.equal(after.pileSpoken, `Monte: ${chipsWord(left)}${reserveGiven ? '' : ' e a vermelha de reserva'}`);

  const grid = (shown, chips, lastRed) => {
    const slots = Math.min(chips, 28);
    const expected = Array.from({ length: 28 }, (_, k) => (k < slots ? 'blue' : null));
    if (lastRed && chips <= 28) expected[chips - 1] = 'red';
    assert.deepEqual(shown, expected);
  };
  grid(after.grid1, p1, false);
  grid(after.grid2, p2, reserveGiven);
  // Named by the count beside the grid, which may pass its 28 slots.
  assert.equal(after.grid1Spoken, `Fichas do 1º jogador: ${p1}`);
  assert.equal(after.grid2Spoken, `Fichas do 2º jogador: ${p2}`);

  assert.equal(after.name1, before.name1);
  assert.equal(after.name2, before.name2);
  return { matchOver: left === 0, winner: left === 0 ? (p1 > p2 ? 1 : 2) : null, reserveGiven };
}

// A fresh match on the board: full pile with its red reserve, empty grids,
// fields and dice boxes, throw offered and new match greyed out.
export function checkFreshBoard(board, name1, name2) {
  assert.equal(board.name1, name1);
  assert.equal(board.name2, name2);
  for (const field of ['chips1', 'chips2', 'throws', 'difference', 'face1Text', 'face2Text']) {
    assert.equal(board[field], '', field);
  }
  assert.equal(board.chipsLeft, '30');
  assert.deepEqual(board.die1, { face: 0, width: 81, height: 81, spoken: 'Dado 1' });
  assert.deepEqual(board.die2, { face: 0, width: 81, height: 81, spoken: 'Dado 2' });
  assert.deepEqual(board.pile, ['red', ...Array(30).fill('blue')]);
  assert.deepEqual(board.grid1, Array(28).fill(null));
  assert.deepEqual(board.grid2, Array(28).fill(null));
  assert.equal(board.pileSpoken, 'Monte: 30 fichas e a vermelha de reserva');
  assert.equal(board.throwEnabled, true);
  assert.equal(board.newMatchEnabled, false);
}

// The share of wins as the results window writes it: hundredths rounded
// with a true half to the even neighbour, the given separator, and "0"
// without a percent sign when no match was played.
export function frequencyText(won, played, separator) {
  if (played === 0) return '0';
  const scaled = won * 10000;
  let hundredths = Math.floor(scaled / played);
  const twice = 2 * (scaled % played);
  if (twice > played || (twice === played && hundredths % 2 === 1)) hundredths += 1;
  const whole = Math.floor(hundredths / 100);
  const cents = hundredths % 100;
  if (cents === 0) return `${whole}%`;
  const decimals = String(cents).padStart(2, '0').replace(/0$/, '');
  return `${whole}${separator}${decimals}%`;
}

// Plays one match to its end with press() (a click or a key on the throw
// button), checking the board after every throw, then the two messages in
// order with the buttons' states between them. Returns the winner (1 or 2)
// and whether the reserve was handed out.
export async function playMatch(page, press, dismiss = dismissMessage) {
  let before = await readBoard(page);
  for (let throwNumber = 1; throwNumber <= 30; ++throwNumber) {
    await press();
    // The last throw ends in a message; any other is drawn at once.
    await waitForThrows(page, count(before.throws) + 1);
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== ''
      || (/** @type {HTMLDialogElement} */ (document.getElementById('message')).open && document.getElementById('message-said').textContent !== ''));
    const after = await readBoard(page);
    const outcome = checkThrow(before, after);
    // The polite region says this throw: its faces and difference first,
    // the chips left last.
    const left = Number(after.chipsLeft);
    assert.ok(after.announced.startsWith(`Dados ${after.die1.face} e ${after.die2.face}, `
      + `diferença ${after.difference}: `), after.announced);
    const leftSaid = left === 0 ? 'não restam fichas' : `${left === 1 ? 'resta' : 'restam'} ${chipsWord(left)}`;
    assert.ok(after.announced.endsWith(`${count(after.chips2)}; ${leftSaid}.`), after.announced);
    if (!outcome.matchOver) {
      assert.equal(after.throwEnabled, true);
      assert.equal(after.newMatchEnabled, false);
      before = after;
      continue;
    }
    // The last throw is shown before the first message, with the throw
    // button still as it was; it is greyed out after that message and the
    // new match offered only after the winner's.
    assert.equal(after.throwEnabled, true);
    assert.equal(await dismiss(page), 'O jogo terminou !!');
    const between = await readBoard(page);
    assert.equal(between.throwEnabled, false);
    assert.equal(between.newMatchEnabled, false);
    assert.equal(await dismiss(page), `O vencedor é o ${outcome.winner}º jogador`);
    // The engine goes on once the message has closed: its last step hands
    // the focus to "Começar de novo"; read the board after that.
    await page.waitForFunction((name) => /** @type {HTMLElement} */ (document.activeElement)?.dataset.name === name, board.newMatchButton);
    const ended = await readBoard(page);
    assert.equal(ended.throwEnabled, false);
    assert.equal(ended.newMatchEnabled, true);
    assert.equal(ended.focused, board.newMatchButton);
    assert.equal(ended.throws, after.throws);
    return outcome;
  }
  throw new Error('a match lasts 30 throws at most');
}
