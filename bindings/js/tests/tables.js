// The shared tables of tests/data/, which the C++ and Python tests read too.
import { readFileSync } from 'node:fs';

// Where they are: the repository's tests/data/, or KOREAN_NUMERAL_TEST_DATA
// where the tests run from a copy elsewhere.
const folder = process.env.KOREAN_NUMERAL_TEST_DATA ??
               new URL('../../../tests/data/', import.meta.url).pathname;

// The rows of a table as objects by the names of its header; the comments
// (# lines) and blank lines left out. Each row keeps its line for messages.
export function table(name) {
  const lines = readFileSync(`${folder}/${name}`, 'utf8').split('\n');
  const rows = lines.map((text, i) => ({ text, line: i + 1 }))
    .filter(({ text }) => text !== '' && !text.startsWith('#'));
  const header = rows.shift().text.split('\t');
  return rows.map(({ text, line }) => {
    const fields = text.split('\t');
    const row = { line: `${name}:${line}` };
    header.forEach((column, i) => { row[column] = fields[i] ?? ''; });
    return row;
  });
}

// The lines of a file of sentences, one a line: '#' lines and empty ones
// left out.
export function lines(name) {
  return readFileSync(`${folder}/${name}`, 'utf8').split('\n')
    .filter((text) => text !== '' && !text.startsWith('#'));
}

// The 0-based UTF-16 index of the 1-based character `position` of `text`.
export function indexOfCharacter(text, position) {
  return [...text].slice(0, position - 1).join('').length;
}
