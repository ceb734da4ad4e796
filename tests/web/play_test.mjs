// Whole games played through the page's buttons, from the title window to
// "Sair": the name prompts, matches checked after every throw, the messages
// that end them, a new match, the instructions and the results.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import {
  answerPrompt, checkFreshBoard, control, frequencyText, launchBrowser, names, openGame, playMatch,
  readBoard, settled, waitForThrows,
} from './harness.mjs';

const { title, board, results, instructions } = names;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const throwButton = (page) => () => control(page, board.window, board.throwButton).click();

async function startSession(page, name1, name2) {
  await control(page, title.window, title.startButton).click();
  await answerPrompt(page, 'Insira o nome para o 1º Jogador:', name1);
  await answerPrompt(page, 'Insira o nome para o 2º Jogador:', name2);
  // The prompt closes before the engine has drawn the board: the session
  // has begun once the board is on the screen.
  await control(page, board.window, board.throwButton).waitFor();
}

async function visibleWindows(page) {
  await settled(page);
  return page.locator('section.window:not([hidden])')
    .evaluateAll((panels) => panels.map((panel) => panel.dataset.name).sort());
}

// The results window's texts, by the names of the constants of their controls.
async function readResults(page) {
  const shown = ['player1Name', 'player2Name', 'player1Wins', 'player1Frequency', 'player2Wins',
    'player2Frequency', 'matchesPlayed'].map((key) => [key, results[key]]);
  await settled(page);
  return page.locator(`[data-name="${results.window}"]`).evaluate((panel, controls) => Object.fromEntries(
    controls.map(([key, name]) => {
      const element = panel.querySelector(`[data-name="${name}"]`);
      return [key, element instanceof HTMLInputElement ? element.value : element.textContent];
    })), shown);
}

// Plays at least three matches, and more until the shares of wins have
// decimals; returns the wins.
async function playUntilBothWin(page, name1, name2) {
  const wins = { 1: 0, 2: 0 };
  const played = () => wins[1] + wins[2];
  while (played() < 3 || !frequencyText(wins[1], played(), ',').includes(',')) {
    const outcome = await playMatch(page, throwButton(page));
    wins[outcome.winner] += 1;
    await control(page, board.window, board.newMatchButton).click();
    await page.waitForFunction(() => document.getElementById('announcer').textContent.startsWith('Novo jogo'));
    const fresh = await readBoard(page);
    checkFreshBoard(fresh, name1, name2);
    assert.equal(fresh.focused, board.throwButton, '"Começar de novo" hands the focus to the throw button');
    assert.equal(fresh.announced, 'Novo jogo: monte cheio, 30 fichas e a vermelha de reserva.');
    assert.ok(played() < 12, 'shares with decimals come within a dozen matches');
  }
  return { wins };
}

describe('a whole game in Portuguese', () => {
  test('names, matches, a new match, the instructions, the results and the end', async () => {
    const game = await openGame(browser, { locale: 'pt-PT' });
    const { page } = game;
    assert.equal(await page.title(), 'Tarvelo');
    assert.deepEqual(await visibleWindows(page), [title.window]);
    assert.equal(await page.evaluate(() => globalThis.seedRequests), 1, 'the dice are seeded once');

    // One name typed with accents and spaces, the other prompt cancelled.
    await startSession(page, ' Ana Lúcia ', null);
    assert.deepEqual(await visibleWindows(page), [board.window]);
    assert.equal(await page.title(), 'Tarvelo');
    const fresh = await readBoard(page);
    checkFreshBoard(fresh, ' Ana Lúcia ', '');
    assert.equal(fresh.focused, board.player1Chips);

    // The instructions twice: one panel, in front of the board.
    const bothShown = [board.window, instructions.window].sort();
    await control(page, board.window, board.instructionsButton).click();
    await control(page, board.window, board.instructionsButton).click();
    assert.deepEqual(await visibleWindows(page), bothShown);
    assert.equal(await page.locator(`section.window[data-name="${instructions.window}"]`).count(), 1);
    const front = await page.evaluate(([instructionsWindow, boardWindow]) => {
      const z = (name) => Number(/** @type {HTMLElement} */ (document.querySelector(`section[data-name="${name}"]`)).style.zIndex);
      return z(instructionsWindow) > z(boardWindow);
    }, [instructions.window, board.window]);
    assert.ok(front, 'the instructions are in front');
    // Closed with its title bar's button, it opens again on the next press.
    await page.click(`section[data-name="${instructions.window}"] .title-bar .close`);
    assert.deepEqual(await visibleWindows(page), [board.window]);
    await control(page, board.window, board.instructionsButton).click();
    assert.deepEqual(await visibleWindows(page), bothShown);

    const { wins } = await playUntilBothWin(page, ' Ana Lúcia ', '');
    // Half a match more: unfinished, it does not count.
    await control(page, board.window, board.throwButton).click();

    await control(page, board.window, board.endButton).click();
    assert.deepEqual(await visibleWindows(page), [results.window, instructions.window].sort());
    assert.equal(await page.title(), 'Form3');
    const played = wins[1] + wins[2];
    assert.deepEqual(await readResults(page), {
      player1Name: ' Ana Lúcia ',
      player2Name: '',
      player1Wins: String(wins[1]),
      player1Frequency: frequencyText(wins[1], played, ','),
      player2Wins: String(wins[2]),
      player2Frequency: frequencyText(wins[2], played, ','),
      matchesPlayed: String(played),
    });
    assert.match((await readResults(page)).player1Frequency, /^\d+,\d+%$/);
    assert.equal(await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).dataset.name), results.quitButton);

    // "Sair" leaves no window, only the line that says the game is over.
    await control(page, results.window, results.quitButton).click();
    assert.deepEqual(await visibleWindows(page), []);
    assert.equal(await page.locator('section.window').count(), 0);
    assert.equal(await page.locator('#ended').textContent(), 'O jogo terminou. Já pode fechar esta página.');
    assert.ok((await page.locator('#ended').boundingBox()).y < 100, 'the line is at the top of the page');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ended');
    await game.close();
  });

  test('"Acabar Jogo" before any match has ended shows zeros without percent signs', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await startSession(page, 'Rui', 'Eva');
    await control(page, board.window, board.throwButton).click();
    await control(page, board.window, board.endButton).click();
    assert.deepEqual(await readResults(page), {
      player1Name: 'Rui',
      player2Name: 'Eva',
      player1Wins: '0',
      player1Frequency: '0',
      player2Wins: '0',
      player2Frequency: '0',
      matchesPlayed: '0',
    });
    await game.close();
  });

  test('"Sair" on the title window ends the game at once', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await control(page, title.window, title.quitButton).click();
    await settled(page);
    assert.equal(await page.locator('section.window').count(), 0);
    assert.equal(await page.locator('dialog[open]').count(), 0);
    assert.equal(await page.locator('#ended').isVisible(), true);
    await game.close();
  });
});

describe('the reserve chip', () => {
  // With this seed the first match ends with one chip left and a throw for
  // the second player.
  test('goes to the second player with the last chip, and back to the pile for the next match', async () => {
    const game = await openGame(browser, { seed: 16 });
    const { page } = game;
    await startSession(page, 'Ana', 'Rui');
    const outcome = await playMatch(page, throwButton(page));
    assert.deepEqual(outcome, { matchOver: true, winner: 2, reserveGiven: true });
    const ended = await readBoard(page);
    assert.equal(ended.chipsLeft, '0');
    assert.equal(ended.grid2.filter((chip) => chip === 'red').length, 1);
    await control(page, board.window, board.newMatchButton).click();
    checkFreshBoard(await readBoard(page), 'Ana', 'Rui');
    await game.close();
  });
});

// A screen reader may hear of a move of the focus long after it: it follows
// the focus into a dialog, and on to the next, only if the focus never goes
// back to the page between the two (it would then take the new dialog's
// control for where it already is, and say nothing of it).
describe('the focus with the dialogs', () => {
  test('goes from each name prompt and each message straight on to the next, and then to the board', async () => {
    const game = await openGame(browser, { seed: 16 });
    const { page } = game;
    // Each control that takes the focus: a dialog's by the dialog's text,
    // a window's by its name.
    await page.evaluate(() => {
      const moves = [];
      globalThis.focusMoves = moves;
      document.addEventListener('focusin', (event) => {
        const target = /** @type {HTMLElement} */ (event.target);
        const dialog = target.closest('dialog');
        moves.push(dialog ? `dialog: ${dialog.querySelector('label, p').textContent}` : target.dataset.name);
      });
    });
    // From the first dialog's focus on, the page's controls that had it.
    const pageFocusSince = async (first) => {
      const moves = await page.evaluate(() => globalThis.focusMoves);
      const from = moves.indexOf(`dialog: ${first}`);
      assert.ok(from >= 0, `the focus went into "${first}": ${JSON.stringify(moves)}`);
      return moves.slice(from).filter((move) => !move.startsWith('dialog: '));
    };
    await startSession(page, 'Ana', 'Rui');
    await readBoard(page);
    assert.deepEqual(await pageFocusSince('Insira o nome para o 1º Jogador:'), [board.player1Chips]);
    await page.evaluate(() => { globalThis.focusMoves.length = 0; });
    await control(page, board.window, board.throwButton).focus();
    await playMatch(page, throwButton(page));
    assert.deepEqual(await pageFocusSince('O jogo terminou !!'), [board.newMatchButton]);
    await game.close();
  });
});

describe('a browser in English', () => {
  test('the shares of wins are written with a point', async () => {
    // The game in Portuguese, as the address asks: the numbers still
    // follow the browser's language.
    const game = await openGame(browser, { locale: 'en-GB', fragment: 'lingua=pt' });
    const { page } = game;
    await startSession(page, 'Ann', 'Bob');
    const { wins } = await playUntilBothWin(page, 'Ann', 'Bob');
    await control(page, board.window, board.endButton).click();
    const played = wins[1] + wins[2];
    const shown = await readResults(page);
    assert.equal(shown.player1Frequency, frequencyText(wins[1], played, '.'));
    assert.equal(shown.player2Frequency, frequencyText(wins[2], played, '.'));
    assert.match(shown.player1Frequency, /^\d+\.\d+%$/);
    await game.close();
  });
});

describe('the page keeps the session', () => {
  test('"Começar a jogar" pressed twice at once asks the names once and starts one session', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await control(page, title.window, title.startButton).evaluate((button) => { button.click(); button.click(); });
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Ana');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');
    await throwButton(page)();
    await waitForThrows(page, 1);
    await settled(page);
    assert.equal(await page.locator('dialog[open]').count(), 0, 'no third prompt');
    const drawn = await readBoard(page);
    assert.deepEqual([drawn.name1, drawn.name2], ['Ana', 'Rui']);
    await game.close();
  });

  // The title window comes with the page, as markup made from its table,
  // and is shown before the engine is made; a press meanwhile waits for the engine,
  // is run once, and the engine does not build the window a second time.
  test('the title is there before the engine, and a press on it then runs once the engine is', async () => {
    const game = await openGame(browser, { heldBack: true });
    const { page } = game;
    assert.equal(await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).dataset.name), title.startButton);
    // The press has been taken once its click has gone through the page.
    await page.evaluate(() => {
      globalThis.clicked = new Promise((resolve) => { addEventListener('click', resolve, { once: true }); });
    });
    await page.keyboard.press('Enter');
    await page.evaluate(() => globalThis.clicked.then(() => true));
    assert.equal(await page.locator('dialog[open]').count(), 0, 'no prompt before the engine is made');
    await page.evaluate(() => globalThis.releaseEngine());
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Ana');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');
    await throwButton(page)();
    await waitForThrows(page, 1);
    await settled(page);
    assert.equal(await page.locator('dialog[open]').count(), 0, 'no third prompt');
    assert.equal(await page.locator(`section[data-name="${title.window}"]`).count(), 1, 'one title window');
    assert.deepEqual(await visibleWindows(page), [board.window]);
    await game.close();
  });

  // The page makes its dialogs modal itself (the windows stay in the
  // accessibility tree): "Sair" behind a name prompt, clicked where it shows
  // or pressed as a screen reader presses a control, must not end the game
  // once the names are in.
  test('a window behind an open dialog takes no press, by the mouse or by a screen reader', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await control(page, title.window, title.startButton).click();
    await page.locator('dialog#prompt[open]').waitFor();
    await settled(page);
    const quit = control(page, title.window, title.quitButton);
    const box = await quit.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.up();
    await quit.evaluate((button) => button.click());
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Ana');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Rui');
    await control(page, board.window, board.throwButton).waitFor();
    assert.deepEqual(await visibleWindows(page), [board.window]);
    assert.equal(await page.locator('#ended').isVisible(), false, 'the game goes on');
    await game.close();
  });

  test('leaving or reloading asks first once a session has begun, and no longer after "Sair"', async () => {
    const game = await openGame(browser);
    const { page } = game;
    const asked = [];
    page.on('dialog', (dialog) => { asked.push(dialog.type()); dialog.dismiss(); });

    await page.reload();
    await page.locator(`[data-name="${title.window}"]`).waitFor();
    assert.deepEqual(asked, [], 'nothing to lose at the title');

    await startSession(page, 'Ana', 'Rui');
    await throwButton(page)();
    await settled(page);
    await page.reload({ timeout: 2000 }).catch(() => {});
    assert.deepEqual(asked, ['beforeunload']);
    assert.equal(await readBoard(page).then((drawn) => drawn.throws), '1', 'kept when the player stays');

    await control(page, board.window, board.endButton).click();
    await control(page, results.window, results.quitButton).click();
    await settled(page);
    await page.reload();
    await page.locator(`[data-name="${title.window}"]`).waitFor();
    assert.deepEqual(asked, ['beforeunload'], 'the game was over');
    // Each reload asked for the page itself again, and only that.
    const reloads = game.requests.splice(1).filter((url) => !url.startsWith('data:'));
    assert.deepEqual(new Set(reloads), new Set([page.url()]));
    await game.close();
  });

  test('the page fits its window without a scroll bar', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await startSession(page, 'Ana', 'Rui');
    await settled(page);
    const size = await page.evaluate(() => {
      const root = document.documentElement;
      return [root.scrollWidth, root.scrollHeight, root.clientWidth, root.clientHeight];
    });
    assert.ok(size[0] <= size[2] && size[1] <= size[3], `page ${size[0]} × ${size[1]} in ${size[2]} × ${size[3]}`);
    await game.close();
  });

  // A request that fails in the page leaves the game playable: it is said
  // on the page and reported as the page's error, and the next click works.
  test('a failed request is reported and the next one runs', async () => {
    const game = await openGame(browser);
    const { page } = game;
    await startSession(page, 'Ana', 'Rui');
    await page.evaluate((boardWindow) => {
      const field = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
      let failures = 1;
      Object.defineProperty(HTMLInputElement.prototype, 'value', {
        ...field,
        set(text) {
          if (failures > 0 && this.closest(`[data-name="${boardWindow}"]`)) {
            failures -= 1;
            throw new Error('a text box refused its text');
          }
          field.set.call(this, text);
        },
      });
    }, board.window);
    await throwButton(page)();
    await page.locator('#failure').waitFor({ state: 'visible' });
    assert.match(await page.locator('#failure').textContent(), /^Ocorreu um erro no jogo: .*refused its text/);
    assert.equal(game.errors.length, 1, JSON.stringify(game.errors));
    assert.match(game.errors[0], /refused its text/);
    game.errors.splice(0);

    await throwButton(page)();
    await waitForThrows(page, 2);
    await control(page, board.window, board.instructionsButton).click();
    assert.deepEqual(await visibleWindows(page), [board.window, instructions.window].sort());
    await game.close();
  });
});
