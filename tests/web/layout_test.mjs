// Every control of the four windows where its layout table puts it, at its
// size, with its text, font and colour; the windows' client areas and
// captions; the pictures and the font embedded.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { answerPrompt, control, launchBrowser, layouts, names, openGame, settled } from './harness.mjs';

const { title, board, results, instructions } = names;

let browser;
let game;
before(async () => {
  browser = await launchBrowser();
  game = await openGame(browser);
});
after(async () => {
  await game?.close();
  await browser?.close();
});

// Each control as drawn, in CSS pixels from its window's client area, once
// the page has settled after the step that showed it.
async function drawnControls(page, window) {
  await settled(page);
  return page.locator(`section[data-name="${window}"]`).evaluate((panel) => {
    const client = panel.querySelector('.client').getBoundingClientRect();
    const drawn = {};
    for (const element of panel.querySelectorAll('.client [data-name]')) {
      const name = element.dataset.name;
      const style = getComputedStyle(element);
      const rect = element.getBoundingClientRect();
      const shown = rect.width > 0 && style.display !== 'none';
      const entry = {
        shown,
        // A hidden control keeps the place the table gives it.
        box: shown
          ? [rect.left - client.left, rect.top - client.top, rect.width, rect.height]
          : ['left', 'top', 'width', 'height'].map((side) => parseFloat(element.style[side])),
        text: element instanceof HTMLInputElement ? element.value : element.textContent,
        fontSize: style.fontSize,
        fontWeight: style.fontWeight,
        fontStyle: style.fontStyle,
        fontFamily: style.fontFamily,
        back: style.backgroundColor,
        border: [style.borderTopWidth, style.borderTopColor, style.borderBottomColor],
        disabled: element.disabled ?? null,
        tabIndex: element.tabIndex,
      };
      const line = element.querySelector('line');
      if (line) {
        const at = (x, y) => [rect.left - client.left + Number(line.getAttribute(x)),
          rect.top - client.top + Number(line.getAttribute(y))];
        entry.ends = [...at('x1', 'y1'), ...at('x2', 'y2')];
        entry.stroke = line.getAttribute('stroke');
        entry.strokeWidth = line.getAttribute('stroke-width');
      }
      drawn[name] = entry;
    }
    return {
      client: [client.width, client.height],
      caption: panel.querySelector('.title-bar span').textContent,
      background: getComputedStyle(panel.querySelector('.client')).backgroundColor,
      controls: drawn,
    };
  });
}

const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;

// Texts the program writes while playing: the names, counts and results.
const WRITTEN = { [board.window]: new Set([board.player1Name, board.player2Name]), [results.window]: new Set() };

// The places the tests below read off the design by hand are in pixels of
// 15 twips, so a changed ratio fails them.
function checkWindow(sheet, drawn) {
  const px = (twips) => twips / sheet.twipsPerPixel;
  assert.deepEqual(drawn.client, [px(sheet.clientWidth), px(sheet.clientHeight)], `${sheet.name} client area`);
  assert.equal(drawn.caption, sheet.caption);
  assert.equal(drawn.background, rgb(sheet.background));
  for (const row of sheet.controls) {
    const where = `${sheet.name} ${row.name}`;
    const shown = drawn.controls[row.name];
    assert.ok(shown, `${where} is on the page`);
    if (row.kind === 'Line') {
      assert.deepEqual(shown.ends, [row.x1, row.y1, row.x2, row.y2].map(px), where);
      assert.equal(shown.stroke, row.fore, where);
      assert.equal(shown.strokeWidth, '3', where);
      continue;
    }
    assert.deepEqual(shown.box, [row.left, row.top, row.width, row.height].map(px), where);
    assert.equal(shown.shown, row.visible, `${where} visible`);
    if (row.caption && !WRITTEN[sheet.name]?.has(row.name)) assert.equal(shown.text, row.caption, where);
    if (row.fontPoints > 0) {
      assert.equal(shown.fontSize, `${(row.fontPoints * 4) / 3}px`, `${where} font size`);
      assert.equal(shown.fontWeight, row.bold ? '700' : '400', where);
      assert.equal(shown.fontStyle, row.italic ? 'italic' : 'normal', where);
      assert.match(shown.fontFamily, /^"Comic Sans MS", "Tarvelo Comic Neue"/, where);
    }
    if (row.back.startsWith('#')) assert.equal(shown.back, rgb(row.back), `${where} colour`);
    // The thin sunken frame: dark above, light below.
    if (row.border3d) {
      assert.deepEqual(shown.border, ['2px', 'rgb(128, 128, 128)', 'rgb(255, 255, 255)'], `${where} border`);
    }
    if (row.kind === 'Button') assert.equal(shown.disabled, !row.enabled, `${where} enabled`);
    if (row.takesFocus) {
      assert.equal(shown.tabIndex, row.tabIndex + 1, `${where} tab order`);
    }
  }
}

describe('the windows drawn from their tables', () => {
  test('the title window', async () => {
    const drawn = await drawnControls(game.page, title.window);
    checkWindow(layouts[title.window], drawn);
    // A few places read straight off the design, beside the tables.
    assert.deepEqual(drawn.controls[title.startButton].box, [80, 304, 129, 49]);
    assert.deepEqual(drawn.controls[title.picture].box, [160, 16, 281, 265]);
  });

  test('the board, as it first opens', async () => {
    const { page } = game;
    await control(page, title.window, title.startButton).click();
    await answerPrompt(page, 'Insira o nome para o 1º Jogador:', 'Maria');
    await answerPrompt(page, 'Insira o nome para o 2º Jogador:', 'Zé');
    const drawn = await drawnControls(page, board.window);
    checkWindow(layouts[board.window], drawn);
    const pileChip = (k) => drawn.controls[`${board.pile}(${k})`];
    assert.equal(drawn.controls[board.player1Name].text, 'Maria');
    assert.equal(drawn.controls[board.player2Name].text, 'Zé');
    assert.deepEqual(pileChip(30).box, [560, 400, 33, 33]);
    assert.deepEqual(pileChip(0).box, [624, 400, 33, 33]);
    assert.deepEqual(drawn.controls[`${board.player2Grid}(27)`].box, [280 + 16 * 6, 384 + 32 * 3, 33, 33]);
    assert.deepEqual(drawn.controls.Line11.ends, [568, 440, 568, 584]);
    assert.equal(pileChip(0).back, 'rgb(255, 0, 0)');
    assert.equal(pileChip(1).back, 'rgb(0, 0, 255)');
    assert.equal(drawn.controls[board.chipsLeft].text, '30');
    assert.equal(drawn.controls[board.newMatchButton].disabled, true);
  });

  test('the instructions window', async () => {
    const { page } = game;
    await control(page, board.window, board.instructionsButton).click();
    const drawn = await drawnControls(page, instructions.window);
    checkWindow(layouts[instructions.window], drawn);
    assert.equal(drawn.controls.Label1.text, '  As regras do jogo "Quilmora" são as seguintes:');
    assert.equal(drawn.controls.Label14.fontStyle, 'italic');
    assert.deepEqual(drawn.controls.Label14.box, [16, 440, 113, 25]);

    // A window moves by its title bar, and only by it.
    const panel = page.locator(`section[data-name="${instructions.window}"]`);
    const before = await panel.boundingBox();
    await page.mouse.move(before.x + 60, before.y + 10);
    await page.mouse.down();
    await page.mouse.move(before.x + 160, before.y + 60, { steps: 4 });
    await page.mouse.up();
    const moved = await panel.boundingBox();
    assert.deepEqual([moved.x - before.x, moved.y - before.y], [100, 50]);
    await page.mouse.move(moved.x + 60, moved.y + 100);
    await page.mouse.down();
    await page.mouse.move(moved.x + 160, moved.y + 150, { steps: 4 });
    await page.mouse.up();
    assert.deepEqual(await panel.boundingBox(), moved);
  });

  test('the results window', async () => {
    const { page } = game;
    await control(page, board.window, board.endButton).click();
    const drawn = await drawnControls(page, results.window);
    checkWindow(layouts[results.window], drawn);
    assert.equal(drawn.caption, 'Form3');
    assert.deepEqual(drawn.controls[results.quitButton].box, [408, 304, 121, 49]);
  });

  test('the pictures and the font come with the page', async () => {
    const { page } = game;
    const embedded = await page.evaluate(async ([faceStore, titleWindow, titlePicture]) => {
      await document.fonts.ready;
      const images = [.../** @type {NodeListOf<HTMLImageElement>} */ (document.querySelectorAll('img[src]'))];
      return {
        pictures: images.every((img) => img.src.startsWith('data:image/jpeg;base64,') && img.complete && img.naturalWidth > 0),
        sizes: [0, 1, 2, 3, 4, 5].map((i) => {
          const img = /** @type {HTMLImageElement} */ (document.querySelector(`[data-name="${faceStore}(${i})"] img`));
          return [img.naturalWidth, img.naturalHeight];
        }),
        title: (() => {
          const img = /** @type {HTMLImageElement} */ (
            document.querySelector(`[data-name="${titleWindow}"] [data-name="${titlePicture}"] img`));
          return [img.naturalWidth, img.naturalHeight];
        })(),
        bold: (await document.fonts.load('700 12pt "Tarvelo Comic Neue"')).map((face) => face.status),
        boldItalic: (await document.fonts.load('italic 700 12pt "Tarvelo Comic Neue"')).map((face) => face.status),
        licence: [...document.head.childNodes].some((node) => node.nodeType === Node.COMMENT_NODE
          && node.textContent.includes('SIL OPEN FONT LICENSE Version 1.1')),
      };
    }, [board.faceStore, title.window, title.picture]);
    assert.deepEqual(embedded, {
      pictures: true,
      sizes: [[72, 72], [74, 72], [74, 74], [74, 74], [74, 74], [74, 74]],
      title: [283, 353],
      bold: ['loaded'],
      boldItalic: ['loaded'],
      licence: true,
    });
  });
});
