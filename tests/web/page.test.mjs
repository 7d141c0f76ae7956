// The web edition in Debian's chromium, headless: every method's defaults
// solved to the end with the native core's texts, the faults' boxes, the
// language switch, the graph, a problem as a link, and the page offline after
// the first visit.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch, serve } from './browser.mjs';

const native = process.env.APPROX_NATIVE_CORE_TEXTS;
let server, browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function open(hash = '', options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url + hash);
  await page.waitForSelector('body[data-ready=true]');
  return { context, page, errors };
}

// The labels the page shows, by their given names.
const shownLabels = (page) => page.$$eval('#rows [data-name]', (pieces) => pieces.map((p) => {
  // A fraction's numerator is its first part; a text's own words are without its raised numbers.
  const own = p.classList.contains('fraction') ? p.firstElementChild.textContent
    : [...p.childNodes].filter((n) => n.nodeName !== 'SUP').map((n) => n.textContent).join('');
  return [p.dataset.name, own];
}));

const defaults = [
  ['chord', '1,5', '2', '0,001', 'x^3-2*x^2+3*x-5', '', ''],
  ['tangent', '1,5', '2', '0,001', 'lg(x)-x*x+3', 'ln(10)/x-2*x', '0-ln(10)/x*x-2'],
  ['bisection', '0', '1', '0,001', 'x*x-0,6', '', ''],
  ['iteration', '2', '', '0,001', '(lg(x)+3)^(1/2)', '', ''],
  ['secant', '1,5', '2', '0,001', 'x^3-2*x^2+3*x-5', '', ''],
  ['combined', '1,5', '2', '0,001', 'x^3-2*x^2+3*x-5', '3*x^2-4*x+3', '6*x-4'],
];

// Every window the native core shows for the defaults, step by step.
function nativeSteps() {
  const dir = mkdtempSync(join(tmpdir(), 'approx-web-'));
  const cases = join(dir, 'cases.txt');
  writeFileSync(cases, defaults.map((d) => ['S', ...d].join('\t')).join('\n') + '\n');
  const steps = new Map();
  for (const line of execFileSync(native, ['run', cases], { encoding: 'utf8' }).split('\n').filter(Boolean)) {
    const [id, json] = [line.slice(0, line.indexOf('\t')), line.slice(line.indexOf('\t') + 1)];
    const [n, step] = id.split('.');
    if (!/^\d+$/.test(step)) continue;
    const method = defaults[Number(n) - 1][0];
    if (!steps.has(method)) steps.set(method, []);
    steps.get(method).push(JSON.parse(json));
  }
  return steps;
}

describe('every method solved to the end with the desktop texts', { skip: !native && 'APPROX_NATIVE_CORE_TEXTS is not set' }, () => {
  const expected = native ? nativeSteps() : new Map();
  for (const [method] of defaults) {
    test(method, async () => {
      const { context, page, errors } = await open();
      await page.click(`#tab-${method}`);
      await page.click('#solve');
      const steps = expected.get(method);
      for (let i = 0; i < steps.length; ++i) {
        const want = steps[i];
        assert.equal(await page.textContent('#windowTitle'), want.title);
        const shown = await shownLabels(page);
        for (const [name, text] of shown) {
          const label = want.labels[name];
          assert.ok(label?.s, `${method} step ${i}: ${name} is shown`);
          // The blanks a window leaves as room for a raised step number hold it on the page.
          assert.equal(text.replace(/\s+/g, ''), label.t.replace(/\s+/g, ''), `${method} step ${i}: ${name}`);
        }
        const wanted = Object.entries(want.labels).filter(([, l]) => l.s).map(([name]) => name).sort();
        assert.deepEqual(shown.map(([name]) => name).sort(), wanted, `${method} step ${i}: the labels shown`);
        if (i + 1 < steps.length) await page.click('#next');
      }
      assert.equal(await page.isDisabled('#next'), true, 'the solution ended');
      assert.match(await page.textContent('#rows'), /КОНЕЦ РЕШЕНИЯ !|x   =/);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

test('a refused interval and a fault show the desktop boxes', async () => {
  const { context, page } = await open('#chord?f=x^3-2*x^2+3*x-5&a=0&b=1&e=0,001');
  await page.click('#solve');
  await page.waitForSelector('#box[open]');
  assert.equal(await page.textContent('#boxTitle'), 'Error');
  assert.equal(await page.textContent('#boxText'), 'Отрезок [a ; b] задан НЕПРАВИЛЬНО:\n- там корня нет;\n- на этом отрезке несколько корней.');
  await page.click('#boxOk');
  assert.equal(await page.isHidden('#solution'), true);
  await page.goto(server.url + '#bisection?f=lg(x)&a=0&b=1&e=0,001');
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await page.click('#solve');
  await page.waitForSelector('#box[open]');
  assert.equal(await page.textContent('#boxTitle'), 'Методы приближенного вычисления');
  assert.equal(await page.textContent('#boxText'), 'Floating point division by zero.');
  await context.close();
});

test('the language switch turns the page and the steps into English', async () => {
  const { context, page } = await open();
  await page.click('#en');
  assert.equal(await page.textContent('#tab-chord'), 'Chord method');
  await page.click('#solve');
  assert.equal(await page.textContent('#next'), 'Next >>>');
  await page.click('#toEnd');
  assert.match(await page.textContent('#rows'), /END OF SOLUTION !/);
  await page.click('#ru');
  assert.equal(await page.textContent('#tab-chord'), 'Метод хорд');
  await context.close();
});

test('the graph draws the curve and the step', async () => {
  const { context, page } = await open();
  await page.click('#solve');
  assert.ok((await page.getAttribute('#graph path.curve', 'd')).length > 100);
  assert.equal(await page.locator('#graph line.construction').count(), 1);
  const before = await page.textContent('#graph text.scale');
  await page.hover('#graph');
  await page.mouse.wheel(0, -300);
  assert.notEqual(await page.textContent('#graph text.scale'), before, 'the wheel zooms');
  await context.close();
});

test('a link fills its page, and the address follows what is typed', async () => {
  const { context, page } = await open('#secant?f=x*x-2&x0=1&x1=2&e=0,01');
  assert.equal(await page.getAttribute('#tab-secant', 'aria-selected'), 'true');
  assert.equal(await page.inputValue('#field-f'), 'x*x-2');
  assert.equal(await page.inputValue('#field-x1'), '2');
  await page.fill('#field-e', '0.001');
  assert.equal(await page.inputValue('#field-e'), '0,001');
  assert.match(page.url(), /#secant\?x0=1&x1=2&e=0%2C001&f=x\*x-2$/);
  await page.click('#solve');
  await page.click('#toEnd');
  assert.match(await page.textContent('#rows'), /x = 1,414/);
  await context.close();
});

test('the page works offline after the first visit', async () => {
  const { context, page } = await open();
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await page.click('#tab-bisection');
  await page.click('#solve');
  await page.click('#toEnd');
  assert.match(await page.textContent('#rows'), /КОНЕЦ РЕШЕНИЯ !/);
  await context.close();
});
