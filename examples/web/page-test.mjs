// The demo page in a real browser: Debian's Chromium, headless, loads this
// folder from a server on the loopback interface, with the package from
// `package` (an installed one, so that what is tested is what is
// published), is typed into through the DevTools protocol, and must show
// what the library says. A screenshot of the page is saved at the end.
// Usage: node examples/web/page-test.mjs PACKAGE_FOLDER SCREENSHOT.png
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const [packageFolder, screenshot] = process.argv.slice(2);
if (!packageFolder || !screenshot) {
  console.error('usage: node examples/web/page-test.mjs PACKAGE_FOLDER SCREENSHOT.png');
  process.exit(2);
}
const pageFolder = fileURLToPath(new URL('.', import.meta.url));

// The page at /examples/web/, the package where its import map looks.
const roots = [['/examples/web/', pageFolder], ['/bindings/js/', resolve(packageFolder)]];
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
};

function serve(request, response) {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  for (const [prefix, folder] of roots) {
    const file = normalize(join(folder, path.slice(prefix.length)));
    if (path.startsWith(prefix) && file.startsWith(folder)) {
      try {
        const body = readFileSync(file);
        response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
        response.end(body);
        return;
      } catch {
        break;
      }
    }
  }
  response.writeHead(404).end();
}

// The DevTools protocol over the pipes Chromium opens with
// --remote-debugging-pipe: JSON messages, each ended by a NUL, in on its
// fd 3, out on its fd 4.
class Browser {
  constructor() {
    this.profile = mkdtempSync(join(tmpdir(), 'korean-numeral-chromium-'));
    this.process = spawn('chromium', [
      '--headless=new', '--no-sandbox', '--disable-gpu', '--remote-debugging-pipe',
      '--no-first-run', '--no-default-browser-check', `--user-data-dir=${this.profile}`,
      '--lang=ko', 'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.stderr = '';
    this.process.stderr.on('data', (data) => { this.stderr += data; });
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    let pending = '';
    this.process.stdio[4].on('data', (data) => {
      pending += data.toString('utf8');
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(pending.slice(0, end)));
        pending = pending.slice(end + 1);
      }
    });
    this.exited = new Promise((done) => this.process.on('exit', done));
  }

  receive(message) {
    if (message.id !== undefined) {
      const { resolve: done, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) {
        reject(new Error(`${method}: ${message.error.message}`));
      } else {
        done(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.process.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
    return new Promise((done, reject) => this.waiting.set(id, { resolve: done, reject, method }));
  }

  async close() {
    this.process.kill();
    await this.exited;
    // Chromium's helper processes may still write to the profile for a
    // moment after the browser exits (ENOTEMPTY): retry, and a profile left
    // behind is said, not a failure of the page.
    try {
      rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch (error) {
      console.error(`page test: could not remove ${this.profile}: ${error.message}`);
    }
  }
}

const server = createServer(serve);
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const url = `http://127.0.0.1:${server.address().port}/examples/web/index.html`;
const browser = new Browser();
const failures = [];
const timer = setTimeout(() => {
  console.error(`page test: no end after 60 s\n${browser.stderr}`);
  process.exit(1);
}, 60000);

try {
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const page = (method, params) => browser.send(method, params, sessionId);
  browser.listeners.push((m) => {
    if (m.sessionId !== sessionId) return;
    if (m.method === 'Runtime.exceptionThrown') {
      failures.push(`exception: ${m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text}`);
    } else if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error') {
      failures.push(`console.error: ${m.params.args.map((a) => a.value ?? a.description).join(' ')}`);
    } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
      failures.push(`log: ${m.params.entry.text} ${m.params.entry.url ?? ''}`);
    }
  });
  await page('Runtime.enable');
  await page('Log.enable');
  await page('Page.enable');
  await page('Emulation.setDeviceMetricsOverride',
             { width: 900, height: 1100, deviceScaleFactor: 1, mobile: false });

  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await page('Runtime.evaluate',
                                                     { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  };
  const until = async (expression, what) => {
    for (let i = 0; i < 200; i++) {
      if (await evaluate(expression)) return;
      await new Promise((done) => setTimeout(done, 50));
    }
    throw new Error(`the page never showed ${what}; errors: ${failures.join('; ')}`);
  };
  // What the page shows: the status line, the styles' table, the numbers
  // found (in the table, and marked in the paragraph, with the text
  // between the marks), the paragraph converted both ways.
  const shown = () => evaluate(`({
    status: document.getElementById('status').textContent,
    reason: document.getElementById('status').dataset.reason ?? null,
    styles: Object.fromEntries([...document.querySelectorAll('#styles tbody tr')]
      .map((tr) => [tr.dataset.style, tr.cells[1].textContent])),
    found: [...document.querySelectorAll('#found tbody tr')]
      .map((tr) => [...tr.cells].map((td) => td.textContent)),
    marks: [...document.querySelectorAll('#highlighted mark')]
      .map((m) => [m.textContent, m.dataset.kind, m.className]),
    highlighted: document.getElementById('highlighted').textContent,
    written: document.getElementById('written').textContent,
    spoken: document.getElementById('spoken').textContent,
  })`);
  // Types `text` into the element `id` a character at a time, as a person
  // does, after selecting what it holds, and returns what the page shows.
  const type = async (id, text) => {
    await evaluate(`document.getElementById('${id}').focus(), document.getElementById('${id}').select()`);
    for (const character of text) {
      await page('Input.insertText', { text: character });
    }
    return shown();
  };

  await page('Page.navigate', { url });
  await until("document.body?.dataset.ready === 'true'", 'that it is ready');

  let now = await shown();
  assert.equal(now.status, '= 12310');
  assert.deepEqual(now.styles, {
    hangul: '만이천삼백십', spaced: '만 이천삼백십', mixed: '1만 2310', financial: '일만이천삼백일십',
    native: '만이천삼백열', ordinal: '만이천삼백열째', digits: '12310',
  });

  now = await type('numeral', '스무');
  assert.equal(now.reason, 'needs_counter');
  now = await type('numeral', '스무 살');
  assert.equal(now.status, '= 20, counter 살 (native)');
  assert.equal(now.styles.native, '스무 살');
  assert.equal(now.styles.digits, '20살');

  now = await type('numeral', '세 원');
  assert.equal(now.reason, 'counter_takes_sino');
  assert.match(now.status, /^invalid numeral '세 원': character 3: the counter takes Sino numerals: write 삼 원/);

  now = await type('numeral', '1,234,567');
  assert.equal(now.status, '= 1234567');
  assert.equal(now.styles.spaced, '백이십삼만 사천오백육십칠');

  const first = '사과 세 개와 배 다섯 개를 샀다. 모두 오천 원이었다. 아이는 스무 살이 되었다. ' +
                '2024년 3월 15일 오후 두 시 삼십 분에 제3장을 읽고 1억 2,000만 원을 모았다.';
  assert.equal(now.highlighted, first);
  assert.deepEqual(now.marks.map((m) => m[0]),
                   ['세 개', '다섯 개', '오천 원', '스무 살', '2024년', '3월', '15일', '두 시', '삼십 분',
                    '제3장', '1억 2,000만 원']);
  assert.deepEqual(now.found.map((r) => r[0]), now.marks.map((m) => m[0]));
  assert.equal(now.written, '사과 3개와 배 5개를 샀다. 모두 5,000원이었다. 아이는 20살이 되었다. ' +
                            '2024년 3월 15일 오후 2시 30분에 제3장을 읽고 1억 2,000만 원을 모았다.');
  assert.equal(now.spoken, '사과 세 개와 배 다섯 개를 샀다. 모두 오천 원이었다. 아이는 스무 살이 되었다. ' +
                           '이천이십사 년 삼월 십오 일 오후 두 시 삼십 분에 제삼 장을 읽고 일억 이천만 원을 모았다.');

  // Characters outside the BMP before the numbers: the marks must cut the
  // text where the numbers are, not two units off.
  const typed = '😀 첫날 오후 두 시 삼십 분에 😀 50%를 ₩2,000에 팔고, 구천구백구십구해구천구백구십구경 원을 받았다.';
  now = await type('paragraph', typed);
  assert.equal(now.highlighted, typed);
  assert.deepEqual(now.marks, [
    ['두 시', 'time', 'spoken'], ['삼십 분', 'time', 'spoken'], ['50%', 'measure', 'written'],
    ['₩2,000', 'money', 'written'], ['구천구백구십구해구천구백구십구경 원', 'money', 'spoken'],
  ]);
  assert.deepEqual(now.found, [
    ['두 시', 'time', '2', '시'],
    ['삼십 분', 'time', '30', '분'],
    ['50%', 'measure', '50', '%'],
    ['₩2,000', 'money', '2000', '₩'],
    ['구천구백구십구해구천구백구십구경 원', 'money', '999999990000000000000000', '원'],
  ]);
  assert.equal(now.written, '😀 첫날 오후 2시 30분에 😀 50%를 ₩2,000에 팔고, 9,999해 9,999경 원을 받았다.');
  assert.equal(now.spoken, '😀 첫날 오후 두 시 삼십 분에 😀 오십 퍼센트를 이천 원에 팔고, ' +
                           '구천구백구십구해구천구백구십구경 원을 받았다.');
  await type('numeral', '만 이천삼백십');

  // The whole page in the screenshot, however long it has grown.
  const height = await evaluate('document.documentElement.scrollHeight');
  await page('Emulation.setDeviceMetricsOverride',
             { width: 900, height, deviceScaleFactor: 1, mobile: false });
  const { data } = await page('Page.captureScreenshot', { format: 'png' });
  writeFileSync(screenshot, Buffer.from(data, 'base64'));
  assert.deepEqual(failures, []);
  console.log(`page test: passed; screenshot ${screenshot}`);
} catch (e) {
  console.error(`page test: ${e.stack ?? e}`);
  if (failures.length) console.error(failures.join('\n'));
  process.exitCode = 1;
} finally {
  clearTimeout(timer);
  await browser.close();
  server.close();
}
