// The lab's simulation on several workers at once, each over the same
// engine as the page: the run's blocks are cut into as many consecutive
// parts as there are workers, each worker plays one and hands back its
// text, and the engine of the first joins them in block order, so the
// numbers are those of one worker and of the desktop program. A cancel ends
// every worker; the progress is that of all of them.
//
// simulate({ matches, seed, workers, progress, ready }), also the page's
// tarveloSimulation.simulate, for its tests:
//   matches, seed: the run the lab's flow asked for;
//   workers: how many (by default as many as pay); progress(done): called
//     with the matches every worker has played so far;
//   ready: workers kept ready (readyWorkers()), taken before any is
//     started and given back once the run is over; without it every worker
//     is started for the run and ended after it.
// Returns { result, cancel }: result resolves to the run as the engine
// writes it (the same text one worker gives), or to null once cancel() was
// called.

const { engineCalls, engineOver, engineModule } = globalThis.tarveloPage;

// A worker costs some milliseconds to start, and a quarter of a million
// matches take about as long again on one: fewer matches a worker started
// for the run would cost more than it saves. A worker kept ready costs only
// its messages, well under a millisecond, so it pays from the matches one
// plays in a few milliseconds.
const MATCHES_PER_STARTED_WORKER = 250000;
const MATCHES_PER_READY_WORKER = 50000;
const cores = () => navigator.hardwareConcurrency || 1;
const payingWorkers = (matches, readyCount) => Math.max(1, Math.min(cores(), Math.max(
  Math.floor(matches / MATCHES_PER_STARTED_WORKER),
  Math.min(readyCount, Math.floor(matches / MATCHES_PER_READY_WORKER)))));

// The worker is the engine's script with a few lines after it: it makes
// its engine over the page's compiled WebAssembly, which it is handed
// first, then plays the part it is asked to, or joins the parts it is
// handed. It is handed the compiled code as soon as it starts, so that a
// worker kept ready has its engine made before it is asked anything.
let workerUrl = null;
function startWorker() {
  workerUrl ??= URL.createObjectURL(new Blob([`${document.getElementById('engine').textContent}
const engineCalls = ${engineCalls};
const engineOver = ${engineOver};
let partEngine;
onmessage = async ({ data: { compiled, warmUp, play, join } }) => {
  try {
    if (compiled) partEngine = engineOver(compiled, { labProgress: (done) => postMessage({ done }) });
    const engine = await partEngine;
    if (warmUp) {
      engine.labWarmUp();
    } else if (play) {
      postMessage({ part: engine.labSimulatePart(play) });
    } else if (join) {
      postMessage({ result: engine.labJoinParts(join) });
    }
  } catch (error) {
    // A failure inside an answer is no error of the worker's own: said here.
    postMessage({ failure: String(error?.message ?? error) });
  }
};`], { type: 'text/javascript' }));
  const worker = new Worker(workerUrl);
  engineModule().then((compiled) => {
    worker.postMessage({ compiled });
    handedEngine.add(worker);
  });
  return worker;
}
// The workers that have been handed the compiled code.
const handedEngine = new WeakSet();

// Every message to a worker goes after its compiled code: at once once that
// has gone (a worker kept ready), so that it starts on its part while the
// page's thread draws the run; after it otherwise, in the order asked.
const send = (worker, message) => (handedEngine.has(worker) ? worker.postMessage(message)
  : engineModule().then(() => worker.postMessage(message)));

// Whether a worker has warmed the simulation's code up (tarvelo_lab_warm_up):
// once is enough for every worker of the page, which share it.
let warmedUp = false;

// Each worker kept ready holds an engine's memory (16 MiB of WebAssembly
// and its script) while it waits: on a machine of more cores a long run
// starts the rest, and a million matches on this many take a few
// milliseconds anyway.
const MOST_KEPT_READY = 16;

/**
 * Workers kept ready for the runs to come: keep(count) starts them (one for
 * each core, up to MOST_KEPT_READY, unless told), take(n) hands out up to n
 * of them, giveBack(worker) keeps one again or ends it if no more are
 * wanted, refill() starts those missing after some were ended, and
 * release() ends them all. A worker that fails while it waits is dropped.
 */
export function readyWorkers() {
  const idle = [];
  let wanted = 0;
  const wait = (worker) => {
    Object.assign(worker, {
      onmessage: null,
      onerror: () => {
        idle.splice(idle.indexOf(worker), 1);
        worker.terminate();
      },
    });
    idle.push(worker);
  };
  const refill = () => {
    while (idle.length < wanted) wait(startWorker());
    if (!warmedUp && idle.length) {
      warmedUp = true;
      send(idle[0], { warmUp: true });
    }
  };
  return {
    get size() { return idle.length; },
    keep(count = Math.min(cores(), MOST_KEPT_READY)) {
      wanted = count;
      refill();
    },
    refill,
    take: (count) => idle.splice(0, count),
    giveBack(worker) {
      if (idle.length < wanted) wait(worker);
      else worker.terminate();
    },
    release() {
      wanted = 0;
      idle.splice(0).forEach((worker) => worker.terminate());
    },
  };
}

/**
 * @param {{ matches: number, seed: number, workers?: number, progress?: (done: number) => void,
 *           ready?: ReturnType<typeof readyWorkers> }} run
 * @returns {{ result: Promise<string | null>, cancel: () => void }}
 */
export function simulate({ matches, seed, workers, progress, ready }) {
  const count = workers ?? payingWorkers(matches, ready?.size ?? 0);
  const taken = ready?.take(count) ?? [];
  const started = [...taken, ...Array.from({ length: count - taken.length }, startWorker)];
  const done = started.map(() => 0);
  const parts = started.map(() => null);
  // The workers still in this run. One whose part is played is done with
  // it: kept ready again when it came ready, ended when it was started for
  // the run, and no longer this run's to end.
  const inRun = new Set(started);
  const finish = (worker) => {
    inRun.delete(worker);
    if (ready) ready.giveBack(worker);
    else worker.terminate();
  };
  // A worker may be in the middle of a part, which nothing but its end
  // stops: the ready ones are started again for the runs after this one.
  const endAll = () => {
    inRun.forEach((worker) => worker.terminate());
    inRun.clear();
    ready?.refill();
  };
  let answerNothing;
  const result = new Promise((resolve, reject) => {
    answerNothing = () => resolve(null);
    started.forEach((worker, index) => {
      const fail = (message) => {
        endAll();
        reject(new Error(message));
      };
      worker.onerror = (event) => fail(event.message);
      worker.onmessage = ({ data }) => {
        if ('failure' in data) {
          fail(data.failure);
        } else if ('done' in data) {
          done[index] = data.done;
          progress?.(done.reduce((sum, matchesDone) => sum + matchesDone, 0));
        } else if ('part' in data) {
          parts[index] = data.part;
          // The first worker stays to join every part; the others are
          // done with theirs.
          if (index > 0) finish(worker);
          if (parts.every((part) => part !== null)) started[0].postMessage({ join: { matches, seed, parts: parts.join('') } });
        } else {
          finish(worker);
          resolve(data.result);
        }
      };
      send(worker, { play: { matches, seed, part: index, parts: count } });
    });
  });
  return {
    result,
    cancel() {
      endAll();
      answerNothing();
    },
  };
}

globalThis.tarveloSimulation = { simulate };
