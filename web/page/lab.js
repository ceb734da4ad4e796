// The page's lab, "O jogo é justo?": a panel beside the game's windows that
// draws the lab's view as the engine's lab flow computes it — the 36 pairs
// of faces, the exact odds against 50 %, a simulation with its plot, and
// the class's own tally, typed in or taken from the game being played on
// the page — section by section in one loop, and reports what the user
// does to the flow. The simulation runs in a worker over the same engine,
// so the page answers meanwhile; a cancel ends the worker. Each drawing is
// brought into the panel in place, so the focus and a screen reader's place
// stay where they were.
// #laboratorio in the address opens the lab, and
// #laboratorio?partidas=N&semente=S runs that simulation at once. Like the
// game's page, it computes no fact of its own.

const panel = document.getElementById('lab');
const body = document.getElementById('lab-body');
const opener = document.getElementById('lab-open');

// The game's page decodes the engine's WebAssembly, takes the browser
// language's decimal separator and reads the game's tally from the game's
// engine after each of its requests; the lab uses all three as they are.
const { engineWasm, decimalSeparator, gameTally } = globalThis.tarveloPage;

// What the lab's flow asks of the page.
const labPage = {
  labDraw: (view) => draw(view),
  labShowProgress: (done, matches) => {
    const bar = body.querySelector('progress');
    if (bar) Object.assign(bar, { max: matches, value: done });
  },
  labFocus: (name) => body.querySelector(`[data-name="${name}"], [data-action="${name}"], [data-field="${name}"]`)
    ?.focus(),
  labSave: (file) => (file.png ? savePng(file.name, file.text)
    : download(file.name, new Blob([file.text], { type: file.type }))),
  labStart: (matches, seed) => {
    cancelRun = runSimulation({ matches, seed }, {
      progressed: (done) => call('tarvelo_lab_run_progress', done),
      ended: (numbers) => { cancelRun = null; call('tarvelo_lab_run_ended', numbers); },
    });
  },
  labCancel: () => cancelRun?.(),
};

// Its own engine: the lab's calls never touch the game in progress.
let engine = null;
async function labEngine() {
  engine ??= await globalThis.createTarvelo({ wasmBinary: engineWasm(), page: labPage });
  return engine;
}

// One of the lab's entry points, with its arguments (numbers or texts).
const call = (name, ...args) => engine.ccall(name, null,
  args.map((arg) => (typeof arg === 'number' ? 'number' : 'string')), args);

const element = (tag, text) => {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  return made;
};

function download(name, blob) {
  const link = element('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  URL.revokeObjectURL(link.href);
}

// Drawn from the engine's own SVG, at the plot's own size.
function savePng(name, svg) {
  const picture = new Image();
  picture.onload = () => {
    const canvas = element('canvas');
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    canvas.getContext('2d').drawImage(picture, 0, 0);
    canvas.toBlob((png) => download(name, png), 'image/png');
  };
  picture.src = `data:image/svg+xml;base64,${btoa(String.fromCharCode(...new TextEncoder().encode(svg)))}`;
}

// --- The simulation, in a worker over the same engine ----------------------

// The worker is the engine's script with a few lines after it; the page
// hands it the WebAssembly's bytes with the run it asks for.
let workerUrl = null;
function startWorker() {
  workerUrl ??= URL.createObjectURL(new Blob([`${document.getElementById('engine').textContent}
onmessage = async ({ data: { wasmBinary, matches, seed } }) => {
  const engine = await createTarvelo({ wasmBinary, page: { labProgress: (done) => postMessage({ done }) } });
  postMessage({ numbers: engine.ccall('tarvelo_lab_simulate', 'string', ['number', 'number'], [matches, seed]) });
};`], { type: 'text/javascript' }));
  return new Worker(workerUrl);
}

// What cancels the run going on, if one is.
let cancelRun = null;

// Runs `matches` from `seed` off the page's thread: progressed(done) as it
// goes, then ended(numbers) with the run as the engine writes it, or
// ended('') when it fails or is cancelled. Returns what cancels it; a
// cancel's ended comes once the cancel's own caller has returned.
function runSimulation({ matches, seed }, { progressed, ended }) {
  const worker = startWorker();
  const stop = (numbers) => { worker.terminate(); ended(numbers); };
  worker.onmessage = ({ data }) => ('done' in data ? progressed(data.done) : stop(data.numbers));
  worker.onerror = () => stop('');
  worker.postMessage({ wasmBinary: engineWasm(), matches, seed });
  return () => { worker.terminate(); queueMicrotask(() => ended('')); };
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

// A field or a count, both typed in. A new value reaches the lab as the
// field is left, or on Enter, which is this field's alone: a run moves the
// focus to "Cancelar", which the same key would otherwise press as it goes
// on.
function field(control) {
  const label = element('label', `${control.caption}: `);
  const input = element('input');
  input.value = control.text;
  input.dataset.field = control.name;
  input.inputMode = 'numeric';
  // The field on the page, which may be a node of an earlier drawing.
  input.onchange = (event) => call('tarvelo_lab_edit', control.name, event.currentTarget.value);
  input.onkeydown = (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    call('tarvelo_lab_edit', control.name, event.currentTarget.value);
    call('tarvelo_lab_enter', control.name);
  };
  label.append(input);
  return label;
}

const drawControl = {
  field,
  count: field,
  button: (control) => {
    const made = element('button', control.caption);
    made.type = 'button';
    made.dataset.action = control.name;
    made.disabled = !control.enabled;
    made.onclick = () => call('tarvelo_lab_press', control.name);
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

function draw(view) {
  const drawing = element('div');
  for (const section of view.sections) {
    if (section.empty && !section.news) continue;
    const made = drawSection[section.kind](section);
    made.dataset.name = section.name;
    drawing.append(made);
  }
  reconcile(body, drawing);
}

// --- Bringing a drawing into the panel in place ---------------------------

// The handlers the lab's controls answer through: properties, not
// listeners, so that a kept control takes the new drawing's own.
const handlers = ['onclick', 'onchange', 'onkeydown'];

// What a node stands for: its tag and its name (a section's, a button's
// action, a field's).
const keyOf = (node) => [node.nodeName, node.dataset?.name, node.dataset?.action, node.dataset?.field].join(' ');
const named = (node) => Boolean(node.dataset?.name || node.dataset?.action || node.dataset?.field);

// Brings a new drawing into the one on the page, keeping every node that
// stands in both and changing only what differs: the focused control stays
// the same node, and a reader is told only of what changed. A section that
// appears or goes leaves the named nodes after it as they are.
function reconcile(kept, drawn) {
  const drawnChildren = [...drawn.childNodes];
  const drawnKeys = new Set(drawnChildren.filter(named).map(keyOf));
  drawnChildren.forEach((child, at) => {
    let old = kept.childNodes[at];
    // Gone from the new drawing: taken out, so that what follows meets its own.
    while (old && named(old) && !drawnKeys.has(keyOf(old))) {
      old.remove();
      old = kept.childNodes[at];
    }
    if (!old) kept.append(child);
    else if (keyOf(old) === keyOf(child)) bringOver(old, child);
    else if (named(old)) kept.insertBefore(child, old);
    else old.replaceWith(child);
  });
  while (kept.childNodes.length > drawnChildren.length) kept.lastChild.remove();
}

// One node of the page made like the one that stands for it in the new
// drawing, its children with it.
function bringOver(kept, drawn) {
  if (kept.nodeType !== Node.ELEMENT_NODE) {
    if (kept.nodeValue !== drawn.nodeValue) kept.nodeValue = drawn.nodeValue;
    return;
  }
  for (const { namespaceURI, localName } of [...kept.attributes]) {
    if (!drawn.hasAttributeNS(namespaceURI, localName)) kept.removeAttributeNS(namespaceURI, localName);
  }
  for (const { namespaceURI, name, localName, value } of drawn.attributes) {
    if (kept.getAttributeNS(namespaceURI, localName) !== value) kept.setAttributeNS(namespaceURI, name, value);
  }
  for (const handler of handlers) kept[handler] = drawn[handler];
  // What is being typed in a field is the user's until the field is left.
  if (kept instanceof HTMLInputElement && kept !== document.activeElement && kept.value !== drawn.value) {
    kept.value = drawn.value;
  }
  // A bar's figures are properties as well as attributes.
  if (kept instanceof HTMLProgressElement) Object.assign(kept, { max: drawn.max, value: drawn.value });
  reconcile(kept, drawn);
}

// --- The game beside it, the panel and the address -------------------------

// The game's tally as the game's engine last wrote it, handed to the lab's
// flow, which draws the lab again if it changed.
function handGameTally() {
  const game = JSON.parse(gameTally());
  call('tarvelo_lab_game_tally', game ? 1 : 0, game?.matches ?? 0, game?.player1Wins ?? 0, game?.player1Name ?? '');
}

// The open lab follows the game played beside it.
addEventListener('tarvelo-game-tally', () => {
  if (!panel.hidden && engine) handGameTally();
});

async function open() {
  await labEngine();
  handGameTally();
  call('tarvelo_lab_show', decimalSeparator());
  panel.hidden = false;
  opener.setAttribute('aria-expanded', 'true');
  panel.querySelector('.close').focus();
}

function close() {
  panel.hidden = true;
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
  if (asked.has('partidas')) call('tarvelo_lab_run_asked', asked.get('partidas'), asked.get('semente') ?? '');
}
window.addEventListener('hashchange', openFromAddress);
openFromAddress();
