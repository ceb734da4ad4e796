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

// Only the calls the Firefox driver's stand-in has (firefox.mjs), so that
// the same test runs in both browsers.
const action = (page, name) => page.locator(`#lab button[data-action=${name}]`);
const section = (page, name) => page.locator(`#lab [data-name=${name}]`);
const attribute = (locator, name) => locator.evaluate((element, key) => element.getAttribute(key), name);
// One column of a table's body, cell by cell.
const column = async (page, name, at) => (await page.locator(`#lab [data-name=${name}] tbody tr`)
  .evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)))).map((cells) => cells[at]);

// A field typed in and left, as the lab reads it.
async function typeInto(page, key, text) {
  await page.fill(`#lab input[data-field=${key}]`, text);
  await page.keyboard.press('Tab');
}

// Waits until the section's text starts with `start`.
const textStarts = (page, name, start) => page.waitForFunction(([key, text]) => document
  .querySelector(`#lab [data-name=${key}]`)?.textContent.startsWith(text), [name, start]);

async function openWithSeed(seed) {
  const game = await openGame(browser, { fragment: 'laboratorio' });
  await typeInto(game.page, 'semente', String(seed));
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
    assert.equal(await attribute(board, 'role'), 'img');
    assert.equal(await attribute(board, 'aria-label'), 'Tabuleiro das partidas simuladas');
    const pile = () => board.evaluate((picture) => [...picture.querySelectorAll('text')]
      .map((text) => text.textContent).find((text) => text.startsWith('Monte: ')));
    // Every chip is on the board, in the pile or in a grid: 30 blue and the red reserve.
    const chips = () => board.locator('circle[fill="#0000FF"], circle[fill="#FF0000"]').count();
    assert.equal(await chips(), 31);
    assert.match(await pile(), /^Monte: 30 fichas/);

    await action(page, 'ver_um_lancamento').click();
    await textStarts(page, 'frases_ver_partidas', 'Partida 1, lançamento 1. Dados ');
    assert.equal(await attribute(section(page, 'frases_ver_partidas'), 'role'), 'status');
    // The chips the throw took moved from the pile into a grid.
    assert.equal(await chips(), 31);
    assert.match(await pile(), /^Monte: 2[89] fichas/);

    for (let step = 0; step < 3; step += 1) await action(page, 'ver_mais_depressa').click();
    await textStarts(page, 'linha_ver_partidas', 'As primeiras partidas');
    assert.equal(await action(page, 'ver_mais_depressa').evaluate((button) => button.disabled), true);
    await action(page, 'ver_jogar').click();
    await page.waitForFunction(() => document.querySelector('#lab [data-action=ver_jogar]')?.textContent === 'Pausa');
    // Until the first match has ended: its row in the table.
    await section(page, 'frequencia_ver_partidas').locator('tbody tr:first-child').waitFor();
    await action(page, 'ver_jogar').click();
    await page.waitForFunction(() => document.querySelector('#lab [data-action=ver_jogar]')?.textContent === 'Jogar');
    const thrown = await section(page, 'frases_ver_partidas').textContent();
    assert.equal(await attribute(section(page, 'frases_ver_partidas'), 'role'), 'status');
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
    assert.deepEqual(await column(page, 'frequencia_ver_partidas', 2), desktopRunningWins(matches, 2026));
    await game.close();
  });
});

describe('the lab\'s many classes', () => {
  test('classes of the size asked for, drawn as a histogram beside a table of their counts', async () => {
    const game = await openWithSeed(2026);
    const { page } = game;
    assert.equal(await section(page, 'grafico_turmas').count(), 0);
    await typeInto(page, 'turmas', '150');
    await textStarts(page, 'linha_turmas', 'E se 150 turmas jogassem tantas partidas como nós?');
    await action(page, 'simular_turmas').click();
    await textStarts(page, 'frases_turmas', '150 turmas de 30 partidas cada uma (semente 2026): ');
    assert.equal(await page.evaluate(() => /** @type {HTMLElement | null} */ (document.activeElement)?.dataset.name), 'frases_turmas');
    assert.equal(await attribute(section(page, 'grafico_turmas'), 'role'), 'img');
    assert.equal(await section(page, 'grafico_turmas').locator('svg').count(), 1);
    const counts = await column(page, 'histograma_turmas', 2);
    assert.equal(counts.reduce((sum, count) => sum + Number(count), 0), 150);
    await game.close();
  });
});
