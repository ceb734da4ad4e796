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

// A dialog is put on screen closed before it opens again: opened in the
// same moment as it closed, a screen reader would take the second name
// prompt, or the winner's message, for the one before it going on.
// opening: what else changes in the moment the dialog opens.
async function openDialog(dialog, title, text, opening = () => {}) {
  await waitForPaint();
  dialog.querySelector('.title-bar span').textContent = title;
  dialog.querySelector('label, p').textContent = text;
  opening();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      waitedOn = null;
      resolve(dialog.returnValue);
    }, { once: true });
    dialog.returnValue = '';
    dialog.showModal();
    centreOverFrontWindow(dialog);
    waitedOn = dialog;
  });
}

// A modal dialog keeps the focus: Tab goes round its own fields and buttons
// instead of leaving for the browser's.
function keepFocusInside(dialog) {
  dialog.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab') return;
    const stops = [...dialog.querySelectorAll('input, button')];
    const at = stops.indexOf(document.activeElement);
    const next = (at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length;
    event.preventDefault();
    stops[at < 0 ? 0 : next].focus();
  });
}

// The name prompt is put on the page once the opening window is painted
// (see tarvelo.html), before the engine that asks with it is made.
let promptDialog;
let promptInput;
export function addPrompt() {
  const held = /** @type {HTMLTemplateElement} */ (document.getElementById('prompt-held'));
  held.replaceWith(held.content);
  promptDialog = document.getElementById('prompt');
  promptInput = document.getElementById('prompt-input');
  // Enter in the name field answers OK, as in a desktop prompt.
  promptInput.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      promptDialog.close('ok');
    }
  });
  keepFocusInside(promptDialog);
}

export async function ask(text, title) {
  promptInput.value = '';
  const answer = await openDialog(promptDialog, title, text);
  return answer === 'ok' ? promptInput.value : '';
}

const messageDialog = document.getElementById('message');
keepFocusInside(messageDialog);
// A message is an alert dialog: a screen reader says its title and text as
// it opens, and its OK takes the focus from the board, which the modal
// dialog makes inert. A screen reader stops a polite sentence for an alert
// that opens and says it only once the alert has gone, so a message that
// follows an announced throw says that throw first, as its own
// description, and the region lets it go.
const messageSaid = document.getElementById('message-said');
export async function message(text, title) {
  const said = unheard;
  unheard = null;
  await openDialog(messageDialog, title, text, () => {
    messageSaid.textContent = said ?? '';
    if (said !== null) announcer.textContent = '';
  });
}
