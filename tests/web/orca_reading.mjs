// The page played from the keyboard in a Chromium window, or a Firefox one
// (TARVELO_BROWSER), while Orca listens (orca_page_test.py sets up the
// display, the buses, the speech server and Orca): each name prompt must be
// spoken as it opens, with Orca in focus mode so that the name typed goes
// into its field; every throw's outcome spoken once, as the board then
// shows it and as the rules give it; both messages that end the match as
// they open; and the results as their window opens. Every key goes through
// the X server, as a listener presses it, so Orca hears it first.
import assert from 'node:assert/strict';

import { control, names, openDialog, openGame, readBoard } from './harness.mjs';
import {
  caughtUp, focusBrowserWindow, heardSince, launchListenedBrowser, poll, press, spoken, typeText,
} from './orca_listening.mjs';

const { board, results: resultsWindow } = names;

// What the page says in each language; TARVELO_PAGE_LANGUAGE=en opens it in
// an English browser. The second name is left empty: the second player goes
// by order.
const SAYS = {
  pt: {
    locale: 'pt-PT',
    secondName: '2º jogador',
    outcome: (first, second) => String.raw`Dados ([1-6]) e ([1-6]), diferença (\d): (.+?) ganha (\d) fichas?`
      + String.raw`(, uma delas a vermelha de reserva)?\. ${first} (\d+), ${second} (\d+); `
      + String.raw`((não) restam fichas|resta 1 ficha|restam (\d+) fichas)\.`,
    prompt: (number) => `Insira o nome para o ${number}º Jogador:`,
    firstCount: 'Fichas ganhas, 1º jogador',
    throwButton: 'Lançar dados',
    messages: (winner) => ['O jogo terminou !!', `O vencedor é o ${winner}º jogador`],
    quit: 'Sair',
  },
  en: {
    locale: 'en-GB',
    secondName: '2nd player',
    outcome: (first, second) => String.raw`Dice ([1-6]) and ([1-6]), difference (\d): (.+?) wins (\d) chips?`
      + String.raw`(, one of them the red reserve)?\. ${first} (\d+), ${second} (\d+); `
      + String.raw`((no) chips left|1 chip left|(\d+) chips left)\.`,
    prompt: (number) => `Enter the ${number === 1 ? '1st' : '2nd'} Player's name:`,
    firstCount: 'Chips won, 1st player',
    throwButton: 'Throw dice',
    messages: (winner) => ['The match is over!', `The winner is the ${winner === 1 ? '1st' : '2nd'} player`],
    quit: 'Quit',
  },
}[process.env.TARVELO_PAGE_LANGUAGE ?? 'pt'];

const FIRST_NAME = 'Ana';
const SECOND_NAME = SAYS.secondName;
const OUTCOME = new RegExp(SAYS.outcome(FIRST_NAME, SECOND_NAME));

// The outcomes Orca has said, each once: Chromium may add an alert to its
// tree twice as it opens, and Orca then says the alert, with the throw it
// describes, twice in a row.
const outcomesSaid = () => spoken().map((text) => OUTCOME.exec(text)).filter(Boolean)
  .filter((said, k, all) => k === 0 || said[0] !== all[k - 1][0]);

// One spoken outcome against the rule, the counts before the throw and the
// board as it shows the throw.
function checkOutcome(said, board, before) {
  const [, die1, die2, difference, gainer, gained, reserve, chips1, chips2, , none, many] = said;
  const faces = [Number(die1), Number(die2)];
  assert.equal(Number(difference), Math.abs(faces[0] - faces[1]), said[0]);
  const firstGains = Number(difference) <= 2;
  assert.equal(gainer, firstGains ? FIRST_NAME : SECOND_NAME, said[0]);
  const expected = firstGains ? [before[0] + 1, before[1]] : [before[0], before[1] + 2];
  assert.deepEqual([Number(chips1), Number(chips2)], expected, said[0]);
  assert.equal(Number(gained), firstGains ? 1 : 2, said[0]);
  const chipsLeft = Math.max(0, 30 - expected[0] - expected[1]);
  assert.equal(none ? 0 : Number(many ?? 1), chipsLeft, said[0]);
  assert.equal(Boolean(reserve), expected[0] + expected[1] === 31, said[0]);
  assert.deepEqual([board.die1.face, board.die2.face, board.difference, board.chips1, board.chips2, board.chipsLeft],
    [...faces, difference, expected[0] ? String(expected[0]) : '', expected[1] ? String(expected[1]) : '',
      String(chipsLeft)], `the board shows what Orca said: ${said[0]}`);
  return expected;
}

// Chromium offers to translate the page as it opens; Orca says so once, and
// the page takes the focus after it.
const browser = await launchListenedBrowser();
try {
  const game = await openGame(browser, { locale: SAYS.locale });
  const { page } = game;
  focusBrowserWindow();

  // Each step waits until Orca has said where the player is (the title's
  // focus is set as the page loads, before Orca reads it).
  await heardSince(0, 'the page loaded', (text) => text.startsWith('Finished loading'));
  await caughtUp();
  let since = spoken().length;
  await press('Return'); // "Começar a jogar" has the focus
  for (const [number, name] of [[1, FIRST_NAME], [2, '']]) {
    // Said as it opens, its field as a text field, and Orca in focus mode:
    // the name typed next goes into the field, not to Orca's own keys.
    const field = `${SAYS.prompt(number)} entry`;
    await heardSince(since, `the ${number} prompt's field`, (text) => text.startsWith(field));
    await poll('Orca in focus mode', () => spoken().filter((text) => /^(Focus|Browse) mode/.test(text)).at(-1)
      ?.startsWith('Focus'));
    await caughtUp();
    await typeText(name);
    await poll(`the ${number} name in its field as typed`,
      async () => await page.evaluate(
        () => /** @type {HTMLInputElement} */ (document.getElementById('prompt-input')).value) === name);
    since = spoken().length;
    await press('Return');
  }
  await control(page, board.window, board.throwButton).waitFor();
  // The board says where the focus lands as it opens.
  await heardSince(since, 'the first player\'s count as the board opens',
    (text) => text.startsWith(SAYS.firstCount));
  await caughtUp();
  const atBoard = spoken().length;
  await press('Tab', 'Tab'); // from the first player's count to "Lançar dados"
  await heardSince(atBoard, 'the throw button has the focus', (text) => text.startsWith(SAYS.throwButton));
  await caughtUp();

  let counts = [0, 0];
  let heard = 0;
  let beforeLastThrow = 0;
  for (let throwNumber = 1; counts[0] + counts[1] < 30; ++throwNumber) {
    assert.ok(throwNumber <= 30, 'a match lasts 30 throws at most');
    beforeLastThrow = spoken().length;
    await press('space');
    const outcomes = await poll(`Orca to speak the outcome of throw ${throwNumber}`, () => {
      const found = outcomesSaid();
      return found.length > heard ? found : null;
    });
    assert.equal(outcomes.length, heard + 1, `one outcome for throw ${throwNumber}`);
    counts = checkOutcome(outcomes[heard], await readBoard(page), counts);
    heard += 1;
    if (counts[0] + counts[1] < 30) await caughtUp();
  }

  // Each message is said as it opens, before it is answered.
  const winner = counts[0] > counts[1] ? 1 : 2;
  let opening = beforeLastThrow;
  for (const text of SAYS.messages(winner)) {
    await poll(`the message "${text}"`, async () => (await openDialog(page)).text === text);
    await heardSince(opening, `"${text}"`, (said) => said.includes(text));
    await caughtUp();
    opening = spoken().length;
    await press('Return');
  }
  await poll('"Começar de novo" to take the focus', () => page.evaluate((name) => /** @type {HTMLElement} */ (document.activeElement)?.dataset.name
    === name, board.newMatchButton));

  // "Acabar Jogo": the results are read as their window opens.
  await caughtUp();
  const start = spoken().length;
  await control(page, board.window, board.endButton).focus();
  await press('Return');
  await control(page, resultsWindow.window, resultsWindow.quitButton).waitFor();
  const results = await Promise.all([resultsWindow.player1Wins, resultsWindow.player1Frequency,
    resultsWindow.player2Wins, resultsWindow.player2Frequency, resultsWindow.matchesPlayed]
    .map((name) => control(page, resultsWindow.window, name).inputValue()));
  await heardSince(start, `"${SAYS.quit}"`, (text) => text.startsWith(SAYS.quit));
  await poll(`Orca to say the results ${results.join(', ')}`, () => {
    const text = spoken().slice(start).join(' ');
    let at = 0;
    for (const result of results) {
      at = text.indexOf(` ${result}`, at);
      if (at < 0) return false;
      at += result.length + 1;
    }
    return true;
  });
  assert.equal(outcomesSaid().length, heard, 'nothing more was said of any throw than its one outcome');
  await game.close();
  console.log(`PASS: ${heard} throws, each outcome spoken once and as the board shows it; both messages; the results`);
} finally {
  await browser.close();
}
