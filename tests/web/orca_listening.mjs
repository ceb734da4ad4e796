// Listening to Orca from the page's Orca tests: what it has said, read from
// its debug file (orca_page_test.py hands over the file's name), waits for
// it to say something or to fall quiet, and the keys a listener presses,
// sent through the X server so that Orca hears them as its own commands.
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';

import { launchBrowser } from './harness.mjs';
import { launchFirefox } from './firefox.mjs';

const inFirefox = process.env.TARVELO_BROWSER === 'firefox';

// An utterance of several lines goes on, in the debug file, on lines
// indented by the time stamp's width; after its closing quote comes the
// voice it was spoken in.
const SPEECH = /SPEECH OUTPUT: '(.*(?:\n {18}\S.*)*)/g;
const CONTINUED_LINE = /\n {18}/g;
const VOICE = /' ?(?:voice=\S+?)?(?:\{.*\}|\[.*\]|None)?$/;
// On a busy machine a call between Orca and the browser can stall until its
// D-Bus timeout (25 s) before both go on.
export const SPEECH_WAIT = 60_000;

const debugFile = process.env.TARVELO_ORCA_DEBUG;
export const spoken = () => [...readFileSync(debugFile, 'utf8').matchAll(SPEECH)]
  .map(([, said]) => said.replace(CONTINUED_LINE, '\n').replace(VOICE, ''));

export async function poll(what, check, seconds = SPEECH_WAIT / 1000) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => { setTimeout(resolve, 100); });
  }
}

export const heardSince = (start, what, test) => poll(`Orca to say ${what}`,
  () => spoken().slice(start).find(test));

// Orca drops events while too many wait (its flood guard), so the player
// goes on only once Orca is idle, as a listener would.
export async function caughtUp(quiet = 1000) {
  let size = -1;
  let since = Date.now();
  await poll('Orca to catch up with its events', () => {
    const now = statSync(debugFile).size;
    if (now !== size) [size, since] = [now, Date.now()];
    return Date.now() - since >= quiet;
  });
}

// The machine's Chromium, or its Firefox when TARVELO_BROWSER says so, in a
// window on the test's display with its accessibility tree on for Orca:
// Chromium builds it only when asked, and Firefox, seeing no desktop that
// asks for one, would build it late or not at all.
export function launchListenedBrowser() {
  if (inFirefox) return launchFirefox({ headless: false, prefs: { 'accessibility.force_disabled': -1 } });
  return launchBrowser(['--force-renderer-accessibility'], { headless: false });
}

// The browser's window takes the keyboard, as a window manager would give
// it: without one, nothing on this display is active.
export function focusBrowserWindow() {
  const windows = execFileSync('xdotool', ['search', '--onlyvisible', '--class', inFirefox ? 'firefox' : 'chromium'],
    { encoding: 'utf8' }).split(/\s+/).filter(Boolean);
  for (const window of windows) execFileSync('xdotool', ['windowfocus', '--sync', window]);
}

// Keys pressed on the X server, one by one: Orca hears them (the browser's
// own key input from the test would reach the page only), and its commands
// (browse mode's arrows, table navigation) answer them. Returns what Orca
// said for them once it is quiet again.
export async function press(...keys) {
  const start = spoken().length;
  execFileSync('xdotool', ['key', '--delay', '100', ...keys]);
  await caughtUp();
  return spoken().slice(start);
}

export async function typeText(text) {
  execFileSync('xdotool', ['type', '--delay', '80', text]);
  await caughtUp();
}
