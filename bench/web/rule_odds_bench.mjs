// The exact odds of a rule in the page's lab: from the change of a field or
// the press of a button in the section "E se mudássemos as regras?" until
// the engine has drawn the new rule's odds, for the largest rule the lab
// offers (a pile of 60 taken one chip at a time) and for the game's own,
// in turn, ROUNDS times each after one of each not counted: both medians.
const ROUNDS = 15;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** @param {{ goto: Function, waitForFunction: Function, evaluate: Function }} page a page at the lab */
export async function timeRuleOdds(page, pageUrl) {
  await page.goto(`${pageUrl}#laboratorio`);
  await page.waitForFunction(() => document.querySelector('#lab table[data-name=probabilidades_regra] td'));
  const { game, largest } = await page.evaluate(async (rounds) => {
    const lab = /** @type {HTMLElement} */ (document.querySelector('#lab'));
    const fraction = () => lab.querySelector('table[data-name=probabilidades_regra] tbody tr td')?.textContent;
    // Resolved as the lab's drawing changes the first player's fraction.
    const drawn = (before) => new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        if (fraction() === before) return;
        observer.disconnect();
        resolve(performance.now());
      });
      observer.observe(lab, { childList: true, subtree: true, characterData: true });
    });
    const timed = async (step) => {
      const waiting = drawn(fraction());
      const start = performance.now();
      step();
      return (await waiting) - start;
    };
    const edit = (name, value) => {
      const field = /** @type {HTMLInputElement} */ (lab.querySelector(`input[data-field=${name}]`));
      field.value = value;
      field.dispatchEvent(new Event('change'));
    };
    const times = { game: [], largest: [] };
    for (let round = 0; round <= rounds; ++round) {
      // One chip each on the game's pile, off the clock; then the pile of 60.
      await timed(() => edit('regra_ganho2', '1'));
      const largest = await timed(() => edit('regra_fichas', '60'));
      const game = await timed(() => /** @type {HTMLButtonElement} */ (
        lab.querySelector('button[data-action=regra_do_jogo]')).click());
      if (round === 0) continue;
      times.largest.push(largest);
      times.game.push(game);
    }
    return times;
  }, ROUNDS);
  return { game: median(game), largest: median(largest), rounds: ROUNDS };
}
