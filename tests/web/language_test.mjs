// The page's language: an English browser gets the whole game in English,
// from the opening window to the end of a match and the lab, a Portuguese
// one the game as it always was; the address (#lingua=en) and the page's
// own choice, which the browser keeps, come before the browser's language.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { answerPrompt, control, dismissMessage, launchBrowser, names, openGame, settled } from './harness.mjs';

const { title, board } = names;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// What a reader of the page sees now, and the page's own lines a screen
// reader finds on its buttons; the choice of language names each language
// in itself.
async function shownTexts(page) {
  await settled(page);
  return page.evaluate(() => {
    const languageNames = [.../** @type {HTMLSelectElement} */ (document.getElementById('language')).options]
      .map((option) => option.text);
    return {
      lang: document.documentElement.lang,
      body: document.body.innerText.split('\n').filter((line) => !languageNames.includes(line.trim())).join('\n'),
      labels: [...document.querySelectorAll('[aria-label]')].map((element) => element.getAttribute('aria-label')),
    };
  });
}

// No word the page shows or names is Portuguese.
function expectNoPortuguese({ body, labels }) {
  for (const text of [body, ...labels]) {
    assert.doesNotMatch(text, /[çãõáéíóúâêº]|\b(jogo|jogador|dados|fichas|Sair|Cancelar)\b/i, text);
  }
}

const captionOf = (page, window, name) => control(page, window, name).textContent();

describe('a browser in English', () => {
  test('plays a whole match in English, and the lab speaks it too', async () => {
    const game = await openGame(browser, { locale: 'en-US' });
    const { page } = game;
    assert.equal(await captionOf(page, title.window, title.startButton), 'Start playing');
    assert.equal(await page.locator('#lab-open').textContent(), 'Is the game fair?');
    expectNoPortuguese(await shownTexts(page));
    assert.equal((await shownTexts(page)).lang, 'en');

    await control(page, title.window, title.startButton).click();
    assert.equal(await page.locator('#prompt button[value=cancel]').textContent(), 'Cancel');
    await answerPrompt(page, 'Enter the 1st Player\'s name:', 'Ann');
    await answerPrompt(page, 'Enter the 2nd Player\'s name:', 'Bob');
    const press = control(page, board.window, board.throwButton);
    assert.equal(await press.textContent(), 'Throw dice');
    const announcer = page.locator('#announcer');
    while (!(await page.locator('#message').evaluate((dialog) => /** @type {HTMLDialogElement} */ (dialog).open))) {
      await press.click();
      await settled(page);
      const said = await announcer.textContent();
      if (said) assert.match(said, /^Dice \d and \d, difference \d: (Ann|Bob) wins (1 chip|2 chips)/);
    }
    expectNoPortuguese(await shownTexts(page));
    assert.equal(await dismissMessage(page), 'The match is over!');
    assert.match(await dismissMessage(page), /^The winner is the (1st|2nd) player$/);
    await control(page, board.window, board.newMatchButton).waitFor();
    assert.equal(await captionOf(page, board.window, board.newMatchButton), 'Play again');

    await page.locator('#lab-open').click();
    await page.locator('#lab-body h2, #lab-body h3').first().waitFor();
    expectNoPortuguese(await shownTexts(page));
    await game.close();
  });
});

describe('the language asked for', () => {
  test('the address and the page\'s choice come before the browser\'s language', async () => {
    // A Portuguese browser, English by the address.
    const game = await openGame(browser, { locale: 'pt-PT', fragment: 'lingua=en' });
    const { page } = game;
    assert.equal(await captionOf(page, title.window, title.startButton), 'Start playing');
    assert.equal(await page.locator('#language').inputValue(), 'en');

    // Portuguese chosen on the page: a new game in it, the choice kept for
    // the next visit, whatever the browser's language.
    await Promise.all([page.waitForEvent('load'), page.locator('#language').selectOption('pt_PT')]);
    await control(page, title.window, title.startButton).waitFor();
    await page.waitForFunction(() => !document.getElementById('cannot-start'));
    assert.equal(await captionOf(page, title.window, title.startButton), 'Começar a jogar');
    assert.equal((await shownTexts(page)).lang, 'pt');
    await page.goto(page.url().split('#')[0]);
    await control(page, title.window, title.startButton).waitFor();
    assert.equal(await captionOf(page, title.window, title.startButton), 'Começar a jogar');
    // Only the page itself was asked for, once a visit, and nothing went wrong.
    await game.context.close();
    assert.equal(new Set(game.requests.filter((asked) => !asked.startsWith('data:'))).size, 1);
    assert.deepEqual(game.errors, []);
  });

  test('a Portuguese browser gets the game as it always was', async () => {
    const game = await openGame(browser, { locale: 'pt-PT' });
    const { page } = game;
    assert.equal(await captionOf(page, title.window, title.startButton), 'Começar a jogar');
    assert.equal(await page.locator('#lab-open').textContent(), 'O jogo é justo?');
    assert.equal(await page.locator('#language').inputValue(), 'pt_PT');
    await game.close();
  });
});
