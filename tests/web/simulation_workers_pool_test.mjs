// The lab's workers kept ready, over stand-in workers that answer only when
// the test says: how many a run takes, that every message follows the
// compiled code, that a run gives its workers back, and that a cancel ends
// only the workers still playing, never one already given back.
import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

// A worker that keeps what it is sent and answers when told.
class StandInWorker {
  // Those made in this test, and in every test: the page is one module.
  static made = [];
  static all = [];

  constructor() {
    this.sent = [];
    this.ended = false;
    /** @type {((event: { data: any }) => void) | null} */
    this.onmessage = null;
    /** @type {((event: { message: string }) => void) | null} */
    this.onerror = null;
    StandInWorker.made.push(this);
    StandInWorker.all.push(this);
  }

  postMessage(message) { this.sent.push(Object.keys(message).join()); this.last = message; }

  terminate() { this.ended = true; }

  answer(data) { this.onmessage?.({ data }); }
}

const CORES = 8;
const navigator = { hardwareConcurrency: CORES };
Object.defineProperty(globalThis, 'navigator', { value: navigator, configurable: true });
globalThis.Worker = /** @type {any} */ (StandInWorker);
globalThis.document = /** @type {any} */ ({ getElementById: () => ({ textContent: '' }) });
const compiled = Promise.resolve('compiled code');
globalThis.tarveloPage = /** @type {any} */ ({ engineCalls() {}, engineOver() {}, engineModule: () => compiled });

// The file as the module it is written as; the page runs it joined.
const source = readFileSync(new URL('../../web/page/simulation_workers.js', import.meta.url), 'utf8');
const { readyWorkers, simulate } = await import(`data:text/javascript,${encodeURIComponent(source)}`);

// Until every message waiting on the compiled code has gone.
const handedOver = () => compiled.then(() => {});

beforeEach(() => { StandInWorker.made = []; });

test('a run takes as many ready workers as pay, and starts as many as pay without them', async () => {
  const ready = readyWorkers();
  ready.keep();
  assert.equal(ready.size, CORES);
  // One worker kept ready for each 50 000 matches, up to the cores; one
  // started for each quarter of a million.
  for (const [matches, taken] of [[1000000, CORES], [100000, 2], [10, 1]]) {
    const before = StandInWorker.made.length;
    simulate({ matches, seed: 1, ready }).cancel();
    assert.equal(StandInWorker.made.length - before, taken, `${matches} matches: as many started again`);
  }
  const before = StandInWorker.made.length;
  simulate({ matches: 1000000, seed: 1 }).cancel();
  assert.equal(StandInWorker.made.length - before, 4, 'a million matches on workers started for the run');
  ready.release();

  // Kept ready on a machine of many cores: no more than sixteen wait, and a
  // long run starts the rest.
  navigator.hardwareConcurrency = 64;
  try {
    const many = readyWorkers();
    many.keep();
    assert.equal(many.size, 16);
    const started = StandInWorker.made.length;
    simulate({ matches: 1000000000, seed: 1, ready: many }).cancel();
    assert.equal(StandInWorker.made.length - started, 48 + 16, 'the rest started, and the sixteen made ready again');
    many.release();
  } finally {
    navigator.hardwareConcurrency = CORES;
  }
});

test('a run on ready workers joins their parts in order and gives every worker back', async () => {
  const ready = readyWorkers();
  ready.keep(3);
  await handedOver();
  const workers = [...StandInWorker.made];
  const run = simulate({ matches: 150000, seed: 7, ready });
  assert.equal(ready.size, 0);
  // Every worker had its compiled code before its part, and one worker of
  // the page, the first ready one, warmed the code up, once.
  assert.deepEqual(workers.map((worker) => [worker.sent[0], worker.sent.at(-1)]),
    Array(3).fill(['compiled', 'play']));
  assert.deepEqual(workers.map((worker) => worker.last.play.part), [0, 1, 2]);
  assert.deepEqual(StandInWorker.all.filter((worker) => worker.sent.includes('warmUp')), [StandInWorker.all[0]]);
  assert.deepEqual(StandInWorker.all[0].sent.slice(0, 2), ['compiled', 'warmUp']);

  workers[2].answer({ part: 'C' });
  workers[1].answer({ part: 'B' });
  assert.equal(ready.size, 2, 'a worker done with its part is ready again');
  workers[0].answer({ part: 'A' });
  assert.deepEqual(workers[0].last, { join: { matches: 150000, seed: 7, parts: 'ABC' } });
  workers[0].answer({ result: 'the run' });
  assert.equal(await run.result, 'the run');
  assert.equal(ready.size, 3);
  assert.ok(workers.every((worker) => !worker.ended), 'no ready worker was ended');
  ready.release();
  assert.ok(workers.every((worker) => worker.ended), 'released, every worker is ended');
});

test('a cancel ends only the workers still playing, and as many are made ready again', async () => {
  const ready = readyWorkers();
  ready.keep(3);
  await handedOver();
  const workers = [...StandInWorker.made];
  const run = simulate({ matches: 150000, seed: 7, ready });
  workers[1].answer({ part: 'B' });
  workers[2].answer({ part: 'C' });
  run.cancel();
  assert.equal(await run.result, null);
  assert.deepEqual(workers.map((worker) => worker.ended), [true, false, false]);
  assert.equal(ready.size, 3);
  assert.equal(StandInWorker.made.length, 4, 'one started again for the one ended');
  // The ready workers play the next run.
  const next = simulate({ matches: 150000, seed: 8, ready });
  assert.ok(workers.slice(1).every((worker) => worker.last.play.seed === 8));
  next.cancel();
  ready.release();
});

test('a worker that fails while it waits is dropped from the ready ones', async () => {
  const ready = readyWorkers();
  ready.keep(2);
  const [failing, waiting] = StandInWorker.made;
  failing.onerror({ message: 'no engine' });
  assert.equal(ready.size, 1);
  assert.equal(failing.ended, true);
  simulate({ matches: 1000000, seed: 1, workers: 1, ready }).cancel();
  assert.equal(waiting.ended, true, 'the run took the one left');
  ready.release();
});
