// The page's lab, "O jogo é justo?": a panel beside the game's windows that
// shows the lab's view as the engine computes it — the 36 pairs of faces,
// the exact odds against 50 %, a simulation with its plot, and the class's
// own tally, typed in or taken from the game being played on the page —
// with every figure in a table a screen reader reads, and the numbers and
// the plot saved through a download. The simulation runs in a worker over
// the same engine, so the page answers meanwhile; a cancel ends the worker.
// Each drawing is brought into the panel in place, so the focus and a
// screen reader's place stay where they were.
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

// Its own engine: the lab's calls never touch the game in progress.
let engine = null;
async function labEngine() {
  engine ??= await globalThis.createTarvelo({ wasmBinary: engineWasm(), page: {} });
  return engine;
}

const element = (tag, text) => {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  return made;
};

// A table with its caption; the first cell of each row heads the row.
function table(view, className, cellStyle) {
  const made = element('table');
  if (className) made.className = className;
  made.append(element('caption', view.caption));
  const head = element('tr');
  for (const column of view.columns) {
    const th = element('th', column);
    th.scope = 'col';
    head.append(th);
  }
  made.createTHead().append(head);
  const rows = made.createTBody();
  view.rows.forEach((cells, row) => {
    const tr = element('tr');
    cells.forEach((text, column) => {
      const cell = element(column === 0 ? 'th' : 'td', text);
      if (column === 0) cell.scope = 'row';
      else cellStyle?.(cell, row, column - 1);
      tr.append(cell);
    });
    rows.append(tr);
  });
  return made;
}

const paragraphs = (lines) => lines.map((line) => element('p', line));

// The handlers the lab's controls answer through: properties, not
// listeners, so that a kept control takes the new drawing's own.
const handlers = ['onclick', 'onchange', 'onkeydown'];

// The same node stands for the same thing in both drawings when its tag and
// its key (the action of a button, the field of an input) are the same at
// the same place among its siblings.
const sameThing = (kept, drawn) => kept.nodeName === drawn.nodeName
  && kept.dataset?.action === drawn.dataset?.action && kept.dataset?.field === drawn.dataset?.field;

// Brings a new drawing into the one on the page, keeping every node that
// stands in both and changing only what differs: the focused control stays
// the same node, and a reader is told only of what changed.
function reconcile(kept, drawn) {
  const drawnChildren = [...drawn.childNodes];
  drawnChildren.forEach((child, at) => {
    const old = kept.childNodes[at];
    if (!old) kept.append(child);
    else if (sameThing(old, child)) bringOver(old, child);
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
  reconcile(kept, drawn);
}

// What the user typed, kept across redrawing.
const fields = { matches: '10000', seed: '', classMatches: '0', classWins: '0' };

// changed: what a new value does as the field is left; entered: what Enter
// does. A run starts on Enter or "Simular" only, never as the field is left:
// a keyboard user goes from the matches to the seed before running.
function field(key, caption, { changed, entered }) {
  const label = element('label', `${caption}: `);
  const input = element('input');
  input.value = fields[key];
  input.dataset.field = key;
  input.inputMode = 'numeric';
  // The field on the page, which may be a node of an earlier drawing.
  input.onchange = (event) => { fields[key] = event.currentTarget.value; changed?.(); };
  // The Enter is this field's alone: a run moves the focus to "Cancelar",
  // which the same key would otherwise press as it goes on.
  input.onkeydown = (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    fields[key] = event.currentTarget.value;
    entered?.();
  };
  label.append(input);
  return label;
}

function button(caption, onClick, name) {
  const made = element('button', caption);
  made.type = 'button';
  if (name) made.dataset.action = name;
  made.onclick = onClick;
  return made;
}

// A seed for a run nobody gave one for: 53 bits of the browser's
// cryptographic source, the most a script's number keeps.
function drawSeed() {
  const [high, low] = crypto.getRandomValues(new Uint32Array(2));
  return String((BigInt(high & 0x1fffff) << 32n) | BigInt(low));
}

function download(name, blob) {
  const link = element('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  URL.revokeObjectURL(link.href);
}

// --- The simulation, in a worker over the same engine ----------------------

// The worker is the engine's script with a few lines after it; the page
// hands it the WebAssembly's bytes with the run it asks for.
let workerUrl = null;
function startWorker() {
  workerUrl ??= URL.createObjectURL(new Blob([`${document.getElementById('engine').textContent}
onmessage = async ({ data: { wasmBinary, asked } }) => {
  const engine = await createTarvelo({ wasmBinary, page: { labProgress: (done) => postMessage({ done }) } });
  postMessage({ result: engine.ccall('tarvelo_lab_simulate', 'string',
    ['string', 'string', 'number', 'number', 'string'], asked) });
};`], { type: 'text/javascript' }));
  return new Worker(workerUrl);
}

// found: what the last run found, in one sentence, empty from the start of
// the next run.
const run = { worker: null, asked: null, done: 0, status: '', result: null, found: '' };

function simulate() {
  if (run.worker) return;
  const asked = JSON.parse(engine.ccall('tarvelo_lab_read_run', 'string', ['string', 'string'],
    [fields.matches, fields.seed]));
  if (asked.refusal) {
    run.status = asked.refusal;
    draw();
    return;
  }
  run.asked = asked;
  run.done = 0;
  run.status = asked.running;
  run.found = '';
  run.worker = startWorker();
  run.worker.onmessage = ({ data }) => {
    if ('done' in data) {
      run.done = data.done;
      const bar = body.querySelector('progress');
      if (bar) bar.value = data.done;
      return;
    }
    run.worker.terminate();
    run.worker = null;
    run.result = JSON.parse(data.result);
    run.status = asked.finished;
    run.found = run.result.view.simulation.lines[0];
    draw('simulate');
  };
  // A run that fails says so and leaves the lab as it was.
  run.worker.onerror = (event) => {
    run.worker.terminate();
    run.worker = null;
    run.status = event.message;
    draw('simulate');
  };
  run.worker.postMessage({
    wasmBinary: engineWasm(),
    asked: [fields.matches, fields.seed, Number(fields.classMatches), Number(fields.classWins), decimalSeparator()],
  });
  draw('cancel');
}

function cancel() {
  if (!run.worker) return;
  run.worker.terminate();
  run.worker = null;
  run.status = run.asked.cancelled;
  draw('simulate');
}

// Drawn from the engine's own SVG, at the plot's own size.
function savePng(svg) {
  const picture = new Image();
  picture.onload = () => {
    const canvas = element('canvas');
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    canvas.getContext('2d').drawImage(picture, 0, 0);
    canvas.toBlob((png) => download('tarvelo-grafico.png', png), 'image/png');
  };
  picture.src = `data:image/svg+xml;base64,${btoa(String.fromCharCode(...new TextEncoder().encode(svg)))}`;
}

function simulationPart() {
  const part = element('div');
  const quick = [['100', '100'], ['10 000', '10000'], ['1 000 000', '1000000']].map(([caption, value]) =>
    button(caption, () => { fields.matches = value; draw(); }));
  const controls = element('div');
  controls.append(field('matches', 'Partidas a simular (de 10 a 1000000000)', { entered: simulate }), ...quick);
  const seedRow = element('div');
  seedRow.append(field('seed', 'Semente', { entered: simulate }), button('Sortear semente', () => { fields.seed = drawSeed(); draw(); }));
  const runRow = element('div');
  const start = button('Simular', simulate, 'simulate');
  const stop = button('Cancelar', cancel, 'cancel');
  start.disabled = Boolean(run.worker);
  stop.disabled = !run.worker;
  const bar = element('progress');
  bar.max = run.asked?.matches ?? 1;
  bar.value = run.worker ? run.done : (run.result ? bar.max : 0);
  bar.setAttribute('aria-label', 'Progresso da simulação');
  runRow.append(start, stop, bar);
  // Kept from drawing to drawing, its text changed only when the run's
  // status changes: a reader speaks a status as it changes.
  const status = element('p', run.status);
  status.setAttribute('role', 'status');
  status.className = 'lab-status';
  // What the run found, said as news after its status as the run ends: the
  // lines below say it too, but only to a reader who goes down to them.
  const found = element('p', run.found);
  found.setAttribute('role', 'status');
  found.className = 'offscreen';
  part.append(element('h2', 'Simulação'), controls, seedRow, runRow, status, found);

  const simulation = run.result?.view.simulation;
  if (simulation) {
    const plot = element('div');
    plot.className = 'lab-plot';
    plot.setAttribute('role', 'img');
    plot.setAttribute('aria-label', `${simulation.heading}: os números estão nas tabelas.`);
    plot.innerHTML = run.result.svg;
    const saves = element('div');
    saves.append(
      button('Guardar a simulação (CSV)', () => download('tarvelo-simulacao.csv',
        new Blob([run.result.csv], { type: 'text/csv;charset=utf-8' }))),
      button('Guardar o gráfico (SVG)', () => download('tarvelo-grafico.svg',
        new Blob([run.result.svg], { type: 'image/svg+xml' }))),
      button('Guardar o gráfico (PNG)', () => savePng(run.result.svg)));
    part.append(element('h2', simulation.heading), ...paragraphs(simulation.lines), plot,
      table(simulation.runningShare), saves);
  }
  return part;
}

// What the game played on this page has so far, and the button that takes
// it; empty before the game starts.
function gamePart(view) {
  const part = element('div');
  part.className = 'lab-game';
  if (!view.gameLine) return part;
  const line = element('p', view.gameLine);
  if (view.gameOffer) line.append(' ', button(view.gameOffer.button, useGame, 'useGame'));
  part.append(line);
  return part;
}

// The open lab drawn again once the game's tally has changed, so that it
// follows the game played beside it.
addEventListener('tarvelo-game-tally', () => {
  if (!panel.hidden && engine && gameTally() !== drawnTally) draw();
});

function saveCsv() {
  const csv = engine.ccall('tarvelo_lab_analysis_csv', 'string', ['string'], [decimalSeparator()]);
  download('tarvelo-probabilidades.csv', new Blob([csv], { type: 'text/csv;charset=utf-8' }));
}

// The game's tally the lab was last drawn with, as the game's engine wrote it.
let drawnTally = null;

// The lab's view of the class's fields and of the game's tally as it is now.
function labView() {
  drawnTally = gameTally();
  const game = JSON.parse(drawnTally);
  return JSON.parse(engine.ccall('tarvelo_lab_view', 'string',
    ['number', 'number', 'number', 'number', 'number', 'string', 'string'],
    [Number(fields.classMatches), Number(fields.classWins), game ? 1 : 0, game?.matches ?? 0,
      game?.player1Wins ?? 0, game?.player1Name ?? '', decimalSeparator()]));
}

// The game's tally, read again, into the class's fields.
function useGame() {
  const offer = labView().gameOffer;
  if (offer) {
    fields.classMatches = String(offer.matches);
    fields.classWins = String(offer.player1Wins);
  }
  draw();
  // What the tally says, read out where the focus lands.
  body.querySelector('.lab-verdict').focus();
}

// focusOn: the action whose button takes the focus, as after a run.
function draw(focusOn) {
  const view = labView();
  // After a run its own throws per match stand beside the exact ones.
  const throws = run.result?.view.throwsDistribution ?? view.throwsDistribution;
  const pairs = table(view.pairs, 'pairs', (cell, row, column) => {
    const colours = view.pairCells[row * 6 + column];
    cell.style.background = colours.background;
    cell.style.color = colours.foreground;
  });
  const tally = element('div');
  // Drawn once the key that leaves the field has moved the focus, so the
  // focus stays where that key took it.
  const redraw = { changed: () => setTimeout(draw), entered: draw };
  tally.append(field('classMatches', 'Partidas jogadas', redraw), field('classWins', 'Vitórias do 1º jogador', redraw));
  const verdict = element('div');
  verdict.className = 'lab-verdict';
  verdict.tabIndex = -1;
  verdict.append(...paragraphs(view.classLines));
  const drawing = element('div');
  drawing.append(
    element('h2', view.pairsHeading), pairs, ...paragraphs(view.pairsLines),
    element('h2', view.oddsHeading), table(view.odds), ...paragraphs(view.oddsLines),
    table(throws), button('Guardar as probabilidades (CSV)', saveCsv),
    simulationPart(),
    element('h2', view.classHeading), gamePart(view), tally, verdict);
  reconcile(body, drawing);
  if (focusOn) body.querySelector(`[data-action="${focusOn}"]`).focus();
}

async function open() {
  await labEngine();
  fields.seed ||= drawSeed();
  draw();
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
  if (asked.has('partidas')) fields.matches = asked.get('partidas');
  if (asked.has('semente')) fields.seed = asked.get('semente');
  await open();
  if (asked.has('partidas')) simulate();
}
window.addEventListener('hashchange', openFromAddress);
openFromAddress();
