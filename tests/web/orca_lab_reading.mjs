// The page's lab read with Orca listening, in Chromium or Firefox
// (TARVELO_BROWSER; orca_page_test.py sets up the display, the buses, the
// speech server and Orca), by keyboard alone as a pupil who cannot see the
// screen uses it: Orca's browse mode line by line, its table navigation
// cell by cell, Tab to the fields. Orca must say the
// pairs' table with a cell's row and column headings, the exact odds
// against a fair 50 % as `tarvelo --analise` gives them, "Simulação
// acabada." as a run ends and, as news with it, the run's first-player
// wins and share as `tarvelo --simular N --semente S` gives them, a typed
// class tally's interval and verdict, and a name at every Tab stop.
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';

import { openGame } from './harness.mjs';
import {
  caughtUp, focusBrowserWindow, heardSince, launchListenedBrowser, poll, press, spoken, typeText,
} from './orca_listening.mjs';

const MATCHES = 100;
const SEED = 2026;
// A class's pooled tally whose 95 % interval leaves 50 % out.
const [CLASS_MATCHES, CLASS_WINS] = [6000, 2880];
const PAIRS = 'Os 36 pares de faces dos dois dados e quem ganha com cada um';
const ODDS = 'Probabilidade de ganhar uma partida';

const desktop = (...args) => JSON.parse(execFileSync(process.env.TARVELO_DESKTOP_PROGRAM, [...args, '--formato', 'json'],
  { encoding: 'utf8' }));
// Every percentage of the lab has two decimals; the page is in pt-PT: a
// decimal comma.
const percent = (fraction) => `${(fraction * 100).toFixed(2).replace('.', ',')}%`;
// The game's rule: a difference of at most 2 gives the first player one
// chip, any other the second player two.
const cellFor = (first, second) => (Math.abs(first - second) <= 2 ? '1º: 1 ficha' : '2º: 2 fichas');

// Presses the key until Orca says what `found` accepts; all Orca said on
// the way, that press included.
async function moveTo(keys, what, found, presses = 15) {
  const said = [];
  for (let k = 0; k < presses; ++k) {
    said.push(...await press(...keys));
    if (said.some(found)) return said;
  }
  throw new Error(`${presses} presses of ${keys} and Orca never said ${what}: ${JSON.stringify(said)}`);
}

// Waits for Orca to say where the focus went. As a run ends the focus moves
// from "Cancelar" to "Simular", both the same nodes as before, the lab being
// brought up to date in place, and Orca says the move. Should it ever say
// nothing, a listener who hears nothing moves the focus back and forth to
// find it again; so does the test, and says so.
async function focusHeard(start, focused) {
  const heard = () => spoken().slice(start).some((text) => text.startsWith(focused));
  try {
    await poll(`Orca to say "${focused}"`, heard, 10);
  } catch {
    console.error(`Orca has not said "${focused}": moving the focus back and forth`);
    start = spoken().length;
    await press('shift+Tab');
    await press('Tab');
    await poll(`Orca to say "${focused}" once the focus came back`, heard);
  }
  await caughtUp();
}

// Whether the texts hold the parts in this order.
function inOrder(texts, parts) {
  const joined = texts.join(' ');
  let at = 0;
  for (const part of parts) {
    at = joined.indexOf(part, at);
    if (at < 0) return false;
    at += part.length;
  }
  return true;
}

const position = (said) => said.map((text) => /^Row (\d+), column (\d+)\.$/.exec(text)).find(Boolean)?.slice(1).map(Number);
const cell = (said) => said.find((text) => /^(1º: 1 ficha|2º: 2 fichas)\.$/.test(text))?.slice(0, -1);

async function readPairs() {
  await moveTo(['Down'], 'the pairs\' table', (text) => text.startsWith(PAIRS));
  // The first row of pairs, then down a row and along it by Orca's table
  // navigation: a new row says its heading (the first die), a new column its
  // own (the second die).
  await moveTo(['Down'], 'the first row of pairs', (text) => text.includes('column header 1º: 1 ficha'));
  const down = await press('alt+shift+Down');
  const first = Number(down.map((text) => /^([1-6]) row header\.$/.exec(text)).find(Boolean)?.[1]);
  assert.ok(first >= 1, `a row's heading, the first die: ${JSON.stringify(down)}`);
  for (let step = 0; step < 2; ++step) {
    const said = await press('alt+shift+Right');
    const [, column] = position(said);
    const second = column - 1;
    assert.equal(cell(said), cellFor(first, second), `dice ${first} and ${second}: ${JSON.stringify(said)}`);
    if (step > 0) assert.ok(said.includes(String(second)), `the column's heading, the second die: ${JSON.stringify(said)}`);
  }
  return first;
}

async function readOdds(analysis) {
  const said = await moveTo(['t'], 'the odds\' table', (text) => text.startsWith(ODDS));
  const gap = ((analysis.player2_win_probability - 0.5) * 100).toFixed(2).replace('.', ',');
  const line = `O 2º jogador ganha mais vezes: ${gap} pontos percentuais acima de 50%.`;
  said.push(...await moveTo(['Down'], `"${line}"`, (text) => text.startsWith(line)));
  const rows = [
    ['1º jogador', analysis.player1_win, percent(analysis.player1_win_probability)],
    ['2º jogador', analysis.player2_win, percent(analysis.player2_win_probability)],
    ['Num jogo justo, cada um', '1/2', percent(0.5)],
  ];
  assert.ok(inOrder(said, rows.flat()), `the odds ${JSON.stringify(rows)} read as ${JSON.stringify(said)}`);
}

async function replaceField(caption, text) {
  await moveTo(['Tab'], `the field "${caption}"`, (said) => said.includes(caption));
  await press('ctrl+a');
  await typeText(text);
}

async function runSimulation() {
  await replaceField('Partidas a simular (de 1 a 1000000000)', String(MATCHES));
  await replaceField('Semente', String(SEED));
  const start = spoken().length;
  const run = desktop('--simular', String(MATCHES), '--semente', String(SEED));
  const line = `O 1º jogador ganhou ${run.player1_wins} de ${MATCHES} partidas: ${percent(run.player1_frequency)}.`;
  await press('Return');
  // Said as news, wherever the focus is, and what the run found with it.
  await heardSince(start, '"Simulação acabada."', (text) => text.includes('Simulação acabada.'));
  await heardSince(start, `"${line}" as news`, (text) => text.includes(line));
  await focusHeard(start, 'Simular push button');
  await moveTo(['Down'], `"${line}"`, (text) => text.startsWith(line));
  return line;
}

async function readClassTally() {
  await replaceField('Partidas jogadas', String(CLASS_MATCHES));
  const start = spoken().length;
  // The lab drawn again for the tally keeps the focus where Tab took it.
  const next = await press('Tab');
  assert.ok(next.some((text) => text.includes('Vitórias do 1º jogador')), `one Tab on: ${JSON.stringify(next)}`);
  await press('ctrl+a');
  await typeText(String(CLASS_WINS));
  await press('Return');
  assert.ok(!spoken().slice(start).some((text) => text.includes('Simulação acabada.')),
    'the run\'s status is not said again as the class\'s tally is typed');
  // Out of the field and back to reading, line by line (Orca's browse mode).
  await press('Insert+a');
  const line = `O 1º jogador ganhou ${CLASS_WINS} de ${CLASS_MATCHES} partidas: ${percent(CLASS_WINS / CLASS_MATCHES)}.`;
  const verdict = '50% fica fora do intervalo: estas partidas mostram que o jogo não é justo.';
  const said = await moveTo(['Down'], 'the class\'s verdict', (text) => text.startsWith(verdict));
  assert.ok(inOrder(said, [line, verdict]), `the class's tally read as ${JSON.stringify(said)}`);
  // Wilson's 95 % interval of the tally, as the lab gives it.
  const [share, z] = [CLASS_WINS / CLASS_MATCHES, 1.96];
  const centre = (share + z * z / (2 * CLASS_MATCHES)) / (1 + z * z / CLASS_MATCHES);
  const half = z * Math.sqrt(share * (1 - share) / CLASS_MATCHES + z * z / (4 * CLASS_MATCHES ** 2))
    / (1 + z * z / CLASS_MATCHES);
  const interval = `de ${percent(centre - half)} a ${percent(centre + half)}`;
  assert.ok(said.some((text) => text.includes(interval)), `the interval ${interval}: ${JSON.stringify(said)}`);
}

// Every stop of the lab's Tab order says which control it is: from where
// the focus is back to the lab's close button, each Shift+Tab says a
// control's name and kind. What the stops said, in order.
const CONTROL = /\S (push button|entry)\b/;
async function tabStopsBackToClose(presses = 30) {
  const stops = [];
  for (let k = 0; k < presses; ++k) {
    const said = await press('shift+Tab');
    const named = said.find((text) => CONTROL.test(text));
    assert.ok(named, `a Tab stop with no name after ${JSON.stringify(stops)}: ${JSON.stringify(said)}`);
    stops.push(named);
    if (named.includes('Fechar o laboratório push button')) return stops;
  }
  throw new Error(`${presses} presses of Shift+Tab and Orca never said the close button: ${JSON.stringify(stops)}`);
}

const browser = await launchListenedBrowser();
try {
  // A teacher's link opens the lab at once.
  const game = await openGame(browser, { fragment: 'laboratorio' });
  focusBrowserWindow();
  await heardSince(0, 'the page loaded', (text) => text.startsWith('Finished loading'));
  await caughtUp();
  const first = await readPairs();
  await readOdds(desktop('--analise'));
  const run = await runSimulation();
  await readClassTally();
  const stops = await tabStopsBackToClose();
  await game.close();
  console.log(`PASS: the pairs' row ${first}, the exact odds, "${run}", the class's verdict read`
    + ` and ${stops.length} Tab stops named`);
} finally {
  await browser.close();
}
