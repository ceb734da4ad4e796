// The lab's simulation on several workers: any number of them gives the
// numbers of one, its progress counts every worker's matches, a run of a
// million matches shares its blocks out and gives the desktop program's
// numbers, a cancel ends every worker, and the open lab keeps workers
// ready, which closing it ends.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { launchBrowser, openGame } from './harness.mjs';

const lab = (page) => page.locator('#lab');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// Every worker the page makes from now on counted as it is made and as it
// is ended, in globalThis.workerCounts.
const countWorkers = (page) => page.evaluate(() => {
  const counts = { made: 0, ended: 0 };
  globalThis.workerCounts = counts;
  const Made = globalThis.Worker;
  globalThis.Worker = class extends Made {
    /** @param {ConstructorParameters<typeof Worker>} args */
    constructor(...args) {
      super(...args);
      counts.made += 1;
    }

    // Ending a worker twice ends it once.
    terminate() {
      if (!this.ended) counts.ended += 1;
      this.ended = true;
      super.terminate();
    }
  };
});

// The page with its lab's scripts run, and its workers counted.
async function openCounting() {
  const game = await openGame(browser, { fragment: 'laboratorio' });
  await game.page.locator('#lab').waitFor({ state: 'visible' });
  await countWorkers(game.page);
  return game;
}

// A run in the page: its answer, its last progress and the workers made and
// ended for it (workers: as many as pay, when not given).
/**
 * @param {any} page
 * @param {{ matches: number, seed: number, workers?: number }} run
 */
const runInPage = (page, { matches, seed, workers }) => page.evaluate(async (asked) => {
  globalThis.workerCounts.made = 0;
  globalThis.workerCounts.ended = 0;
  let lastProgress = 0;
  const { result } = globalThis.tarveloSimulation.simulate({
    matches: asked.matches,
    seed: asked.seed,
    workers: asked.workers,
    progress: (done) => { lastProgress = done; },
  });
  const answer = await result;
  return { answer, lastProgress, ...globalThis.workerCounts };
}, { matches, seed, workers });

describe('the simulation on several workers', () => {
  test('any number of workers gives one worker\'s numbers, and the progress counts them all', async () => {
    const game = await openCounting();
    // Seven blocks, the last one short: parts of one block and of two, and
    // with eight workers one of them with none.
    const asked = { matches: 100001, seed: 77 };
    const alone = await runInPage(game.page, { ...asked, workers: 1 });
    assert.equal(alone.lastProgress, asked.matches);
    // The run as the engine writes it: its seed and matches first.
    assert.deepEqual(alone.answer.split(' ').slice(0, 2), ['77', '100001']);
    for (const workers of [2, 3, 8]) {
      const shared = await runInPage(game.page, { ...asked, workers });
      assert.equal(shared.answer, alone.answer, `${workers} workers`);
      assert.equal(shared.lastProgress, asked.matches, `${workers} workers' progress`);
      assert.deepEqual([shared.made, shared.ended], [workers, workers], 'every worker made is ended');
    }
    await game.close();
  });

  test('a million matches go to as many workers as pay, to the desktop program\'s numbers', async () => {
    const game = await openCounting();
    const cores = await game.page.evaluate(() => navigator.hardwareConcurrency);
    const run = await runInPage(game.page, { matches: 1000000, seed: 2026 });
    assert.equal(run.made, Math.min(cores, 4));
    // tarvelo --simular 1000000 --semente 2026, as the golden figures keep it.
    // The run's seed, matches and the first player's wins come first.
    assert.deepEqual(run.answer.split(' ').slice(0, 3), ['2026', '1000000', '480158']);
    await game.close();
  });

  // Started, a worker takes longer to begin playing than a run of a million
  // matches takes on all of them once begun.
  test('the open lab keeps a worker ready for each core (up to sixteen), which "Simular" and a cancel use, and closing it ends them',
    async () => {
      const { page, close } = await openGame(browser);
      await countWorkers(page);
      const counts = () => page.evaluate(() => ({ ...globalThis.workerCounts }));
      const ready = (made) => page.waitForFunction((wanted) => globalThis.workerCounts.made === wanted, made);
      const cores = await page.evaluate(() => Math.min(navigator.hardwareConcurrency, 16));
      await page.locator('#lab-open').click();
      await ready(cores);
      assert.deepEqual(await counts(), { made: cores, ended: 0 });

      // Each field clicked into before it is typed in, as a user would, so
      // that the one left before it has been read and drawn again.
      const run = async (matches) => {
        for (const [field, text] of [['partidas', String(matches)], ['semente', '2026']]) {
          await page.click(`#lab input[data-field=${field}]`);
          await page.fill(`#lab input[data-field=${field}]`, text);
        }
        await page.click('#lab button[data-action=simular]');
      };
      await run(1000000);
      await lab(page).locator('[data-name=grafico] svg').waitFor({ timeout: 120_000 });
      assert.equal(await lab(page).locator('.lab-status[data-name=estado]').textContent(), 'Simulação acabada.');
      assert.deepEqual(await counts(), { made: cores, ended: 0 }, 'the run started no worker and ended none');

      // A cancel ends the workers in the middle of their parts, and as many
      // are started again to be ready for the next run.
      await run(1000000000);
      await page.waitForFunction(() => /** @type {HTMLProgressElement} */ (document.querySelector('#lab progress')).value > 0);
      await lab(page).locator('button[data-action=cancelar]').click();
      await ready(2 * cores);
      assert.deepEqual(await counts(), { made: 2 * cores, ended: cores });

      await page.locator('#lab .close').click();
      await page.waitForFunction((all) => globalThis.workerCounts.ended === all, 2 * cores);
      assert.deepEqual(await counts(), { made: 2 * cores, ended: 2 * cores }, 'no worker outlives the lab');
      await close();
    });

  test('a cancel ends every worker and leaves no answer', async () => {
    const game = await openCounting();
    const { page } = game;
    const outcome = await page.evaluate(async () => {
      let progressed;
      const under = new Promise((resolve) => { progressed = resolve; });
      const run = globalThis.tarveloSimulation.simulate({
        matches: 1e9, seed: 7, workers: 3, progress: progressed,
      });
      await under;
      run.cancel();
      return { answer: await run.result, ...globalThis.workerCounts };
    });
    assert.deepEqual(outcome, { answer: null, made: 3, ended: 3 });
    await game.close();
  });
});
