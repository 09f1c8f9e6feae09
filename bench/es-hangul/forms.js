// What the every-form benchmark asks of es-hangul: the values, drawn as
// bench/every_form_corpus.cpp draws them, and its functions by the names
// the C++ side gives the formatter's styles that write the same numbers.
"use strict";

const hangul = require("es-hangul");

// The 32-bit generator of bench/every_form_corpus.h, step for step.
function sharedRandom(seed) {
  let state = seed | 0;
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), state | 1);
    t = (t + Math.imul(t ^ (t >>> 7), t | 61)) ^ t;
    return (t ^ (t >>> 14)) >>> 0;
  };
}

const seeds = { small: 99, wide: 53 };

// `count` values of the set `name`: "small", 1 to 99, each as likely;
// "wide", below 2^53 with 1 to 53 binary digits, each width as likely.
function values(name, count) {
  const random = sharedRandom(seeds[name]);
  const result = new Array(count);
  for (let i = 0; i < count; ++i) {
    if (name === "small") {
      result[i] = 1 + (random() % 99);
    } else {
      const width = 1 + (random() % 53);
      const high = (random() & 0xfffff) | 0x100000;
      const low = random();
      // Below 2^53 every step is exact in a double.
      result[i] = Math.floor((high * 2 ** 32 + low) / 2 ** (53 - width));
    }
  }
  return result;
}

// Each function on the values it is timed on, as "function/values".
const functions = {
  "susa/small": (v) => hangul.susa(v),
  // The attributive form (세, 스무) and the counter the formatter writes.
  "susa_classifier_gae/small": (v) => `${hangul.susa(v, true)} 개`,
  "seosusa/small": (v) => hangul.seosusa(v),
  "seosusa/wide": (v) => hangul.seosusa(v),
  "numberToHangul/wide": (v) => hangul.numberToHangul(v),
  "numberToHangul_spacing/wide": (v) => hangul.numberToHangul(v, { spacing: true }),
  "numberToHangulMixed_spacing/wide": (v) => hangul.numberToHangulMixed(v, { spacing: true }),
  "amountToHangul/wide": (v) => hangul.amountToHangul(v),
};

module.exports = { values, functions };
