// Calls one function of a freshly loaded package with the empty text, and
// prints what it gives: the value, or the error's kind and reason.
import * as numerals from 'korean-numeral';

try {
  console.log(String(numerals[process.argv[2]]('')));
} catch (e) {
  console.log(`${e.name} ${e.reason ?? e.message.replace(/ \(.*/, '')}`);
}
