// The package's format and parse against es-hangul's numberToHangul and
// numberToHangulMixed, called as a black box, on a million values: the
// whole call from JavaScript, the conversions in and out of WebAssembly
// included. Medians of five interleaved repetitions; printed as ratios.
// Then find, toWritten and toSpoken on running text (the sentences of the
// shared tables, which es-hangul has no counterpart for), against a round
// trip of the text through TextEncoder and TextDecoder.
// Usage: node bench/js/benchmark.mjs [PACKAGE_FOLDER] (default bindings/js)
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { numberToHangul, numberToHangulMixed } from 'es-hangul';

const here = fileURLToPath(new URL('.', import.meta.url));
const folder = resolve(process.argv[2] ?? join(here, '../../bindings/js'));
const { find, format, parse, toSpoken, toWritten } = await import(pathToFileURL(join(folder, 'korean_numeral.js')));

const count = 1_000_000;
const repetitions = 5;

// Safe integers of 1 to 16 digits, as many of each length (es-hangul
// writes nonsense past 2^53), from a fixed seed.
let seed = 0x2545f491;
function random() {
  seed ^= seed << 13;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  return (seed >>> 0) / 2 ** 32;
}
const values = Array.from({ length: count }, () => {
  const digits = 1 + Math.floor(random() * 16);
  return Math.min(Math.floor(random() * 10 ** digits), Number.MAX_SAFE_INTEGER);
});
const bigints = values.map(BigInt);
const numerals = values.map((v) => format(v));
const digitStrings = values.map(String);

// Each case a function of the index, whose results' lengths are summed so
// that no call can be left out.
const cases = {
  'es-hangul numberToHangul': (i) => numberToHangul(values[i]).length,
  'format(number)': (i) => format(values[i]).length,
  'format(bigint)': (i) => format(bigints[i]).length,
  'es-hangul numberToHangulMixed': (i) => numberToHangulMixed(values[i]).length,
  "format(number, { style: 'mixed' })": (i) => format(values[i], { style: 'mixed' }).length,
  'parse(numeral)': (i) => (parse(numerals[i]) > 0n ? 1 : 0),
  'BigInt(digits)': (i) => (BigInt(digitStrings[i]) > 0n ? 1 : 0),
};

function run(f) {
  const start = process.hrtime.bigint();
  let sum = 0;
  for (let i = 0; i < count; i++) sum += f(i);
  const ns = Number(process.hrtime.bigint() - start) / count;
  if (sum < 0) throw new Error('unreachable');
  return ns;
}

const times = Object.fromEntries(Object.keys(cases).map((name) => [name, []]));
for (let r = 0; r < repetitions; r++) {
  for (const [name, f] of Object.entries(cases)) times[name].push(run(f));
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ns = Object.fromEntries(Object.entries(times).map(([name, list]) => [name, median(list)]));

console.log(`${count} values below 2^53, node ${process.version}; per call, median of ${repetitions}`);
for (const [name, time] of Object.entries(ns)) {
  const spread = Math.max(...times[name]) / Math.min(...times[name]);
  console.log(`  ${name.padEnd(36)} ${time.toFixed(1).padStart(8)} ns  (max/min ${spread.toFixed(2)})`);
}
const ratio = (a, b) => (ns[a] / ns[b]).toFixed(1);
console.log('ratios (es-hangul\'s time / ours; the target is 10 or more)');
console.log(`  hangul: ${ratio('es-hangul numberToHangul', 'format(number)')}` +
            ` (bigint in: ${ratio('es-hangul numberToHangul', 'format(bigint)')})`);
console.log(`  mixed:  ${ratio('es-hangul numberToHangulMixed', "format(number, { style: 'mixed' })")}`);
console.log('es-hangul reads no numerals; parse against JavaScript reading the same values ' +
            `in ASCII digits: ${ratio('parse(numeral)', 'BigInt(digits)')} times BigInt's time`);

// Where the outputs differ, and how.
const differences = (theirs, ours) => {
  let n = 0;
  const examples = [];
  for (let i = 0; i < count; i++) {
    const a = theirs(values[i]);
    const b = ours(values[i]);
    if (a !== b) {
      n++;
      if (examples.length < 3) examples.push(`${values[i]}: ${a} | ${b}`);
    }
  }
  return `${n} of ${count} differ, e.g. ${examples.join('; ')}`;
};
console.log('outputs (es-hangul | ours)');
console.log(`  hangul: ${differences(numberToHangul, (v) => format(v))}`);
console.log(`  mixed:  ${differences(numberToHangulMixed, (v) => format(v, { style: 'mixed' }))}`);

// Running text: the sentences without numbers and both sides of the
// sentences with them, in turn, so that about one in three holds numbers.
const data = join(here, '../../tests/data');
const prose = readFileSync(join(data, 'no_numbers.txt'), 'utf8').split('\n')
  .filter((line) => line !== '' && !line.startsWith('#'));
const withNumbers = readFileSync(join(data, 'text_cases.tsv'), 'utf8').split('\n')
  .filter((line) => line !== '' && !line.startsWith('#')).slice(1)
  .flatMap((line) => line.split('\t').slice(1, 3));
const sentences = [];
for (let i = 0; i < prose.length || i < withNumbers.length; i++) {
  if (i < prose.length) sentences.push(prose[i]);
  if (i < withNumbers.length) sentences.push(withNumbers[i]);
}
const paragraph = sentences.join(' ');
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const floor = (text) => decoder.decode(encoder.encode(text)).length;
const textCases = {
  'TextEncoder + TextDecoder': floor,
  'find(text)': (text) => find(text).length,
  'toWritten(text)': (text) => toWritten(text).length,
  'toSpoken(text)': (text) => toSpoken(text).length,
};
const paragraphBytes = encoder.encode(paragraph).length;
const sentenceBytes = sentences.reduce((sum, t) => sum + encoder.encode(t).length, 0);
const wholeText = {};
const bySentence = {};
for (const name of Object.keys(textCases)) {
  wholeText[name] = [];
  bySentence[name] = [];
}
for (let r = 0; r < repetitions; r++) {
  for (const [name, f] of Object.entries(textCases)) {
    let start = process.hrtime.bigint();
    let sum = 0;
    for (let k = 0; k < 10; k++) sum += f(paragraph);
    wholeText[name].push(Number(process.hrtime.bigint() - start) / 10);
    start = process.hrtime.bigint();
    for (let k = 0; k < 10; k++) {
      for (const sentence of sentences) sum += f(sentence);
    }
    bySentence[name].push(Number(process.hrtime.bigint() - start) / 10 / sentences.length);
    if (sum < 0) throw new Error('unreachable');
  }
}
console.log(`running text: ${sentences.length} sentences, ${find(paragraph).length} numbers, ` +
            `${(paragraphBytes / 1e3).toFixed(0)} kB of UTF-8 in one text; median of ${repetitions}`);
console.log(`  ${''.padEnd(26)} ${'one text'.padStart(10)} ${'a sentence a call'.padStart(26)}`);
for (const name of Object.keys(textCases)) {
  const mbs = paragraphBytes / median(wholeText[name]) * 1e3;
  const each = median(bySentence[name]);
  const mbsEach = sentenceBytes / sentences.length / each * 1e3;
  console.log(`  ${name.padEnd(26)} ${mbs.toFixed(1).padStart(6)} MB/s ${each.toFixed(0).padStart(8)} ns ` +
              `(${mbsEach.toFixed(1)} MB/s)`);
}
