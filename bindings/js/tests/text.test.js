// Numbers in running text through the package: the shared tables of
// sentences both ways, the sentences without numbers, the spans in UTF-16
// indexes, and what find() gives for each kind of number.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  DecimalValue, FractionValue, find, format, toSpoken, toWritten,
} from 'korean-numeral';

import { lines, table } from './tables.js';

const rewrite = { written: toWritten, spoken: toSpoken };

test('every row of the table gives its line, and spoken rows come back written', () => {
  const rows = table('text_cases.tsv');
  const counts = { written: 0, spoken: 0 };
  for (const row of rows) {
    assert.ok(row.direction in rewrite, row.line);
    counts[row.direction]++;
    const out = rewrite[row.direction](row.input);
    assert.equal(out, row.expected, `${row.line}: ${row.input}`);
    if (row.direction === 'spoken') {
      assert.equal(toWritten(out), row.back === '' ? row.input : row.back, `${row.line}: ${out}`);
    }
  }
  assert.ok(counts.written >= 100 && counts.spoken >= 100);
});

test('no sentence without a number changes, and find() finds nothing in any', () => {
  const sentences = lines('no_numbers.txt');
  assert.ok(sentences.length >= 500);
  for (const sentence of sentences) {
    assert.equal(toWritten(sentence), sentence);
    assert.equal(toSpoken(sentence), sentence);
    assert.deepEqual(find(sentence), [], sentence);
  }
  // All of them at once, some hundred kilobytes, as one text.
  const all = sentences.join('\n');
  assert.equal(toWritten(all), all);
  assert.equal(toSpoken(all), all);
  assert.deepEqual(find(all), []);
});

// Each number found in order, inside the text, its text its span's, and
// the text rewritten in its direction holding what lies between them.
function checkSpans(text, numbers) {
  let previousEnd = 0;
  for (const n of numbers) {
    assert.ok(Object.isFrozen(n), text);
    assert.ok(previousEnd <= n.start && n.start < n.end && n.end <= text.length, text);
    assert.equal(n.text, text.slice(n.start, n.end), text);
    previousEnd = n.end;
  }
}

test('the table\'s numbers are found where the rewritings change the text', () => {
  for (const row of table('text_cases.tsv')) {
    const numbers = find(row.input);
    checkSpans(row.input, numbers);
    // Between the numbers a rewriting converts, the text is as it was.
    const converted = numbers.filter((n) => n.spoken === (row.direction === 'written'));
    assert.ok(converted.length > 0 || row.input === row.expected, `${row.line}: ${row.input}`);
    let at = 0;
    let from = 0;
    for (const n of converted) {
      const between = row.input.slice(from, n.start);
      const found = row.expected.indexOf(between, at);
      assert.ok(found >= 0 && (from > 0 || found === 0), `${row.line}: '${between}'`);
      at = found + between.length;
      from = n.end;
    }
    assert.ok(row.expected.endsWith(row.input.slice(from)), row.line);
  }
});

test('characters outside the BMP before a number move its span by two units each', () => {
  for (const row of table('text_cases.tsv')) {
    const plain = find(row.input);
    for (const before of ['😀 ', '𝟘𝟙 ', '한글😀 ']) {
      const text = before + row.input;
      const moved = find(text);
      checkSpans(text, moved);
      assert.deepEqual(moved.map((n) => ({ ...n, start: n.start - before.length,
                                           end: n.end - before.length })),
                       plain.map((n) => ({ ...n })), `${row.line}: ${text}`);
      assert.equal(rewrite[row.direction](text), before + row.expected, row.line);
    }
  }
});

test('a lone surrogate counts one unit, and the rewritings give it back as U+FFFD', () => {
  for (const lone of ['\uD800', '\uDC00', '\uDBFF\uDBFF']) {
    const text = `${lone} 세 개와 3개 ${lone}`;
    const numbers = find(text);
    assert.deepEqual(numbers.map((n) => [n.start, n.end, n.text]),
                     [[lone.length + 1, lone.length + 4, '세 개'], [lone.length + 6, lone.length + 8, '3개']]);
    const replaced = '\uFFFD'.repeat(lone.length);
    assert.equal(toWritten(text), `${replaced} 3개와 3개 ${replaced}`);
    assert.equal(toSpoken(text), `${replaced} 세 개와 세 개 ${replaced}`);
  }
});

test('each kind of number, with its value, counter, unit and form', () => {
  const cases = [
    ['사과 세 개를 샀다', { text: '세 개', start: 3, end: 6, kind: 'quantity', value: 3n,
                            counter: '개', system: 'native', spoken: true }],
    ['2024년에', { text: '2024년', kind: 'date', value: 2024n, counter: '년', spoken: false }],
    ['14:05 출발', { text: '14:05', kind: 'time', value: 14n, counter: null }],
    ['₩2,000', { kind: 'money', value: 2000n, unit: '₩', counter: null }],
    ['오천 원', { kind: 'money', value: 5000n, counter: '원', unit: null, spoken: true }],
    ['5km', { kind: 'measure', value: 5n, unit: 'km' }],
    ['영하 오 도', { kind: 'measure', value: -5n, counter: '도', spoken: true }],
    ['010-1234-5678', { kind: 'digit_string', value: 1012345678n, text: '010-1234-5678' }],
    ['첫 번째', { kind: 'ordinal', value: 1n, counter: '번째', ordinal: null }],
    ['제3장', { kind: 'ordinal', value: 3n, counter: '장', ordinal: 'je' }],
    ['삼백이십', { kind: 'cardinal', value: 320n, counter: null, system: null, unit: null }],
  ];
  for (const [text, expected] of cases) {
    const numbers = find(text);
    assert.equal(numbers.length, 1, text);
    for (const [key, value] of Object.entries(expected)) {
      assert.equal(numbers[0][key], value, `${text}: ${key}`);
    }
  }
  const [decimal, fraction, written] = find('삼 점 일사, 이분의 일, 3.14');
  assert.ok(decimal.value instanceof DecimalValue);
  assert.equal(String(decimal.value), '3.14');
  assert.equal(decimal.kind, 'decimal');
  assert.ok(fraction.value instanceof FractionValue);
  assert.equal(String(fraction.value), '1/2');
  assert.equal(fraction.kind, 'fraction');
  assert.deepEqual(written.value, decimal.value);
});

test('a number found is a reading that format() takes', () => {
  const [chapter, count] = find('제3장에 세 개');
  assert.equal(format(chapter), '제삼 장');
  assert.equal(format(count, { style: 'digits' }), '3개');
});

test('rewritings longer than the first room tried come out whole', () => {
  const piece = '1,234,567,890,123원 ';
  const once = toSpoken(piece);
  const back = toWritten(once);
  for (const times of [1, 10, 1000]) {
    const text = piece.repeat(times);
    const out = toSpoken(text);
    assert.ok(Buffer.byteLength(out) > 2 * Buffer.byteLength(text) + 64 || times === 1);
    assert.equal(out, once.repeat(times));
    assert.equal(toWritten(out), back.repeat(times));
  }
  // A short text after long ones.
  assert.equal(toWritten('세 개'), '3개');
  assert.deepEqual(find('세 개').map((n) => n.text), ['세 개']);
});

test('the text functions take strings alone', () => {
  for (const [name, f] of Object.entries({ find, toWritten, toSpoken })) {
    for (const [bad, shown] of [[5, /got number 5$/], [null, /got null$/], [undefined, /got undefined$/],
                                [new String('세 개'), /got an object$/], [['세 개'], /got an array$/],
                                [5n, /got 5n$/]]) {
      assert.throws(() => f(bad), (e) => e instanceof TypeError &&
                    e.message.startsWith(`${name}: expected a string, got `) && shown.test(e.message));
    }
  }
  assert.deepEqual(find(''), []);
  assert.equal(toWritten(''), '');
  assert.equal(toSpoken(''), '');
});
