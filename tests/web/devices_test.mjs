// The game on touch screens, from a projector's tablet to a phone held
// either way: a whole match by taps, every button and dialog on the screen,
// the page never panned sideways nor left, title bars dragged by a finger;
// and the lab's panel, its targets a finger's size, moved and resized so.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { control, launchBrowser, names, openDialog, openGame, playMatch, settled } from './harness.mjs';

const { title, board, instructions: instructionsWindow } = names;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const SCREENS = [
  { name: 'a tablet held sideways', width: 1024, height: 768 },
  { name: 'a tablet held upright', width: 768, height: 1024 },
  { name: 'a phone held upright', width: 390, height: 844 },
  { name: 'a phone held sideways', width: 844, height: 390 },
];

// The part of the page the screen shows, and how far it was ever panned.
const seenArea = (page) => page.evaluate(() => ({
  left: visualViewport.pageLeft,
  top: visualViewport.pageTop,
  width: visualViewport.width,
  height: visualViewport.height,
  scrollX,
  pageWidth: document.documentElement.scrollWidth,
  screenWidth: document.documentElement.clientWidth,
}));

// An element lies wholly on the screen as it is now, not merely in the page.
async function onScreen(locator, what) {
  const inside = await locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const seen = visualViewport;
    return { box: box.toJSON(), fits: box.left >= 0 && box.top >= 0 && box.right <= seen.width + 0.5
      && box.bottom <= seen.height + 0.5 && box.width > 0 };
  });
  assert.ok(inside.fits, `${what} is on the screen: ${JSON.stringify(inside.box)}`);
}

// Nothing was ever pushed sideways: the page is no wider than the screen
// and the view never moved.
async function notPanned(page) {
  const area = await seenArea(page);
  assert.ok(area.pageWidth <= area.screenWidth, `page ${area.pageWidth} px on a screen of ${area.screenWidth}`);
  assert.equal(area.left, 0);
  assert.equal(area.scrollX, 0);
}

async function tapThrough(page, window, name) {
  await control(page, window, name).tap();
  await settled(page);
  await notPanned(page);
}

// Answers a prompt or message by taps, with the dialog on the screen.
async function tapDialog(page, button, name) {
  const dialog = await openDialog(page);
  await onScreen(page.locator('dialog[open]'), `the ${dialog.id} "${dialog.text}"`);
  if (name !== undefined) await page.fill('#prompt-input', name);
  await page.locator(`dialog[open] button[value=${button}]`).tap();
  await page.waitForFunction(([id, text]) => {
    const open = /** @type {HTMLDialogElement} */ (document.getElementById(id));
    return !open.open || open.querySelector('label, p').textContent !== text;
  }, [dialog.id, dialog.text]);
  await settled(page);
  await notPanned(page);
  return dialog.text;
}

// A finger's straight stroke, in steps, through the browser's touch input.
// The finger rests at the end before it lifts: lifted while still moving it
// would fling, and the browser takes the next tap as the one that stops a
// fling, not as a press. (The rest is part of the gesture, as a finger's
// is; what follows waits until the page has taken the lift.)
async function stroke(page, cdp, from, to) {
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let step = 1; step <= 10; ++step) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(step / 10) });
  }
  for (let rest = 0; rest < 3; ++rest) {
    await new Promise((resolve) => { setTimeout(resolve, 50); });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(1) });
  }
  await page.evaluate(() => {
    globalThis.lifted = new Promise((resolve) => { addEventListener('touchend', resolve, { once: true, capture: true }); });
  });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.evaluate(() => globalThis.lifted.then(() => true));
}

for (const screen of SCREENS) {
  test(`a whole match by taps on ${screen.name} (${screen.width} × ${screen.height})`, async () => {
    const game = await openGame(browser, {
      device: { viewport: { width: screen.width, height: screen.height }, isMobile: true, hasTouch: true },
    });
    const { page, context } = game;
    const url = page.url();
    await notPanned(page);
    // The first window is fitted to the screen's width as well, once it is
    // laid out.
    const titleRight = await page.locator(`section[data-name="${title.window}"]`)
      .evaluate((panel) => panel.getBoundingClientRect().right);
    assert.ok(titleRight <= screen.width, `the title window ends at ${titleRight} px`);

    await tapThrough(page, title.window, title.startButton);
    await tapDialog(page, 'ok', 'Ana');
    await tapDialog(page, 'ok', 'Rui');

    // The board fits the screen's width whole, shrunk if need be, with its
    // proportions kept; its four buttons are on the screen.
    const boardPanel = page.locator(`section[data-name="${board.window}"]`);
    const shape = await boardPanel.evaluate((panel) => {
      const box = panel.getBoundingClientRect();
      return { ratio: box.width / box.height, own: panel.offsetWidth / panel.offsetHeight, right: box.right };
    });
    assert.ok(Math.abs(shape.ratio - shape.own) < 0.01, `proportions kept: ${shape.ratio} against ${shape.own}`);
    assert.ok(shape.right <= screen.width, `the board ends at ${shape.right} px`);
    for (const button of [board.throwButton, board.endButton, board.newMatchButton, board.instructionsButton]) {
      await onScreen(control(page, board.window, button), `the board's ${button}`);
    }

    // A sideways swipe on the board moves nothing; one on its title bar
    // drags the board, as far as the screen's width allows.
    const cdp = await context.newCDPSession(page);
    const box = await boardPanel.boundingBox();
    const middle = { x: box.x + box.width / 2, y: box.y + box.height / 3 };
    await stroke(page, cdp, middle, { x: middle.x - box.width / 3, y: middle.y });
    await notPanned(page);
    assert.deepEqual(await boardPanel.boundingBox(), box);
    await stroke(page, cdp, { x: box.x + 20, y: box.y + 5 }, { x: box.x + box.width - 20, y: box.y + 5 });
    await notPanned(page);
    const dragged = await boardPanel.boundingBox();
    assert.ok(dragged.x + dragged.width <= screen.width + 0.5, `the board ends at ${dragged.x + dragged.width} px`);
    assert.equal(page.url(), url);
    assert.deepEqual(await page.evaluate(() => getComputedStyle(document.documentElement).overscrollBehaviorX),
      'none', 'a swipe past the edge does not turn into the browser\'s Back');

    const outcome = await playMatch(page, () => tapThrough(page, board.window, board.throwButton),
      (shown) => tapDialog(shown, 'ok'));
    assert.ok(outcome.matchOver);
    await tapThrough(page, board.window, board.newMatchButton);

    // The instructions open on the screen's width and follow a finger on
    // their title bar all the way.
    await tapThrough(page, board.window, board.instructionsButton);
    const instructions = page.locator(`section[data-name="${instructionsWindow.window}"]`);
    const bar = instructions.locator('.title-bar span');
    await bar.scrollIntoViewIfNeeded();
    const start = await instructions.boundingBox();
    assert.ok(start.x + start.width <= screen.width, 'the instructions fit the screen\'s width');
    const grip = await bar.boundingBox();
    const from = { x: grip.x + 10, y: grip.y + grip.height / 2 };
    const shift = { x: Math.min(60, screen.width - start.x - start.width), y: 40 };
    await stroke(page, cdp, from, { x: from.x + shift.x, y: from.y + shift.y });
    const end = await instructions.boundingBox();
    assert.ok(Math.abs(end.x - start.x - shift.x) < 1.5 && Math.abs(end.y - start.y - shift.y) < 1.5,
      `moved by ${end.x - start.x}, ${end.y - start.y} for a stroke of ${shift.x}, ${shift.y}`);
    await notPanned(page);

    assert.equal(page.url(), url, 'still on the page');
    await game.close();
  });
}

// The lab on the same screens: nothing in it wider than its panel, every
// button and field a finger's size, and the panel moved by its title bar
// and resized by its corner with a finger.
for (const screen of SCREENS) {
  test(`the lab by touch on ${screen.name} (${screen.width} × ${screen.height})`, async () => {
    const game = await openGame(browser, {
      fragment: 'laboratorio?partidas=1000&semente=3',
      device: { viewport: { width: screen.width, height: screen.height }, isMobile: true, hasTouch: true },
    });
    const { page, context } = game;
    const panel = page.locator('#lab');
    await panel.locator('[data-name=grafico] svg').waitFor();
    const fit = await panel.evaluate((lab) => {
      const body = lab.querySelector('.lab-body');
      const targets = [...lab.querySelectorAll('button, input')].filter((target) => target.offsetParent)
        .map((target) => ({ what: target.textContent || target.dataset.field, height: target.offsetHeight }));
      return { wide: body.scrollWidth, shown: body.clientWidth, small: targets.filter(({ height }) => height < 40) };
    });
    assert.ok(fit.wide <= fit.shown, `the lab is ${fit.wide} px wide in a panel of ${fit.shown}`);
    assert.deepEqual(fit.small, [], 'every target a finger\'s size');
    await notPanned(page);

    const cdp = await context.newCDPSession(page);
    const before = await panel.boundingBox();
    const bar = await panel.locator('.title-bar span').boundingBox();
    const from = { x: bar.x + 10, y: bar.y + bar.height / 2 };
    // Down and to the right by a little, which every screen has room for.
    await stroke(page, cdp, from, { x: from.x + 5, y: from.y + 40 });
    const moved = await panel.boundingBox();
    assert.ok(Math.abs(moved.y - before.y - 40) < 1 && moved.x >= before.x, JSON.stringify({ before, moved }));
    await onScreen(panel.locator('.title-bar'), 'the lab\'s title bar');

    const corner = await panel.locator('.lab-corner').boundingBox();
    const grip = { x: corner.x + corner.width / 2, y: corner.y + corner.height / 2 };
    await stroke(page, cdp, grip, { x: grip.x - 30, y: grip.y - 60 });
    const resized = await panel.boundingBox();
    assert.ok(Math.abs(resized.height - (moved.height - 60)) < 1, JSON.stringify({ moved, resized }));
    assert.ok(resized.width < moved.width, JSON.stringify({ moved, resized }));
    await notPanned(page);
    await game.close();
  });
}
