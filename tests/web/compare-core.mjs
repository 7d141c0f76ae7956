// Runs the core's texts over the same cases natively and in WebAssembly and
// requires the same lines. A case that differs only where an x87 result's last
// bit differs (the desktop computes in x87 extended precision, the web build
// in binary128) must be listed, with its reason, in x87-last-bit.json.
//
//   node compare-core.mjs <native core_texts> <core_texts.js> <list> <test source>...
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [native, wasm, listPath, ...sources] = process.argv.slice(2);
const dir = mkdtempSync(join(tmpdir(), 'core-texts-'));
const casesPath = join(dir, 'cases.txt');
const big = { maxBuffer: 1 << 30, encoding: 'utf8' };
writeFileSync(casesPath, execFileSync(native, ['cases', ...sources], big));
const cases = readFileSync(casesPath, 'utf8').split('\n');
// Both at once: the machine's two cores.
const run = promisify(execFile);
const [nativeRun, wasmRun] = await Promise.all([
  run(native, ['run', casesPath], big),
  run(process.execPath, ['--no-experimental-fetch', wasm, 'run', casesPath], big),
]);
const nativeLines = nativeRun.stdout.split('\n');
const wasmLines = wasmRun.stdout.split('\n');

const byId = (lines) => new Map(lines.filter(Boolean).map((l) => [l.slice(0, l.indexOf('\t')), l]));
const nat = byId(nativeLines);
const web = byId(wasmLines);
const differing = new Map(); // case line -> the first differing pair
for (const id of new Set([...nat.keys(), ...web.keys()])) {
  if (nat.get(id) === web.get(id)) continue;
  const caseLine = cases[Number(id.split('.')[0]) - 1];
  if (!differing.has(caseLine)) differing.set(caseLine, [nat.get(id) ?? '(none)', web.get(id) ?? '(none)']);
}

// How many units in the last place two doubles' bits (hex) are apart.
const ulps = (a, b) => {
  const x = BigInt('0x' + a), y = BigInt('0x' + b);
  return x > y ? x - y : y - x;
};

const listed = new Map(JSON.parse(readFileSync(listPath, 'utf8')).map((e) => [e.case, e.reason]));
let unlisted = 0;
console.log(`${cases.filter(Boolean).length} cases, ${nat.size} lines native, ${web.size} lines WebAssembly`);
console.log(`${nat.size - [...nat.keys()].filter((id) => nat.get(id) !== web.get(id)).length} lines identical`);
for (const [caseLine, [n, w]] of differing) {
  const reason = listed.get(caseLine);
  const bits = [n.split('\t')[1]?.split(' ')[0], w.split('\t')[1]?.split(' ')[0]];
  const apart = /^[0-9a-f]{16}$/.test(bits[0] ?? '') && /^[0-9a-f]{16}$/.test(bits[1] ?? '')
    ? ` (${ulps(...bits)} unit apart in the double)` : '';
  console.log(`${reason ? 'listed' : 'DIFFERS'}: ${JSON.stringify(caseLine)}${apart}`);
  console.log(`  native: ${n.slice(0, 300)}\n  wasm:   ${w.slice(0, 300)}`);
  if (reason) console.log(`  why: ${reason}`);
  else ++unlisted;
}
for (const caseLine of listed.keys())
  if (!differing.has(caseLine)) console.log(`listed but no longer different: ${JSON.stringify(caseLine)}`);
console.log(`${differing.size - unlisted} listed cases differ in an x87 result's last bit, ${unlisted} other differences`);
process.exit(unlisted === 0 ? 0 : 1);
