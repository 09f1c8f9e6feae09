// Reads the formatter's numerals from bench/every_form_outputs
// ("form<TAB>value<TAB>numeral" a line), has es-hangul write each value by
// the function of its form (forms.js), the value as a JavaScript number,
// and prints for each form how many numerals differ, with examples, and
// every value from 2^53 on.
"use strict";

const readline = require("readline");
const { functions } = require("./forms");

const examplesShown = 4;
const tallies = new Map();

function tally(form) {
  if (!tallies.has(form)) {
    tallies.set(form, { values: 0, differ: 0, throws: 0, examples: [], pastDoubles: [] });
  }
  return tallies.get(form);
}

function theirs(format, value) {
  try {
    return format(value);
  } catch (error) {
    return `(throws: ${error.message})`;
  }
}

const lines = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
lines.on("line", (line) => {
  const [form, digits, ours] = line.split("\t");
  const format = functions[form];
  if (format === undefined) {
    throw new Error(`no es-hangul function for ${form}`);
  }
  const t = tally(form);
  const number = Number(digits);
  const written = theirs(format, number);
  const example = `${digits}: ours ${ours === "" ? "(none)" : ours} | es-hangul ${written}`;
  if (BigInt(digits) >= 2n ** 53n) {
    t.pastDoubles.push(example);
    return;
  }
  ++t.values;
  if (written !== ours) {
    ++t.differ;
    if (written.startsWith("(throws")) {
      ++t.throws;
    }
    if (t.examples.length < examplesShown) {
      t.examples.push(example);
    }
  }
});
lines.on("close", () => {
  for (const [form, t] of tallies) {
    console.log(`${form}: ${t.differ} of ${t.values} differ (es-hangul throws on ${t.throws})`);
    for (const example of t.examples) {
      console.log(`  ${example}`);
    }
    for (const example of t.pastDoubles) {
      console.log(`  past 2^53: ${example}`);
    }
  }
});
