// The page's lab, "O jogo é justo?": a panel beside the game's windows that
// draws the lab's view as the engine's lab flow computes it — the 36 pairs
// of faces, the exact odds against 50 %, a few matches watched throw by
// throw, a simulation with its plot, the class's own tally, typed in or
// taken from the game being played on the page, and many classes of its
// size — section by section in one loop, and reports what the user
// does to the flow. The simulation runs on workers over the same engine
// (simulation_workers.js), so the page answers meanwhile; a cancel ends
// them; the watched matches tick on the browser's frames or a timer. Each
// drawing is brought into the panel in place, so the focus and a
// screen reader's place stay where they were.
// #laboratorio in the address opens the lab, and
// #laboratorio?partidas=N&semente=S runs that simulation at once (in a frame
// of another page, once "Simular" is pressed). Like the game's page, it
// computes no fact of its own.

import { reconcile } from './lab_reconcile.js';
import { download, savePng } from './lab_saving.js';
import { readyWorkers, simulate } from './simulation_workers.js';

const panel = document.getElementById('lab');
const body = document.getElementById('lab-body');
const opener = document.getElementById('lab-open');

// The game's page takes the browser language's decimal separator, which
// the lab uses as it is, and moves its panel as the page moves its
// windows. The game's tally the lab's flow reads in the engine itself.
const { decimalSeparator, followPointer } = globalThis.tarveloPage;

// Where the class's groups are kept: the page's only stored item.
const KEPT_GROUPS = 'tarvelo.turma';

// What the lab's flow asks of the page.
const labPage = {
  labDraw: (view) => draw(view),
  labShowProgress: (done, matches) => {
    const bar = body.querySelector('progress');
    if (bar) Object.assign(bar, { max: matches, value: done });
  },
  labFocus: (name) => /** @type {HTMLElement | null} */ (body.querySelector(`[data-name="${name}"], [data-action="${name}"], [data-field="${name}"]`))
    ?.focus(),
  labSave: (file) => (file.png ? savePng(file.name, file.text)
    : download(file.name, new Blob([file.text], { type: file.type }))),
  labStart: (matches, seed) => {
    cancelRun = runSimulation({ matches, seed }, {
      progressed: (done) => engine.labRunProgress({ done }),
      ended: (numbers) => { cancelRun = null; engine.labRunEnded({ numbers }); },
    });
  },
  labCancel: () => cancelRun?.(),
  labTickEvery: (every) => startTicks(every),
  labTickStop: () => stopTicks(),
  // The browser's print dialog; the page's print style lays the lab out on A4.
  labPrint: () => globalThis.print(),
  // The class's groups, kept in the browser's local storage between
  // reloads, offline; a browser that keeps nothing (storage turned off, a
  // full quota) leaves the table to this visit alone.
  labKept: () => {
    try { return localStorage.getItem(KEPT_GROUPS) ?? ''; } catch { return ''; }
  },
  labKeep: (text) => {
    try {
      if (text) localStorage.setItem(KEPT_GROUPS, text);
      else localStorage.removeItem(KEPT_GROUPS);
    } catch { /* kept for this visit only */ }
  },
};

// The page's one engine, which the lab's flow runs in beside the game's
// and reaches this page through the calls above.
/** @type {import('./engine_calls.js').EngineCalls | null} */
let engine = null;
async function labEngine() {
  if (!engine) {
    const made = await globalThis.tarveloPage.engine();
    Object.assign(made.page, labPage);
    engine = made;
  }
  return engine;
}

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {string} [text]
 */
const element = (tag, text) => {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  return made;
};

// --- The simulation, on workers over the same engine ----------------------

// What cancels the run going on, if one is.
let cancelRun = null;

// Workers kept ready while the lab is open, so that "Simular" plays at
// once on every core: started, a worker takes tens of milliseconds before
// it plays, as long as a whole run of a million matches on all of them.
const ready = readyWorkers();

// Runs `matches` from `seed` off the page's thread, on as many workers as
// pay (simulation_workers.js): progressed(done) as it goes, then
// ended(numbers) with the run as the engine writes it, or ended('') when it
// fails or is cancelled. Returns what cancels it; a cancel's ended comes
// once the cancel's own caller has returned.
function runSimulation({ matches, seed }, { progressed, ended }) {
  const run = simulate({ matches, seed, progress: progressed, ready });
  run.result.then((numbers) => ended(numbers ?? ''), () => ended(''));
  return run.cancel;
}

// --- The watched matches' clock ----------------------------------------------

// The one tick waiting, if any: a timer's, or a frame's for a pace of 0 (a
// throw each time the browser draws). A tick asks for the next only once
// the engine has played and drawn it, so ticks never pile up behind a slow
// drawing.
let stopTicks = () => {};
function startTicks(every) {
  stopTicks();
  let going = true;
  let waiting = 0;
  const wait = () => {
    waiting = every === 0 ? requestAnimationFrame(tick) : setTimeout(tick, every);
  };
  const tick = () => {
    if (!going) return;
    engine.labTick();
    if (going) wait();
  };
  stopTicks = () => {
    going = false;
    if (every === 0) cancelAnimationFrame(waiting);
    else clearTimeout(waiting);
  };
  wait();
}

// --- Drawing ----------------------------------------------------------------

// A table with its caption; the first cell of each row heads the row.
function table(view) {
  const made = element('table');
  made.append(element('caption', view.caption));
  const head = element('tr');
  for (const column of view.columns) {
    const th = element('th', column);
    th.scope = 'col';
    head.append(th);
  }
  made.createTHead().append(head);
  const rows = made.createTBody();
  let coloured = 0;
  for (const cells of view.rows) {
    const tr = element('tr');
    cells.forEach((text, column) => {
      const cell = element(column === 0 ? 'th' : 'td', text);
      if (column === 0) cell.scope = 'row';
      else if (coloured < view.colours.length) {
        const { background, foreground } = view.colours[coloured++];
        Object.assign(cell.style, { background, color: foreground, textAlign: 'center' });
      }
      tr.append(cell);
    });
    rows.append(tr);
  }
  return made;
}

// A field, typed in. A new value reaches the lab as the
// field is left, or on Enter, which is this field's alone: a run moves the
// focus to "Cancelar", which the same key would otherwise press as it goes
// on.
function field(control) {
  const label = element('label', `${control.caption}: `);
  const input = element('input');
  input.value = control.text;
  input.dataset.field = control.name;
  if (control.counts) input.inputMode = 'numeric';
  // The field on the page, which may be a node of an earlier drawing.
  input.onchange = (event) => engine.labEdit({ control: control.name, text: /** @type {HTMLInputElement} */ (event.currentTarget).value });
  input.onkeydown = (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    engine.labEdit({ control: control.name, text: /** @type {HTMLInputElement} */ (event.currentTarget).value });
    engine.labEnter({ field: control.name });
  };
  label.append(input);
  return label;
}

const drawControl = {
  field,
  button: (control) => {
    const made = element('button', control.caption);
    made.type = 'button';
    made.dataset.action = control.name;
    made.disabled = !control.enabled;
    made.onclick = () => engine.labPress({ button: control.name });
    return made;
  },
  progress: (control) => {
    const bar = element('progress');
    bar.max = control.maximum;
    bar.value = control.value;
    bar.setAttribute('aria-label', control.caption);
    return bar;
  },
};

// Each kind of section as the page draws it; null where it shows nothing.
const drawSection = {
  heading: (section) => element('h2', section.text),
  // A status line is on the page before it says anything, so that a
  // reader hears it as it changes.
  sentences: (section) => {
    if (section.news) {
      const status = element('p', section.lines.join(' '));
      status.setAttribute('role', 'status');
      status.className = 'lab-status';
      return status;
    }
    const lines = element('div');
    // Where the focus can be sent, for a reader to read out.
    lines.tabIndex = -1;
    lines.append(...section.lines.map((line) => element('p', line)));
    return lines;
  },
  table,
  plot: (section) => {
    const plot = element('div');
    plot.className = 'lab-plot';
    plot.setAttribute('role', 'img');
    plot.setAttribute('aria-label', section.label);
    plot.setAttribute('aria-description', section.description);
    plot.innerHTML = section.svg;
    return plot;
  },
  // A row of controls after the sentence it answers, in one paragraph.
  controls: (section) => {
    const row = element(section.sentence ? 'p' : 'div', section.sentence || undefined);
    for (const control of section.controls.filter(({ shown }) => shown)) {
      if (row.childNodes.length) row.append(' ');
      row.append(drawControl[control.kind](control));
    }
    return row;
  },
};

// Each section as last drawn, by its name: its view, as text, and its node
// on the page. A section whose view has not changed keeps its node untouched:
// most of the lab stays as it is from one drawing to the next, and its
// tables and pictures are what takes a drawing long. The rows of controls
// are drawn every time, so that a field always shows what the flow holds.
let drawnBefore = new Map();
const KEPT_WHEN_UNCHANGED = new Set(['heading', 'sentences', 'table', 'plot']);

function draw(view) {
  const drawn = new Map();
  const drawing = [];
  for (const section of view.sections) {
    if (section.empty && !section.news) continue;
    const text = JSON.stringify(section);
    const before = drawnBefore.get(section.name);
    const unchanged = before?.text === text && before.node.parentNode === body
      && KEPT_WHEN_UNCHANGED.has(section.kind) && !section.news;
    const made = unchanged ? before.node : drawSection[section.kind](section);
    made.dataset.name = section.name;
    drawing.push(made);
    drawn.set(section.name, { text, node: made });
  }
  reconcile(body, drawing);
  // A node brought over into one on the page is the page's from now on.
  for (const [name, section] of drawn) {
    if (section.node.parentNode !== body) section.node = body.querySelector(`:scope > [data-name="${name}"]`);
  }
  drawnBefore = drawn;
}

// --- The panel, moved and resized like the game's windows ------------------

// Moved by its title bar and resized by its corner, with a mouse or a
// finger, so that it can sit beside the board; its title bar never leaves
// the screen. "Ver em grande" gives it the whole screen, for a projector,
// and gives it back where it was.
const SMALLEST = { width: 280, height: 160 };
const clamp = (value, least, most) => Math.max(least, Math.min(value, Math.max(least, most)));

function placePanel({ left, top, width, height }) {
  const { clientWidth, clientHeight } = document.documentElement;
  const fitted = {
    width: clamp(width, SMALLEST.width, clientWidth),
    height: clamp(height, SMALLEST.height, clientHeight),
  };
  Object.assign(panel.style, {
    left: `${clamp(left, 0, clientWidth - fitted.width)}px`,
    top: `${clamp(top, 0, clientHeight - fitted.height)}px`,
    width: `${fitted.width}px`,
    height: `${fitted.height}px`,
    right: 'auto',
    bottom: 'auto',
    maxHeight: 'none',
  });
}

// How far one press of an arrow key moves or resizes the panel, and one
// with Shift, for a long way in a few presses.
const ARROW_STEP = { small: 10, large: 50 };
const ARROWS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

// A pointer on the title bar moves the panel, one on its corner resizes it,
// each from the panel's box as it was when the pointer went down; the
// arrow keys do the same by a step when the title or the corner has the
// focus, so that a keyboard alone can put the lab beside the board. Never
// while the panel has the whole screen.
function followOnPanel(pointerHandle, keyHandle, placed) {
  followPointer(pointerHandle, () => {
    if (panel.classList.contains('large')) return null;
    const start = panel.getBoundingClientRect();
    return (dx, dy) => placePanel(placed(start, dx, dy));
  });
  keyHandle.addEventListener('keydown', (/** @type {KeyboardEvent} */ event) => {
    const direction = ARROWS[event.key];
    if (!direction || event.altKey || event.ctrlKey || event.metaKey || panel.classList.contains('large')) return;
    event.preventDefault();
    const step = event.shiftKey ? ARROW_STEP.large : ARROW_STEP.small;
    placePanel(placed(panel.getBoundingClientRect(), direction[0] * step, direction[1] * step));
  });
}
followOnPanel(panel.querySelector('.title-bar'), panel.querySelector('.lab-move'), (start, dx, dy) => ({
  left: start.left + dx, top: start.top + dy, width: start.width, height: start.height,
}));
const corner = panel.querySelector('.lab-corner');
followOnPanel(corner, corner, (start, dx, dy) => ({
  left: start.left, top: start.top, width: start.width + dx, height: start.height + dy,
}));
// A panel moved or resized stays on a screen that shrinks or turns.
addEventListener('resize', () => {
  if (panel.style.left && !panel.hidden) placePanel(panel.getBoundingClientRect());
});

const enlarge = panel.querySelector('.enlarge');
let placeBeforeLarge = '';
enlarge.addEventListener('click', () => {
  const on = panel.classList.toggle('large');
  enlarge.setAttribute('aria-pressed', String(on));
  if (on) [placeBeforeLarge, panel.style.cssText] = [panel.style.cssText, ''];
  else panel.style.cssText = placeBeforeLarge;
});


// --- The game beside it, the panel and the address -------------------------

async function open() {
  await labEngine();
  engine.labShow({ decimalSeparator: decimalSeparator() });
  panel.hidden = false;
  opener.setAttribute('aria-expanded', 'true');
  /** @type {HTMLButtonElement} */ (panel.querySelector('.close')).focus();
  // Once the panel is painted: starting the workers takes this thread a
  // few milliseconds.
  requestAnimationFrame(() => setTimeout(() => { if (!panel.hidden) ready.keep(); }));
}

// A run going on plays to its end; the workers kept ready are ended.
function close() {
  panel.hidden = true;
  ready.release();
  opener.setAttribute('aria-expanded', 'false');
  opener.focus();
}

opener.addEventListener('click', () => (panel.hidden ? open() : close()));
panel.querySelector('.close').addEventListener('click', close);
panel.addEventListener('keydown', (event) => { if (event.key === 'Escape') close(); });
// #laboratorio opens the lab; ?partidas=N&semente=S after it runs that.
async function openFromAddress() {
  const [place, query] = location.hash.split('?');
  if (place !== '#laboratorio') return;
  const asked = new URLSearchParams(query ?? '');
  await open();
  // In another page's frame the link could be made to start a run of a
  // billion matches unasked: there it fills the fields and the run waits
  // for "Simular".
  if (asked.has('partidas')) {
    engine.labLink({ matches: asked.get('partidas'), seed: asked.get('semente') ?? '',
      runNow: window.self === window.top ? 1 : 0 });
  }
}
window.addEventListener('hashchange', openFromAddress);
openFromAddress();
