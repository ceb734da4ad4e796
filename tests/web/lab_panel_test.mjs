// The lab's panel, in Chromium and in Firefox: moved by its title bar and
// resized by its corner, with a mouse or with the arrow keys, never off the
// screen, and widened to the whole screen for a projector. A finger's drag
// is in devices_test.mjs, on Chromium's touch.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { launchBrowser, openGame } from './harness.mjs';

const SCREEN = { width: 1280, height: 720 };

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// The lab opened by its address on a projector's screen, its plot drawn.
async function openLab() {
  const game = await openGame(browser, {
    fragment: 'laboratorio?partidas=100&semente=1', device: { viewport: SCREEN },
  });
  const panel = game.page.locator('#lab');
  await panel.locator('[data-name=grafico] svg').waitFor();
  return { game, page: game.page, panel };
}

const box = async (panel) => {
  const { x, y, width, height } = await panel.boundingBox();
  return [x, y, width, height];
};

describe('the lab\'s panel', () => {
  test('moved by its title bar and resized by its corner with a mouse, and seen in large', async () => {
    const { game, page, panel } = await openLab();
    // From a point of the handle by a distance, or to where `to` puts it
    // (Firefox moves no pointer past the screen's edge).
    const drag = async (handle, by, to = (from) => ({ x: from.x + by.x, y: from.y + by.y })) => {
      const grip = await handle.boundingBox();
      const from = { x: grip.x + 8, y: grip.y + grip.height / 2 };
      const end = to(from);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(end.x, end.y, { steps: 5 });
      await page.mouse.up();
    };
    const before = await panel.boundingBox();
    await drag(panel.locator('.title-bar span'), { x: -400, y: 30 });
    const moved = await panel.boundingBox();
    assert.deepEqual([moved.x - before.x, moved.y - before.y, moved.width, moved.height],
      [-400, 30, before.width, before.height]);
    await drag(panel.locator('.lab-corner'), { x: -200, y: -150 });
    assert.deepEqual(await box(panel), [moved.x, moved.y, moved.width - 200, moved.height - 150]);
    // Dragged to the screen's far corner, it stays whole on the screen.
    await drag(panel.locator('.title-bar span'), null, () => ({ x: SCREEN.width - 1, y: SCREEN.height - 1 }));
    const kept = await panel.boundingBox();
    assert.ok(kept.x + kept.width <= SCREEN.width && kept.y + kept.height <= SCREEN.height, JSON.stringify(kept));

    const large = panel.locator('button.enlarge');
    assert.equal(await large.textContent(), 'Ver em grande');
    await large.click();
    assert.deepEqual(await panel.boundingBox(), { x: 0, y: 0, ...SCREEN });
    assert.equal(await large.evaluate((button) => button.getAttribute('aria-pressed')), 'true');
    // The plot is seen whole below the title bar.
    const plot = await panel.locator('[data-name=grafico] svg').boundingBox();
    const bar = await panel.locator('.title-bar').boundingBox();
    assert.ok(plot.height <= SCREEN.height - bar.height && plot.width > 1000, JSON.stringify(plot));
    await large.click();
    assert.deepEqual(await panel.boundingBox(), kept, 'back where it was');
    await game.close();
  });

  test('moved and resized with the arrow keys, by a step and by a Shift step, never off the screen', async () => {
    const { game, page, panel } = await openLab();
    const { keyboard } = page;
    const press = async (key, { shift = false, times = 1 } = {}) => {
      if (shift) await keyboard.down('Shift');
      for (let i = 0; i < times; i += 1) await keyboard.press(key);
      if (shift) await keyboard.up('Shift');
    };
    const handles = {
      move: panel.locator('.lab-move'),
      resize: panel.locator('.lab-corner'),
    };
    // Both are named controls a screen reader says.
    for (const [handle, name] of [[handles.move, 'Mover o laboratório'], [handles.resize, 'Mudar o tamanho do laboratório']]) {
      assert.deepEqual(await handle.evaluate((element) => [element.getAttribute('role'), element.getAttribute('aria-label'),
        element.tabIndex]), ['button', name, 0]);
    }

    const [x, y, width, height] = await box(panel);
    await handles.move.focus();
    await press('ArrowLeft');
    await press('ArrowLeft', { shift: true });
    await press('ArrowDown');
    assert.deepEqual(await box(panel), [x - 60, y + 10, width, height]);
    // Far past the screen's left and top edges, it stops at them.
    await press('ArrowLeft', { shift: true, times: 40 });
    await press('ArrowUp', { shift: true, times: 20 });
    assert.deepEqual(await box(panel), [0, 0, width, height]);

    await handles.resize.focus();
    await press('ArrowLeft', { shift: true });
    await press('ArrowUp');
    assert.deepEqual(await box(panel), [0, 0, width - 50, height - 10]);
    // Grown past the screen, it ends at its edges.
    await press('ArrowRight', { shift: true, times: 40 });
    await press('ArrowDown', { shift: true, times: 20 });
    const client = await page.evaluate(() => [document.documentElement.clientWidth, document.documentElement.clientHeight]);
    assert.deepEqual(await box(panel), [0, 0, ...client]);
    await game.close();
  });
});
