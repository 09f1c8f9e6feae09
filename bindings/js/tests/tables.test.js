// The shared tables of numbers in every form and of the texts that are none.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { NumeralError, parse, read } from 'korean-numeral';

import { indexOfCharacter, table } from './tables.js';

// A reading as the tables write it with digits: 제 before, the counter right
// after the digits, 째 after them.
function written(r) {
  return `${r.ordinal === 'je' ? '제' : ''}${r.value}${r.counter ?? ''}` +
         `${r.ordinal === 'jjae' ? '째' : ''}`;
}

test('every form reads as the table writes it', () => {
  const rows = table('read_forms.tsv');
  assert.ok(rows.length > 100);
  for (const row of rows) {
    const r = read(row.text);
    assert.equal(written(r), row.written, row.line);
    if (row.system !== '') {
      assert.equal(r.system, row.system, row.line);
    }
    assert.equal(String(parse(row.text)), String(r.value), row.line);
  }
});

test('every text that is no number fails where and as the table says', () => {
  const rows = table('read_errors.tsv');
  assert.ok(rows.length > 20);
  for (const row of rows) {
    const position = Number(row.position);
    assert.throws(() => parse(row.text), (e) => {
      assert.ok(e instanceof NumeralError, row.line);
      assert.equal(e.reason, row.error, row.line);
      assert.equal(e.position, indexOfCharacter(row.text, position), row.line);
      assert.ok(e.message.startsWith(`invalid numeral '${row.text}': character ${position}: `),
                `${row.line}: ${e.message}`);
      return true;
    });
  }
});
