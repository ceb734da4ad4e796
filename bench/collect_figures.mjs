// Gathers what one `make bench` measured into the figures file, so that a
// figure quoted anywhere is the last one measured, with the machine it was
// measured on.
//
//   node collect_figures.mjs begin DIR        empties DIR, notes the start
//   node collect_figures.mjs write DIR FILE   writes FILE from DIR
//
// DIR holds each benchmark's output: Google Benchmark's JSON (any
// benchmark, with whatever counters it reports), the page's figures as
// {"bench", "figures": [{what, value, unit, reference: {what, value}}]},
// and the printed lines of the others as NAME.txt.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism, loadavg } from 'node:os';
import { dirname, join } from 'node:path';

const [command, dir, out] = process.argv.slice(2);
const RUN = 'run.json';

const load = () => loadavg().map((value) => value.toFixed(2)).join(' / ');

// Three significant digits, as the figures vary more than that anyway.
const number = (value) => new Intl.NumberFormat('en', { maximumSignificantDigits: 3 }).format(value);
const cell = (text) => String(text).replaceAll('|', '\\|');

// Google Benchmark's own fields; any other number of a run is a counter.
const RUN_FIELDS = new Set(['name', 'run_name', 'run_type', 'repetitions', 'repetition_index', 'threads',
  'iterations', 'real_time', 'cpu_time', 'time_unit', 'family_index', 'per_family_instance_index',
  'aggregate_name', 'aggregate_unit', 'label', 'error_occurred', 'error_message']);

function benchmarkSection(name, report) {
  const rows = report.benchmarks.map((run) => {
    const counters = Object.entries(run)
      .filter(([key, value]) => !RUN_FIELDS.has(key) && typeof value === 'number')
      .map(([key, value]) => `${key} ${number(value)}`);
    if (run.error_occurred) counters.push(`error: ${run.error_message}`);
    return `| ${cell(run.name)} | ${number(run.real_time)} ${run.time_unit} | ${number(run.cpu_time)} ${run.time_unit} `
      + `| ${number(run.iterations)} | ${cell(counters.join(', '))} |`;
  });
  return [
    `## ${name} (Google Benchmark)`,
    '',
    '| benchmark | time | processor time | iterations | counters |',
    '|---|---|---|---|---|',
    ...rows,
  ];
}

function figuresSection(name, report) {
  const rows = report.figures.map(({ what, value, unit, reference }) => {
    const figure = `${number(value)} ${unit}`;
    const beside = reference ? `${reference.what}: ${number(reference.value)} ${unit}` : '';
    const ratio = reference ? `${(value / reference.value).toFixed(2)}×` : '';
    return `| ${cell(what)} | ${figure} | ${cell(beside)} | ${ratio} |`;
  });
  return [`## ${name}`, '', '| what | figure | beside | ratio |', '|---|---|---|---|', ...rows];
}

function linesSection(name, text) {
  return [`## ${name}`, '', '```text', text.trim(), '```'];
}

function figuresFile(from) {
  const run = JSON.parse(readFileSync(join(from, RUN), 'utf8'));
  const sections = readdirSync(from).filter((file) => file !== RUN).sort().map((file) => {
    const name = file.replace(/\.(json|txt)$/, '');
    const text = readFileSync(join(from, file), 'utf8');
    if (file.endsWith('.txt')) return linesSection(name, text);
    const report = JSON.parse(text);
    return report.benchmarks ? benchmarkSection(name, report) : figuresSection(name, report);
  });
  const started = run.started.replace('T', ' ').replace(/:\d\d\.\d+Z$/, ' UTC');
  return [
    '# Figures',
    '',
    'Written by `make bench` (`bench/collect_figures.mjs`), never by hand: every figure here is the last one '
      + 'measured, in one run. How each is taken: the development section of the [README](../README.md#figures).',
    '',
    `Run of ${started} on ${availableParallelism()} cores; load average (1 / 5 / 15 minutes) `
      + `${run.loadAtStart} at the start, ${load()} at the end.`,
    '',
    ...sections.flatMap((section) => [...section, '']),
  ].join('\n');
}

if (command === 'begin' && dir) {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  writeFileSync(join(dir, RUN), JSON.stringify({ started: new Date().toISOString(), loadAtStart: load() }));
} else if (command === 'write' && dir && out) {
  mkdirSync(dirname(out), { recursive: true });
  writeFileSync(out, figuresFile(dir));
  console.log(`Figures written to ${out}`);
} else {
  console.error('usage: collect_figures.mjs begin DIR | write DIR FILE');
  process.exit(2);
}
