// Raw DEFLATE (RFC 1951) undone, for the browsers the page runs in that
// cannot inflate it themselves (no DecompressionStream for 'deflate-raw':
// Chrome before 103, Firefox before 113, Safari before 16.4). The page
// carries its engine's WebAssembly deflated, which is half as many bytes
// for every browser to read.

// Where each length and distance code starts, and how many extra bits
// follow it.
const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
  163, 195, 227, 258];
const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
  2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13,
  13];
// The order in which a block gives the lengths of its code-length code.
const CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

// A canonical Huffman code from each symbol's code length: how many codes
// each length has, and the symbols in the order of their codes.
function huffman(lengths) {
  const counts = new Uint16Array(16);
  for (const length of lengths) counts[length] += 1;
  counts[0] = 0;
  const next = new Uint16Array(16);
  for (let length = 1; length < 16; ++length) next[length] = next[length - 1] + counts[length - 1];
  const symbols = new Uint16Array(lengths.length);
  lengths.forEach((length, symbol) => {
    if (length) symbols[next[length]++] = symbol;
  });
  return { counts, symbols };
}

// The fixed codes, made when a block first needs them rather than as the
// page is read, before its first paint.
let fixedCodes;
const fixed = () => (fixedCodes ??= [
  huffman(Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8))),
  huffman(new Array(30).fill(5)),
]);

/**
 * @param {Uint8Array} data deflated bytes, without a zlib or gzip wrapper
 * @returns {Uint8Array<ArrayBuffer>} what they hold
 */
export function inflate(data) {
  let out = new Uint8Array(Math.max(1024, data.length * 3));
  let size = 0;
  let at = 0;
  let buffer = 0;
  let held = 0;
  const bits = (count) => {
    while (held < count) {
      if (at >= data.length) throw new Error('inflate: the data ends early');
      buffer |= data[at++] << held;
      held += 8;
    }
    const value = buffer & ((1 << count) - 1);
    buffer >>>= count;
    held -= count;
    return value;
  };
  const put = (byte) => {
    if (size === out.length) {
      const grown = new Uint8Array(out.length * 2);
      grown.set(out);
      out = grown;
    }
    out[size++] = byte;
  };
  // A symbol read a bit at a time: codes of one length are consecutive,
  // those of the next length start at twice the end of the previous.
  const decode = ({ counts, symbols }) => {
    let code = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length < 16; ++length) {
      code |= bits(1);
      if (code - first < counts[length]) return symbols[index + code - first];
      index += counts[length];
      first = (first + counts[length]) << 1;
      code <<= 1;
    }
    throw new Error('inflate: a code that no table holds');
  };
  const dynamicCodes = () => {
    const lengthCodes = bits(5) + 257;
    const distanceCodes = bits(5) + 1;
    const codeLengthCodes = bits(4) + 4;
    const codeLengths = new Uint8Array(19);
    for (let i = 0; i < codeLengthCodes; ++i) codeLengths[CODE_LENGTH_ORDER[i]] = bits(3);
    const codeLengthCode = huffman(codeLengths);
    const lengths = new Uint8Array(lengthCodes + distanceCodes);
    for (let i = 0; i < lengths.length;) {
      const symbol = decode(codeLengthCode);
      if (symbol < 16) {
        lengths[i++] = symbol;
        continue;
      }
      const [repeated, times] = symbol === 16 ? [lengths[i - 1], 3 + bits(2)]
        : symbol === 17 ? [0, 3 + bits(3)] : [0, 11 + bits(7)];
      lengths.fill(repeated, i, i + times);
      i += times;
    }
    return [huffman(lengths.subarray(0, lengthCodes)), huffman(lengths.subarray(lengthCodes))];
  };
  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      // Stored: from the next whole byte, its length and that length's complement.
      buffer = 0;
      held = 0;
      const length = data[at] | (data[at + 1] << 8);
      at += 4;
      if (at + length > data.length) throw new Error('inflate: the data ends early');
      for (let i = 0; i < length; ++i) put(data[at++]);
      continue;
    }
    if (type === 3) throw new Error('inflate: a block of no known type');
    const [lengths, distances] = type === 1 ? fixed() : dynamicCodes();
    for (let symbol = decode(lengths); symbol !== 256; symbol = decode(lengths)) {
      if (symbol < 256) {
        put(symbol);
        continue;
      }
      const length = LENGTH_BASE[symbol - 257] + bits(LENGTH_EXTRA[symbol - 257]);
      const code = decode(distances);
      const distance = DISTANCE_BASE[code] + bits(DISTANCE_EXTRA[code]);
      if (distance > size) throw new Error('inflate: a distance before the start');
      for (let i = 0; i < length; ++i) put(out[size - distance]);
    }
  }
  return out.subarray(0, size);
}
