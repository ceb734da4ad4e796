// The page's inflater gives back exactly what Node's zlib deflated, in each
// kind of block a deflater writes: stored, fixed and dynamic codes, long
// runs that copy from far back and data that does not compress; and it
// refuses data that ends early.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { constants, deflateRawSync } from 'node:zlib';

// The file as the module it is written as; the page runs it joined.
const source = readFileSync(new URL('../../web/page/inflate.js', import.meta.url), 'utf8');
const { inflate } = await import(`data:text/javascript,${encodeURIComponent(source)}`);

// A fixed stream of bytes that does not compress, the same every run.
function noise(length) {
  let state = 2026;
  return Buffer.from(Array.from({ length }, () => {
    state = (state * 1103515245 + 12345) % 2 ** 31;
    return state >> 23;
  }));
}

const samples = {
  nothing: Buffer.alloc(0),
  'one byte': Buffer.from('x'),
  'a long run': Buffer.alloc(100000, 'a'),
  // Repeats further back than the smaller distance codes reach.
  'far repeats': Buffer.concat([noise(30000), noise(30000)]),
  noise: noise(70000),
  text: Buffer.from('O jogo é justo? Lançar dados, Começar de novo, 1º jogador. '.repeat(500)),
};

test('every kind of block comes back byte for byte', () => {
  for (const [name, data] of Object.entries(samples)) {
    for (const [kind, options] of Object.entries({
      stored: { level: 0 },
      fixed: { level: 9, strategy: constants.Z_FIXED },
      dynamic: { level: 9 },
      fast: { level: 1 },
    })) {
      const inflated = inflate(new Uint8Array(deflateRawSync(data, options)));
      assert.ok(Buffer.from(inflated).equals(data), `${name}, ${kind}`);
    }
  }
});

test('data that ends early is refused', () => {
  const deflated = deflateRawSync(samples.text, { level: 9 });
  for (const kept of [0, 1, deflated.length >> 1, deflated.length - 1]) {
    assert.throws(() => inflate(new Uint8Array(deflated.subarray(0, kept))), /inflate:/, `${kept} bytes kept`);
  }
});
