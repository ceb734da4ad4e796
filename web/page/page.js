// The page of the browser edition. It builds each window from the layout
// table the engine hands it when the window first opens, draws what the
// engine hands it and tells the engine what the players ask. Every game
// fact (dice, counts, chips, texts, the order of the steps) and every fact
// of the layouts (twips to a pixel, colours, focus, control arrays) comes
// from the engine; nothing here computes one.

// Bytes the page carries as base64 text.
const bytesOf = (text) => Uint8Array.fromBase64?.(text) ?? Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

// The game's font, from the page itself. The upright face is read at once,
// so that the first window is laid out once, in its own font; the italic
// face, which only the instructions show, when it is first needed.
for (const { family, weight, style, woff2 } of JSON.parse(document.getElementById('fonts').textContent)) {
  const source = style === 'normal' ? bytesOf(woff2) : `url(data:font/woff2;base64,${woff2})`;
  document.fonts.add(new FontFace(family, source, { weight, style }));
}

const pictures = JSON.parse(document.getElementById('pictures').textContent);

const desktop = document.getElementById('desktop');
let wiring = []; // which button makes which request
// window name -> { panel, caption, firstFocus, px, controls: Map(name -> element) }
const windows = new Map();
let frontmost = 0;

// --- Building the windows from their tables -------------------------------

// A length of a window's table, in twips, as CSS pixels.
const pixelsOf = (sheet) => (twips) => `${twips / sheet.twipsPerPixel}px`;

function place(element, row, px) {
  Object.assign(element.style, {
    left: px(row.left), top: px(row.top), width: px(row.width), height: px(row.height),
  });
}

function setFont(element, row) {
  if (row.fontPoints <= 0) return;
  element.style.fontSize = `${row.fontPoints}pt`;
  element.style.fontWeight = row.bold ? '700' : '400';
  element.style.fontStyle = row.italic ? 'italic' : 'normal';
}

function setColours(element, row) {
  if (row.back) element.style.backgroundColor = row.back;
  if (row.fore) element.style.color = row.fore;
}

// A box keeps each picture it has shown, decoded, and shows one or none of
// them, so a throw's new faces are painted in the very frame that shows
// the rest of the throw.
function setPicture(box, name) {
  if (name && !box.querySelector(`img[data-picture="${name}"]`)) {
    const img = document.createElement('img');
    img.alt = '';
    img.dataset.picture = name;
    img.src = pictures[name];
    box.append(img);
  }
  for (const img of box.querySelectorAll('img')) img.hidden = img.dataset.picture !== name;
}

function makeButton(row) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = row.caption;
  return button;
}

function makeLabel(row) {
  const label = document.createElement('div');
  label.className = row.leftAligned ? 'label left' : 'label';
  label.textContent = row.caption;
  return label;
}

function makeTextBox(row) {
  const field = document.createElement('input');
  field.type = 'text';
  field.readOnly = true;
  field.value = row.caption;
  return field;
}

function makePictureBox(row) {
  const box = document.createElement('div');
  box.className = 'picture-box';
  box.setAttribute('role', 'img');
  setPicture(box, row.picture);
  return box;
}

function makeChip() {
  const chip = document.createElement('div');
  chip.className = 'chip';
  return chip;
}

// Square caps reach half the pen past each end, so frame lines that meet at
// a corner close it; the box leaves room for them on every side.
function makeLine(row, twipsPerPixel) {
  const svgNs = 'http://www.w3.org/2000/svg';
  const margin = 3;
  const [x1, y1, x2, y2] = [row.x1, row.y1, row.x2, row.y2].map((t) => t / twipsPerPixel);
  const left = Math.min(x1, x2) - margin;
  const top = Math.min(y1, y2) - margin;
  const svg = document.createElementNS(svgNs, 'svg');
  svg.classList.add('line');
  const width = Math.abs(x2 - x1) + 2 * margin;
  const height = Math.abs(y2 - y1) + 2 * margin;
  svg.setAttribute('width', width);
  svg.setAttribute('height', height);
  Object.assign(svg.style, { left: `${left}px`, top: `${top}px` });
  const line = document.createElementNS(svgNs, 'line');
  line.setAttribute('x1', x1 - left);
  line.setAttribute('y1', y1 - top);
  line.setAttribute('x2', x2 - left);
  line.setAttribute('y2', y2 - top);
  line.setAttribute('stroke', row.fore || 'black');
  line.setAttribute('stroke-width', '3');
  line.setAttribute('stroke-linecap', 'square');
  svg.append(line);
  svg.setAttribute('aria-hidden', 'true');
  return svg;
}

const MAKERS = {
  Button: makeButton,
  Label: makeLabel,
  TextBox: makeTextBox,
  PictureBox: makePictureBox,
  Image: makePictureBox,
  Shape: makeChip,
  Line: makeLine,
};
// A control array's chips are heard as one picture under the array's name.
function chipGroup(client, controls, row) {
  let group = controls.get(row.array);
  if (!group) {
    group = document.createElement('div');
    group.className = 'chip-group';
    group.dataset.name = row.array;
    group.setAttribute('role', 'img');
    group.setAttribute('aria-label', row.accessibleName);
    controls.set(row.array, group);
    client.append(group);
  }
  return group;
}

function buildWindow(sheet) {
  const px = pixelsOf(sheet);
  const panel = document.createElement('section');
  panel.className = 'window';
  panel.dataset.name = sheet.name;
  panel.hidden = true;
  const captionId = `caption-${sheet.name}`;
  panel.setAttribute('aria-labelledby', captionId);

  const bar = document.createElement('header');
  bar.className = 'title-bar';
  const caption = document.createElement('span');
  caption.id = captionId;
  caption.textContent = sheet.caption;
  bar.append(caption);
  panel.append(bar);
  dragByTitleBar(panel, bar);

  const client = document.createElement('div');
  client.className = 'client';
  client.style.width = px(sheet.clientWidth);
  client.style.height = px(sheet.clientHeight);
  client.style.backgroundColor = sheet.background;
  panel.append(client);

  const controls = new Map();
  for (const row of sheet.controls) {
    const element = MAKERS[row.kind](row, sheet.twipsPerPixel);
    element.dataset.name = row.name;
    element.classList.add('control');
    if (row.kind === 'Line') {
      client.append(element);
      controls.set(row.name, element);
      continue;
    }
    place(element, row, px);
    if (row.border3d) element.classList.add('sunken');
    setFont(element, row);
    setColours(element, row);
    if (row.kind === 'Shape') {
      element.setAttribute('aria-hidden', 'true');
      (row.accessibleName ? chipGroup(client, controls, row) : client).append(element);
    } else {
      client.append(element);
      if (row.accessibleName) element.setAttribute('aria-label', row.accessibleName);
    }
    if (row.takesFocus) {
      // Positive tab indices take the focus in the table's order; the page
      // shows one window with focusable controls at a time.
      element.tabIndex = row.tabIndex < 0 ? -1 : row.tabIndex + 1;
    }
    if ('disabled' in element) element.disabled = !row.enabled;
    element.hidden = !row.visible;
    controls.set(row.name, element);
  }
  desktop.append(panel);
  return { panel, caption: sheet.caption, controls, firstFocus: sheet.firstFocus || null, px };
}

// The panels can be moved by their title bars, like windows, so that the
// instructions can be put beside the board.
function dragByTitleBar(panel, bar) {
  bar.addEventListener('pointerdown', (down) => {
    if (down.button !== 0 || down.target.closest('button')) return;
    const startX = down.clientX - panel.offsetLeft;
    const startY = down.clientY - panel.offsetTop;
    bar.setPointerCapture(down.pointerId);
    const move = (event) => {
      panel.style.left = `${Math.max(0, event.clientX - startX)}px`;
      panel.style.top = `${Math.max(0, event.clientY - startY)}px`;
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

function addCloseButton(win) {
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'close';
  close.textContent = '×';
  close.setAttribute('aria-label', 'Fechar');
  close.tabIndex = -1;
  close.addEventListener('click', () => { win.panel.hidden = true; });
  win.panel.querySelector('.title-bar').append(close);
}

// --- What the engine asks of the page -------------------------------------

// A window is built when the engine first hands over its table, as the
// desktop builds a window the first time it is needed, with its buttons
// wired to the requests they make.
function addWindow(sheet) {
  const win = buildWindow(sheet);
  windows.set(sheet.name, win);
  if (sheet.closable) addCloseButton(win);
  for (const { window: windowName, control, kind } of wiring) {
    if (windowName === sheet.name) controlNamed(sheet.name, control).addEventListener('click', () => request(kind));
  }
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

// Where a newly shown window opens: at the top left when nothing is there,
// else beside the windows shown when the page is wide enough, else cascaded.
function openingPlace(panel) {
  const shown = [...windows.values()].map((win) => win.panel).filter((p) => !p.hidden && p !== panel);
  // The first window is placed without asking the browser for any size:
  // asking would lay the page out before the window is complete.
  if (!shown.length) return { left: 16, top: 16 };
  const free = (left, top) => shown.every((p) => left + panel.offsetWidth <= p.offsetLeft
    || left >= p.offsetLeft + p.offsetWidth || top + panel.offsetHeight <= p.offsetTop
    || top >= p.offsetTop + p.offsetHeight);
  if (free(16, 16)) return { left: 16, top: 16 };
  const right = Math.max(...shown.map((p) => p.offsetLeft + p.offsetWidth));
  if (right + 16 + panel.offsetWidth <= document.documentElement.clientWidth) return { left: right + 16, top: 16 };
  return { left: shown[0].offsetLeft + 32, top: shown[0].offsetTop + 32 };
}

function showWindow(name) {
  const win = windowNamed(name);
  const { panel } = win;
  const opening = panel.hidden;
  if (opening) {
    panel.style.visibility = 'hidden';
    panel.hidden = false;
    const { left, top } = openingPlace(panel);
    Object.assign(panel.style, { left: `${left}px`, top: `${top}px`, visibility: '' });
  }
  panel.style.zIndex = String(++frontmost);
  document.title = win.caption;
  // Focusing lays the page out; it comes after every other change of the
  // opening, so that the browser lays the window out once.
  if (opening && win.firstFocus) controlNamed(name, win.firstFocus).focus();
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

const announcer = document.getElementById('announcer');
function announce(text) {
  // A polite region speaks a change of its text; the same sentence twice in
  // a row must be heard twice, so the old one goes first.
  announcer.textContent = '';
  requestAnimationFrame(() => { announcer.textContent = text; });
}

// Resolves once the browser has painted what was drawn: the next frame's
// paint follows its animation callbacks, and a task queued from one runs
// after that paint.
const waitForPaint = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

// A dialog opens over the middle of the window in front, as the desktop's
// open over the window the players are using.
function centreOverFrontWindow(dialog) {
  const shown = [...windows.values()].map((win) => win.panel).filter((panel) => !panel.hidden);
  const front = shown.sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0];
  const area = front ? front.getBoundingClientRect()
    : { left: 0, top: 0, width: innerWidth, height: innerHeight };
  const left = area.left + (area.width - dialog.offsetWidth) / 2;
  const top = area.top + (area.height - dialog.offsetHeight) / 2;
  dialog.style.left = `${Math.max(0, Math.min(left, innerWidth - dialog.offsetWidth))}px`;
  dialog.style.top = `${Math.max(0, Math.min(top, innerHeight - dialog.offsetHeight))}px`;
}

function openDialog(dialog, title, text) {
  dialog.querySelector('.title-bar span').textContent = title;
  dialog.querySelector('label, p').textContent = text;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
    dialog.returnValue = '';
    dialog.showModal();
    centreOverFrontWindow(dialog);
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

const promptDialog = document.getElementById('prompt');
const promptInput = document.getElementById('prompt-input');
async function ask(text, title) {
  promptInput.value = '';
  const answer = await openDialog(promptDialog, title, text);
  return answer === 'ok' ? promptInput.value : '';
}

// Enter in the name field answers OK, as in a desktop prompt.
promptInput.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    promptDialog.close('ok');
  }
});

const messageDialog = document.getElementById('message');
keepFocusInside(promptDialog);
keepFocusInside(messageDialog);
async function message(text, title) {
  await openDialog(messageDialog, title, text);
}

function endProgram(text) {
  for (const win of windows.values()) win.panel.remove();
  windows.clear();
  document.title = text;
  const ended = document.getElementById('ended');
  ended.textContent = text;
  ended.hidden = false;
  ended.focus();
}

// --- Start ----------------------------------------------------------------

// The decimal separator of the browser's language, as the desktop program
// takes its regional settings. Asked only when the results are shown:
// the browser's first number format is slow to make.
function decimalSeparator() {
  const part = new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language)
    .formatToParts(1.5).find((p) => p.type === 'decimal');
  return part ? part.value : '.';
}

// The dice's one seed, from the browser's cryptographic source.
function diceSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

const engine = await globalThis.createTarvelo({
  wasmBinary: bytesOf(document.getElementById('engine-wasm').textContent),
  page: {
    buildWindow: addWindow, showWindow, hideWindow, draw, focus, waitForPaint, announce, ask, message,
    endProgram, decimalSeparator,
  },
});

wiring = JSON.parse(engine.ccall('tarvelo_requests', 'string', [], []));

// One request at a time: a request that waits for a dialog is finished
// before the next one starts.
let running = Promise.resolve();
function request(kind) {
  running = running.then(() => engine.ccall('tarvelo_request', null, ['string'], [kind], { async: true }));
  return running;
}

document.getElementById('loading').remove();
engine.ccall('tarvelo_start', null, ['number'], [diceSeed()]);
