// Compiled with tsc --strict against the installed package: the
// declarations say what the module does, and refuse what it refuses.
import {
  DecimalValue, FractionValue, NumeralError, counters, evaluate, evaluateFloat, find, format, parse,
  parsePrefix, read, toSpoken, toWritten,
} from 'korean-numeral';
import type { FoundKind, FoundNumber, NumeralValue, Reading, Reason, Style } from 'korean-numeral';

const value: NumeralValue = parse('만이천삼백십');
const whole: bigint = typeof value === 'bigint' ? value : 0n;
const digits: string =
  value instanceof DecimalValue ? value.fraction
  : value instanceof FractionValue ? value.denominator
  : String(whole);
const reading: Reading = read('스무 살');
const counter: string | null = reading.counter;
const end: number = parsePrefix('세 개를', 0).end;
const lenient: bigint = evaluate('칠abc십');
const double: number = evaluateFloat('칠abc십');
const style: Style = 'financial';
const text: string = format(12310n, { style }) + format(7) + format('2 1/3') +
  format(reading, { style: 'digits' }) + format(3, { counter: '분', system: 'native' }) +
  format(value, { ordinal: 'je', counter: '장' });
const words: string[] = counters.map((c) => `${c.word} ${c.system}`);
const found: FoundNumber[] = find('사과 세 개를 샀다');
const kinds: FoundKind[] = found.map((n) => n.kind);
const spans: string[] = found.map((n) => `${n.start}-${n.end} ${n.text} ${n.unit ?? ''} ${n.spoken}`);
const asReading: Reading = found[0];
const rewritten: string = toWritten('세 개') + toSpoken('3개') + format(asReading, { style: 'digits' });

try {
  parse('천천');
} catch (e) {
  if (e instanceof NumeralError) {
    const reason: Reason = e.reason;
    const at: number = e.position;
    const better: string | null = e.suggestion;
    console.log(reason, at, better);
  }
}

// @ts-expect-error: a text only
parse(5);
// @ts-expect-error: a text only
toWritten(['세 개']);
// @ts-expect-error: no such kind
const odd: FoundKind = 'phone';
// @ts-expect-error: what find() gives is read-only
found[0].text = '';
// @ts-expect-error: no such style
format(1, { style: 'fancy' });
// @ts-expect-error: the counter is a word
format(1, { counter: 1 });
// @ts-expect-error: no such reason
const wrong: Reason = 'unknown';
// @ts-expect-error: the reading's fields are read-only
reading.start = 1;

console.log(digits, counter, end, lenient, double, text, words, wrong, kinds, spans, rewritten, odd);
