// The core in WebAssembly, through the plain C functions of src/web/api.
import factory from '@core/approx-core.js';
import wasmUrl from '@core/approx-core.wasm?url';

type Module = Awaited<ReturnType<typeof factory>>;
let module: Module;

export async function loadCore(): Promise<void> {
  module = await factory({ locateFile: () => wasmUrl });
}

function call(name: string, types: string[], args: unknown[]): string {
  return module.ccall(name, 'string', types, args);
}

const json = <T>(name: string, types: string[], args: unknown[]): T => JSON.parse(call(name, types, args)) as T;

export type Method = 'chord' | 'tangent' | 'bisection' | 'iteration' | 'secant' | 'combined';

// A method's page as typed: the ends (x(0), x(1) of the secant; x(0) of the
// iteration in a), the tolerance, f (g of the iteration) and f', f''.
export interface Problem { method: Method; a: string; b: string; e: string; f: string; df: string; d2f: string }

export interface Box { title: string; text: string }
export interface Piece { name: string; text: string; look: string; at: number; under?: string }
export interface WindowRows { boxFrom: number; rows: Piece[][] }
export interface Label { t: string; s: boolean }
export type Step = Record<string, number | boolean>;
export interface SessionView {
  window: string; title: string; open: boolean; next: boolean; back: number; digits: number;
  labels: Record<string, Label>; boxes: Box[];
  start: { a: number; b: number; x0: number; done: boolean } | null; steps: Step[];
}
export interface StepTheory {
  n: number; xText: string; boundText: string; residualText: string; note: string;
  bound: string; errorText: string; orderText: string; numbers: { bound: number | null; error: number | null };
}
export interface Theory { conditions: string[]; root: { text: string; why: string; method: string }; steps: StepTheory[] }
export interface CompareRow {
  method: Method; title: string; note: string; why: string; steps: number; fValues: number;
  dfValues: number; d2fValues: number; root: string; residual: string; bound: string; error: string; errors: number[];
}

const args = (p: Problem) => [p.method, p.a, p.b, p.e, p.f, p.df, p.d2f];
const S = 'string';

export const core = {
  language: (records: string) => call('web_language', [S], [records]),
  words: () => json<Record<string, Record<string, string>>>('web_words', [], []),
  rows: () => json<Record<string, WindowRows>>('web_rows', [], []),
  evaluate: (f: string, x: string) => json<{ value?: string; boxes: Box[] }>('web_evaluate', [S, S], [f, x]),
  start: (p: Problem) => json<SessionView>('web_start', Array(7).fill(S), args(p)),
  next: () => json<SessionView>('web_next', [], []),
  back: () => json<SessionView>('web_back', [], []),
  theory: () => json<Theory | null>('web_theory', [], []),
  samples: (f: string, from: number, to: number, count: number) =>
    json<(number | null)[]>('web_samples', [S, 'number', 'number', 'number'], [f, from, to, count]),
  compare: (p: Problem) => json<CompareRow[]>('web_compare', Array(7).fill(S), args(p)),
  check: (p: Problem, lines: string) =>
    json<{ columns?: string[]; text: string }>('web_check', Array(8).fill(S), [...args(p), lines]),
  derive: (f: string) => json<{ first: { text: string; reason: string }; second: { text: string; reason: string } }>('web_derive', [S], [f]),
};
