// The game's font, which the page carries, handed to the browser face by
// face; and the page's way of reading the bytes it carries.

// Bytes the page carries as base64 text.
export const bytesOf = (text) => Uint8Array.fromBase64?.(text) ?? Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

// The game's font, from the page itself. The upright face is read at once,
// so that the first window is laid out once, in its own font; the italic
// face, which only the instructions show, once a window that shows it is
// built: handing the browser a face it does not need yet would cost the
// first window time.
const fontFaces = JSON.parse(document.getElementById('fonts').textContent);
function addFaces(upright) {
  for (const { family, weight, style, woff2 } of fontFaces) {
    if ((style === 'normal') === upright) document.fonts.add(new FontFace(family, bytesOf(woff2), { weight, style }));
  }
}
addFaces(true);
let italicAdded = false;

// The italic face, once a window that shows it is built.
export function addFacesFor(sheet) {
  if (!italicAdded && sheet.controls.some((row) => row.italic)) {
    italicAdded = true;
    addFaces(false);
  }
}
