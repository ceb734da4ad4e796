// The page's start, after every other file of its script (see
// assemble.mjs): the opening window shown, then the engine made, the lab's
// script run, and the game started; and the program's end. Every game fact
// (dice, counts, chips, texts, the order of the steps) comes from the
// engine; the page draws what the engine hands it and tells it what the
// players ask.

import { addPrompt, announce, ask, message, waitForPaint } from './dialogs.js';
import { engineCalls, engineOver } from './engine_calls.js';
import { answerEngine, inTurn, settled } from './engine_requests.js';
import { bytesOf } from './fonts.js';
import { inflate } from './inflate.js';
import { pageLanguage, pageLanguages, relabelOpening, showPageTexts } from './page_language.js';
import { followPointer } from './placing.js';
import { addWindow, desktop, draw, focus, hideWindow, showWindow, windows } from './windows.js';

export let wiring = []; // which button makes which request, from the engine once made

// The opening window, which the browser read with the page, is put on it
// and shown before anything else runs, with the focus on its first
// control, and the browser paints it before the engine is made: making
// the engine takes longer than showing the window. The line
// that says the game cannot start gives up its room meanwhile, so that the
// window stays where it is when the engine is there.
const cannotStart = document.getElementById('cannot-start');
const language = pageLanguage();
showPageTexts(language);
// The page holds its opening window in the game's own language; another
// language brings its own table, and the same markup takes its captions.
const openingWindow = pageLanguages[language].opening ?? JSON.parse(document.getElementById('opening-window').textContent);
const openingMarkup = /** @type {HTMLTemplateElement} */ (document.getElementById('opening-markup')).content;
relabelOpening(openingWindow, openingMarkup);
desktop.append(openingMarkup);
addWindow(openingWindow);
document.getElementById('loading').remove();
cannotStart.hidden = true;
showWindow(openingWindow.name);

// The decimal separator of the browser's language, as the desktop program
// takes its regional settings. Asked only when the results or the lab
// show a number: the browser's first number format is slow to make.
function decimalSeparator() {
  const part = new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language)
    .formatToParts(1.5).find((p) => p.type === 'decimal');
  return part ? part.value : '.';
}

// The dice's one seed, from the browser's cryptographic source.
function diceSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// The engine's WebAssembly, which the page carries deflated: inflated by
// the browser where it can, by the page's own inflater where it cannot
// (the oldest browsers the page runs in), and compiled once, when the
// engine is made (after the opening window is painted), for it and for the
// lab's workers.
async function inflated(deflated) {
  let inflating;
  try {
    inflating = new DecompressionStream('deflate-raw');
  } catch {
    return inflate(deflated);
  }
  return new Response(new Blob([deflated]).stream().pipeThrough(inflating)).arrayBuffer();
}
let compiledEngine;
const engineModule = () => (compiledEngine ??=
  inflated(bytesOf(document.getElementById('engine-wasm').textContent)).then((bytes) => WebAssembly.compile(bytes)));

// The page's one engine, which the lab calls as well: the engine never
// waits inside a call, so a call from the lab while a step of the game
// waits on a dialog is as safe as any other. Resolved once the game has
// started, refused when the engine could not be made (the page says why).
let engineStarted;
const startedEngine = new Promise((resolve, reject) => { engineStarted = { resolve, reject }; });
startedEngine.catch(() => {});

// What the lab's script takes from this one, set before the engine starts
// so that a lab opened by the page's address finds it, and whether the
// page has settled (see settled). The engine comes with its named calls
// (engine_calls.js), which the lab's worker runs as well.
globalThis.tarveloPage = {
  engine: () => startedEngine, engineCalls, engineOver, engineModule, decimalSeparator, settled, followPointer,
};

// The engine's script and the lab's come after this one in the page as
// text that the browser does not run: they run here, once the opening
// window is painted, and no earlier than the page has been read to its end.
async function runLaterScripts() {
  if (document.readyState === 'loading') {
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
  }
  for (const [id, type] of [['engine', 'text/javascript'], ['lab-script', 'module']]) {
    const script = document.createElement('script');
    script.type = type;
    script.textContent = document.getElementById(id).textContent;
    document.body.append(script);
  }
}

// The engine is made once the opening window is painted, in a task of its
// own after those the painted frame set going (a press on the window
// among them, which then waits for the engine), since making it holds the
// browser for some milliseconds. A browser that refuses to run
// WebAssembly here (too old for the page's security rules, WebAssembly
// turned off, or a server's stricter rules) loses the window it cannot
// use and gets the line that says so, which the page holds from the start.
/** @type {import('./engine_calls.js').EngineCalls} */
export let engine;
async function startEngine() {
  try {
    await waitForPaint();
    await new Promise((resolve) => setTimeout(resolve));
    addPrompt();
    await runLaterScripts();
    engine = await engineOver(await engineModule(), {
      buildWindow: addWindow, showWindow, hideWindow, draw, focus, announce, holdSession, endProgram,
      decimalSeparator,
      paint: () => answerEngine(waitForPaint()),
      ask: (text, title) => answerEngine(ask(text, title)),
      message: (text, title) => answerEngine(message(text, title)),
    });
  } catch (error) {
    for (const win of windows.values()) win.panel.remove();
    windows.clear();
    cannotStart.hidden = false;
    cannotStart.classList.add('now');
    reportError(error);
    engineStarted.reject(error);
    return;
  }
  cannotStart.remove();
  engine.chooseLanguage({ code: language });
  wiring = JSON.parse(engine.requests());
  engine.start({ seed: diceSeed() });
  engineStarted.resolve(engine);
}

// Once the players have typed their names, leaving or reloading the page
// would lose their session and its tally: the browser asks first.
// (Chromium before 119 asks only when returnValue is set as well.)
const askFirst = (event) => {
  event.preventDefault();
  event.returnValue = '';
};
function holdSession() {
  addEventListener('beforeunload', askFirst);
}

function endProgram(text) {
  removeEventListener('beforeunload', askFirst);
  for (const win of windows.values()) win.panel.remove();
  windows.clear();
  document.title = text;
  const ended = document.getElementById('ended');
  ended.textContent = text;
  ended.hidden = false;
  ended.focus();
}

inTurn(startEngine);
