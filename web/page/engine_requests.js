// The players' requests to the engine, one at a time, and the answers its
// waiting steps get; whether the page has settled after the last step.

import { dialogsDone, forgetUnheard, framesPending, waitedOn } from './dialogs.js';
import { engine, wiring } from './start.js';

// Whether the page has settled after the players' last step: every request
// made so far has run, or the one running waits on a dialog that is open,
// and every change the engine asked for is on the page. A step's outcome is
// whole only then (after a message closes, the engine draws the board and
// opens the next message a frame later), so whatever reads the page after
// a step, the browser tests among them, waits for this first.
let requestsUnfinished = 0;
export const settled = () => framesPending === 0 && (requestsUnfinished === 0 || Boolean(waitedOn?.open));

// A request that went wrong is said on the page and reported as the
// page's own error; the game goes on with the next one.
const failure = document.getElementById('failure');
function reportFailure(error) {
  failure.textContent = `Ocorreu um erro no jogo: ${error?.message ?? error}`;
  failure.hidden = false;
  reportError(error);
}

// One request at a time, as the desktop runs one handler at a time: a
// request whose step waits for a dialog or a paint is over only once the
// page's answers have taken that step to its end (see answerEngine), and
// the next one starts after it; the first waits for the engine to be made
// and started (see start.js). Each stands on its own: the next runs whether
// the one before it succeeded or failed. A button the engine wires to no
// request makes none, and none is wired when the engine could not be made.
let running = Promise.resolve();
export function inTurn(request) {
  ++requestsUnfinished;
  running = running.then(request).catch(reportFailure).finally(() => { --requestsUnfinished; });
}

// The request in progress, settled once the engine says it is over.
let requestOver;
export function press(windowName, control) {
  inTurn(async () => {
    const wired = wiring.find((button) => button.window === windowName && button.control === control);
    if (!wired) return;
    forgetUnheard();
    try {
      await new Promise((resolve, reject) => {
        requestOver = { resolve, reject };
        if (engine.request({ kind: wired.kind })) resolve();
      });
    } finally {
      dialogsDone();
    }
  });
}

// What a step of the engine waits on (a prompt's text, a message
// dismissed, a paint done), handed to the engine once the page has it: the
// engine goes on with the step and says whether the request is over.
export function answerEngine(answered) {
  answered.then((text = '') => {
    if (engine.answer({ text })) requestOver.resolve();
  }).catch((error) => requestOver.reject(error));
}
