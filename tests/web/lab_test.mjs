// The page's lab: opened by its address or its button, outside the game's
// windows; the 36 pairs and the exact odds as the engine computes them; the
// class's tally typed in, or taken from the game played on the page; the
// odds saved as CSV; all by keyboard too.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';

import {
  answerPrompt, control, launchBrowser, names, openGame, playMatch,
} from './harness.mjs';

const { title, board, results } = names;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const lab = (page) => page.locator('#lab');
// A field of the lab by the key it keeps its value under.
const labField = (page, key) => lab(page).locator(`input[data-field=${key}]`);
const rowCells = (row) => row.locator('th, td').allTextContents();

describe('the lab', () => {
  test('#laboratorio opens it beside the title window, with the pairs and the odds', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await lab(page).waitFor({ state: 'visible' });
    assert.equal(await page.locator(`[data-name="${title.window}"]`).isVisible(), true, 'the title window stays');
    assert.equal(await lab(page).evaluate((panel) => panel.closest('[data-name]')), null,
      'the lab is none of the game\'s windows');

    const pairs = lab(page).locator('table[data-name=pares]');
    assert.equal(await pairs.locator('caption').textContent(),
      'Os 36 pares de faces dos dois dados e quem ganha com cada um');
    const cells = await pairs.locator('td').evaluateAll((tds) => tds.map((td) => [td.textContent,
      getComputedStyle(td).backgroundColor]));
    assert.equal(cells.length, 36);
    assert.equal(cells.filter(([text, colour]) => text === '1º: 1 ficha' && colour === 'rgb(0, 0, 255)').length, 24);
    assert.equal(cells.filter(([text, colour]) => text === '2º: 2 fichas' && colour === 'rgb(0, 192, 192)').length,
      12);
    assert.deepEqual(await rowCells(pairs.locator('tbody tr').first()),
      ['1', '1º: 1 ficha', '1º: 1 ficha', '1º: 1 ficha', '2º: 2 fichas', '2º: 2 fichas', '2º: 2 fichas']);

    const odds = lab(page).locator('table').nth(1);
    assert.deepEqual(await rowCells(odds.locator('tbody tr').first()),
      ['1º jogador', '15084617728/31381059609', '48,07%']);
    assert.deepEqual(await rowCells(odds.locator('tbody tr').last()), ['Num jogo justo, cada um', '1/2', '50,00%']);
    await game.close();
  });

  test('numbers take the browser language\'s separator', async () => {
    // The game's texts in Portuguese, as the address asks, its numbers as
    // the browser's English writes them.
    const game = await openGame(browser, { locale: 'en-GB', fragment: 'laboratorio?lingua=pt' });
    const odds = lab(game.page).locator('table').nth(1);
    assert.deepEqual(await rowCells(odds.locator('tbody tr').nth(1)), ['2º jogador', '16296441881/31381059609', '51.93%']);
    await game.close();
  });

  test('its button opens and closes it by keyboard, and the game plays on meanwhile', async () => {
    const game = await openGame(browser);
    const { page } = game;
    const opener = page.locator('#lab-open');
    assert.equal(await lab(page).isVisible(), false);
    await opener.focus();
    await page.keyboard.press('Enter');
    await lab(page).waitFor({ state: 'visible' });
    assert.equal(await opener.getAttribute('aria-expanded'), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
      'Fechar o laboratório');
    await page.keyboard.press('Escape');
    await lab(page).waitFor({ state: 'hidden' });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'lab-open');
    assert.equal(await opener.getAttribute('aria-expanded'), 'false');

    // Open beside the title window, the lab leaves the game to be played.
    await opener.click();
    await lab(page).waitFor({ state: 'visible' });
    await control(page, title.window, title.startButton).click();
    await page.locator('dialog#prompt[open]').waitFor();
    assert.equal(await lab(page).isVisible(), true);
    await game.close();
  });

  test('the class\'s tally typed in, with its interval against 50%', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    // The lab draws itself again once a field is left: each step waits for
    // the sentence it should give before typing on.
    const said = (text) => lab(page).getByText(text, { exact: true }).first().waitFor();
    await labField(page, 'partidas_turma').fill('12');
    await labField(page, 'partidas_turma').press('Tab');
    await said('O 1º jogador ganhou 0 de 12 partidas: 0,00%.');
    await labField(page, 'vitorias_turma').fill('7');
    await labField(page, 'vitorias_turma').press('Tab');
    await said('O 1º jogador ganhou 7 de 12 partidas: 58,33%.');
    await said('50% está dentro do intervalo: estas partidas ainda não distinguem o jogo de um jogo justo.');
    // More wins than matches is a mistake the lab names, never all of them.
    await labField(page, 'vitorias_turma').fill('40');
    await labField(page, 'vitorias_turma').press('Tab');
    await said('Em «Vitórias do 1º jogador» escreva de 0 a 12.');
    await labField(page, 'vitorias_turma').fill('12');
    await labField(page, 'vitorias_turma').press('Tab');
    await said('O 1º jogador ganhou 12 de 12 partidas: 100,00%.');
    await game.close();
  });

  test('a name that would reorder or stretch the game\'s sentence is isolated and cut short there', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await page.locator('#lab-open').click();
    await control(page, title.window, title.startButton).click();
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', `\u202E${'a'.repeat(100000)}`);
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');
    const throwButton = control(page, board.window, board.throwButton);
    await throwButton.waitFor();
    const { winner } = await playMatch(page, () => throwButton.click());
    const won = winner === 1 ? '1 ganha' : 'nenhuma ganha';
    const name = `\u2068\u202E${'a'.repeat(38)}…\u2069`;
    assert.equal(await lab(page).locator('[data-name=partidas_jogo]').textContent(),
      `Neste jogo: 1 partida, ${won} por ${name} (1º jogador). Usar as partidas deste jogo`);
    // Nothing in the lab reaches past its panel's width.
    assert.equal(await lab(page).locator('.lab-body').evaluate((body) => body.scrollWidth <= body.clientWidth), true);
    await game.close();
  });

  test('the matches played on the board, offered as the class\'s tally', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await page.locator('#lab-open').click();
    const gameLine = lab(page).locator('[data-name=partidas_jogo]');
    const useGame = lab(page).locator('button[data-action=usar_jogo]');
    assert.equal(await gameLine.textContent(), 'Neste jogo ainda não acabou nenhuma partida.');
    assert.equal(await useGame.count(), 0, 'nothing to take before a match has ended');

    // The lab stays open while the game is played beside it.
    await control(page, title.window, title.startButton).click();
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Ana');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');
    const throwButton = control(page, board.window, board.throwButton);
    await throwButton.waitFor();
    let player1Wins = 0;
    for (let match = 1; match <= 2; ++match) {
      if ((await playMatch(page, () => throwButton.click())).winner === 1) player1Wins += 1;
      await control(page, board.window, board.newMatchButton).click();
    }
    // Half a match more: unfinished, it does not count.
    await throwButton.click();

    // The open lab followed the matches as they ended.
    const won = ['nenhuma ganha', '1 ganha', '2 ganhas'][player1Wins];
    const offered = `Neste jogo: 2 partidas, ${won} por Ana (1º jogador). Usar as partidas deste jogo`;
    assert.equal(await gameLine.textContent(), offered);
    assert.ok((await lab(page).locator('p').allTextContents()).includes(
      'Ainda não há partidas da turma: escreva-as nos campos acima ou use as deste jogo.'));
    await useGame.click();
    assert.equal(await gameLine.textContent(), offered);
    assert.equal(await labField(page, 'partidas_turma').inputValue(), '2');
    assert.equal(await labField(page, 'vitorias_turma').inputValue(), String(player1Wins));
    const lines = await lab(page).locator('p').allTextContents();
    // Every percentage of the lab with two decimals.
    const share = ['0,00%', '50,00%', '100,00%'][player1Wins];
    assert.ok(lines.includes(`O 1º jogador ganhou ${player1Wins} de 2 partidas: ${share}.`), lines.join('\n'));
    // Said where the focus lands, for a screen reader.
    assert.equal(await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).dataset.name), 'veredicto_turma');

    // The results window counts the same matches.
    await lab(page).locator('.close').click();
    await control(page, board.window, board.endButton).click();
    assert.equal(await control(page, results.window, results.player1Wins).inputValue(), String(player1Wins));
    assert.equal(await control(page, results.window, results.matchesPlayed).inputValue(), '2');
    await game.close();
  });

  test('the exact odds saved as CSV for a spreadsheet', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      lab(page).getByRole('button', { name: 'Guardar as probabilidades (CSV)' }).click(),
    ]);
    assert.equal(download.suggestedFilename(), 'tarvelo-probabilidades.csv');
    const text = await readFile(await download.path(), 'utf8');
    assert.ok(text.startsWith('\uFEFF'), 'UTF-8\'s byte-order mark, so that a spreadsheet reads the accents');
    const sections = text.slice(1).split('\r\n\r\n');
    assert.equal(sections.length, 2);
    const summary = sections[0].split('\r\n').map((line) => line.split(';'));
    assert.deepEqual(summary[0], ['grandeza', 'valor', 'fração exata']);
    assert.deepEqual(summary[1], ['probabilidade de o 1º jogador ganhar', '0,480691790396835',
      '15084617728/31381059609']);
    await game.close();
  });
});

// The panel's moves and sizes, in both browsers, are in lab_panel_test.mjs.
describe('the lab\'s panel', () => {
  test('the seed field shows a drawn seed whole', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const seed = labField(game.page, 'semente');
    await seed.fill('9007199254740991');
    assert.ok(await seed.evaluate((input) => input.scrollWidth <= input.clientWidth));
    await game.close();
  });
});

describe('the lab\'s simulation', () => {
  const status = (page) => lab(page).locator('.lab-status[data-name=estado]');
  const action = (page, name) => lab(page).locator(`button[data-action=${name}]`);

  // The range starts where the command line's does: a run of fewer than
  // ten matches too.
  for (const matches of [100000, 5]) {
    test(`a shared link runs its ${matches} matches with the desktop program's numbers`, async () => {
      const program = process.env.TARVELO_DESKTOP_PROGRAM;
      assert.ok(program, 'TARVELO_DESKTOP_PROGRAM names the desktop program to compare with');
      const desktop = JSON.parse(execFileSync(program,
        ['--simular', String(matches), '--semente', '2026', '--formato', 'json'],
        { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } }));

      const game = await openGame(browser, { fragment: `laboratorio?partidas=${matches}&semente=2026` });
      const { page } = game;
      await lab(page).locator('[data-name=grafico] svg').waitFor({ timeout: 120_000 });
      assert.equal(await status(page).textContent(), 'Simulação acabada.');
      const lines = await lab(page).locator('p').allTextContents();
      const wins = lines.map((line) => line.match(new RegExp(`^O 1º jogador ganhou (\\d+) de ${matches} partidas`)))
        .find(Boolean);
      assert.ok(wins, lines.join('\n'));
      assert.equal(Number(wins[1]), desktop.player1_wins);
      assert.equal(await lab(page).locator('h2', { hasText: `Simulação de ${matches} partidas (semente 2026)` })
        .count(), 1);
      // The plot's numbers are in a table too: its last row is the whole run.
      const share = lab(page).locator('table', { hasText: 'Frequência relativa das vitórias' });
      assert.deepEqual((await rowCells(share.locator('tbody tr').last())).slice(0, 2),
        [String(matches), String(desktop.player1_wins)]);
      await game.close();
    });
  }

  // Another site could frame the page with a link to a billion matches and
  // keep the machine busy unasked.
  test('framed in another page, a shared link runs its matches only once "Simular" is pressed', async () => {
    const host = 'http://elsewhere.test/aula.html';
    const framed = 'http://tarvelo.test/tarvelo.html';
    const text = await readFile(process.env.TARVELO_PAGE, 'utf8');
    const context = await browser.newContext({ locale: 'pt-PT', viewport: { width: 1400, height: 950 } });
    await context.route('**/*', (route) => {
      const url = route.request().url();
      if (url === host) {
        return route.fulfill({ contentType: 'text/html; charset=utf-8',
          body: `<iframe src="${framed}#laboratorio?partidas=1000&semente=5" width="1380" height="930"></iframe>` });
      }
      if (url === framed) return route.fulfill({ contentType: 'text/html; charset=utf-8', body: text });
      return route.abort();
    });
    const page = await context.newPage();
    await page.goto(host);
    const frame = page.frameLocator('iframe');
    // Once the lab is shown, a run it would start has started.
    await frame.locator('#lab').waitFor({ state: 'visible' });
    assert.equal(await frame.locator('input[data-field=partidas]').inputValue(), '1000');
    assert.equal(await frame.locator('#lab .lab-status[data-name=estado]').textContent(), '');
    await frame.locator('#lab button[data-action=simular]').click();
    await frame.locator('#lab [data-name=grafico] svg').waitFor();
    assert.equal(await frame.locator('#lab .lab-status[data-name=estado]').textContent(), 'Simulação acabada.');
    assert.equal(await frame.locator('#lab h2', { hasText: 'Simulação de 1000 partidas (semente 5)' }).count(), 1);
    await context.close();
  });

  test('a typed run starts on Enter, not as its field is left, and that Enter does not cancel it', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await labField(page, 'partidas').fill('1000');
    await labField(page, 'partidas').press('Tab');
    assert.equal(await status(page).textContent(), '', 'leaving the field runs nothing');
    await labField(page, 'semente').fill('5');
    await labField(page, 'semente').press('Enter');
    await lab(page).locator('[data-name=grafico] svg').waitFor();
    assert.equal(await status(page).textContent(), 'Simulação acabada.');
    await game.close();
  });

  test('a run that ends while the game waits on a name prompt leaves the game as it was', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio?partidas=1000000&semente=3' });
    const { page } = game;
    await action(page, 'cancelar').waitFor();
    await control(page, title.window, title.startButton).click();
    await page.locator('dialog#prompt[open]').waitFor();
    // The lab is drawn again with the run while the game's engine waits.
    await page.waitForFunction(
      () => document.querySelector('#lab .lab-status[data-name=estado]').textContent === 'Simulação acabada.',
      null, { timeout: 120_000 });
    assert.equal(await page.locator('dialog#prompt[open]').count(), 1);
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Ana');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');
    await control(page, board.window, board.throwButton).waitFor();
    assert.equal(await lab(page).locator('[data-name=partidas_jogo]').textContent(), 'Neste jogo ainda não acabou nenhuma partida.');
    await game.close();
  });

  test('the page answers clicks while a long run goes on, and a cancel leaves no result', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio?partidas=1000000000&semente=7' });
    const { page } = game;
    await action(page, 'cancelar').waitFor();
    assert.equal(await status(page).textContent(), 'A simular 1000000000 partidas…');
    assert.equal(await action(page, 'simular').isDisabled(), true);

    // The game answers meanwhile: both names asked, the board shown.
    await control(page, title.window, title.startButton).click();
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Ana');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');
    await page.locator(`[data-name="${board.window}"]`).waitFor({ state: 'visible' });
    assert.equal(await status(page).textContent(), 'A simular 1000000000 partidas…', 'the run is still going');
    // And the worker plays on: its progress shows.
    await page.waitForFunction(() => /** @type {HTMLProgressElement} */ (document.querySelector('#lab progress')).value > 0);

    await action(page, 'cancelar').click();
    assert.equal(await status(page).textContent(), 'Simulação cancelada: nada mudou.');
    assert.equal(await action(page, 'simular').isDisabled(), false);
    assert.equal(await lab(page).locator('[data-name=grafico]').count(), 0);
    await game.close();
  });

  test('the run\'s numbers and its plot saved through a download', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio?partidas=1000&semente=5' });
    const { page } = game;
    await lab(page).locator('[data-name=grafico] svg').waitFor();
    const saved = async (caption) => {
      const [download] = await Promise.all([page.waitForEvent('download'),
        lab(page).getByRole('button', { name: caption }).click()]);
      return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
    };
    const csv = await saved('Guardar a simulação (CSV)');
    assert.equal(csv.name, 'tarvelo-simulacao.csv');
    assert.equal(csv.bytes.subarray(0, 3).toString('hex'), 'efbbbf');
    const sections = csv.bytes.toString('utf8').split('\r\n\r\n');
    assert.equal(sections.length, 3, 'summary, throws per match and the running share');
    assert.ok(sections[0].includes('\r\nsemente;5;\r\n'));
    const svg = await saved('Guardar o gráfico (SVG)');
    assert.equal(svg.name, 'tarvelo-grafico.svg');
    // The engine's own text, as the page shows it.
    const text = svg.bytes.toString('utf8');
    assert.ok(text.startsWith('<svg xmlns="http://www.w3.org/2000/svg"') && text.endsWith('</svg>\n'));
    assert.ok(text.includes('<title>O jogo é justo? Vitórias do 1º jogador em 1000 partidas</title>'));
    assert.ok(text.includes('semente 5;'));
    const png = await saved('Guardar o gráfico (PNG)');
    assert.equal(png.name, 'tarvelo-grafico.png');
    assert.equal(png.bytes.subarray(0, 4).toString('hex'), '89504e47');
    await game.close();
  });

  // A node of the lab marked in the page, to be found again after a redraw
  // only if the lab kept it.
  const mark = (locator, name) => locator.evaluate((node, as) => { node.markedAs = as; }, name);
  const focusedMark = (page) => page.evaluate(() => /** @type {Element & { markedAs?: string }} */ (document.activeElement).markedAs);

  test('a run\'s end keeps the lab\'s nodes, and the focus moves from "Cancelar" to the same "Simular"', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await mark(action(page, 'simular'), 'simulate');
    await mark(action(page, 'cancelar'), 'cancel');
    await mark(labField(page, 'semente'), 'seed');
    await mark(status(page), 'status');
    await labField(page, 'partidas').fill('1000');
    await labField(page, 'semente').fill('5');
    await labField(page, 'semente').press('Enter');
    await lab(page).locator('[data-name=grafico] svg').waitFor();
    assert.equal(await status(page).textContent(), 'Simulação acabada.');
    assert.equal(await focusedMark(page), 'simulate');
    for (const [kept, name] of [[action(page, 'cancelar'), 'cancel'], [labField(page, 'semente'), 'seed'],
      [status(page), 'status']]) {
      assert.equal(await kept.evaluate((node) => node.markedAs), name, `the same ${name} node`);
    }
    // A second run's plot, brought over the first one's, is the engine's
    // SVG as it saves it.
    await labField(page, 'semente').fill('6');
    await labField(page, 'semente').press('Enter');
    await lab(page).locator('h2', { hasText: 'Simulação de 1000 partidas (semente 6)' }).waitFor();
    const [download] = await Promise.all([page.waitForEvent('download'),
      lab(page).getByRole('button', { name: 'Guardar o gráfico (SVG)' }).click()]);
    const saved = await readFile(await download.path(), 'utf8');
    assert.equal(await lab(page).locator('[data-name=grafico]').evaluate((plot, svg) => {
      const fresh = document.createElement('div');
      fresh.innerHTML = svg;
      return fresh.firstElementChild.isEqualNode(plot.firstElementChild);
    }, saved), true);
    await game.close();
  });

  test('a field being typed in keeps its node, its text and its caret as the lab is drawn again', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    const typed = labField(page, 'partidas_turma');
    await mark(typed, 'partidas_turma');
    await typed.focus();
    await page.keyboard.press('End');
    await page.keyboard.type('12');
    await typed.evaluate((input) => input.setSelectionRange(1, 1));
    // A click that takes no focus draws the lab again while the field is
    // still being typed in.
    await lab(page).getByRole('button', { name: '100', exact: true }).evaluate((quick) => quick.click());
    assert.equal(await labField(page, 'partidas').inputValue(), '100', 'the lab was drawn again');
    assert.equal(await focusedMark(page), 'partidas_turma');
    assert.deepEqual(await typed.evaluate((input) => [input.value, input.selectionStart, input.selectionEnd]),
      ['012', 1, 1]);
    await game.close();
  });

  test('fields outside their range are refused with the lab\'s own sentence', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio?partidas=0&semente=1' });
    const { page } = game;
    await status(game.page).filter({ hasText: 'escreva' }).waitFor();
    assert.equal(await status(page).textContent(), 'Em «Partidas a simular» escreva de 1 a 1000000000.');
    assert.equal(await action(page, 'simular').isDisabled(), false);
    await game.close();
  });

  // Each field reads a count as the desktop's do, keeping what was typed:
  // the class's fields say what is wrong rather than guess.
  test('the class\'s fields read counts as every field does and say what is wrong', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    const verdict = lab(page).locator('[data-name=veredicto_turma] p').first();
    const notDigits = (field, typed) => `Em «${field}» só entram algarismos, com um espaço entre os milhares `
      + `(como em 10 000): «${typed}» não é um número inteiro.`;
    for (const [matches, wins, said] of [
      ['10', '11', 'Em «Vitórias do 1º jogador» escreva de 0 a 10.'],
      ['abc', '1', notDigits('Partidas jogadas', 'abc')],
      ['-5', '1', notDigits('Partidas jogadas', '-5')],
      ['1.000', '1', notDigits('Partidas jogadas', '1.000')],
      ['0x64', '1', notDigits('Partidas jogadas', '0x64')],
      ['1e9', '1', notDigits('Partidas jogadas', '1e9')],
      ['12', '47,5', notDigits('Vitórias do 1º jogador', '47,5')],
      [' 1 000 ', '480', 'O 1º jogador ganhou 480 de 1000 partidas: 48,00%.'],
      // Far past what a count can hold, read without overflow and refused.
      ['100000000000000000000', '0', 'Em «Partidas jogadas» escreva de 0 a 2147483647.'],
      ['12', '9'.repeat(300), 'Em «Vitórias do 1º jogador» escreva de 0 a 12.'],
    ]) {
      await labField(page, 'partidas_turma').fill(matches);
      await labField(page, 'vitorias_turma').fill(wins);
      await labField(page, 'vitorias_turma').press('Tab');
      await verdict.filter({ hasText: said }).waitFor();
      assert.equal(await labField(page, 'partidas_turma').inputValue(), matches, 'kept as typed');
    }
    await game.close();
  });
});
