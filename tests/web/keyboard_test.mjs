// One game played with the keyboard alone: the tab order of each window,
// Enter and Space on the focused button, the prompts and messages answered
// from the keyboard with the focus kept inside them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import {
  answerPrompt, checkFreshBoard, control, openDialog, launchBrowser, names, openGame, playMatch, readBoard, settled,
  waitForThrows,
} from './harness.mjs';

const { title, board, instructions: instructionsWindow } = names;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Where the focus is once the page has settled after the last key.
async function focused(page) {
  await settled(page);
  return page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement)?.dataset.name
    ?? document.activeElement?.closest('dialog')?.id ?? document.activeElement?.tagName);
}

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
    const prompt = /** @type {HTMLDialogElement} */ (document.getElementById('prompt'));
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
      const message = /** @type {HTMLDialogElement} */ (document.getElementById('message'));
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
  await waitForThrows(page, '');
  checkFreshBoard(await readBoard(page), 'Inês', '');
  assert.equal(await focused(page), board.throwButton);
  await game.close();
});

// The instructions open where they hide none of the board's buttons, on a
// wide screen beside the board and on a narrower one over its right part;
// Escape or their × closes them, and the focus goes back to "Instruções".
for (const [width, height] of [[1400, 950], [1024, 768]]) {
  test(`the instructions by keyboard on a ${width} × ${height} screen`, async () => {
    const game = await openGame(browser, { device: { viewport: { width, height } } });
    const { page } = game;
    await control(page, title.window, title.startButton).click();
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Ana');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');

    const instructions = page.locator(`section[data-name="${instructionsWindow.window}"]`);
    const inFocus = async () => {
      await settled(page);
      return page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).dataset.name
        ?? document.activeElement.getAttribute('aria-label'));
    };
    const open = async () => {
      await control(page, board.window, board.instructionsButton).focus();
      await page.keyboard.press('Enter');
      await instructions.waitFor({ state: 'visible' });
      assert.equal(await inFocus(), 'Fechar', 'the focus is on the ×');
    };
    const closed = async () => {
      await instructions.waitFor({ state: 'hidden' });
      assert.equal(await inFocus(), board.instructionsButton, 'the focus is back on "Instruções"');
    };

    await open();
    // Their texts are the ×'s description, so a screen reader reads them
    // as they open.
    await settled(page);
    const described = await page.evaluate(() => document.activeElement.getAttribute('aria-describedby')
      .split(' ').map((id) => document.getElementById(id).textContent).join(' '));
    assert.match(described.trim(),
      /^As regras do jogo .* Ganha o jogador que, no final, tiver mais fichas\..* edição escolar/s);
    const panel = await instructions.boundingBox();
    assert.ok(panel.x >= 0 && panel.y >= 0 && panel.x + panel.width <= width && panel.y + panel.height <= height,
      `the instructions are on the screen: ${JSON.stringify(panel)}`);
    for (const name of [board.throwButton, board.endButton, board.newMatchButton, board.instructionsButton]) {
      const button = await control(page, board.window, name).boundingBox();
      const apart = button.x + button.width <= panel.x || panel.x + panel.width <= button.x
        || button.y + button.height <= panel.y || panel.y + panel.height <= button.y;
      assert.ok(apart, `${name} is not covered`);
    }
    await page.keyboard.press('Escape');
    await closed();

    await open();
    await page.keyboard.press('Enter');
    await closed();
    await game.close();
  });
}
