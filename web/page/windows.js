// The game's windows on the page: each built from the layout table the
// engine hands over when the window first opens (the window the game opens
// with is in the page already, as markup made from its table when the page
// was put together), shown, hidden and drawn as the engine asks. Every
// fact of the layouts (twips to a pixel, colours, focus, control arrays)
// comes from the engine; nothing here computes one.

import { press } from './engine_requests.js';
import { addFacesFor } from './fonts.js';
import { dragByTitleBar, openingPlace, shownBesides } from './placing.js';
import { pixelsOf, windowMarkup } from './window_markup.js';
import { fitDesktop } from './zoom.js';

const pictures = JSON.parse(document.getElementById('pictures').textContent);

export const desktop = document.getElementById('desktop');
// window name -> { panel, caption, firstFocus, px, controls: Map(name -> element) }
export const windows = new Map();
let frontmost = 0;

// A picture's address, from the page's pictures or, for one the opening
// window's markup already holds, from that window's image.
const pictureData = (name) => pictures[name]
  ?? /** @type {HTMLImageElement} */ (desktop.querySelector(`img[data-picture="${name}"]`)).src;

// A box keeps each picture it has shown, decoded, and shows one or none of
// them, so a throw's new faces are painted in the very frame that shows
// the rest of the throw.
function setPicture(box, name) {
  if (name && !box.querySelector(`img[data-picture="${name}"]`)) {
    const img = document.createElement('img');
    img.alt = '';
    img.dataset.picture = name;
    img.src = pictureData(name);
    box.append(img);
  }
  for (const img of box.querySelectorAll('img')) img.hidden = img.dataset.picture !== name;
}

// A window from its markup (see windowMarkup), which the page already
// holds for the opening window; its controls are found by their names.
function buildWindow(sheet) {
  let panel = desktop.querySelector(`:scope > section[data-name="${sheet.name}"]`);
  if (!panel) {
    desktop.insertAdjacentHTML('beforeend', windowMarkup(sheet, pictureData));
    panel = desktop.lastElementChild;
  }
  dragByTitleBar(panel, panel.querySelector('.title-bar'));
  addFacesFor(sheet);
  const controls = new Map([.../** @type {NodeListOf<HTMLElement>} */ (panel.querySelectorAll('[data-name]'))].map((control) => [control.dataset.name, control]));
  return { panel, caption: sheet.caption, controls, firstFocus: sheet.firstFocus || null, px: pixelsOf(sheet) };
}

// The window players close themselves closes from its × or with Escape, and
// the focus goes back to where it was before the window opened.
function addCloseButton(win) {
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'close';
  close.textContent = '×';
  close.setAttribute('aria-label', 'Fechar');
  const shut = () => {
    const { opener } = win;
    win.panel.hidden = true;
    if (opener?.isConnected && !opener.closest('[hidden]')) opener.focus();
  };
  close.addEventListener('click', shut);
  win.panel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') shut();
  });
  win.panel.querySelector('.title-bar').append(close);
  win.closeButton = close;
}

// --- What the engine asks of the page -------------------------------------

// A window is built when the engine first hands over its table, as the
// desktop builds a window the first time it is needed; the opening window
// is on the page by then, from the markup the page carries. A press of one
// of its buttons is a request once the engine says which request it makes
// (see press): the opening window's buttons may be pressed before that.
export function addWindow(sheet) {
  if (windows.has(sheet.name)) return;
  const win = buildWindow(sheet);
  windows.set(sheet.name, win);
  if (sheet.closable) addCloseButton(win);
  // Behind an open dialog a window's buttons make no request, should a
  // screen reader or a script press one there.
  win.panel.addEventListener('click', (event) => {
    const button = /** @type {HTMLElement | null} */ (/** @type {Element} */ (event.target).closest('button.control'));
    if (button && !document.querySelector('dialog[open]')) press(sheet.name, button.dataset.name);
  });
}

function windowNamed(name) {
  const win = windows.get(name);
  if (!win) throw new Error(`no window ${name}`);
  return win;
}

function controlNamed(windowName, name) {
  const control = windowNamed(windowName).controls.get(name);
  if (!control) throw new Error(`window ${windowName} has no control ${name}`);
  return control;
}


// A window opened to be read (readOut) has its texts, in its table's
// order, as the description of the control that takes the focus: a screen
// reader says them as the window opens.
function describeByTexts(target, win) {
  const texts = [...win.controls.values()].filter((element) => element.matches('.label, input'));
  for (const element of texts) element.id ||= `${win.panel.dataset.name}-${element.dataset.name}`;
  target.setAttribute('aria-describedby', texts.map((element) => element.id).join(' '));
}

export function showWindow(name, readOut = false) {
  const win = windowNamed(name);
  const { panel } = win;
  const opening = panel.hidden;
  // The first window asks the browser for no size before it is complete:
  // it is fitted to the screen once its focus has laid it out.
  const alone = opening && !shownBesides(panel).length;
  if (opening) {
    panel.style.visibility = 'hidden';
    panel.hidden = false;
    if (!alone) fitDesktop();
    const { left, top } = openingPlace(panel);
    Object.assign(panel.style, { left: `${left}px`, top: `${top}px`, visibility: '' });
  }
  panel.style.zIndex = String(++frontmost);
  document.title = win.caption;
  // Focusing lays the page out; it comes after every other change of the
  // opening, so that the browser lays the window out once.
  if (win.closeButton) {
    // A window without a focus of its own takes it on its ×, so that the
    // keyboard can close it and a screen reader says it has opened.
    if (!panel.contains(document.activeElement)) win.opener = document.activeElement;
    win.closeButton.focus();
  } else if (opening && win.firstFocus) {
    controlNamed(name, win.firstFocus).focus();
  }
  if (readOut && panel.contains(document.activeElement)) describeByTexts(document.activeElement, win);
  if (alone) fitDesktop();
}

export function hideWindow(name) {
  windowNamed(name).panel.hidden = true;
}

// A view: one entry per control that changes, each with the properties it
// sets (text, visible, enabled, back, picture with its width and height in
// twips, accessible name).
export function draw(windowName, changes) {
  const { px } = windowNamed(windowName);
  for (const change of changes) {
    const control = controlNamed(windowName, change.name);
    if ('text' in change) {
      if (control instanceof HTMLInputElement) control.value = change.text;
      else control.textContent = change.text;
    }
    if ('visible' in change) control.hidden = !change.visible;
    if ('enabled' in change) control.disabled = !change.enabled;
    if ('back' in change) control.style.backgroundColor = change.back;
    if ('picture' in change) setPicture(control, change.picture);
    if ('width' in change) control.style.width = px(change.width);
    if ('height' in change) control.style.height = px(change.height);
    if ('accessibleName' in change) control.setAttribute('aria-label', change.accessibleName);
  }
}

export function focus(windowName, name) {
  controlNamed(windowName, name).focus();
}
