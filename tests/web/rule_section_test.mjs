// The page's lab section "E se mudássemos as regras?": drawn from the same
// view as the desktop's, its buttons and fields change the rule, and the
// page's exact odds and simulation of a rule are the command line's for the
// same rule and seed.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import { launchBrowser, openGame } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const lab = (page) => page.locator('#lab');
const rowCells = (row) => row.locator('th, td').allTextContents();
const action = (page, name) => lab(page).locator(`button[data-action=${name}]`);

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
    const odds = lab(page).locator('table[data-name=probabilidades_regra]');
    await odds.waitFor();
    assert.equal(await odds.locator('caption').textContent(), 'Probabilidades exatas de uma partida com esta regra');
    assert.deepEqual(await rowCells(odds.locator('tbody tr').first()),
      ['Vitória do 1º jogador', '15084617728/31381059609', '48,07%']);

    // Difference 5 to the first player, and a pile of 40: each step waits
    // for the drawing it leads to.
    const five = action(page, 'regra_diferenca_5');
    assert.equal(await five.textContent(), '5: 2º');
    await five.click();
    await lab(page).locator('button[data-action=regra_diferenca_5]', { hasText: '5: 1º' }).waitFor();
    const pile = lab(page).locator('input[data-field=regra_fichas]');
    await pile.fill('40');
    await pile.press('Tab');
    const exact = desktop('--analise');
    await odds.locator('td', { hasText: exact.player1_win }).waitFor();
    assert.deepEqual((await rowCells(odds.locator('tbody tr').first())).slice(0, 2),
      ['Vitória do 1º jogador', exact.player1_win]);

    const seed = lab(page).locator('input[data-field=semente]');
    await seed.fill('2026');
    await seed.press('Tab');
    await action(page, 'simular_regra').click();
    const simulated = desktop('--simular', '10000', '--semente', '2026');
    const share = `${(simulated.player1_wins / 100).toFixed(2).replace('.', ',')}%`;
    await lab(page).getByText(`Em 10000 partidas com a semente 2026, o 1º jogador ganhou ${share},`).waitFor();
    await game.close();
  });

  test('a coin toss with equal gains is exactly fair, and so are the fairest rules near it', async () => {
    const game = await openGame(browser, { fragment: 'laboratorio' });
    const { page } = game;
    await action(page, 'regra_diferenca_2').click();
    await lab(page).locator('button[data-action=regra_diferenca_2]', { hasText: '2: 2º' }).waitFor();
    await action(page, 'regra_diferenca_5').click();
    await lab(page).locator('button[data-action=regra_diferenca_5]', { hasText: '5: 1º' }).waitFor();
    // A coin toss for the throw, one chip each: fair to the last fraction.
    const gain = lab(page).locator('input[data-field=regra_ganho2]');
    await gain.fill('1');
    await gain.press('Tab');
    // Level matches aside, each wins as often.
    await lab(page).getByText('Esta regra é exatamente justa: cada jogador ganha 42,78% das partidas.').waitFor();
    await action(page, 'procurar_regras_justas').click();
    const fairest = lab(page).locator('table[data-name=regras_justas]');
    await fairest.locator('tbody tr').nth(4).waitFor();
    for (const row of await fairest.locator('tbody tr').all())
      assert.equal((await rowCells(row)).at(-1), 'sim');
    await game.close();
  });
});
