// What the page uses where a browser has it, newer than the checker's own
// list of the browser's names.
interface Uint8ArrayConstructor {
  fromBase64?(text: string): Uint8Array<ArrayBuffer>;
}
