// Formatting through the package: the shared tables of numerals and of
// numbers in every form, round trips through the reader, bad arguments.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { NumeralError, counters, format, parse, read } from 'korean-numeral';

import { table } from './tables.js';

const styles = ['hangul', 'spaced', 'mixed', 'financial', 'native', 'ordinal'];

test('every numeral of the table, from a bigint, a number and a string', () => {
  const rows = table('numerals.tsv');
  assert.ok(rows.length > 50);
  for (const row of rows) {
    const { style } = row;
    assert.equal(format(BigInt(row.value), { style }), row.text, row.line);
    assert.equal(format(row.value, { style }), row.text, row.line);
    if (Number.isSafeInteger(Number(row.value))) {
      assert.equal(format(Number(row.value), { style }), row.text, row.line);
    }
  }
});

const none = (field) => (field === '-' || field === 'none' ? undefined : field);

test('every number of the table, with its counter and ordinal', () => {
  const rows = table('numbers.tsv');
  assert.ok(rows.length > 100);
  for (const row of rows) {
    const options = {
      style: row.style, counter: none(row.counter), system: none(row.counter_system),
      ordinal: none(row.ordinal),
    };
    assert.equal(format(row.value, options), row.text, row.line);
    if (/^-?[0-9]+$/.test(row.value)) {
      assert.equal(format(BigInt(row.value), options), row.text, row.line);
    }
  }
});

test('every form reads back to itself with digits', () => {
  for (const row of table('read_forms.tsv')) {
    assert.equal(format(read(row.text), { style: 'digits' }), row.written, row.line);
  }
});

test('the errors suggest the form to write', () => {
  for (const row of table('read_errors.tsv')) {
    assert.throws(() => parse(row.text), (e) => {
      assert.ok(e instanceof NumeralError, row.line);
      assert.equal(e.suggestion, row.suggestion === '' ? null : row.suggestion, row.line);
      assert.equal(e.message.endsWith(`: write ${row.suggestion}`), row.suggestion !== '',
                   `${row.line}: ${e.message}`);
      return true;
    });
  }
});

// Values of every length below 10^24, from a fixed seed.
function* values(count) {
  let seed = 0x9e3779b97f4a7c15n;
  for (let i = 0; i < count; i++) {
    seed ^= (seed << 13n) & 0xffffffffffffffffn;
    seed ^= seed >> 7n;
    seed ^= (seed << 17n) & 0xffffffffffffffffn;
    const digits = BigInt(1 + (i % 24));
    yield (seed * seed) % 10n ** digits;
  }
  yield* [0n, 1n, 10n ** 4n, 10n ** 8n, 10n ** 20n, 10n ** 24n - 1n, 2n ** 53n + 1n, 2n ** 64n];
}

test('every style reads back to its value, bigints exact past 2^53', () => {
  for (const value of values(3000)) {
    for (const style of styles) {
      if (value === 0n && style === 'ordinal') {
        assert.throws(() => format(value, { style }), /no ordinal of 0/);
        continue;
      }
      const text = format(value, { style });
      const r = read(text);
      assert.equal(r.value, value, `${value} ${style}: ${text}`);
      assert.equal(r.ordinal, style === 'ordinal' ? 'jjae' : null, `${value} ${style}: ${text}`);
    }
    assert.equal(parse(format(-value)), -value);
    assert.equal(format(value, { style: 'digits' }), String(value));
  }
});

test('decimals and fractions as parse gives them and as digits', () => {
  for (const text of ['삼 점 일사', '일점삼영', '마이너스 영 점 영영일', '이와 삼분의 일', '백분의 오']) {
    const value = parse(text);
    assert.equal(parse(format(value)).toString(), value.toString(), text);
    assert.equal(format(value), format(value.toString()), text);
  }
});

test('a counter by its word, its sense by its system', () => {
  assert.equal(format(3, { counter: '분' }), '삼 분');
  assert.equal(format(3, { counter: '분', system: 'native' }), '세 분');
  assert.equal(format(read('세 분')), '세 분');
  assert.equal(format(read('세 분'), { counter: '개' }), '세 개');
  assert.equal(format(read('제삼 장'), { style: 'digits' }), '제3장');
  assert.ok(counters.some((c) => c.word === '개' && c.system === 'native'));
  // Each counter reads back; those that stand only after 제 (과, 조) ask for it.
  for (const { word, system, afterJe } of counters) {
    const je = format(2, { counter: word, system, ordinal: 'je' });
    if (afterJe) {
      assert.throws(() => format(2, { counter: word, system }),
                    { name: 'RangeError', message: `format: ${word} stands only after 제 (ordinal: 'je')` });
      assert.equal(read(je).counter, word, je);
    } else {
      const plain = format(2, { counter: word, system });
      assert.equal(read(plain).counter, word, plain);
    }
  }
  assert.ok(counters.some((c) => c.afterJe) && counters.some((c) => !c.afterJe));
});

test('bad arguments are refused clearly', () => {
  const cases = [
    [null, {}, TypeError, /^format: expected a bigint, a number, a string of digits/],
    [undefined, {}, TypeError, /got undefined/],
    [{}, {}, TypeError, /got an object/],
    [[1], {}, TypeError, /got an array/],
    [true, {}, TypeError, /got boolean true/],
    [NaN, {}, RangeError, /NaN is not a safe integer/],
    [Infinity, {}, RangeError, /not a safe integer/],
    [1.5, {}, RangeError, /1\.5 is not a safe integer/],
    [2 ** 53, {}, RangeError, /9007199254740992 is not a safe integer/],
    [10n ** 24n, {}, RangeError, /out of range/],
    [-(10n ** 24n), {}, RangeError, /out of range/],
    ['1e3', {}, SyntaxError, /'1e3' is not a number in digits/],
    ['', {}, SyntaxError, /is not a number in digits/],
    ['1,234', {}, SyntaxError, /is not a number in digits/],
    ['1/0', {}, RangeError, /denominator cannot be 0/],
    ['1000000000000000000000000', {}, RangeError, /10\^24/],
    [1, null, TypeError, /options must be an object/],
    [1, 'spaced', TypeError, /options must be an object/],
    [1, { style: 'fancy' }, RangeError, /unknown style 'fancy'/],
    [1, { counter: 5 }, TypeError, /counter must be a string/],
    [1, { counter: '없다' }, RangeError, /unknown counter '없다'/],
    [1, { counter: '원', system: 'native' }, RangeError, /unknown counter '원' with native/],
    [1, { counter: '개', system: 'korean' }, RangeError, /unknown system/],
    [1, { system: 'native' }, TypeError, /a system without a counter/],
    [1, { ordinal: 'first' }, RangeError, /unknown ordinal 'first'/],
  ];
  for (const [value, options, type, message] of cases) {
    assert.throws(() => format(value, options), (e) => e instanceof type && message.test(e.message),
                  `${String(value)} ${JSON.stringify(options)}`);
  }
  assert.equal(format(Number.MAX_SAFE_INTEGER), format(BigInt(Number.MAX_SAFE_INTEGER)));
  assert.equal(format(-Number.MAX_SAFE_INTEGER), format(-BigInt(Number.MAX_SAFE_INTEGER)));
  assert.equal(format(-0), '영');
});
