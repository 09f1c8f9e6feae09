// Korean numerals in Hangul, both ways, exactly: the korean-numeral library
// compiled to WebAssembly. The module loads it once, on import.

const wasmUrl = new URL('./korean_numeral.wasm', import.meta.url);

async function instantiate() {
  if (wasmUrl.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return WebAssembly.instantiate(await readFile(wasmUrl), {});
  }
  const response = await fetch(wasmUrl);
  if (!response.ok) {
    throw new Error(`korean-numeral: cannot load ${wasmUrl}: HTTP ${response.status}`);
  }
  // Streaming compiles as the bytes come, but only from a server that names
  // the type; any other gets the whole body compiled at once.
  if (typeof WebAssembly.instantiateStreaming === 'function' &&
      response.headers.get('content-type') === 'application/wasm') {
    return WebAssembly.instantiateStreaming(response, {});
  }
  return WebAssembly.instantiate(await response.arrayBuffer(), {});
}

const { instance } = await instantiate();
const wasm = instance.exports;
wasm._initialize();

// Views of the module's memory, made again whenever it grows: growing
// detaches the buffer they view, which leaves them empty. (That test costs
// far less than asking the memory for its buffer.)
let units16 = new Uint16Array(0);
let words32 = null;
let bytes8 = null;
function views() {
  if (units16.length === 0) {
    const buffer = wasm.memory.buffer;
    units16 = new Uint16Array(buffer);
    words32 = new Uint32Array(buffer);
    bytes8 = new Uint8Array(buffer);
  }
}
views();

// Where the module leaves results; the offsets are its js_result's.
const resultAt = wasm.kn_result() >>> 0;
const result = {
  whole: resultAt,
  numerator: resultAt + 16,
  denominator: resultAt + 32,
  error: (resultAt + 48) >>> 2,
  position: (resultAt + 52) >>> 2,
  kind: (resultAt + 56) >>> 2,
  negative: (resultAt + 60) >>> 2,
  ordinal: (resultAt + 64) >>> 2,
  counter: (resultAt + 68) >>> 2,
  end: (resultAt + 72) >>> 2,
  fractionDigits: (resultAt + 76) >>> 2,
  character: (resultAt + 80) >>> 2,
  fraction: resultAt + 84,
  start: (resultAt + 124) >>> 2,
  found: (resultAt + 128) >>> 2,
  spoken: (resultAt + 132) >>> 2,
  unitLength: (resultAt + 136) >>> 2,
  rewritten: (resultAt + 140) >>> 2,
};
const outputAt = (wasm.kn_output() >>> 0) >>> 1;

// The reasons by the library's numeral_errc, in its order.
const reasonNames = [
  'ok', 'empty', 'unexpected_character', 'digit_after_digit', 'misplaced_small_unit',
  'misplaced_large_unit', 'misplaced_zero', 'misplaced_native_one', 'group_too_large',
  'misplaced_separator', 'incomplete', 'too_large', 'misplaced_native',
  'cardinal_before_counter', 'counter_takes_sino', 'counter_takes_native', 'first_ordinal',
  'needs_counter', 'misplaced_point', 'too_many_digits', 'misplaced_fraction',
  'zero_denominator', 'misplaced_sign',
];
// The library's styles, then the digits (format_number_digits).
const styleNumbers = new Map(['hangul', 'spaced', 'mixed', 'financial', 'native', 'ordinal',
                              'digits'].map((name, i) => [name, i]));
const kinds = ['whole', 'decimal', 'fraction'];
const ordinals = [null, 'jjae', 'je'];
const systems = ['sino', 'native'];
// The library's found_kind, in its order.
const foundKinds = ['cardinal', 'ordinal', 'decimal', 'fraction', 'date', 'time', 'digit_string',
                    'money', 'measure', 'quantity'];

// The text of `length` units the module left in its output. Eight units
// a call and the rest in one: a string of a few units a call costs several
// times what a numeral's formatting does.
function output(length) {
  views();
  const u = units16;
  let i = outputAt;
  const end = outputAt + length;
  let text = '';
  for (; end - i >= 8; i += 8) {
    text += String.fromCharCode(u[i], u[i + 1], u[i + 2], u[i + 3], u[i + 4], u[i + 5], u[i + 6],
                                u[i + 7]);
  }
  switch (end - i) {
    case 1: return text + String.fromCharCode(u[i]);
    case 2: return text + String.fromCharCode(u[i], u[i + 1]);
    case 3: return text + String.fromCharCode(u[i], u[i + 1], u[i + 2]);
    case 4: return text + String.fromCharCode(u[i], u[i + 1], u[i + 2], u[i + 3]);
    case 5: return text + String.fromCharCode(u[i], u[i + 1], u[i + 2], u[i + 3], u[i + 4]);
    case 6:
      return text + String.fromCharCode(u[i], u[i + 1], u[i + 2], u[i + 3], u[i + 4], u[i + 5]);
    case 7:
      return text + String.fromCharCode(u[i], u[i + 1], u[i + 2], u[i + 3], u[i + 4], u[i + 5],
                                        u[i + 6]);
    default: return text;
  }
}

const descriptions = reasonNames.map((_, error) => output(wasm.kn_describe(error)));

// The counters the library knows, each sense with the system it takes and
// whether it stands only after 제 (제일 과), by their number there less one.
export const counters = Object.freeze(
  Array.from({ length: wasm.kn_counter_count() }, (_, i) => Object.freeze({
    word: output(wasm.kn_counter_word(i + 1)),
    system: systems[wasm.kn_counter_system(i + 1)],
    afterJe: wasm.kn_counter_after_je(i + 1) === 1,
  })));

// Copies `text` into the module; its length in units.
function put(text, start = 0) {
  const length = text.length - start;
  const at = wasm.kn_input(length) >>> 0;
  if (at === 0) {
    throw new RangeError(`korean-numeral: a text of ${length} characters is too long`);
  }
  views();
  const units = units16;
  for (let i = 0, j = at >>> 1; i < length; i++, j++) {
    units[j] = text.charCodeAt(start + i);
  }
  return length;
}

// The whole number the module left at byte `at` as two 64-bit halves.
function wholeAt(at) {
  const i = at >>> 2;
  const a = words32[i];
  const b = words32[i + 1];
  const c = words32[i + 2];
  const d = words32[i + 3];
  if ((c | d) === 0 && b < 0x200000) {
    return BigInt(b * 0x100000000 + a);
  }
  return (BigInt(d) << 96n) | (BigInt(c) << 64n) | (BigInt(b) << 32n) | BigInt(a);
}

function describeArgument(value) {
  if (value === null || value === undefined) return String(value);
  if (typeof value === 'string') return `'${value}'`;
  if (typeof value === 'bigint') return `${value}n`;
  if (typeof value === 'object') return Array.isArray(value) ? 'an array' : 'an object';
  if (typeof value === 'function') return 'a function';
  return `${typeof value} ${String(value)}`;
}

function expectText(text, caller) {
  if (typeof text !== 'string') {
    throw new TypeError(`${caller}: expected a string, got ${describeArgument(text)}`);
  }
}

// A decimal as read, its digits exactly as written: 삼 점 일사 is 3.14,
// 일점삼영 1.30.
export class DecimalValue {
  constructor(negative, whole, fraction) {
    this.kind = 'decimal';
    this.negative = negative;
    this.whole = whole;
    this.fraction = fraction;
    Object.freeze(this);
  }
  toString() {
    return `${this.negative ? '-' : ''}${this.whole}.${this.fraction}`;
  }
  toJSON() {
    return this.toString();
  }
}

// A fraction or a mixed number as read: 삼분의 일 is 1/3 (whole '0'),
// 이와 삼분의 일 2 1/3.
export class FractionValue {
  constructor(negative, whole, numerator, denominator) {
    this.kind = 'fraction';
    this.negative = negative;
    this.whole = whole;
    this.numerator = numerator;
    this.denominator = denominator;
    Object.freeze(this);
  }
  toString() {
    const sign = this.negative ? '-' : '';
    const whole = this.whole === '0' ? '' : `${this.whole} `;
    return `${sign}${whole}${this.numerator}/${this.denominator}`;
  }
  toJSON() {
    return this.toString();
  }
}

// The value of the number the module read last.
function readValue() {
  const negative = words32[result.negative] !== 0;
  const kind = kinds[words32[result.kind]];
  const whole = wholeAt(result.whole);
  if (kind === 'whole') {
    return negative ? -whole : whole;
  }
  if (kind === 'decimal') {
    const digits = words32[result.fractionDigits];
    let fraction = '';
    for (let i = 0; i < digits; i++) {
      fraction += String.fromCharCode(bytes8[result.fraction + i]);
    }
    return new DecimalValue(negative, String(whole), fraction);
  }
  return new FractionValue(negative, String(whole), String(wholeAt(result.numerator)),
                           String(wholeAt(result.denominator)));
}

// The most characters of a text a message shows, as the program shows them.
const shownCharacters = 40;

// `text` as the program's messages show it: tab, newline, CR, NUL and the
// backslash by a letter after a backslash, the other controls and the
// invisible characters by their code, a lone surrogate as U+FFFD.
function shown(text) {
  let out = '';
  let count = 0;
  for (const character of text) {
    if (count === shownCharacters) {
      return `${out}...`;
    }
    count++;
    const c = character.codePointAt(0);
    const named = { 0x09: 't', 0x0a: 'n', 0x0d: 'r', 0x00: '0', 0x5c: '\\' }[c];
    if (named !== undefined) {
      out += `\\${named}`;
    } else if (c < 0x20 || c === 0x7f) {
      out += `\\x${c.toString(16).toUpperCase().padStart(2, '0')}`;
    } else if ((c >= 0x80 && c <= 0x9f) || c === 0xad || c === 0x61c ||
               (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
               (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c === 0xfeff) {
      out += `\\u${c.toString(16).toUpperCase().padStart(4, '0')}`;
    } else if (c >= 0xd800 && c <= 0xdfff) {
      out += '\uFFFD';
    } else {
      out += character;
    }
  }
  return out;
}

// A text that is no number: where the reading stopped and why.
export class NumeralError extends Error {
  constructor(message, { text, position, reason, suggestion = null }) {
    super(message);
    this.name = 'NumeralError';
    this.text = text;
    this.position = position;
    this.reason = reason;
    this.suggestion = suggestion;
  }
}

// The error of the reading the module did last, of `text` from `start`.
function readingError(text, start) {
  const error = words32[result.error];
  const reason = reasonNames[error];
  const item = start === 0 ? text : text.slice(start);
  const suggested = wasm.kn_suggest();
  const suggestion = suggested < 0 ? null : output(suggested);
  const message = `invalid numeral '${shown(item)}': character ${words32[result.character]}: ` +
                  `${descriptions[error]}${suggestion === null ? '' : `: write ${suggestion}`}`;
  return new NumeralError(message, {
    text, position: start + words32[result.position], reason, suggestion,
  });
}

function readNumber(text, caller, start, prefix) {
  expectText(text, caller);
  const units = put(text, start);
  if (wasm.kn_parse(units, prefix) !== 0) {
    throw readingError(text, start);
  }
}

// The number `text` holds, exactly: a bigint for a whole number, a
// DecimalValue or a FractionValue for the others. A counter or ordinal
// around it is read but not returned (read() gives them). Throws
// NumeralError for a text that is not exactly one number.
export function parse(text) {
  readNumber(text, 'parse', 0, 0);
  return readValue();
}

const blank = /[ \t\u3000]/;

function reading(start, end) {
  const counter = words32[result.counter];
  return Object.freeze({
    value: readValue(),
    counter: counter === 0 ? null : counters[counter - 1].word,
    system: counter === 0 ? null : counters[counter - 1].system,
    ordinal: ordinals[words32[result.ordinal]],
    start,
    end,
  });
}

// The number `text` holds, with its counter (and the counter's system) and
// its ordinal form, and the span of the text it covers (the text but for
// blanks around it).
export function read(text) {
  readNumber(text, 'read', 0, 0);
  let start = 0;
  let end = text.length;
  while (start < end && blank.test(text[start])) start++;
  while (end > start && blank.test(text[end - 1])) end--;
  return reading(start, end);
}

// The longest number at `start` of `text`, as read() gives one, its span
// ending where the number does. Throws NumeralError where none starts.
export function parsePrefix(text, start = 0) {
  expectText(text, 'parsePrefix');
  if (!Number.isInteger(start) || start < 0 || start > text.length) {
    throw new RangeError(
      `parsePrefix: start must be an index of the text (0 to ${text.length}), ` +
      `got ${describeArgument(start)}`);
  }
  readNumber(text, 'parsePrefix', start, 1);
  return reading(start, start + words32[result.end]);
}

// The lenient reading of `text`: every text has a value, the characters
// that are no part of a numeral skipped, exactly.
export function evaluate(text) {
  expectText(text, 'evaluate');
  wasm.kn_evaluate(put(text));
  return wholeAt(result.whole);
}

// The lenient reading in doubles, bit for bit the C++ evaluate_numeral.
export function evaluateFloat(text) {
  expectText(text, 'evaluateFloat');
  return wasm.kn_evaluate_float(put(text));
}

const limit = 10n ** 24n;

function styleOf(options) {
  const style = options.style ?? 'hangul';
  const number = styleNumbers.get(style);
  if (number === undefined) {
    throw new RangeError(`format: unknown style ${describeArgument(style)} ` +
                         `(expected ${[...styleNumbers.keys()].join(', ')})`);
  }
  return number;
}

function counterOf(options) {
  const { counter, system } = options;
  if (counter === undefined || counter === null) {
    if (system !== undefined && system !== null) {
      throw new TypeError('format: a system without a counter');
    }
    return 0;
  }
  if (typeof counter !== 'string') {
    throw new TypeError(`format: counter must be a string, got ${describeArgument(counter)}`);
  }
  const wanted = system === undefined || system === null ? 2 : systems.indexOf(system);
  if (wanted < 0) {
    throw new RangeError(`format: unknown system ${describeArgument(system)} (expected sino or native)`);
  }
  const id = wasm.kn_find_counter(put(counter), wanted);
  if (id === 0) {
    throw new RangeError(`format: unknown counter '${counter}'` +
                         (wanted === 2 ? '' : ` with ${system} numerals`));
  }
  return id;
}

function ordinalOf(options) {
  const ordinal = options.ordinal ?? null;
  const number = ordinals.indexOf(ordinal);
  if (number < 0) {
    throw new RangeError(`format: unknown ordinal ${describeArgument(ordinal)} (expected jjae or je)`);
  }
  return number;
}

function formatted(length, value) {
  if (length < 0) {
    throw new RangeError(`format: ${describeArgument(value)} has no numeral with these options ` +
                         '(a numeral is below 10^24, and there is no ordinal of 0)');
  }
  return output(length);
}

// A reading with its counter and ordinal, unless the options replace them.
function formatReading(reading, options) {
  return format(reading.value, {
    counter: reading.counter, system: reading.system, ordinal: reading.ordinal, ...options,
  });
}

// A number in digits as the library writes it: 12310, -5, 3.14, 1/3, 2 1/3.
const digitForm = /^[+-]?(?:[0-9]+(?:\.[0-9]+)?|(?:[0-9]+ )?[0-9]+\/[0-9]+)$/;

// The number `value` as Korean speaks it (or, in the style 'digits', as it
// is written with digits), with a counter and an ordinal form where the
// options give them. `value` is a bigint, a safe integer, a string of
// digits ("12310", "-5", "3.14", "2 1/3"), a DecimalValue or FractionValue,
// or a reading, whose counter and ordinal the options may replace.
export function format(value, options = undefined) {
  // Without options, no lookups of options that are not there: they would
  // cost as much as the numeral.
  let style = 0;
  let counter = 0;
  let ordinal = 0;
  if (options !== undefined) {
    if (options === null || typeof options !== 'object') {
      throw new TypeError(`format: options must be an object, got ${describeArgument(options)}`);
    }
    if (value !== null && typeof value === 'object' && 'value' in value && 'counter' in value) {
      return formatReading(value, options);
    }
    style = styleOf(options);
    counter = counterOf(options);
    ordinal = ordinalOf(options);
    if (counter !== 0 && counters[counter - 1].afterJe && ordinals[ordinal] !== 'je') {
      throw new RangeError(`format: ${counters[counter - 1].word} stands only after 제 ` +
                           "(ordinal: 'je')");
    }
  }
  if (typeof value === 'number') {
    if (!Number.isSafeInteger(value)) {
      throw new RangeError(`format: ${describeArgument(value)} is not a safe integer ` +
                           '(pass a bigint or a string of digits)');
    }
    return formatted(wasm.kn_format_small(Math.abs(value), value < 0 ? 1 : 0, style, counter,
                                          ordinal), value);
  }
  if (typeof value === 'bigint') {
    const negative = value < 0n;
    const magnitude = negative ? -value : value;
    if (magnitude >= limit) {
      throw new RangeError(`format: ${value}n is out of range (a numeral is below 10^24)`);
    }
    return formatted(wasm.kn_format_whole(magnitude >> 64n, BigInt.asUintN(64, magnitude),
                                          negative ? 1 : 0, style, counter, ordinal), value);
  }
  if (value instanceof DecimalValue || value instanceof FractionValue) {
    return format(value.toString(), options);
  }
  if (value !== null && typeof value === 'object' && 'value' in value && 'counter' in value) {
    return formatReading(value, {});
  }
  if (typeof value !== 'string') {
    throw new TypeError('format: expected a bigint, a number, a string of digits or a value ' +
                        `parse() gives, got ${describeArgument(value)}`);
  }
  if (!digitForm.test(value)) {
    throw new SyntaxError(`format: '${value}' is not a number in digits ` +
                          '(such as 12310, -5, 3.14, 1/3 or 2 1/3)');
  }
  const error = wasm.kn_parse(put(value), 0);
  if (error !== 0) {
    throw new RangeError(`format: '${value}' has no numeral: ${descriptions[error]}`);
  }
  return formatted(wasm.kn_format_read(style, counter, ordinal), value);
}

// The numbers of running text, in their order: each a reading (its value,
// counter and ordinal form, its span) with its kind, its unit symbol as the
// text writes it (km, %, ℃, ₩) or null, its text, and whether it is spoken
// (in Hangul words) rather than written with digits. A digit string's value
// is its digits as one number (010-1234-5678 is 1012345678n; `text` keeps
// the zeros), a time's its hour (14:05 is 14n). A lone surrogate reads as
// U+FFFD, one unit either way, so the spans index `text` as it is.
export function find(text) {
  expectText(text, 'find');
  wasm.kn_find(put(text));
  const numbers = [];
  while (wasm.kn_find_next() !== 0) {
    const start = words32[result.start];
    const end = words32[result.end];
    const unitLength = words32[result.unitLength];
    numbers.push(Object.freeze({
      ...reading(start, end),
      kind: foundKinds[words32[result.found]],
      unit: unitLength === 0 ? null : output(unitLength),
      text: text.slice(start, end),
      spoken: words32[result.spoken] !== 0,
    }));
  }
  return numbers;
}

const utf8 = new TextDecoder();

function rewrite(text, caller, spoken) {
  expectText(text, caller);
  const length = wasm.kn_rewrite(put(text), spoken);
  if (length < 0) {
    throw new RangeError(`${caller}: a text of ${text.length} characters is too long to rewrite`);
  }
  views();
  const at = words32[result.rewritten];
  return utf8.decode(bytes8.subarray(at, at + length));
}

// `text` with every spoken number written with digits, as Korean news and
// forms write them: 세 개 → 3개, 오천 원 → 5,000원, 두 시 삼십 분 → 2시 30분.
// Everything else stays, but a lone surrogate, which comes back as U+FFFD
// (as TextEncoder writes it).
export function toWritten(text) {
  return rewrite(text, 'toWritten', 0);
}

// The other way: every written number spelled out, native or Sino by its
// counter: 3개 → 세 개, 6월 → 유월, 14:05 → 십사 시 오 분, ₩2,000 → 이천 원.
export function toSpoken(text) {
  return rewrite(text, 'toSpoken', 1);
}
