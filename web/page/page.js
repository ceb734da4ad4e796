// The page of the browser edition. It builds each window from the layout
// table the engine hands it when the window first opens (the window the
// game opens with is in the page already, as markup made from its table
// when the page was put together), draws what the
// engine hands it and tells the engine what the players ask. Every game
// fact (dice, counts, chips, texts, the order of the steps) and every fact
// of the layouts (twips to a pixel, colours, focus, control arrays) comes
// from the engine; nothing here computes one. The page runs it, after the
// markup builder, as the body of one function (see tarvelo.html), so that
// the two share their names without making them the page's globals.

// Bytes the page carries as base64 text.
const bytesOf = (text) => Uint8Array.fromBase64?.(text) ?? Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

// The game's font, from the page itself. The upright face is read at once,
// so that the first window is laid out once, in its own font; the italic
// face, which only the instructions show, once a window that shows it is
// built: handing the browser a face it does not need yet would cost the
// first window time.
const fontFaces = JSON.parse(document.getElementById('fonts').textContent);
function addFaces(upright) {
  for (const { family, weight, style, woff2 } of fontFaces) {
    if ((style === 'normal') === upright) document.fonts.add(new FontFace(family, bytesOf(woff2), { weight, style }));
  }
}
addFaces(true);
let italicAdded = false;

const pictures = JSON.parse(document.getElementById('pictures').textContent);

const desktop = document.getElementById('desktop');
let wiring = []; // which button makes which request, from the engine once made
// window name -> { panel, caption, firstFocus, px, controls: Map(name -> element) }
const windows = new Map();
let frontmost = 0;

// --- Building the windows from their tables -------------------------------

// A picture's address, from the page's pictures or, for one the opening
// window's markup already holds, from that window's image.
const pictureData = (name) => pictures[name] ?? desktop.querySelector(`img[data-picture="${name}"]`).src;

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
  if (!italicAdded && sheet.controls.some((row) => row.italic)) {
    italicAdded = true;
    addFaces(false);
  }
  const controls = new Map([...panel.querySelectorAll('[data-name]')].map((control) => [control.dataset.name, control]));
  return { panel, caption: sheet.caption, controls, firstFocus: sheet.firstFocus || null, px: pixelsOf(sheet) };
}

// The panels can be moved by their title bars, like windows, so that the
// instructions can be put beside the board. A finger moves them as a mouse
// does: the bars take no part in the page's own panning (see the style).
// A window stays within the screen's width, so the page never has to be
// panned sideways to find it.
function dragByTitleBar(panel, bar) {
  bar.addEventListener('pointerdown', (down) => {
    if (down.button !== 0 || down.target.closest('button')) return;
    const [startLeft, startTop] = [parseFloat(panel.style.left), parseFloat(panel.style.top)];
    const scale = desktopScale();
    const rightmost = Math.max(0, document.documentElement.clientWidth / scale - panel.offsetWidth);
    bar.setPointerCapture(down.pointerId);
    const move = (event) => {
      const left = startLeft + (event.clientX - down.clientX) / scale;
      panel.style.left = `${Math.max(0, Math.min(left, Math.max(rightmost, startLeft)))}px`;
      panel.style.top = `${Math.max(0, startTop + (event.clientY - down.clientY) / scale)}px`;
    };
    const stop = () => {
      bar.removeEventListener('pointermove', move);
      bar.removeEventListener('pointerup', stop);
      bar.removeEventListener('pointercancel', stop);
    };
    bar.addEventListener('pointermove', move);
    bar.addEventListener('pointerup', stop);
    bar.addEventListener('pointercancel', stop);
  });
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
function addWindow(sheet) {
  if (windows.has(sheet.name)) return;
  const win = buildWindow(sheet);
  windows.set(sheet.name, win);
  if (sheet.closable) addCloseButton(win);
  // Behind an open dialog a window's buttons make no request, should a
  // screen reader press one there (see openDialog).
  win.panel.addEventListener('click', (event) => {
    const button = event.target.closest('button.control');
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

// A box in the desktop's own pixels, from an element's place on screen.
function desktopBox(element) {
  const scale = desktopScale();
  const origin = desktop.getBoundingClientRect();
  const box = element.getBoundingClientRect();
  return {
    left: (box.left - origin.left) / scale,
    top: (box.top - origin.top) / scale,
    right: (box.right - origin.left) / scale,
    bottom: (box.bottom - origin.top) / scale,
  };
}

// The panels of the windows on the screen other than this one.
const shownBesides = (panel) => [...windows.values()].map((win) => win.panel).filter((p) => !p.hidden && p !== panel);

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Where a newly shown window opens: at the top left when nothing is there,
// else beside or below the windows shown when the screen has room; else
// where it covers none of their buttons (the page scrolls up and down,
// never sideways); else cascaded.
function openingPlace(panel) {
  const shown = shownBesides(panel);
  // The first window is placed without asking the browser for any size:
  // asking would lay the page out before the window is complete.
  if (!shown.length) return { left: 16, top: 16 };
  const [width, height] = [panel.offsetWidth, panel.offsetHeight];
  const scale = desktopScale();
  const [areaWidth, areaHeight] = [document.documentElement.clientWidth / scale, innerHeight / scale];
  const panels = shown.map(desktopBox);
  const buttons = shown.flatMap((p) => [...p.querySelectorAll('button')])
    .filter((button) => button.offsetParent).map(desktopBox);
  const lefts = [16, ...panels.map((box) => box.right + 16), ...buttons.map((box) => box.right + 8)];
  const tops = [16, ...panels.map((box) => box.bottom + 16), ...buttons.map((box) => box.bottom + 8)];
  const places = tops.flatMap((top) => lefts.map((left) => ({ left, top, right: left + width, bottom: top + height })))
    .filter((place) => place.right <= areaWidth);
  const place = places.find((p) => p.bottom <= areaHeight && !panels.some((box) => overlap(p, box)))
    ?? places.find((p) => p.bottom <= areaHeight && !buttons.some((box) => overlap(p, box)))
    ?? places.find((p) => !buttons.some((box) => overlap(p, box)));
  if (place) return place;
  return { left: shown[0].offsetLeft + 32, top: shown[0].offsetTop + 32 };
}

// A window opened to be read (readOut) has its texts, in its table's
// order, as the description of the control that takes the focus: a screen
// reader says them as the window opens.
function describeByTexts(target, win) {
  const texts = [...win.controls.values()].filter((element) => element.matches('.label, input'));
  for (const element of texts) element.id ||= `${win.panel.dataset.name}-${element.dataset.name}`;
  target.setAttribute('aria-describedby', texts.map((element) => element.id).join(' '));
}

function showWindow(name, readOut = false) {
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

function hideWindow(name) {
  windowNamed(name).panel.hidden = true;
}

// A view: one entry per control that changes, each with the properties it
// sets (text, visible, enabled, back, picture with its width and height in
// twips, accessible name).
function draw(windowName, changes) {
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

function focus(windowName, name) {
  controlNamed(windowName, name).focus();
}

// --- Settling ---------------------------------------------------------------

// Whether the page has settled after the players' last step: every request
// made so far has run, or the one running waits on a dialog that is open,
// and every change the engine asked for is on the page. A step's outcome is
// whole only then (after a message closes, the engine draws the board and
// opens the next message a frame later), so whatever reads the page after
// a step, the browser tests among them, waits for this first.
let requestsUnfinished = 0;
let framesPending = 0;
let waitedOn = null; // the dialog the running request waits on
const settled = () => framesPending === 0 && (requestsUnfinished === 0 || Boolean(waitedOn?.open));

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
function announce(text) {
  // A polite region speaks a change of its text; the same sentence twice in
  // a row must be heard twice, so the old one goes first.
  announcer.textContent = '';
  unheard = text;
  inNextFrame(() => { announcer.textContent = text; });
}

// Resolves once the browser has painted what was drawn: the next frame's
// paint follows its animation callbacks, and a task queued from one runs
// after that paint.
const waitForPaint = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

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
// A dialog is modal by the page's own hand (see keepFocusInside and the
// style), and the windows behind it stay in the accessibility tree:
// Firefox takes everything outside a modal dialog of the browser's own, or
// outside one whose page is made inert, out of the tree before it moves
// the focus into the dialog, and a screen reader whose focus goes with it
// then takes the dialog's control for where it already was, and never says
// the dialog, its text, or that typing now goes into the field.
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
    dialog.show();
    centreOverFrontWindow(dialog);
    waitedOn = dialog;
  });
}

// A dialog keeps the focus: Tab goes round its own fields and buttons
// instead of leaving for the rest of the page or the browser's, and Escape
// closes it with no answer, as a modal dialog of the browser's own does.
function keepFocusInside(dialog) {
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      dialog.close();
      return;
    }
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
function addPrompt() {
  const held = document.getElementById('prompt-held');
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

async function ask(text, title) {
  promptInput.value = '';
  const answer = await openDialog(promptDialog, title, text);
  return answer === 'ok' ? promptInput.value : '';
}

const messageDialog = document.getElementById('message');
keepFocusInside(messageDialog);
// A message is an alert dialog: a screen reader says its title and text as
// it opens, and its OK takes the focus from the board. A screen reader
// stops a polite sentence for an alert that opens and says it only once the
// alert has gone, so a message that follows an announced throw says that
// throw first, as its own description, and the region lets it go.
const messageSaid = document.getElementById('message-said');
async function message(text, title) {
  const said = unheard;
  unheard = null;
  await openDialog(messageDialog, title, text, () => {
    messageSaid.textContent = said ?? '';
    if (said !== null) announcer.textContent = '';
  });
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

// --- Fitting the screen ---------------------------------------------------

// The game keeps its layout in pixels; on a screen narrower than its widest
// window it is shrunk as a whole, proportions kept, as the browser's zoom
// would, so that nothing lies beyond the screen's sides.
// The scale follows the widest window shown so far, so that the game does
// not grow again when a narrower window follows a wider one.
// Browsers without CSS zoom (Firefox before 126) keep the game at its size.
const MARGIN = 16;
const canZoom = CSS.supports('zoom', '0.5');
let widestShown = 0;
function desktopScale() {
  return Number(desktop.style.zoom) || 1;
}

function fitDesktop() {
  if (!canZoom) return;
  for (const { panel } of windows.values()) {
    if (!panel.hidden) widestShown = Math.max(widestShown, panel.offsetWidth);
  }
  if (widestShown === 0) return;
  const scale = Math.min(1, document.documentElement.clientWidth / (widestShown + 2 * MARGIN));
  desktop.style.zoom = scale === 1 ? '' : String(scale);
}
addEventListener('resize', fitDesktop);

// --- Start ----------------------------------------------------------------

// The opening window, which the browser read with the page, is put on it
// and shown before anything else runs, with the focus on its first
// control, and the browser paints it before the engine is made: making
// the engine takes longer than showing the window. The line
// that says the game cannot start gives up its room meanwhile, so that the
// window stays where it is when the engine is there.
const cannotStart = document.getElementById('cannot-start');
const openingWindow = JSON.parse(document.getElementById('opening-window').textContent);
desktop.append(document.getElementById('opening-markup').content);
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

// A request that went wrong is said on the page and reported as the
// page's own error; the game goes on with the next one.
const failure = document.getElementById('failure');
function reportFailure(error) {
  failure.textContent = `Ocorreu um erro no jogo: ${error?.message ?? error}`;
  failure.hidden = false;
  reportError(error);
}

// One request at a time, as the desktop runs one handler at a time: a
// request that waits for a dialog is finished before the next one starts,
// and the first waits for the engine to be made and started (see the end).
// Each stands on its own: the next runs whether the one before it
// succeeded or failed. A button the engine wires to no request makes none,
// and none is wired when the engine could not be made.
let running;
function inTurn(request) {
  ++requestsUnfinished;
  running = running.then(request).catch(reportFailure).finally(() => { --requestsUnfinished; });
}

function press(windowName, control) {
  inTurn(async () => {
    const wired = wiring.find((button) => button.window === windowName && button.control === control);
    if (!wired) return;
    unheard = null;
    await engine.ccall('tarvelo_request', null, ['string'], [wired.kind], { async: true });
    readGameTally();
  });
}

// The engine's WebAssembly, decoded once for every engine the page makes,
// when the first is made: after the opening window is painted.
let wasmBytes;
const engineWasm = () => (wasmBytes ??= bytesOf(document.getElementById('engine-wasm').textContent));

// The game's tally (JSON), read from the engine once the start and each
// request are done, never while a request waits on a dialog: a call into
// the engine then would be taken for the waiting one. Null before the start.
let gameTally = 'null';
function readGameTally() {
  gameTally = engine.ccall('tarvelo_game_tally', 'string', [], []);
  dispatchEvent(new Event('tarvelo-game-tally'));
}

// What the lab's script takes from this one, set before the engine starts
// so that a lab opened by the page's address finds it, and whether the
// page has settled (see settled).
globalThis.tarveloPage = { engineWasm, decimalSeparator, gameTally: () => gameTally, settled };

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
let engine;
async function startEngine() {
  try {
    await waitForPaint();
    await new Promise((resolve) => setTimeout(resolve));
    addPrompt();
    await runLaterScripts();
    engine = await globalThis.createTarvelo({
      wasmBinary: engineWasm(),
      page: {
        buildWindow: addWindow, showWindow, hideWindow, draw, focus, waitForPaint, announce, ask, message,
        holdSession, endProgram, decimalSeparator,
      },
    });
  } catch (error) {
    for (const win of windows.values()) win.panel.remove();
    windows.clear();
    cannotStart.hidden = false;
    cannotStart.classList.add('now');
    reportError(error);
    return;
  }
  cannotStart.remove();
  wiring = JSON.parse(engine.ccall('tarvelo_requests', 'string', [], []));
  engine.ccall('tarvelo_start', null, ['number'], [diceSeed()]);
  readGameTally();
}
running = Promise.resolve();
inTurn(startEngine);
