// What the package weighs: its WebAssembly module and ES module, as they
// are and gzipped (level 9, as a server would send them), the module's
// code against its tables, and the largest tables by name.
// Usage: node bench/js/package-size.mjs PACKAGE_FOLDER NAMED.wasm
//   NAMED.wasm: the module built by bindings/js/build-wasm --names
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const [folder, namedWasm] = process.argv.slice(2);
const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;

console.log('file                    bytes      gzipped');
for (const file of ['korean_numeral.wasm', 'korean_numeral.js', 'korean_numeral.d.ts']) {
  const bytes = readFileSync(join(folder, file));
  console.log(`${file.padEnd(22)} ${kib(bytes.length).padStart(10)} ${kib(gzipped(bytes)).padStart(10)}`);
}

// The sections of a WebAssembly module, and its data segments with their
// names from the name section (subsection 9).
function sections(bytes) {
  let at = 8;
  const leb = () => {
    let value = 0;
    let shift = 0;
    let byte;
    do {
      byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  const name = () => {
    const length = leb();
    const text = bytes.subarray(at, at + length).toString('utf8');
    at += length;
    return text;
  };
  const found = { code: null, segments: [], names: new Map() };
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = leb();
    const end = at + size;
    if (id === 10) {
      found.code = bytes.subarray(at, end);
    } else if (id === 11) {
      for (let count = leb(), i = 0; i < count; i++) {
        const flags = leb();
        if (flags !== 0) throw new Error(`a data segment of flags ${flags}`);
        at++;  // i32.const
        leb();
        at++;  // end
        const length = leb();
        found.segments.push(bytes.subarray(at, at + length));
        at += length;
      }
    } else if (id === 0 && name() === 'name') {
      while (at < end) {
        const kind = bytes[at++];
        const size = leb();
        const subsectionEnd = at + size;
        if (kind === 9) {
          for (let count = leb(), i = 0; i < count; i++) {
            const index = leb();
            found.names.set(index, name());
          }
        }
        at = subsectionEnd;
      }
    }
    at = end;
  }
  return found;
}

const named = sections(readFileSync(namedWasm));
const data = Buffer.concat(named.segments);
console.log(`\nthe module's code      ${kib(named.code.length).padStart(10)} ${kib(gzipped(named.code)).padStart(10)}`);
console.log(`its tables and texts   ${kib(data.length).padStart(10)} ${kib(gzipped(data)).padStart(10)}`);

const mangled = named.segments.map((_, i) => (named.names.get(i) ?? `segment ${i}`)
  .replace(/^\.(rodata|data|bss)\./, ''));
const demangled = execFileSync('c++filt', { input: mangled.join('\n') }).toString().split('\n');
const tables = named.segments.map((bytes, i) => ({ name: demangled[i], bytes }))
  .sort((a, b) => b.bytes.length - a.bytes.length);
console.log('\nthe largest tables (each gzipped alone)');
for (const { name, bytes } of tables.slice(0, 8)) {
  console.log(`  ${kib(bytes.length).padStart(10)} ${kib(gzipped(bytes)).padStart(10)}  ${name}`);
}
const rest = tables.slice(8);
const restBytes = Buffer.concat(rest.map((t) => t.bytes));
console.log(`  ${kib(restBytes.length).padStart(10)} ${kib(gzipped(restBytes)).padStart(10)}  the other ${rest.length}`);
