// The page's language: the one its address names (#lingua=en), or else the
// one chosen on the page before (kept in the browser's storage), or else the
// first of the browser's languages the page has; Portuguese, the game's own,
// where none is. Every text comes from the engine's catalogues, written
// into the page when it was built (see assemble.mjs): the page's own lines
// and the opening window in each language; the engine's windows and
// messages follow the same choice once the engine is told it.

const KEPT = 'tarvelo-lingua';
const OWN = 'pt_PT';

/** @type {Record<string, { texts: Record<string, string>, opening: any }>} */
export const pageLanguages = JSON.parse(document.getElementById('page-languages').textContent);

/**
 * The page's language a code asks for ("en", "en-GB", "pt_PT"): the same
 * code, or else the first of the same language.
 * @param {string | null | undefined} code
 */
function offered(code) {
  if (!code) return undefined;
  const wanted = code.replace('-', '_');
  const codes = Object.keys(pageLanguages);
  return codes.find((c) => c === wanted) ?? codes.find((c) => c.split('_')[0] === wanted.split('_')[0]);
}

const addressed = () => /[#&?]lingua=([\w-]+)/.exec(location.hash)?.[1];

// A page opened from a file may be refused the browser's storage.
function kept() {
  try {
    return localStorage.getItem(KEPT);
  } catch {
    return null;
  }
}

export function pageLanguage() {
  for (const code of [addressed(), kept(), ...(navigator.languages ?? [navigator.language])]) {
    const found = offered(code);
    if (found) return found;
  }
  return OWN;
}

/**
 * Writes the page's own lines in the language, in the page and in the
 * dialogs it holds back in templates, and offers the other languages.
 * @param {string} code
 */
export function showPageTexts(code) {
  const { texts } = pageLanguages[code];
  document.documentElement.lang = code.split('_')[0];
  const roots = [document, ...[...document.querySelectorAll('template')].map((t) => t.content)];
  for (const root of roots) {
    for (const element of root.querySelectorAll('[data-text]')) {
      element.textContent = texts[/** @type {HTMLElement} */ (element).dataset.text];
    }
    for (const element of root.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', texts[/** @type {HTMLElement} */ (element).dataset.label]);
    }
  }
  const choice = /** @type {HTMLSelectElement} */ (document.getElementById('language'));
  choice.replaceChildren(...Object.entries(pageLanguages).map(([each, language]) => {
    const option = new Option(language.texts['language-name'], each, false, each === code);
    option.lang = each.split('_')[0];
    return option;
  }));
  choice.addEventListener('change', () => {
    try {
      localStorage.setItem(KEPT, choice.value);
    } catch {
      // Kept for this visit only: the address carries it instead.
    }
    // A new game in the language chosen, as a reload starts one; the
    // address names it, after whatever else it asks (#laboratorio?…).
    const rest = location.hash.replace(/([#&?])lingua=[\w-]+&?/, '$1').replace(/[#&?]$/, '');
    const joiner = !rest ? '#' : rest.includes('?') ? '&' : '?';
    location.hash = `${rest}${joiner}lingua=${choice.value}`;
    location.reload();
  });
}

/**
 * The opening window's captions, which the browser read with the page in
 * the game's own language, as the table in the language chosen has them.
 * @param {any} table
 * @param {ParentNode} markup
 */
export function relabelOpening(table, markup) {
  for (const row of table.controls) {
    const element = markup.querySelector(`[data-name="${CSS.escape(row.name)}"]`);
    if (!element) continue;
    if (row.caption && (row.kind === 'Button' || row.kind === 'Label')) element.textContent = row.caption;
    if (row.accessibleName && element.hasAttribute('aria-label')) element.setAttribute('aria-label', row.accessibleName);
  }
}
