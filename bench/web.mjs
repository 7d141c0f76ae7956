// The web edition's figures, each the median over its runs with the spread
// (min - max):
// - the size of what the first visit loads, gzipped (the wasm, the JS, the
//   rest), and of the help loaded when asked for;
// - load to the first step shown: navigation in a fresh headless chromium
//   context (an empty cache) to the chord's first step on view after
//   "%РЕШИТЬ%", in the page's own clock (ms since navigation start);
// - one step in the page: "Далее >>>" pressed to its rows and graph drawn;
// - each method's defaults solved whole in the page ("%РЕШИТЬ%" and "Решить до
//   конца": the core's steps, their rows and the record, with the graph on
//   view or without it) beside the native core's session of the same steps,
//   run in turns; each pair gives a ratio.
//   node bench/web.mjs [runs]   (make bench-web)
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve, site } from '../tests/web/browser.mjs';

const runs = Number(process.argv[2] ?? 15);
const native = process.env.BENCH_WEB_NATIVE ?? 'build/bench/bench/bench_web_solve';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const figure = (xs, unit, digits = 1) =>
  `${median(xs).toFixed(digits)} ${unit} (${Math.min(...xs).toFixed(digits)} - ${Math.max(...xs).toFixed(digits)})`;

// Sizes.
const files = [];
const walk = (dir) => readdirSync(dir).forEach((n) => (statSync(join(dir, n)).isDirectory() ? walk(join(dir, n)) : files.push(join(dir, n))));
walk(site);
const gz = (f) => gzipSync(readFileSync(f), { level: 9 }).length;
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const help = files.filter((f) => /assets\/help/.test(f));
const wasm = files.filter((f) => f.endsWith('.wasm'));
const js = files.filter((f) => f.endsWith('.js') && !help.includes(f) && !f.endsWith('sw.js'));
const rest = files.filter((f) => !help.includes(f) && !wasm.includes(f) && !js.includes(f));
const sum = (list) => list.reduce((s, f) => s + gz(f), 0);
console.log('== the web edition: sizes, gzipped');
console.log(`wasm ${kb(sum(wasm))}, JS ${kb(sum(js))}, the rest ${kb(sum(rest))}: the first visit ${kb(sum(wasm) + sum(js) + sum(rest))} (goal 300 KB)`);
console.log(`the help, loaded when asked for: ${kb(sum(help))}`);

const { url, stop } = await serve();
const browser = await launch();

// Load to the first step shown, and one step.
const loads = [], steps = [];
for (let i = 0; i < runs; ++i) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
  await page.click('#solve');
  await page.waitForSelector('#rows .row');
  loads.push(await page.evaluate(() => performance.now()));
  steps.push(await page.evaluate(() => {
    const start = performance.now();
    document.getElementById('next').click();
    return performance.now() - start;
  }));
  await context.close();
}
console.log('\n== the web edition in headless chromium');
console.log(`load to the first step shown: ${figure(loads, 'ms')} (goal 1000 ms)`);
console.log(`one chord step ("Далее >>>" to its rows and graph): ${figure(steps, 'ms', 2)} (goal 50 ms)`);

// Whole solves in the page beside the native core, in turns.
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(url);
await page.waitForSelector('body[data-ready=true]');
const methods = ['chord', 'tangent', 'bisection', 'iteration', 'secant', 'combined'];
const series = () => Object.fromEntries(methods.map((m) => [m, []]));
const withGraph = series(), inPage = series(), nativeTimes = series(), ratios = series();
// Solves `method` whole in the page with the side page `side` on view; ms.
const solveInPage = (method, side) => page.evaluate(([m, s]) => {
  document.getElementById(`tab-${m}`).click();
  document.getElementById('solve').click();
  document.getElementById(`side-${s}`).click();
  const start = performance.now();
  document.getElementById('solve').click();
  if (m === 'tangent') document.getElementById('next').click();
  document.getElementById('toEnd').click();
  return performance.now() - start;
}, [method, side]);
for (let i = 0; i < runs; ++i) {
  const lines = execFileSync(native, ['5'], { encoding: 'utf8' }).trim().split('\n');
  for (const line of lines) {
    const [m, ...times] = line.split(' ');
    nativeTimes[m].push(median(times.map(Number)));
  }
  for (const m of methods) {
    withGraph[m].push(await solveInPage(m, 'graph'));
    const took = await solveInPage(m, 'check');
    inPage[m].push(took);
    ratios[m].push(took * 1000 / nativeTimes[m][i]);
  }
}
console.log('\neach default solved whole: in the page with the graph | in the page | the native core | ratio of the last two');
for (const m of methods)
  console.log(`${m.padEnd(10)} ${figure(withGraph[m], 'ms', 2)} | ${figure(inPage[m], 'ms', 2)} | ${figure(nativeTimes[m], 'µs')} | ${figure(ratios[m], '×', 0)}`);
await browser.close();
stop();
