// Times es-hangul's number functions on the million values that the
// every-form benchmark formats in C++, each function named on the command
// line (or all) by itself: its warm-up runs, then its runs, of which it
// prints the median as "es-hangul function/values ns-per-call". The
// values 1 to 99 take a run in a tenth of a second, so they have more
// runs than the wide ones, of seconds each. Each function has a timing
// loop of its own, compiled from its own source, so that V8 may inline
// its call as it would in a program that calls one function; a loop shared
// by all calls each through a site that has seen every one.
// bench/run-every-form-benchmark runs each function in a process of its
// own: in one process the functions share es-hangul's code, whose
// feedback from the wide values (doubles beyond 2^31) slowed susa on 1 to
// 99 by half.
"use strict";

const { values, functions } = require("./forms");

const million = 1000000;
const warmups = { small: 3, wide: 1 };
const runs = { small: 15, wide: 5 };

let sink = 0;

// new Function compiles fresh source each time, with feedback of its own.
function timingLoop() {
  return new Function(
    "format",
    "numbers",
    "clock",
    `let length = 0;
     const start = clock();
     for (let i = 0; i < numbers.length; ++i) {
       length += format(numbers[i]).length;
     }
     return [Number(clock() - start) / numbers.length, length];`,
  );
}

const names = process.argv.length > 2 ? process.argv.slice(2) : Object.keys(functions);
for (const name of names) {
  const set = name.split("/")[1];
  const numbers = values(set, million);
  const loop = timingLoop();
  const times = [];
  for (let run = -warmups[set]; run < runs[set]; ++run) {
    const [ns, length] = loop(functions[name], numbers, process.hrtime.bigint);
    sink += length;
    if (run >= 0) {
      times.push(ns);
    }
  }
  times.sort((a, b) => a - b);
  console.log(`es-hangul ${name} ${times[(times.length - 1) / 2].toFixed(2)}`);
}
if (sink === 0) {
  throw new Error("es-hangul wrote nothing");
}
