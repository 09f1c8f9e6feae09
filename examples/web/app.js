// The demo: a numeral or number typed is shown in every style as it is
// typed, and the numbers of a paragraph are found, marked and converted
// both ways.
import { NumeralError, evaluate, find, format, read, toSpoken, toWritten } from 'korean-numeral';

const styles = ['hangul', 'spaced', 'mixed', 'financial', 'native', 'ordinal', 'digits'];

const numeral = document.getElementById('numeral');
const status = document.getElementById('status');
const styleRows = document.querySelector('#styles tbody');
const paragraph = document.getElementById('paragraph');
const foundRows = document.querySelector('#found tbody');
const highlighted = document.getElementById('highlighted');
const written = document.getElementById('written');
const spoken = document.getElementById('spoken');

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

// The paragraph with each number found in a mark of its own, the spans
// (UTF-16 indexes) cutting the text as the string counts.
function marked(text, numbers) {
  const parts = [];
  let at = 0;
  for (const n of numbers) {
    parts.push(text.slice(at, n.start));
    const mark = document.createElement('mark');
    mark.textContent = n.text;
    mark.className = n.spoken ? 'spoken' : 'written';
    mark.dataset.kind = n.kind;
    mark.title = `${n.kind}: ${n.value}`;
    parts.push(mark);
    at = n.end;
  }
  parts.push(text.slice(at));
  return parts;
}

function showParagraph() {
  const text = paragraph.value;
  const numbers = find(text);
  highlighted.replaceChildren(...marked(text, numbers));
  foundRows.replaceChildren(...numbers.map((n) => row([
    cell(n.text),
    cell(n.kind),
    cell(String(n.value)),
    cell(n.counter ?? n.unit ?? ''),
  ])));
  written.textContent = toWritten(text);
  spoken.textContent = toSpoken(text);
}

numeral.addEventListener('input', showNumeral);
paragraph.addEventListener('input', showParagraph);
showNumeral();
showParagraph();
document.body.dataset.ready = 'true';
