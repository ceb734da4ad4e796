// The engine's dialogs and its spoken sentences: the name prompt, the
// messages, each opened over the window in front once the page has
// painted, and the region a screen reader speaks a throw from.

import { windows } from './windows.js';

// What the page has not settled yet (see settled): changes waiting for the
// next frame, and the dialog the running request waits on.
export let framesPending = 0;
export let waitedOn = null;

// A change made in the next frame, counted until it is made.
function inNextFrame(change) {
  ++framesPending;
  requestAnimationFrame(() => {
    --framesPending;
    change();
  });
}

// The sentence said last, until a message takes it over (see message).
const announcer = document.getElementById('announcer');
let unheard = null;
export function announce(text) {
  // A polite region speaks a change of its text; the same sentence twice in
  // a row must be heard twice, so the old one goes first.
  announcer.textContent = '';
  unheard = text;
  inNextFrame(() => { announcer.textContent = text; });
}

// A request's own sentences are the only ones its messages say first.
export function forgetUnheard() {
  unheard = null;
}

// Resolves once the browser has painted what was drawn: the next frame's
// paint follows its animation callbacks, and a task queued from one runs
// after that paint.
export const waitForPaint = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

// A dialog opens over the middle of the window in front, as the desktop's
// open over the window the players are using, and always inside the part
// of the page the screen shows: on a phone that may be a small piece of
// it, zoomed in or shrunk by the on-screen keyboard.
function centreOverFrontWindow(dialog) {
  const shown = [...windows.values()].map((win) => win.panel).filter((panel) => !panel.hidden);
  const front = shown.sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0];
  const seen = visualViewport ?? { offsetLeft: 0, offsetTop: 0, width: innerWidth, height: innerHeight };
  const area = front ? front.getBoundingClientRect()
    : { left: seen.offsetLeft, top: seen.offsetTop, width: seen.width, height: seen.height };
  const left = area.left + (area.width - dialog.offsetWidth) / 2;
  const top = area.top + (area.height - dialog.offsetHeight) / 2;
  dialog.style.left = `${Math.max(seen.offsetLeft, Math.min(left, seen.offsetLeft + seen.width - dialog.offsetWidth))}px`;
  dialog.style.top = `${Math.max(seen.offsetTop, Math.min(top, seen.offsetTop + seen.height - dialog.offsetHeight))}px`;
}

// The open dialog follows the part of the page the screen shows.
visualViewport?.addEventListener('resize', () => {
  const open = document.querySelector('dialog[open]');
  if (open) centreOverFrontWindow(open);
});

// The page makes its dialogs modal itself rather than with the browser's
// showModal(), and the windows behind a dialog stay in the accessibility
// tree: Firefox takes everything outside a modal dialog (or outside any
// dialog, once the rest of the page is made inert) out of the tree, and a
// screen reader whose control has left the tree before it heard that the
// focus moved goes to the dialog by itself, silently: it never says the
// dialog, never enters its focus mode, and says nothing of a message. A
// screen reader may hear of the move long after it, so the control that
// had the focus stays in the tree. The page keeps the dialog modal by its
// own hand: Tab goes round the dialog, nothing behind it takes a click
// (see the style) and a window's buttons make no request while it is
// open (see windows.js).

// An answered dialog keeps the focus, closed and unseen but still there for
// a screen reader, until the next dialog has taken it or the request is
// over: the focus never goes back to the page between two prompts or two
// messages (a screen reader running behind would then move to the next
// dialog silently). It stays until the player next presses a key or
// points, by when the screen reader has said where the focus went.
let leaving = null;
// Where the focus was before the first of the dialogs that follow each
// other, given back when the game gives it nowhere else; and before the
// open one, where the browser itself gives it back as the dialog closes.
let focusBefore = null;
let focusBeforeOpen = null;

function putAway(dialog) {
  dialog.classList.remove('leaving');
  if (dialog.id.endsWith('-leaving')) dialog.remove();
  if (leaving === dialog) leaving = null;
}

for (const press of ['keydown', 'pointerdown']) {
  document.addEventListener(press, () => {
    if (leaving && !leaving.contains(document.activeElement)) putAway(leaving);
  }, { capture: true });
}

function answer(dialog, value) {
  if (!dialog.open) return;
  if (leaving) putAway(leaving);
  dialog.classList.add('leaving');
  leaving = dialog;
  // Inert for that moment, the control the browser would give the focus
  // back to cannot take it, and the focus stays in the answered dialog.
  const held = focusBeforeOpen instanceof HTMLElement && focusBeforeOpen !== document.body ? focusBeforeOpen : null;
  if (held) held.inert = true;
  dialog.close(value);
  if (held) held.inert = false;
}

// The request the dialogs answered is over: the focus goes back where it
// was, unless the game has put it somewhere else; with nowhere to go, it
// leaves the dialog with the dialog.
export function dialogsDone() {
  if (!leaving?.contains(document.activeElement)) return;
  if (focusBefore?.isConnected) focusBefore.focus();
  if (leaving.contains(document.activeElement)) putAway(leaving);
}

// The same dialog again, while the one answered still holds the focus: a
// twin opens over it and takes the ids by which the page and its readers
// find the dialog, and the one that leaves keeps its own under new names.
function twinOf(dialog) {
  const twin = /** @type {HTMLDialogElement} */ (dialog.cloneNode(true));
  twin.classList.remove('leaving');
  const rename = (ids) => ids.split(' ').map((id) => `${id}-leaving`).join(' ');
  for (const element of [dialog, ...dialog.querySelectorAll('*')]) {
    if (element.id) element.id = rename(element.id);
    for (const refers of ['aria-labelledby', 'aria-describedby', 'for']) {
      if (element.hasAttribute(refers)) element.setAttribute(refers, rename(element.getAttribute(refers)));
    }
  }
  dialog.after(twin);
  return twin;
}

// Each dialog opens once the page has painted what came before it: the
// board's last throw before the message that ends the match, and the
// dialog answered closed before the next one opens.
/**
 * @param {string} id
 * @param {string} title
 * @param {string} text
 * @param {(dialog: HTMLDialogElement) => void} opening what else changes in
 *   the moment the dialog opens
 * @returns {Promise<HTMLDialogElement>} the dialog, once answered
 */
async function openDialog(id, title, text, opening) {
  await waitForPaint();
  let dialog = /** @type {HTMLDialogElement} */ (document.getElementById(id));
  if (dialog === leaving) dialog = twinOf(dialog);
  dialog.querySelector('.title-bar span').textContent = title;
  dialog.querySelector('label, p').textContent = text;
  opening(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      waitedOn = null;
      resolve(dialog);
    }, { once: true });
    dialog.returnValue = '';
    focusBeforeOpen = document.activeElement;
    if (!leaving) focusBefore = focusBeforeOpen;
    dialog.show();
    centreOverFrontWindow(dialog);
    waitedOn = dialog;
  });
}

// Every dialog's keys: Tab goes round its own fields and buttons instead of
// leaving for the page or the browser's, Escape closes it with no answer,
// and Enter in the name field answers OK, as in a desktop prompt. Its
// buttons answer with their value.
document.addEventListener('keydown', (event) => {
  const target = /** @type {HTMLElement} */ (event.target);
  const dialog = /** @type {HTMLDialogElement | null} */ (target.closest?.('dialog[open]'));
  if (!dialog) return;
  if (event.key === 'Escape' || (event.key === 'Enter' && target.localName === 'input' && !event.isComposing)) {
    event.preventDefault();
    answer(dialog, event.key === 'Enter' ? 'ok' : '');
  } else if (event.key === 'Tab') {
    const stops = [...dialog.querySelectorAll('input, button')];
    const at = stops.indexOf(target);
    const next = (at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length;
    event.preventDefault();
    /** @type {HTMLElement} */ (stops[at < 0 ? 0 : next]).focus();
  }
});
document.addEventListener('submit', (event) => {
  const dialog = /** @type {HTMLDialogElement | null} */ (/** @type {Element} */ (event.target).closest('dialog'));
  if (!dialog) return;
  event.preventDefault();
  answer(dialog, /** @type {HTMLButtonElement | null} */ (event.submitter)?.value ?? '');
});

// The name prompt is put on the page once the opening window is painted
// (see tarvelo.html), before the engine that asks with it is made.
export function addPrompt() {
  const held = /** @type {HTMLTemplateElement} */ (document.getElementById('prompt-held'));
  held.replaceWith(held.content);
}

export async function ask(text, title) {
  const dialog = await openDialog('prompt', title, text, (prompt) => {
    /** @type {HTMLInputElement} */ (prompt.querySelector('input')).value = '';
  });
  return dialog.returnValue === 'ok' ? /** @type {HTMLInputElement} */ (dialog.querySelector('input')).value : '';
}

// A message is an alert dialog: a screen reader says its title and text as
// it opens, and its OK takes the focus from the board. A screen reader
// stops a polite sentence for an alert that opens and says it only once
// the alert has gone, so a message that follows an announced throw says
// that throw first, as its own description, and the region lets it go.
export async function message(text, title) {
  const said = unheard;
  unheard = null;
  await openDialog('message', title, text, (dialog) => {
    dialog.querySelector('.offscreen').textContent = said ?? '';
    if (said !== null) announcer.textContent = '';
  });
}
