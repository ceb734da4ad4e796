// Where the windows stand: moved by their title bars, and placed where a
// newly shown window covers as little as it can of the others.

import { desktop, windows } from './windows.js';
import { desktopScale } from './zoom.js';

// The panels can be moved by their title bars, like windows, so that the
// instructions can be put beside the board. A finger moves them as a mouse
// does: the bars take no part in the page's own panning (see the style).
// A window stays within the screen's width, so the page never has to be
// panned sideways to find it.
export function dragByTitleBar(panel, bar) {
  bar.addEventListener('pointerdown', (down) => {
    if (down.button !== 0 || down.target.closest('button')) return;
    const [startLeft, startTop] = [parseFloat(panel.style.left), parseFloat(panel.style.top)];
    const scale = desktopScale();
    const rightmost = Math.max(0, document.documentElement.clientWidth / scale - panel.offsetWidth);
    bar.setPointerCapture(down.pointerId);
    const move = (event) => {
      const left = startLeft + (event.clientX - down.clientX) / scale;
      panel.style.left = `${Math.max(0, Math.min(left, Math.max(rightmost, startLeft)))}px`;
      panel.style.top = `${Math.max(0, startTop + (event.clientY - down.clientY) / scale)}px`;
    };
    const stop = () => {
      bar.removeEventListener('pointermove', move);
      bar.removeEventListener('pointerup', stop);
      bar.removeEventListener('pointercancel', stop);
    };
    bar.addEventListener('pointermove', move);
    bar.addEventListener('pointerup', stop);
    bar.addEventListener('pointercancel', stop);
  });
}

// A box in the desktop's own pixels, from an element's place on screen.
function desktopBox(element) {
  const scale = desktopScale();
  const origin = desktop.getBoundingClientRect();
  const box = element.getBoundingClientRect();
  return {
    left: (box.left - origin.left) / scale,
    top: (box.top - origin.top) / scale,
    right: (box.right - origin.left) / scale,
    bottom: (box.bottom - origin.top) / scale,
  };
}

// The panels of the windows on the screen other than this one.
export const shownBesides = (panel) => [...windows.values()].map((win) => win.panel).filter((p) => !p.hidden && p !== panel);

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Where a newly shown window opens: at the top left when nothing is there,
// else beside or below the windows shown when the screen has room; else
// where it covers none of their buttons (the page scrolls up and down,
// never sideways); else cascaded.
export function openingPlace(panel) {
  const shown = shownBesides(panel);
  // The first window is placed without asking the browser for any size:
  // asking would lay the page out before the window is complete.
  if (!shown.length) return { left: 16, top: 16 };
  const [width, height] = [panel.offsetWidth, panel.offsetHeight];
  const scale = desktopScale();
  const [areaWidth, areaHeight] = [document.documentElement.clientWidth / scale, innerHeight / scale];
  const panels = shown.map(desktopBox);
  const buttons = shown.flatMap((p) => [...p.querySelectorAll('button')])
    .filter((button) => button.offsetParent).map(desktopBox);
  const lefts = [16, ...panels.map((box) => box.right + 16), ...buttons.map((box) => box.right + 8)];
  const tops = [16, ...panels.map((box) => box.bottom + 16), ...buttons.map((box) => box.bottom + 8)];
  const places = tops.flatMap((top) => lefts.map((left) => ({ left, top, right: left + width, bottom: top + height })))
    .filter((place) => place.right <= areaWidth);
  const place = places.find((p) => p.bottom <= areaHeight && !panels.some((box) => overlap(p, box)))
    ?? places.find((p) => p.bottom <= areaHeight && !buttons.some((box) => overlap(p, box)))
    ?? places.find((p) => !buttons.some((box) => overlap(p, box)));
  if (place) return place;
  return { left: shown[0].offsetLeft + 32, top: shown[0].offsetTop + 32 };
}
