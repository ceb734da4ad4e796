// ESLint's recommended rules over the page's scripts, its assembly and the
// browser tests (test web_lint), run from the source folder.
import { createRequire } from 'node:module';

// The modules come from the lock file, installed into the build tree, and
// are found through NODE_PATH, as the tests find theirs.
const require = createRequire(import.meta.url);
const js = require('@eslint/js');
const globals = require('globals');

export default [
  js.configs.recommended,
  {
    // Modules, each saying what it takes from the others, which the page
    // runs joined (see assemble.mjs).
    files: ['web/page/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['web/*.mjs', 'tests/web/*.mjs'],
    languageOptions: { globals: globals.node },
  },
  {
    // What a test hands the browser to run there reads the page's own names.
    files: ['tests/web/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
