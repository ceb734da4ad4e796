// The lab's simulation on several workers at once, each over the same
// engine as the page: the run's blocks are cut into as many consecutive
// parts as there are workers, each worker plays one and hands back its
// text, and the engine of the first joins them in block order, so the
// numbers are those of one worker and of the desktop program. A cancel ends
// every worker; the progress is that of all of them.
//
// simulate({ matches, seed, workers, progress }), also the page's
// tarveloSimulation.simulate, for its tests:
//   matches, seed: the run the lab's flow asked for;
//   workers: how many (by default as many as pay); progress(done): called
//     with the matches every worker has played so far.
// Returns { result, cancel }: result resolves to the run as the engine
// writes it (the same text one worker gives), or to null once cancel() was
// called.

const { engineCalls, engineOver, engineModule } = globalThis.tarveloPage;

// A worker costs some milliseconds to start, and a quarter of a million
// matches take about as long again on one: fewer matches a worker would
// cost more than it saves.
const MATCHES_PER_WORKER = 250000;
const payingWorkers = (matches) =>
  Math.max(1, Math.min(navigator.hardwareConcurrency || 1, Math.floor(matches / MATCHES_PER_WORKER)));

// The worker is the engine's script with a few lines after it: it makes
// its engine over the page's compiled WebAssembly, which comes with the
// part it is asked to play, then plays it, or joins the parts it is
// handed.
let workerUrl = null;
function startWorker() {
  workerUrl ??= URL.createObjectURL(new Blob([`${document.getElementById('engine').textContent}
const engineCalls = ${engineCalls};
const engineOver = ${engineOver};
let partEngine;
onmessage = async ({ data: { compiled, play, join } }) => {
  try {
    partEngine ??= await engineOver(compiled, { labProgress: (done) => postMessage({ done }) });
    if (play) {
      postMessage({ part: partEngine.labSimulatePart(play) });
    } else {
      postMessage({ result: partEngine.labJoinParts(join) });
    }
  } catch (error) {
    // A failure inside an answer is no error of the worker's own: said here.
    postMessage({ failure: String(error?.message ?? error) });
  }
};`], { type: 'text/javascript' }));
  return new Worker(workerUrl);
}

/**
 * @param {{ matches: number, seed: number, workers?: number, progress?: (done: number) => void }} run
 * @returns {{ result: Promise<string | null>, cancel: () => void }}
 */
export function simulate({ matches, seed, workers = payingWorkers(matches), progress }) {
  const started = Array.from({ length: workers }, startWorker);
  const done = started.map(() => 0);
  const parts = started.map(() => null);
  const endAll = () => started.forEach((worker) => worker.terminate());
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
          if (index > 0) worker.terminate();
          if (parts.every((part) => part !== null)) started[0].postMessage({ join: { matches, seed, parts: parts.join('') } });
        } else {
          endAll();
          resolve(data.result);
        }
      };
      engineModule().then((compiled) => worker.postMessage({ compiled, play: { matches, seed, part: index, parts: workers } }));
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
