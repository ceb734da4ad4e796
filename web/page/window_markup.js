// The markup of a window from its table: the one builder of the page's
// windows. The page inserts it when the engine first hands over a table;
// the page's assembly runs it under Node for the window every game opens
// with, whose markup the browser then reads with the page, so that no
// script has to build that window before its first paint. A window is
// hidden until the page shows it.
//
// windowMarkup(sheet, pictureData): pictureData(name) gives a picture's
// address (data:) for a picture box.

const escapedText = (text) => String(text).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

// An element's opening tag from its attributes; false and undefined leave
// an attribute out, true writes it bare.
function openingTag(tag, attributes) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== false && value !== undefined)
    .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escapedText(value)}"`));
  return `<${tag}${written.join('')}>`;
}

const element = (tag, attributes, content = '') => `${openingTag(tag, attributes)}${content}</${tag}>`;

// A length of a window's table, in twips, as CSS pixels.
export const pixelsOf = (sheet) => (twips) => `${twips / sheet.twipsPerPixel}px`;

const styleOf = (properties) => Object.entries(properties)
  .filter(([, value]) => value)
  .map(([name, value]) => `${name}: ${value};`).join(' ');

export function windowMarkup(sheet, pictureData) {
  const px = pixelsOf(sheet);

  // A box keeps each picture it has shown (see the page's setPicture).
  const picture = (name) => (name
    ? openingTag('img', { alt: '', 'data-picture': name, src: pictureData(name) })
    : '');

  // Square caps reach half the pen past each end, so frame lines that meet
  // at a corner close it; the box leaves room for them on every side.
  function line(row) {
    const margin = 3;
    const [x1, y1, x2, y2] = [row.x1, row.y1, row.x2, row.y2].map((t) => t / sheet.twipsPerPixel);
    const left = Math.min(x1, x2) - margin;
    const top = Math.min(y1, y2) - margin;
    return element('svg', {
      class: 'line control',
      'data-name': row.name,
      width: Math.abs(x2 - x1) + 2 * margin,
      height: Math.abs(y2 - y1) + 2 * margin,
      style: styleOf({ left: `${left}px`, top: `${top}px` }),
      'aria-hidden': 'true',
    }, openingTag('line', {
      x1: x1 - left, y1: y1 - top, x2: x2 - left, y2: y2 - top,
      stroke: row.fore || 'black', 'stroke-width': '3', 'stroke-linecap': 'square',
    }).replace(/>$/, '/>'));
  }

  const KINDS = {
    Button: { tag: 'button', attributes: { type: 'button' }, content: (row) => escapedText(row.caption) },
    Label: { tag: 'div', className: (row) => (row.leftAligned ? 'label left' : 'label'), content: (row) => escapedText(row.caption) },
    TextBox: { tag: 'input', attributes: { type: 'text', readonly: true }, value: (row) => row.caption },
    PictureBox: { tag: 'div', className: () => 'picture-box', attributes: { role: 'img' }, content: (row) => picture(row.picture) },
    Shape: { tag: 'div', className: () => 'chip', attributes: { 'aria-hidden': 'true' } },
  };
  KINDS.Image = KINDS.PictureBox;

  function control(row) {
    if (row.kind === 'Line') return line(row);
    const kind = KINDS[row.kind];
    const classes = [kind.className?.(row), 'control', row.border3d && 'sunken'].filter(Boolean).join(' ');
    const font = row.fontPoints > 0 && {
      'font-size': `${row.fontPoints}pt`,
      'font-weight': row.bold ? '700' : '400',
      'font-style': row.italic ? 'italic' : 'normal',
    };
    const attributes = {
      ...kind.attributes,
      class: classes,
      'data-name': row.name,
      style: styleOf({
        left: px(row.left), top: px(row.top), width: px(row.width), height: px(row.height),
        ...font, 'background-color': row.back, color: row.fore,
      }),
      'aria-label': row.kind !== 'Shape' && row.accessibleName ? row.accessibleName : undefined,
      // Positive tab indices take the focus in the table's order; the page
      // shows one window with focusable controls at a time.
      tabindex: row.takesFocus ? (row.tabIndex < 0 ? -1 : row.tabIndex + 1) : undefined,
      disabled: (kind.tag === 'button' || kind.tag === 'input') && !row.enabled,
      hidden: !row.visible,
      value: kind.value?.(row) || undefined,
    };
    if (kind.tag === 'input') return openingTag('input', attributes);
    return element(kind.tag, attributes, kind.content?.(row) ?? '');
  }

  // A control array's chips are heard as one picture under the array's
  // name, where the array's first chip stands.
  const groups = new Map();
  const client = [];
  for (const row of sheet.controls) {
    const markup = control(row);
    if (row.kind !== 'Shape' || !row.accessibleName) {
      client.push(markup);
      continue;
    }
    if (!groups.has(row.array)) {
      groups.set(row.array, { row, chips: [] });
      client.push(groups.get(row.array));
    }
    groups.get(row.array).chips.push(markup);
  }
  const clientMarkup = client.map((part) => (typeof part === 'string' ? part : element('div', {
    class: 'chip-group', 'data-name': part.row.array, role: 'img', 'aria-label': part.row.accessibleName,
  }, part.chips.join('')))).join('');

  const captionId = `caption-${sheet.name}`;
  return element('section', { class: 'window', 'data-name': sheet.name, hidden: true, 'aria-labelledby': captionId },
    element('header', { class: 'title-bar' }, element('span', { id: captionId }, escapedText(sheet.caption)))
    + element('div', {
      class: 'client',
      style: styleOf({ width: px(sheet.clientWidth), height: px(sheet.clientHeight), 'background-color': sheet.background }),
    }, clientMarkup));
}
