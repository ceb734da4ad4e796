// The page's one way into the engine, over a stand-in engine that keeps
// each call it is handed: the arguments reach an entry point in its own
// order whatever order a caller writes them in, and a misnamed one is
// refused rather than handed over as nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

// The file as the module it is written as; the page runs it joined.
const source = readFileSync(new URL('../../web/page/engine_calls.js', import.meta.url), 'utf8');
const { engineCalls } = await import(`data:text/javascript,${encodeURIComponent(source)}`);

function standIn() {
  const calls = [];
  const engine = { page: {}, ccall: (...call) => { calls.push(call); return 'answer'; } };
  return { calls, engine: engineCalls(engine), page: engine.page };
}

test('arguments reach the entry point in its own order, and its answer comes back', () => {
  for (const args of [{ control: 'semente', text: '2026' }, { text: '2026', control: 'semente' }]) {
    const { calls, engine } = standIn();
    assert.equal(engine.labEdit(args), 'answer');
    assert.deepEqual(calls, [['tarvelo_lab_edit', null, ['string', 'string'], ['semente', '2026']]]);
  }
  const { calls, engine } = standIn();
  engine.labSimulatePart({ parts: 3, seed: 7, part: 1, matches: 1000 });
  engine.requests();
  assert.deepEqual(calls, [
    ['tarvelo_lab_simulate_part', 'string', ['number', 'number', 'number', 'number'], [1000, 7, 1, 3]],
    ['tarvelo_requests', 'string', [], []],
  ]);
});

test('a missing or unknown argument is refused before the engine is called', () => {
  const { calls, engine } = standIn();
  assert.throws(() => engine.labLink({ matches: '100', runNow: 1 }), /tarvelo_lab_link needs seed/);
  assert.throws(() => engine.request({ kind: 'lancar', extra: 1 }), /tarvelo_request takes no extra/);
  assert.throws(() => engine.start(), /tarvelo_start needs seed/);
  assert.deepEqual(calls, []);
});

test('the page the engine calls is the one the lab adds its calls to', () => {
  const { engine, page } = standIn();
  assert.equal(engine.page, page);
});
