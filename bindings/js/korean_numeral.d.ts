// Korean numerals in Hangul, both ways, exactly.

/** A decimal as read, its digits exactly as written: 삼 점 일사 is 3.14, 일점삼영 1.30. */
export class DecimalValue {
  private constructor();
  readonly kind: 'decimal';
  readonly negative: boolean;
  /** The digits before the point. */
  readonly whole: string;
  /** The digits after the point, as read. */
  readonly fraction: string;
  /** "3.14", "-0.001". */
  toString(): string;
  toJSON(): string;
}

/** A fraction or a mixed number as read: 삼분의 일 is 1/3 (whole "0"), 이와 삼분의 일 2 1/3. */
export class FractionValue {
  private constructor();
  readonly kind: 'fraction';
  readonly negative: boolean;
  readonly whole: string;
  readonly numerator: string;
  readonly denominator: string;
  /** "1/3", "2 1/3", "-1/3". */
  toString(): string;
  toJSON(): string;
}

/** A number's value: a bigint for a whole number (exact to 10^24 − 1). */
export type NumeralValue = bigint | DecimalValue | FractionValue;

export type Reason =
  | 'empty' | 'unexpected_character' | 'digit_after_digit' | 'misplaced_small_unit'
  | 'misplaced_large_unit' | 'misplaced_zero' | 'misplaced_native_one' | 'group_too_large'
  | 'misplaced_separator' | 'incomplete' | 'too_large' | 'misplaced_native'
  | 'cardinal_before_counter' | 'counter_takes_sino' | 'counter_takes_native' | 'first_ordinal'
  | 'needs_counter' | 'misplaced_point' | 'too_many_digits' | 'misplaced_fraction'
  | 'zero_denominator' | 'misplaced_sign';

/** A text that is no number: where the reading stopped, and why. */
export class NumeralError extends Error {
  readonly name: 'NumeralError';
  /** The text that was read. */
  readonly text: string;
  /** The 0-based UTF-16 index in `text` where the reading stopped (`text.length` where it ended too soon). */
  readonly position: number;
  readonly reason: Reason;
  /** The form to write instead, where there is one: 세 원 gives "삼 원". */
  readonly suggestion: string | null;
}

export type NumeralSystem = 'sino' | 'native';

/** A number as read, with what stands around it. */
export interface Reading {
  readonly value: NumeralValue;
  /** The counter word after the number (개, 번째, 원), or null. */
  readonly counter: string | null;
  /** The numeral system of the counter's sense (세 분 native, 삼 분 sino), or null. */
  readonly system: NumeralSystem | null;
  /** 'jjae' for 째 (첫째, 열두째), 'je' for 제 (제삼 장); 번째 is a counter. */
  readonly ordinal: 'jjae' | 'je' | null;
  /** The span of the text the number covers, in UTF-16 indexes: [start, end). */
  readonly start: number;
  readonly end: number;
}

/**
 * The number `text` holds, exactly: parse('만이천삼백십') === 12310n, parse('삼 점 일사') is
 * the decimal 3.14. A counter or an ordinal around it is read but not returned. Throws
 * NumeralError where the text is not exactly one number, TypeError for a non-string.
 */
export function parse(text: string): NumeralValue;

/** The number `text` holds, with its counter and ordinal: read('스무 살').counter === '살'. */
export function read(text: string): Reading;

/**
 * The longest number at index `start` of `text`; its span ends where the number does:
 * parsePrefix('세 개를', 0).end === 3. Throws NumeralError where no number starts there.
 */
export function parsePrefix(text: string, start?: number): Reading;

/** The lenient reading: every text has a value, what is no numeral skipped. */
export function evaluate(text: string): bigint;

/** The lenient reading in doubles, bit for bit the C++ evaluate_numeral. */
export function evaluateFloat(text: string): number;

/**
 * 'hangul' 만이천삼백십 (the default), 'spaced' 만 이천삼백십, 'mixed' 1만 2310, 'financial'
 * 일만이천삼백일십, 'native' 스물다섯 (백스물셋 above 99), 'ordinal' 첫째, 열두째; 'digits' writes
 * the number with digits, the counter right after them: 3개, 제3장, 2 1/3.
 */
export type Style = 'hangul' | 'spaced' | 'mixed' | 'financial' | 'native' | 'ordinal' | 'digits';

export interface FormatOptions {
  style?: Style;
  /** A counter word of `counters` (개, 살, 번째, 원): format(3, { counter: '개' }) is '세 개'. */
  counter?: string | null;
  /** Which sense of the counter, where its word has two: 세 분 (native), 삼 분 (sino). */
  system?: NumeralSystem | null;
  /** 'je' for 제 before the number (제삼 장), 'jjae' for 째 after it. */
  ordinal?: 'jjae' | 'je' | null;
}

/**
 * The number `value` as Korean speaks it, or in the style 'digits' as it is written with
 * digits. `value` is a bigint, a safe integer (else a RangeError), a string of digits
 * ("12310", "-5", "3.14", "1/3", "2 1/3"; else a SyntaxError), a value parse() gives, or a
 * reading, whose counter and ordinal the options may replace: format(12310) === '만이천삼백십',
 * format(20, { counter: '살' }) === '스무 살'. Throws RangeError for what has no numeral:
 * 10^24 or more, a denominator of 0, an ordinal of 0.
 */
export function format(value: bigint | number | string | DecimalValue | FractionValue | Reading,
                       options?: FormatOptions): string;

/** The counters the library knows, each sense with the system it takes. */
export const counters: readonly {
  readonly word: string;
  readonly system: NumeralSystem;
  /** Stands only after 제 (제일 과): format asks for ordinal: 'je' with it. */
  readonly afterJe: boolean;
}[];

/** What a number found in text is. */
export type FoundKind =
  | 'cardinal'      // 이천이십사, 2024
  | 'ordinal'       // 첫 번째, 1번째, 제3장
  | 'decimal'       // 삼 점 일사, 3.14
  | 'fraction'      // 이분의 일, 1/2
  | 'date'          // 2024년, 삼월, 십오 일: a year, a month or a day
  | 'time'          // 두 시, 삼십 분, 14:05
  | 'digit_string'  // 010-1234-5678, 공일공 일이삼사 오육칠팔
  | 'money'         // 5,000원, 오천 원, ₩2,000
  | 'measure'       // 50%, 오십 퍼센트, 5km, 영하 오 도
  | 'quantity';     // 세 개, 3개, 스무 살

/**
 * A number found in running text: a reading (format() takes it), with what it is. The value of
 * a digit string is its digits as one number (010-1234-5678 is 1012345678n; `text` keeps the
 * zeros), of a time its hour (14:05 is 14n).
 */
export interface FoundNumber extends Reading {
  readonly kind: FoundKind;
  /** The unit's symbol as the text writes it (km, %, ℃, ₩), or null. */
  readonly unit: string | null;
  /** The number's text: the slice [start, end) of the text searched (세 개를 gives 세 개). */
  readonly text: string;
  /** Written in Hangul words (toWritten converts it), not with digits (toSpoken converts those). */
  readonly spoken: boolean;
}

/**
 * The numbers of running text, in their order: find('사과 세 개를 샀다') gives one, 세 개, at
 * [3, 6). A numeral's syllable inside a word (사과, 천사) is none, nor a lone syllable that is
 * also a word (이, 일, 만) without a counter. A lone surrogate reads as U+FFFD, which counts
 * one unit as it does, so the spans index the text as given. TypeError for a non-string.
 */
export function find(text: string): FoundNumber[];

/**
 * `text` with every spoken number written with digits, as Korean news writes them:
 * toWritten('세 개와 오천 원') === '3개와 5,000원'. Every other character stays as it is, but a
 * lone surrogate, which comes back as U+FFFD (as TextEncoder writes it). TypeError for a
 * non-string; RangeError for a text whose rewriting wasm32's memory cannot hold.
 */
export function toWritten(text: string): string;

/**
 * The other way: every written number spelled out, native or Sino by its counter:
 * toSpoken('3개, 6월, 14:05') === '세 개, 유월, 십사 시 오 분'. Lone surrogates as in toWritten.
 */
export function toSpoken(text: string): string;
