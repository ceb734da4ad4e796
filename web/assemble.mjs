// Puts tarvelo.html together: the page's template with its style, its
// script, the game engine's script and its WebAssembly (deflated) written
// into it, the table of the window the game opens with and that window's
// markup, the seven pictures and the game's font as data, and the font's
// licence kept beside it.
//
// node assemble.mjs --page DIR --engine FILE --engine-wasm FILE --layout-dump FILE
//                   --pictures DIR --fonts DIR --font-licence FILE --out FILE
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import vm from 'node:vm';
import { deflateRawSync } from 'node:zlib';

const { values: args } = parseArgs({
  options: Object.fromEntries(
    ['page', 'engine', 'engine-wasm', 'layout-dump', 'pictures', 'fonts', 'font-licence', 'out'].map((k) => [k, { type: 'string' }])),
});
for (const [key, value] of Object.entries(args)) {
  if (!value) throw new Error(`--${key} is missing`);
}

const text = (path) => readFileSync(path, 'utf8');
const dataUrl = (path, type) => `data:${type};base64,${readFileSync(path).toString('base64')}`;

const PICTURES = {
  title: 'title.jpg',
  face1: 'face1.jpg', face2: 'face2.jpg', face3: 'face3.jpg',
  face4: 'face4.jpg', face5: 'face5.jpg', face6: 'face6.jpg',
};
const allPictures = Object.fromEntries(
  Object.entries(PICTURES).map(([name, file]) => [name, dataUrl(join(args.pictures, file), 'image/jpeg')]));

// Bold for every text, bold italic for the one italic label, as base64
// that the page's script hands the browser: a style sheet would have to
// read every character of them before the page's first window.
const FACES = [
  { file: 'ComicNeue-Bold.woff2', style: 'normal' },
  { file: 'ComicNeue-BoldItalic.woff2', style: 'italic' },
];
const fontFaces = FACES.map(({ file, style }) => ({
  family: 'Tarvelo Comic Neue',
  weight: '700',
  style,
  woff2: readFileSync(join(args.fonts, file)).toString('base64'),
}));

// The licence paragraph of the font's Debian copyright file, with the
// copyright lines above it, as plain text.
function fontLicence(copyrightFile) {
  const lines = text(copyrightFile).split('\n');
  const start = lines.findIndex((line) => line.startsWith('Copyright:'));
  const licence = lines.findIndex((line, i) => i > start && line.startsWith('License:'));
  if (start < 0 || licence < 0) throw new Error(`${copyrightFile}: no copyright and licence found`);
  let end = licence + 1;
  while (end < lines.length && lines[end].startsWith(' ')) ++end;
  const holders = lines.slice(start, licence).map((line) => line.replace(/^Copyright:\s*/, '').trim());
  const body = lines.slice(licence + 1, end).map((line) => (line.trim() === '.' ? '' : line.replace(/^ {2}/, '')));
  return [
    'The game\'s font is Comic Neue, embedded below, under the SIL Open Font License 1.1.',
    ...holders.map((holder) => `Copyright ${holder}`),
    '',
    ...body,
  ].join('\n');
}

// The opening window's table as the engine would hand it over, printed by
// the engine's own layout code: the page builds that window before the
// engine is made.
const layoutDump = JSON.parse(execFileSync(process.execPath, [args['layout-dump']], { encoding: 'utf8' }));
const openingWindow = layoutDump.layouts[layoutDump.opening];
if (!openingWindow) throw new Error(`no table for the opening window ${layoutDump.opening}`);

// The page's own lines and the opening window in every language, from the
// engine's catalogues. The page is written in the game's own language (a
// page without script has no other), and holds its opening window once, as
// its markup and table.
const OWN_LANGUAGE = 'pt_PT';
const languages = layoutDump.languages;
const ownTexts = languages[OWN_LANGUAGE]?.texts;
if (!ownTexts) throw new Error(`no texts in the game's own language ${OWN_LANGUAGE}`);
const pageLanguages = Object.fromEntries(Object.entries(languages).map(([code, language]) =>
  [code, code === OWN_LANGUAGE ? { texts: language.texts } : language]));
const escapedHtml = (line) => line.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

// A script of the page as the page carries it: its code, without the
// comments on lines of their own and the JSDoc types, which are for its
// readers and the checker and would only lengthen the page every browser
// reads before the game starts. The page's own files are written as
// modules, so that the linter and the checker see what each takes from the
// others; the page runs them joined (see joinedScript), so their imports
// and exports go.
function pageScript(file) {
  const script = text(join(args.page, file))
    .replace(/^[ \t]*\/\*\*[\s\S]*?\*\/\n|\/\*\*[\s\S]*?\*\/ ?/gm, '')
    .replace(/^[ \t]*\/\/.*\n/gm, '')
    .replace(/^import \{[^}]*\} from '\.\/[\w.]+\.js';\n/gm, '')
    .replace(/^export (?=(?:async )?function |const |let )/gm, '');
  const left = /^(?:import|export)\b.*/m.exec(script);
  if (left) throw new Error(`${file}: the page cannot run "${left[0]}"`);
  return script;
}

// The files of the page's script, in the order it runs them: what a file
// runs as it is read comes after the files whose names it uses then.
const PAGE_SCRIPTS = [
  'window_markup.js', 'engine_calls.js', 'fonts.js', 'windows.js', 'placing.js', 'zoom.js', 'dialogs.js',
  'engine_requests.js', 'inflate.js', 'page_language.js', 'start.js',
];
// The lab's, joined into the module the page runs once its engine is made.
const LAB_SCRIPTS = ['lab_saving.js', 'lab_reconcile.js', 'simulation_workers.js', 'lab.js'];

// Files of the page joined into one script, whose names they share: the
// page's own, run as a plain script as the page is read (see
// tarvelo.html), and the lab's module. A name declared at the top of two of
// them would stop the whole script.
function joinedScript(files) {
  const declaredIn = new Map();
  const scripts = files.map((file) => {
    const script = pageScript(file);
    for (const [, name] of script.matchAll(/^(?:async )?(?:function|const|let|class) (\w+)/gm)) {
      if (declaredIn.has(name)) throw new Error(`${file} and ${declaredIn.get(name)} both declare ${name}`);
      declaredIn.set(name, file);
    }
    return script;
  });
  return scripts.join('\n');
}

// The opening window's markup, by the page's own builder: the browser
// reads it with the page. A picture it shows is in the page once, there.
const windowMarkupScript = pageScript('window_markup.js');
const builder = vm.runInNewContext(`${windowMarkupScript}\nwindowMarkup`, {});
const inMarkup = new Set();
const openingMarkup = builder(openingWindow, (name) => {
  if (!(name in allPictures)) throw new Error(`the opening window shows an unknown picture ${name}`);
  inMarkup.add(name);
  return allPictures[name];
});
const pictures = Object.fromEntries(Object.entries(allPictures).filter(([name]) => !inMarkup.has(name)));

// Nothing written into the page may close the element that holds it.
function inert(content, where, closer) {
  if (content.toLowerCase().includes(closer)) throw new Error(`${where} contains ${closer}`);
  return content;
}

const fill = {
  FONT_LICENCE: inert(fontLicence(args['font-licence']), 'the font licence', '-->'),
  FONT_FACES: inert(JSON.stringify(fontFaces), 'the font faces', '</script'),
  STYLE: inert(text(join(args.page, 'tarvelo.css')), 'the style', '</style'),
  PICTURES: inert(JSON.stringify(pictures), 'the pictures', '</script'),
  OPENING_WINDOW: inert(JSON.stringify(openingWindow), 'the opening window', '</script'),
  OPENING_MARKUP: inert(openingMarkup, 'the opening window\'s markup', '</template'),
  PAGE_LANGUAGES: inert(JSON.stringify(pageLanguages), 'the page\'s languages', '</script'),
  ENGINE: inert(text(args.engine), 'the engine', '</script'),
  // Deflated, which halves what every browser reads with the page; the
  // page inflates it (inflate.js).
  ENGINE_WASM: deflateRawSync(readFileSync(args['engine-wasm']), { level: 9 }).toString('base64'),
  SCRIPT: inert(joinedScript(PAGE_SCRIPTS), 'the page script', '</script'),
  LAB_SCRIPT: inert(joinedScript(LAB_SCRIPTS), 'the lab script', '</script'),
};

// Replaced in one pass, so no filled-in text is ever searched for a mark.
// {{TEXT:name}} is one of the page's own lines, in the game's language.
const page = text(join(args.page, 'tarvelo.html')).replace(/\{\{([A-Z_]+)(?::([a-z-]+))?\}\}/g, (mark, key, name) => {
  if (key === 'TEXT' && name in ownTexts) return escapedHtml(ownTexts[name]);
  if (!(key in fill) || name) throw new Error(`unknown mark ${mark}`);
  return fill[key];
});
writeFileSync(args.out, page);
