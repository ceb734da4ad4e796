// One game played with the keyboard alone: the tab order of each window,
// Enter and Space on the focused button, the prompts and messages answered
// from the keyboard with the focus kept inside them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { checkFreshBoard, control, openDialog, launchBrowser, names, openGame, playMatch, readBoard } from './harness.mjs';

const { title, board } = names;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const focused = (page) => page.evaluate(() => document.activeElement?.dataset.name
  ?? document.activeElement?.closest('dialog')?.id ?? document.activeElement?.tagName);

async function tabs(page, count) {
  const visited = [];
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await focused(page));
  }
  return visited;
}

// The dialog keeps the focus however often Tab is pressed.
async function focusStaysIn(page, id) {
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.closest('dialog')?.id), id);
  }
}

async function answerByKeyboard(page, expected, keys) {
  const dialog = await openDialog(page);
  assert.equal(dialog.text, expected);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'prompt-input', 'the name field has the focus');
  await keys();
  await page.waitForFunction((text) => {
    const prompt = document.getElementById('prompt');
    return !prompt.open || prompt.querySelector('label').textContent !== text;
  }, expected);
}

test('a match from the keyboard alone', async () => {
  const game = await openGame(browser);
  const { page } = game;

  assert.equal(await focused(page), title.startButton, 'the title window opens with the focus on "Começar a jogar"');
  assert.deepEqual(await tabs(page, 2), [title.quitButton, title.picture]);
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), title.startButton);

  await page.keyboard.press('Enter');
  await answerByKeyboard(page, 'Insira o nome para o 1º Jogador:', async () => {
    await page.keyboard.type('Inês');
    await page.keyboard.press('Enter');
  });
  await answerByKeyboard(page, 'Insira o nome para o 2º Jogador:', async () => {
    await focusStaysIn(page, 'prompt');
    await page.keyboard.press('Escape');
  });

  const fresh = await readBoard(page);
  checkFreshBoard(fresh, 'Inês', '');
  assert.equal(fresh.focused, board.player1Chips);
  // "Começar de novo" is greyed out and left out of the round.
  assert.deepEqual(await tabs(page, 8), [board.player2Chips, board.throwButton, board.endButton, board.throws,
    board.difference, board.die1Box, board.die2Box, board.instructionsButton]);

  // Back to the throw button, then Space and Enter in turn.
  await control(page, board.window, board.player2Chips).focus();
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), board.throwButton);
  let presses = 0;
  const press = () => page.keyboard.press(presses++ % 2 === 0 ? 'Space' : 'Enter');
  const dismiss = async (p) => {
    const dialog = await openDialog(p);
    assert.equal(await p.evaluate(() => document.activeElement.closest('dialog')?.id), 'message');
    await focusStaysIn(p, 'message');
    await p.keyboard.press('Enter');
    await p.waitForFunction((text) => {
      const message = document.getElementById('message');
      return !message.open || message.querySelector('p').textContent !== text;
    }, dialog.text);
    return dialog.text;
  };
  await playMatch(page, press, dismiss);

  // The focus waits on "Começar de novo", now in the tab round.
  assert.equal(await focused(page), board.newMatchButton);
  await control(page, board.window, board.throws).focus();
  assert.deepEqual(await tabs(page, 2), [board.newMatchButton, board.difference]);
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Space');
  await page.waitForFunction((selector) => document.querySelector(selector).value === '',
    `[data-name="${board.window}"] [data-name="${board.throws}"]`);
  checkFreshBoard(await readBoard(page), 'Inês', '');
  assert.equal(await focused(page), board.throwButton);
  await game.close();
});
