// The page's lab, its watched matches and its many classes: a throw drawn
// on the board and said as news, the matches played by the browser's frames
// and paused, the same first matches as the desktop program's run with the
// seed, and many classes drawn as a histogram with its table.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import { launchBrowser, openGame } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const lab = (page) => page.locator('#lab');
const labField = (page, key) => lab(page).locator(`input[data-field=${key}]`);
const action = (page, name) => lab(page).locator(`button[data-action=${name}]`);
const section = (page, name) => lab(page).locator(`[data-name=${name}]`);
const rowCells = (row) => row.locator('th, td').allTextContents();

// Waits until the section's text starts with `start`.
const textStarts = (page, name, start) => page.waitForFunction(([key, text]) => document
  .querySelector(`#lab [data-name=${key}]`)?.textContent.startsWith(text), [name, start]);

async function openWithSeed(seed) {
  const game = await openGame(browser, { fragment: 'laboratorio' });
  await labField(game.page, 'semente').fill(String(seed));
  await labField(game.page, 'semente').press('Tab');
  await textStarts(game.page, 'linha_ver_partidas', `As primeiras partidas que «Simular» joga com a semente ${seed},`);
  return game;
}

// The first player's running wins after each match of the desktop
// program's run of `matches` with the seed, from its CSV.
function desktopRunningWins(matches, seed) {
  const program = process.env.TARVELO_DESKTOP_PROGRAM;
  assert.ok(program, 'TARVELO_DESKTOP_PROGRAM names the desktop program to compare with');
  const csv = execFileSync(program, ['--simular', String(matches), '--semente', String(seed), '--formato', 'csv'],
    { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
  const lines = csv.split(/\r?\n/);
  const from = lines.indexOf('partidas,vitórias do 1º jogador,frequência') + 1;
  return lines.slice(from, from + matches).map((line) => line.split(',')[1]);
}

describe('the lab\'s watched matches', () => {
  test('a throw drawn on the board and said, then the matches played by themselves and paused', async () => {
    const game = await openWithSeed(2026);
    const { page } = game;
    const board = section(page, 'ver_tabuleiro');
    assert.equal(await board.getAttribute('role'), 'img');
    assert.equal(await board.getAttribute('aria-label'), 'Tabuleiro das partidas simuladas');
    // Every chip is on the board, in the pile or in a grid: 30 blue and the red reserve.
    const chips = () => board.locator('circle[fill="#0000FF"], circle[fill="#FF0000"]').count();
    assert.equal(await chips(), 31);
    assert.match(await board.locator('text', { hasText: 'Monte: ' }).textContent(), /^Monte: 30 fichas/);

    await action(page, 'ver_um_lancamento').click();
    await textStarts(page, 'frases_ver_partidas', 'Partida 1, lançamento 1. Dados ');
    assert.equal(await section(page, 'frases_ver_partidas').getAttribute('role'), 'status');
    // The chips the throw took moved from the pile into a grid.
    assert.equal(await chips(), 31);
    assert.match(await board.locator('text', { hasText: 'Monte: ' }).textContent(), /^Monte: 2[89] fichas/);

    for (let step = 0; step < 3; step += 1) await action(page, 'ver_mais_depressa').click();
    await textStarts(page, 'linha_ver_partidas', 'As primeiras partidas');
    assert.equal(await action(page, 'ver_mais_depressa').isDisabled(), true);
    await action(page, 'ver_jogar').click();
    await page.waitForFunction(() => document.querySelector('#lab [data-action=ver_jogar]')?.textContent === 'Pausa');
    // Until the first match has ended: its row in the table.
    await section(page, 'frequencia_ver_partidas').locator('tbody tr').first().waitFor();
    await action(page, 'ver_jogar').click();
    await page.waitForFunction(() => document.querySelector('#lab [data-action=ver_jogar]')?.textContent === 'Jogar');
    const thrown = await section(page, 'frases_ver_partidas').textContent();
    assert.equal(await section(page, 'frases_ver_partidas').getAttribute('role'), 'status');
    assert.equal(await section(page, 'grafico_ver_partidas').locator('svg').count(), 1);
    // Paused: no throw more, however long one waits for the next frame.
    await page.evaluate(() => new Promise((frame) => { requestAnimationFrame(() => requestAnimationFrame(frame)); }));
    assert.equal(await section(page, 'frases_ver_partidas').textContent(), thrown);
    await game.close();
  });

  test('the first matches are the desktop program\'s with the same seed', async () => {
    const matches = 5;
    const game = await openWithSeed(2026);
    const { page } = game;
    for (let match = 1; match <= matches; match += 1) {
      await action(page, 'ver_uma_partida').click();
      await textStarts(page, 'frases_ver_partidas', `A partida ${match} acabou`);
    }
    const rows = await section(page, 'frequencia_ver_partidas').locator('tbody tr').all();
    const wins = await Promise.all(rows.map(async (row) => (await rowCells(row))[2]));
    assert.deepEqual(wins, desktopRunningWins(matches, 2026));
    await game.close();
  });
});

describe('the lab\'s many classes', () => {
  test('classes of the size asked for, drawn as a histogram beside a table of their counts', async () => {
    const game = await openWithSeed(2026);
    const { page } = game;
    assert.equal(await section(page, 'grafico_turmas').count(), 0);
    await labField(page, 'turmas').fill('150');
    await labField(page, 'turmas').press('Tab');
    await textStarts(page, 'linha_turmas', 'E se 150 turmas jogassem tantas partidas como nós?');
    await action(page, 'simular_turmas').click();
    await textStarts(page, 'frases_turmas', '150 turmas de 30 partidas cada uma (semente 2026): ');
    assert.equal(await page.evaluate(() => /** @type {HTMLElement | null} */ (document.activeElement)?.dataset.name), 'frases_turmas');
    assert.equal(await section(page, 'grafico_turmas').getAttribute('role'), 'img');
    assert.equal(await section(page, 'grafico_turmas').locator('svg').count(), 1);
    const counts = await section(page, 'histograma_turmas').locator('tbody tr')
      .evaluateAll((rows) => rows.map((row) => Number(row.cells[2].textContent)));
    assert.equal(counts.reduce((sum, count) => sum + count, 0), 150);
    await game.close();
  });
});
