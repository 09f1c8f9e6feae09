// Reading through the package: positions in JavaScript's UTF-16 indexes,
// exact values, the lenient reading, and the errors' messages.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  DecimalValue, FractionValue, NumeralError, evaluate, evaluateFloat, parse, parsePrefix, read,
} from 'korean-numeral';

function failure(f) {
  try {
    f();
  } catch (e) {
    assert.ok(e instanceof NumeralError, `not a NumeralError: ${e}`);
    return e;
  }
  assert.fail('no NumeralError');
}

test('whole numbers are exact bigints to 10^24 - 1', () => {
  const largest = '구천구백구십구해구천구백구십구경구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구';
  assert.equal(parse(largest), 10n ** 24n - 1n);
  assert.equal(parse('만이천삼백십'), 12310n);
  assert.equal(parse('9007199254740993'), 9007199254740993n);
  assert.equal(parse('마이너스 오'), -5n);
  assert.equal(failure(() => parse('일해만해')).reason, 'misplaced_large_unit');
  assert.equal(failure(() => parse('1000000000000000000000000')).reason, 'too_large');
});

test('decimals and fractions keep their digits as read', () => {
  const decimal = parse('일점삼영');
  assert.ok(decimal instanceof DecimalValue);
  assert.deepEqual({ ...decimal }, { kind: 'decimal', negative: false, whole: '1', fraction: '30' });
  assert.equal(String(parse('마이너스 삼 점 일사')), '-3.14');
  assert.equal(JSON.stringify({ v: parse('영 점 영영일') }), '{"v":"0.001"}');
  const mixed = parse('이와 삼분의 일');
  assert.ok(mixed instanceof FractionValue);
  assert.deepEqual({ ...mixed },
                   { kind: 'fraction', negative: false, whole: '2', numerator: '1', denominator: '3' });
  assert.equal(String(parse('마이너스 삼분의 일')), '-1/3');
  assert.ok(Object.isFrozen(mixed));
});

test('a reading gives the counter, its system, the ordinal and the span', () => {
  assert.deepEqual({ ...read('  스무 살 ') },
                   { value: 20n, counter: '살', system: 'native', ordinal: null, start: 2, end: 6 });
  assert.deepEqual({ ...read('제삼 장') },
                   { value: 3n, counter: '장', system: 'sino', ordinal: 'je', start: 0, end: 4 });
  assert.deepEqual({ ...read('첫째') },
                   { value: 1n, counter: null, system: null, ordinal: 'jjae', start: 0, end: 2 });
  assert.equal(read('세 분').system, 'native');
  assert.equal(read('삼 분').system, 'sino');
  assert.deepEqual([read('\u3000세 개\t').start, read('\u3000세 개\t').end], [1, 4]);
});

test('the longest number at an index, and where it ends', () => {
  const text = '사과 세 개를 샀다';
  assert.deepEqual({ ...parsePrefix(text, 3) },
                   { value: 3n, counter: '개', system: 'native', ordinal: null, start: 3, end: 6 });
  assert.equal(parsePrefix('천천').end, 1);
  assert.equal(parsePrefix('삼십 사십').end, 2);
  assert.equal(failure(() => parsePrefix(text, 2)).reason, 'empty');
  assert.equal(failure(() => parsePrefix(text, text.length)).position, text.length);
});

// Characters outside the BMP take two UTF-16 units; positions count them so.
test('positions are UTF-16 indexes past characters outside the BMP', () => {
  const cases = [
    // [text, start, index of the error, the message's 1-based character]
    ['😀천', 0, 0, 1],
    ['천😀', 0, 1, 2],
    ['😀세 원', 2, 4, 3],
    ['😀😀스무 원', 4, 7, 4],
    ['𝟙', 0, 0, 1],
  ];
  for (const [text, start, index, character] of cases) {
    const e = failure(() => (start === 0 ? parse(text) : parsePrefix(text, start)));
    assert.equal(e.position, index, text);
    assert.match(e.message, new RegExp(`: character ${character}: `), text);
  }
  assert.deepEqual([parsePrefix('😀세 개', 2).start, parsePrefix('😀세 개', 2).end], [2, 5]);
});

// A lone surrogate is no character of a numeral: the reading stops at it,
// as at any other, and the message shows it as U+FFFD, as the program shows
// ill-formed UTF-8.
test('a lone surrogate stops the reading where it stands', () => {
  for (const [text, index] of [['\uD800', 0], ['천\uDC00', 1], ['만\uDBFF천', 1], ['\uDE00\uD83D', 0]]) {
    const e = failure(() => parse(text));
    assert.equal(e.reason, 'unexpected_character', JSON.stringify(text));
    assert.equal(e.position, index, JSON.stringify(text));
    assert.ok(e.message.includes('\uFFFD'), e.message);
  }
  assert.equal(evaluate('만\uD800이천'), 12000n);
  // Its lone half after a pair split by the start index.
  assert.equal(failure(() => parsePrefix('😀', 1)).position, 1);
});

test('the message is the program\'s, the text quoted as it quotes it', () => {
  const cases = [
    ['천천', "invalid numeral '천천': character 2: a small unit out of place"],
    ['만\r', "invalid numeral '만\\r': character 2: not a numeral character"],
    ['만\x01\t\\', "invalid numeral '만\\x01\\t\\\\': character 2: not a numeral character"],
    ['만\u200B', "invalid numeral '만\\u200B': character 2: not a numeral character"],
    ['', "invalid numeral '': character 1: no numeral"],
    ['십'.repeat(41), `invalid numeral '${'십'.repeat(40)}...': character 2: a small unit out of place`],
  ];
  for (const [text, message] of cases) {
    const e = failure(() => parse(text));
    assert.equal(e.message, message);
    assert.equal(e.name, 'NumeralError');
    assert.equal(e.text, text);
    assert.ok(e instanceof Error);
  }
});

// Against the program itself, where the run names it.
const program = process.env.KOREAN_NUMERAL_PROGRAM;
test('the program gives the same messages', { skip: !program && 'KOREAN_NUMERAL_PROGRAM unset' }, () => {
  for (const text of ['천천', '만\r', '12a', '하', '만\u200B', '십'.repeat(41), '천\u{1F600}']) {
    let message = null;
    try {
      execFileSync(program, ['--', text], { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (e) {
      message = e.stderr.toString().replace(/^korean-numeral: /, '').trimEnd();
    }
    assert.equal(failure(() => parse(text)).message, message);
  }
});

// Each call of its own in a fresh module, the empty text first.
test('a first call, of any function, with an empty text', () => {
  const first = fileURLToPath(new URL('./first-call.mjs', import.meta.url));
  for (const call of ['parse', 'read', 'parsePrefix', 'evaluate', 'evaluateFloat', 'format']) {
    assert.equal(execFileSync(process.execPath, [first, call]).toString().trim(),
                 call === 'format' ? "SyntaxError format: '' is not a number in digits" :
                 call.startsWith('evaluate') ? '0' : 'NumeralError empty', call);
  }
});

test('very long texts', () => {
  assert.equal(parse(`${' '.repeat(1 << 20)}천${'\u3000'.repeat(1 << 20)}`), 1000n);
  const e = failure(() => parse('천'.repeat(1 << 20)));
  assert.equal(e.position, 1);
  assert.ok(e.message.endsWith("...': character 2: a small unit out of place"));
  assert.equal(evaluate(`칠${'x'.repeat(1 << 20)}십`), 7n);
});

test('the lenient reading, exact and in doubles', () => {
  assert.equal(evaluate('만이천삼백십'), 12310n);
  assert.equal(evaluate('칠abc십'), 70n);
  assert.equal(evaluate(''), 0n);
  assert.equal(evaluateFloat('만이천삼백십'), 12310);
  const large = '구천구백구십구해구천구백구십구경';
  assert.equal(evaluate(large), 9999n * 10n ** 20n + 9999n * 10n ** 16n);
  assert.equal(evaluateFloat(large), Number(9999n * 10n ** 20n + 9999n * 10n ** 16n));
  // At most 200 characters, each character outside the BMP one of them.
  assert.equal(evaluate('😀'.repeat(199) + '만'), 10000n);
  assert.equal(evaluate('😀'.repeat(200) + '만'), 0n);
});

test('no text but a string', () => {
  for (const f of [parse, read, parsePrefix, evaluate, evaluateFloat]) {
    for (const bad of [null, undefined, 5, 5n, {}, ['천'], new String('천'), Symbol('천')]) {
      assert.throws(() => f(bad), (e) => e instanceof TypeError &&
                    e.message.startsWith(`${f.name}: expected a string, got `), `${f.name}`);
    }
  }
  for (const bad of [-1, 1.5, 3, NaN, '0', null]) {
    assert.throws(() => parsePrefix('천이', bad), RangeError, String(bad));
  }
});
