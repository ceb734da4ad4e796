// The page's lab, "O jogo é justo?": a panel beside the game's windows that
// shows the lab's view as the engine computes it — the 36 pairs of faces,
// the exact odds against 50 % and the class's own tally typed in — with
// every figure in a table a screen reader reads, and the odds saved as CSV.
// #laboratorio in the address opens it. Like the game's page, it computes
// no fact of its own.

const panel = document.getElementById('lab');
const body = document.getElementById('lab-body');
const opener = document.getElementById('lab-open');

// The browser language's decimal separator, as the game's page takes it.
const decimalSeparator = () => (1.5).toLocaleString(navigator.languages?.[0] ?? navigator.language).charAt(1);

// Its own engine: the lab's calls never touch the game in progress.
let engine = null;
async function labEngine() {
  engine ??= await globalThis.createTarvelo({ page: {} });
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

// The class's tally, kept across redrawing.
const tally = { matches: 0, wins: 0 };

function tallyFields() {
  const fields = element('div');
  for (const [key, caption] of [['matches', 'Partidas jogadas'], ['wins', 'Vitórias do 1º jogador']]) {
    const label = element('label', `${caption}: `);
    const input = element('input');
    input.type = 'number';
    input.min = '0';
    input.step = '1';
    input.value = String(tally[key]);
    input.dataset.tally = key;
    input.addEventListener('change', () => {
      tally[key] = Math.max(0, Math.floor(Number(input.value) || 0));
      draw();
    });
    label.append(input);
    fields.append(label);
  }
  return fields;
}

function saveCsv() {
  const csv = engine.ccall('tarvelo_lab_analysis_csv', 'string', ['string'], [decimalSeparator()]);
  const link = element('a');
  link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv;charset=utf-8' }));
  link.download = 'tarvelo-probabilidades.csv';
  link.click();
  URL.revokeObjectURL(link.href);
}

function draw() {
  const view = JSON.parse(engine.ccall('tarvelo_lab_view', 'string', ['number', 'number', 'string'],
    [tally.matches, tally.wins, decimalSeparator()]));
  const focused = document.activeElement?.dataset?.tally;
  const pairs = table(view.pairs, 'pairs', (cell, row, column) => {
    const colours = view.pairCells[row * 6 + column];
    cell.style.background = colours.background;
    cell.style.color = colours.foreground;
  });
  const save = element('button', 'Guardar as probabilidades (CSV)');
  save.type = 'button';
  save.addEventListener('click', saveCsv);
  body.replaceChildren(
    element('h2', view.pairsHeading), pairs, ...paragraphs(view.pairsLines),
    element('h2', view.oddsHeading), table(view.odds), ...paragraphs(view.oddsLines),
    table(view.throwsDistribution), save,
    element('h2', view.classHeading), tallyFields(), ...paragraphs(view.classLines));
  if (focused) body.querySelector(`[data-tally="${focused}"]`).focus();
}

async function open() {
  await labEngine();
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
const openFromAddress = () => { if (location.hash.startsWith('#laboratorio')) open(); };
window.addEventListener('hashchange', openFromAddress);
openFromAddress();
