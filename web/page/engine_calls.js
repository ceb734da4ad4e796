// The page's one way into the engine: a method for each of the engine's
// entry points, taking its arguments by name, so that no other file writes
// an entry point's C name or its arguments' order and types. The lab's
// worker runs the same function on an engine of its own, from this
// function's own text, so it uses nothing from outside itself.

/** @typedef {ReturnType<typeof engineCalls>} EngineCalls */

/**
 * @param {any} engine what createTarvelo made
 */
export function engineCalls(engine) {
  /**
   * @param {string} name
   * @param {string | null} returns
   * @param {Record<string, string>} parameters each argument's name and type, in the entry point's order
   * @returns {(args?: any) => any}
   */
  const entry = (name, returns, parameters = {}) => (args = {}) => {
    const names = Object.keys(parameters);
    for (const given of Object.keys(args)) {
      if (!(given in parameters)) throw new Error(`${name} takes no ${given}`);
    }
    return engine.ccall(name, returns, Object.values(parameters), names.map((key) => {
      if (!(key in args)) throw new Error(`${name} needs ${key}`);
      return args[key];
    }));
  };
  return {
    // What the engine calls on the page; the lab adds its own calls to it.
    page: engine.page,
    /** @type {() => string} the table of which button makes which request, as JSON */
    requests: entry('tarvelo_requests', 'string'),
    /** @type {(args: { code: string }) => string} the language the engine speaks from now on */
    chooseLanguage: entry('tarvelo_choose_language', 'string', { code: 'string' }),
    /** @type {(args: { seed: number }) => void} */
    start: entry('tarvelo_start', null, { seed: 'number' }),
    /** @type {(args: { kind: string }) => boolean} whether the request is over */
    request: entry('tarvelo_request', 'boolean', { kind: 'string' }),
    /** @type {(args: { text: string }) => boolean} whether the request is over */
    answer: entry('tarvelo_answer', 'boolean', { text: 'string' }),
    /** @type {(args: { decimalSeparator: string }) => void} */
    labShow: entry('tarvelo_lab_show', null, { decimalSeparator: 'string' }),
    /** @type {(args: { button: string }) => void} */
    labPress: entry('tarvelo_lab_press', null, { button: 'string' }),
    /** @type {(args: { control: string, text: string }) => void} */
    labEdit: entry('tarvelo_lab_edit', null, { control: 'string', text: 'string' }),
    /** @type {(args: { field: string }) => void} */
    labEnter: entry('tarvelo_lab_enter', null, { field: 'string' }),
    /** @type {(args: { matches: string, seed: string, runNow: number }) => void} a run the page's address asks for */
    labLink: entry('tarvelo_lab_link', null, { matches: 'string', seed: 'string', runNow: 'number' }),
    /** @type {() => void} a tick of the watched matches' clock */
    labTick: entry('tarvelo_lab_tick', null),
    /** @type {(args: { done: number }) => void} */
    labRunProgress: entry('tarvelo_lab_run_progress', null, { done: 'number' }),
    /** @type {(args: { numbers: string }) => void} the run as the worker's engine wrote it, '' when it failed */
    labRunEnded: entry('tarvelo_lab_run_ended', null, { numbers: 'string' }),
    /** @type {(args: { matches: number, seed: number, part: number, parts: number }) => string} one part, in a worker */
    labSimulatePart: entry('tarvelo_lab_simulate_part', 'string',
      { matches: 'number', seed: 'number', part: 'number', parts: 'number' }),
    /** @type {() => void} one block played and thrown away, in a worker kept ready */
    labWarmUp: entry('tarvelo_lab_warm_up', null),
    /** @type {(args: { matches: number, seed: number, parts: string }) => string} the run, from every part, in a worker */
    labJoinParts: entry('tarvelo_lab_join_parts', 'string', { matches: 'number', seed: 'number', parts: 'string' }),
  };
}

/**
 * An engine made over the engine's WebAssembly compiled once: the page's
 * engine and every worker's are instances of the same compiled code, which
 * the page hands each worker, so no worker compiles it again (and, where
 * the browser tiers the code up as it runs, every worker gains from what
 * the others ran).
 * @param {WebAssembly.Module} compiled
 * @param {object} page the calls the engine makes on the page
 */
export async function engineOver(compiled, page) {
  return engineCalls(await globalThis.createTarvelo({
    page,
    instantiateWasm(imports, ready) {
      const instance = new WebAssembly.Instance(compiled, imports);
      ready(instance);
      return instance.exports;
    },
  }));
}
