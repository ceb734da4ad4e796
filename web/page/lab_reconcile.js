// The lab's panel brought to a new drawing of its view in place, node by
// node, so that the focus and a screen reader's place stay where they were.

// The handlers the lab's controls answer through: properties, not
// listeners, so that a kept control takes the new drawing's own.
const handlers = ['onclick', 'onchange', 'onkeydown'];

// What a node stands for: its tag and its name (a section's, a button's
// action, a field's).
const keyOf = (node) => [node.nodeName, node.dataset?.name, node.dataset?.action, node.dataset?.field].join(' ');
const named = (node) => Boolean(node.dataset?.name || node.dataset?.action || node.dataset?.field);

// Brings a new drawing, its nodes in order, into the one on the page,
// keeping every node that stands in both and changing only what differs:
// the focused control stays the same node, and a reader is told only of
// what changed. A section that appears or goes leaves the named nodes after
// it as they are. A node of the page itself among the drawn ones is kept as
// it is (a section its drawer found unchanged), only put in its place.
export function reconcile(kept, drawnChildren) {
  const drawnKeys = new Set(drawnChildren.filter(named).map(keyOf));
  drawnChildren.forEach((child, at) => {
    let old = kept.childNodes[at];
    // Gone from the new drawing: taken out, so that what follows meets its own.
    while (old && named(old) && !drawnKeys.has(keyOf(old))) {
      old.remove();
      old = kept.childNodes[at];
    }
    if (old === child) return;
    if (!old) kept.append(child);
    else if (keyOf(old) === keyOf(child)) bringOver(old, child);
    else if (named(old)) kept.insertBefore(child, old);
    else old.replaceWith(child);
  });
  while (kept.childNodes.length > drawnChildren.length) kept.lastChild.remove();
}

// One node of the page made like the one that stands for it in the new
// drawing, its children with it.
function bringOver(kept, drawn) {
  if (kept.nodeType !== Node.ELEMENT_NODE) {
    if (kept.nodeValue !== drawn.nodeValue) kept.nodeValue = drawn.nodeValue;
    return;
  }
  for (const { namespaceURI, localName } of [...kept.attributes]) {
    if (!drawn.hasAttributeNS(namespaceURI, localName)) kept.removeAttributeNS(namespaceURI, localName);
  }
  for (const { namespaceURI, name, localName, value } of drawn.attributes) {
    if (kept.getAttributeNS(namespaceURI, localName) !== value) kept.setAttributeNS(namespaceURI, name, value);
  }
  for (const handler of handlers) kept[handler] = drawn[handler];
  // What is being typed in a field is the user's until the field is left.
  if (kept instanceof HTMLInputElement && kept !== document.activeElement && kept.value !== drawn.value) {
    kept.value = drawn.value;
  }
  // A bar's figures are properties as well as attributes.
  if (kept instanceof HTMLProgressElement) Object.assign(kept, { max: drawn.max, value: drawn.value });
  reconcile(kept, [...drawn.childNodes]);
}
