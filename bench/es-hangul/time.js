// Times es-hangul's number functions on the million values that the
// every-form benchmark formats in C++: after a warm-up, five runs of each,
// taken in turn, so that a drift in the machine's speed falls on all
// alike. Prints "es-hangul function/values ns-per-call", the median.
"use strict";

const { values, functions } = require("./forms");

const million = 1000000;
const runs = 5;
const sets = { small: values("small", million), wide: values("wide", million) };

let sink = 0;

function nsPerCall(format, numbers) {
  let length = 0;
  const start = process.hrtime.bigint();
  for (let i = 0; i < numbers.length; ++i) {
    length += format(numbers[i]).length;
  }
  const elapsed = Number(process.hrtime.bigint() - start);
  sink += length;
  return elapsed / numbers.length;
}

const names = Object.keys(functions);
const times = Object.fromEntries(names.map((name) => [name, []]));
for (let run = -1; run < runs; ++run) {
  for (const name of names) {
    const ns = nsPerCall(functions[name], sets[name.split("/")[1]]);
    if (run >= 0) {
      times[name].push(ns);
    }
  }
}
for (const name of names) {
  const sorted = times[name].sort((a, b) => a - b);
  console.log(`es-hangul ${name} ${sorted[(runs - 1) / 2].toFixed(2)}`);
}
if (sink === 0) {
  throw new Error("es-hangul wrote nothing");
}
