// The game shrunk as a whole on a screen narrower than its widest window.

import { desktop, windows } from './windows.js';

// The game keeps its layout in pixels; on a screen narrower than its widest
// window it is shrunk as a whole, proportions kept, as the browser's zoom
// would, so that nothing lies beyond the screen's sides.
// The scale follows the widest window shown so far, so that the game does
// not grow again when a narrower window follows a wider one.
// Browsers without CSS zoom (Firefox before 126) keep the game at its size.
const MARGIN = 16;
const canZoom = CSS.supports('zoom', '0.5');
let widestShown = 0;
export function desktopScale() {
  return Number(desktop.style.zoom) || 1;
}

export function fitDesktop() {
  if (!canZoom) return;
  for (const { panel } of windows.values()) {
    if (!panel.hidden) widestShown = Math.max(widestShown, panel.offsetWidth);
  }
  if (widestShown === 0) return;
  const scale = Math.min(1, document.documentElement.clientWidth / (widestShown + 2 * MARGIN));
  desktop.style.zoom = scale === 1 ? '' : String(scale);
}
addEventListener('resize', fitDesktop);
