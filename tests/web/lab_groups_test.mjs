// The page's lab and the class's groups: each group's tally joins the
// table, which the engine judges (interval, 50 % and the exact chance
// inside, the verdict's direction), with the picture of their intervals;
// a group leaves by its own button; the table is kept across a reload. The
// same in Chromium and Firefox; printed on A4 in Chromium.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';

import { launchBrowser, openGame } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const field = (key) => `#lab input[data-field=${key}]`;
const groupRows = (page) => page.locator('#lab table[data-name=grupos] tbody tr')
  .evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
const rowsShown = (page, count) => page.waitForFunction(
  (rows) => document.querySelectorAll('#lab table[data-name=grupos] tbody tr').length === rows, count,
);

// Typed into as a user would: clicked into first, so that the field left
// before it has been read and drawn again before this one is typed in.
async function typeInto(page, key, text) {
  await page.click(field(key));
  if (text) await page.fill(field(key), text);
}

// A group typed in as a class would: its matches, its wins and its name,
// then, once the lab has read the tally, "Juntar o grupo à turma".
async function join(page, { matches, wins, name }) {
  await typeInto(page, 'partidas_turma', matches);
  await typeInto(page, 'vitorias_turma', wins);
  await typeInto(page, 'nome_grupo', name);
  await page.waitForFunction((said) => document.querySelector('#lab [data-name=veredicto_turma] p')
    ?.textContent.startsWith(said), `O 1º jogador ganhou ${wins} de ${matches} partidas`);
  await page.click('#lab button[data-action=juntar_grupo]');
}

const likeFair = 'ainda não se distingue de um jogo justo';

describe('the class\'s groups in the page\'s lab', () => {
  test('each group joins the table and its picture, beside the whole class, and leaves it', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await page.locator('#lab').waitFor({ state: 'visible' });
    await join(page, { matches: '20', wins: '9', name: 'Mesa 1' });
    await rowsShown(page, 2);
    // Its name field left empty, the next group takes the next number.
    await join(page, { matches: '30', wins: '12', name: '' });
    await rowsShown(page, 3);
    assert.deepEqual(await groupRows(page), [
      ['Mesa 1', '20', '9', '45,00%', 'de 25,82% a 65,79%', 'sim', 'sim', likeFair],
      ['Grupo 1', '30', '12', '40,00%', 'de 24,59% a 57,68%', 'sim', 'sim', likeFair],
      ['Turma toda', '50', '21', '42,00%', 'de 29,38% a 55,77%', 'sim', 'sim', likeFair],
    ]);
    assert.equal(await page.locator('#lab [data-name=veredicto_grupos] p').evaluateAll((lines) => lines[2].textContent),
      '50% está dentro do intervalo: as partidas da turma ainda não distinguem o jogo de um jogo justo.');

    const picture = page.locator('#lab [data-name=grafico_grupos]');
    assert.equal(await picture.evaluate((plot) => plot.getAttribute('role')), 'img');
    // Both groups' bars and the class's, and the legend's, drawn on the page.
    assert.equal(await page.locator('#lab [data-name=grafico_grupos] svg rect[stroke=black]').count(), 4);
    const box = await picture.boundingBox();
    assert.ok(box.width > 300 && box.height > 100, JSON.stringify(box));

    await page.click('#lab button[data-action=remover_grupo_0]');
    await rowsShown(page, 2);
    assert.deepEqual((await groupRows(page)).map((row) => row[0]), ['Grupo 1', 'Turma toda']);
    assert.equal(await page.locator('#lab button[data-action=remover_grupo_1]').count(), 0);
    await game.close();
  });
  test('the table is kept across a reload, and emptied only after asking', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await page.locator('#lab').waitFor({ state: 'visible' });
    await join(page, { matches: '12', wins: '7', name: 'Mesa 1' });
    await rowsShown(page, 2);
    await page.reload();
    await page.locator('#lab').waitFor({ state: 'visible' });
    await rowsShown(page, 2);
    assert.deepEqual((await groupRows(page))[0].slice(0, 3), ['Mesa 1', '12', '7']);
    // Only the groups are kept.
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), ['tarvelo.turma']);

    await page.click('#lab button[data-action=apagar_turma]');
    await page.locator('#lab button[data-action=apagar_turma_nao]').waitFor();
    assert.equal(await page.locator('#lab [data-name=linha_apagar_turma]').evaluate((row) => row.firstChild.textContent),
      'Apagar todos os grupos da tabela da turma? Depois de apagados não se recuperam.');
    await page.click('#lab button[data-action=apagar_turma_sim]');
    await rowsShown(page, 0);
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), []);
    await page.reload();
    await page.locator('#lab').waitFor({ state: 'visible' });
    await page.locator('#lab [data-name=veredicto_grupos]').waitFor();
    assert.equal(await page.locator('#lab [data-name=veredicto_grupos]').textContent(),
      'Ainda não há grupos na tabela da turma.');
    // Each reload asked for the page itself again, and only that.
    const reloads = game.requests.splice(1).filter((url) => !url.startsWith('data:'));
    assert.deepEqual(new Set(reloads), new Set([game.requests[0]]));
    await game.close();
  });
  // Chromium alone writes a page into a PDF for a test to read.
  test('printed on A4: the lab alone, its tables and pictures, without its controls', {
    skip: process.env.TARVELO_BROWSER === 'firefox',
  }, async () => {
    const game = await openGame(browser, { fragment: 'laboratorio?partidas=1000&semente=2026' });
    const { page } = game;
    await page.locator('#lab [data-name=grafico] svg').waitFor();
    await join(page, { matches: '20', wins: '9', name: 'Mesa 1' });
    await rowsShown(page, 2);
    // The lab's button opens the browser's own printing.
    await page.evaluate(() => { globalThis.printed = 0; globalThis.print = () => { globalThis.printed += 1; }; });
    await page.click('#lab button[data-action=imprimir]');
    await page.waitForFunction(() => globalThis.printed === 1);

    const shownNow = () => page.evaluate(() => {
      const seen = (selector) => [...document.querySelectorAll(selector)]
        .filter((element) => element.getClientRects().length > 0).length;
      return {
        game: seen('#desktop'), buttons: seen('#lab button'), fields: seen('#lab input'),
        tables: seen('#lab table'), pictures: seen('#lab .lab-plot svg'), guide: seen('#lab [data-name=guia_professor]'),
      };
    });
    // Every table and picture the lab shows is printed: the groups' and the
    // run's among them.
    const onScreen = await shownNow();
    assert.ok(onScreen.tables >= 5 && onScreen.pictures >= 2, JSON.stringify(onScreen));
    await page.emulateMedia({ media: 'print' });
    assert.deepEqual(await shownNow(),
      { game: 0, buttons: 0, fields: 0, tables: onScreen.tables, pictures: onScreen.pictures, guide: 1 });
    const pdf = await page.pdf({ format: 'A4', preferCSSPageSize: true });
    const pages = pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) ?? [];
    assert.ok(pages.length >= 3, `${pages.length} pages`);
    if (process.env.TARVELO_PRINTED) await writeFile(process.env.TARVELO_PRINTED, pdf);
    await game.close();
  });
});
