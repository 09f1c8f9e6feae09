// The demo: a numeral or number typed is shown in every style as it is
// typed, and the numbers of a paragraph are found and converted.
import { NumeralError, evaluate, format, parsePrefix, read } from 'korean-numeral';

const styles = ['hangul', 'spaced', 'mixed', 'financial', 'native', 'ordinal', 'digits'];

const numeral = document.getElementById('numeral');
const status = document.getElementById('status');
const styleRows = document.querySelector('#styles tbody');
const paragraph = document.getElementById('paragraph');
const foundRows = document.querySelector('#found tbody');

function cell(text, className) {
  const td = document.createElement('td');
  td.textContent = text;
  if (className) td.className = className;
  return td;
}

function row(cells, attributes = {}) {
  const tr = document.createElement('tr');
  tr.append(...cells);
  for (const [name, value] of Object.entries(attributes)) tr.dataset[name] = value;
  return tr;
}

// The form in `style`, or why there is none (a native numeral past 99...).
function formatted(reading, style) {
  try {
    return [format(reading, { style }), ''];
  } catch (e) {
    if (e instanceof RangeError) return ['—', 'none'];
    throw e;
  }
}

function showNumeral() {
  const text = numeral.value;
  styleRows.replaceChildren();
  status.className = '';
  if (text.trim() === '') {
    status.textContent = '';
    return;
  }
  let reading;
  try {
    reading = read(text);
  } catch (e) {
    if (!(e instanceof NumeralError)) throw e;
    status.className = 'error';
    status.textContent = `${e.message} (lenient reading: ${evaluate(text)})`;
    status.dataset.reason = e.reason;
    return;
  }
  const parts = [`= ${reading.value}`];
  if (reading.counter) parts.push(`counter ${reading.counter} (${reading.system})`);
  if (reading.ordinal) parts.push(`ordinal ${reading.ordinal === 'je' ? '제' : '째'}`);
  status.textContent = parts.join(', ');
  delete status.dataset.reason;
  for (const style of styles) {
    const [text, className] = formatted(reading, style);
    styleRows.append(row([cell(style, 'style'), cell(text, className)], { style }));
  }
}

const hangulSyllable = /[\uAC00-\uD7A3]/;
const wordCharacter = /[\uAC00-\uD7A3\p{L}\p{N}]/u;
// Particles and endings that may follow a number solid (세 개를, 이천 원이었다).
const particles = /^(?:을|를|이|가|은|는|의|에|에서|에게|도|만|과|와|으로|로|까지|부터|씩|쯤|이다|이었|이고|이며|이나|입니다)/;

// The numbers of `text`: the longest number at each word's start, where
// what follows ends the word or is a particle, and a lone syllable (이, 일,
// 만, 세) only with a counter after it.
function findNumbers(text) {
  const found = [];
  for (let i = 0; i < text.length; i++) {
    if (i > 0 && wordCharacter.test(text[i - 1])) continue;
    let reading;
    try {
      reading = parsePrefix(text, i);
    } catch (e) {
      if (e instanceof NumeralError) continue;
      throw e;
    }
    const rest = text.slice(reading.end);
    const words = text.slice(i, reading.end);
    const endsWord = rest === '' || !wordCharacter.test(rest[0]) || reading.counter !== null ||
                     particles.test(rest);
    const lone = words.length === 1 && hangulSyllable.test(words) && reading.counter === null;
    if (endsWord && !lone) {
      found.push(reading);
      i = reading.end - 1;
    }
  }
  return found;
}

function showParagraph() {
  const text = paragraph.value;
  foundRows.replaceChildren(...findNumbers(text).map((reading) => row([
    cell(text.slice(reading.start, reading.end)),
    cell(String(reading.value)),
    cell(formatted(reading, 'digits')[0]),
    cell(formatted(reading, 'spaced')[0]),
  ])));
}

numeral.addEventListener('input', showNumeral);
paragraph.addEventListener('input', showParagraph);
showNumeral();
showParagraph();
document.body.dataset.ready = 'true';
