// The page's lab section "E se mudássemos as regras?": drawn from the same
// view as the desktop's, its buttons and fields change the rule, and the
// page's exact odds and simulation of a rule are the command line's for the
// same rule and seed. Written with the calls the Firefox driver shares, so
// it runs in both engines.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import { launchBrowser, openGame } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const ODDS = '#lab table[data-name=probabilidades_regra]';
const action = (name) => `#lab button[data-action=${name}]`;
const field = (name) => `#lab input[data-field=${name}]`;

// The cells of a table's rows, as the page shows them.
const rows = (page, table) => page.locator(`${table} tbody tr`).evaluateAll((trs) => trs.map(
  (tr) => [...tr.querySelectorAll('th, td')].map((cell) => cell.textContent)));

// Waits until some text of the lab reads as given.
const shown = (page, text) => page.waitForFunction(
  (wanted) => [...document.querySelectorAll('#lab p, #lab td, #lab button')].some((node) => node.textContent.startsWith(wanted)),
  text);

// A field typed in and left for the heading of the section, as a user does
// with the mouse: the page reads a field as it is left.
async function type(page, name, text) {
  await page.fill(field(name), text);
  await page.locator('#lab [data-name=titulo_regras]').click();
}

// The desktop program's answer for the same rule, as its JSON.
function desktop(...options) {
  const program = process.env.TARVELO_DESKTOP_PROGRAM;
  assert.ok(program, 'TARVELO_DESKTOP_PROGRAM names the desktop program to compare with');
  return JSON.parse(execFileSync(program, [...options, '--fichas', '40', '--diferencas', '0,1,2,5', '--formato', 'json'],
    { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } }));
}

describe('the lab\'s rules', () => {
  test('a rule chosen on the page has the command line\'s exact odds and simulation', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await page.locator(`${ODDS} tbody tr:first-child td:first-of-type`).waitFor();
    assert.equal(await page.locator(`${ODDS} caption`).textContent(), 'Probabilidades exatas de uma partida com esta regra');
    assert.deepEqual((await rows(page, ODDS))[0], ['Vitória do 1º jogador', '15084617728/31381059609', '48,07%']);

    // Difference 5 to the first player, and a pile of 40: each step waits
    // for the drawing it leads to.
    assert.equal(await page.locator(action('regra_diferenca_5')).textContent(), '5: 2º');
    await page.locator(action('regra_diferenca_5')).click();
    await shown(page, '5: 1º');
    await type(page, 'regra_fichas', '40');
    const exact = desktop('--analise');
    await shown(page, exact.player1_win);
    assert.deepEqual((await rows(page, ODDS))[0].slice(0, 2), ['Vitória do 1º jogador', exact.player1_win]);

    await type(page, 'semente', '2026');
    await page.locator(action('simular_regra')).click();
    const simulated = desktop('--simular', '10000', '--semente', '2026');
    const share = `${(simulated.player1_wins / 100).toFixed(2).replace('.', ',')}%`;
    await shown(page, `Em 10000 partidas com a semente 2026, o 1º jogador ganhou ${share},`);
    await game.close();
  });

  test('a coin toss with equal gains is exactly fair, and so are the fairest rules near it', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await page.locator(action('regra_diferenca_2')).click();
    await shown(page, '2: 2º');
    await page.locator(action('regra_diferenca_5')).click();
    await shown(page, '5: 1º');
    // A coin toss for the throw, one chip each: fair to the last fraction,
    // each winning as often once the level matches are set aside.
    await type(page, 'regra_ganho2', '1');
    await shown(page, 'Esta regra é exatamente justa: cada jogador ganha 42,78% das partidas.');
    await page.locator(action('procurar_regras_justas')).click();
    await page.locator('#lab table[data-name=regras_justas] tbody tr:nth-child(5)').waitFor();
    for (const row of await rows(page, '#lab table[data-name=regras_justas]'))
      assert.equal(row.at(-1), 'sim');
    await game.close();
  });
});
