// A clean Release build of the program, as `make run` makes it, timed from
// the first compile to the last link, beside the same sources with every
// file parsing its headers again (CMAKE_DISABLE_PRECOMPILE_HEADERS), as they
// were built before. The widgets' moc step no longer waits for the
// libraries beneath in either: that was the other change, worth only some
// 3 %, so the figure errs on the side of the build as it was. Each build is a
// fresh folder, configured off the clock; the two take turns, ROUNDS times,
// so that both meet the machine in the same state, and the medians stand
// side by side.
//
//   node build_time.mjs SOURCE_DIR [--out FILE]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const { values: options, positionals: [source] } = parseArgs({
  allowPositionals: true,
  options: { out: { type: 'string' } },
});
if (!source) throw new Error('usage: build_time.mjs SOURCE_DIR [--out FILE]');

const ROUNDS = 3;
const BUILDS = {
  now: [],
  before: ['-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON'],
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const folder = mkdtempSync(join(tmpdir(), 'tarvelo-build-time-'));

function timeBuild(flags) {
  const build = join(folder, 'build');
  rmSync(build, { recursive: true, force: true });
  execFileSync('cmake', ['-S', source, '-B', build, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release',
    '-DBUILD_TESTING=OFF', ...flags], { stdio: 'ignore' });
  const start = performance.now();
  execFileSync('cmake', ['--build', build], { stdio: 'ignore' });
  return (performance.now() - start) / 1000;
}

const times = { now: [], before: [] };
try {
  for (let round = 0; round < ROUNDS; ++round) {
    for (const [name, flags] of Object.entries(BUILDS)) times[name].push(timeBuild(flags));
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
const now = median(times.now);
const before = median(times.before);
console.log(`clean Release build on ${availableParallelism()} cores, median of ${ROUNDS} in turn: `
  + `${now.toFixed(1)} s; without precompiled headers: ${before.toFixed(1)} s `
  + `(${(now / before).toFixed(2)}x)`);
if (options.out) {
  writeFileSync(options.out, JSON.stringify({
    bench: 'build_time',
    figures: [{
      what: `a clean Release build of the program, as make run builds it, configure off the clock (median of ${ROUNDS}, `
        + 'in turn with the other)',
      value: now,
      unit: 's',
      reference: {
        what: 'the same sources without precompiled headers',
        value: before,
      },
    }],
  }, null, 2));
}
