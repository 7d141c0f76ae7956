// The graph of each step in SVG: the curve of f (g and y = x for the
// iteration), the step's chord, tangent, secant, halved interval or staircase,
// the earlier approximations and, at the end, the root. The wheel zooms about
// the pointer, a drag pans, a double click shows everything again.
import { core, type Problem, type SessionView, type Step } from './core';

const NS = 'http://www.w3.org/2000/svg';
const W = 640, H = 360;
interface View { x0: number; x1: number; y0: number; y1: number }

const n = (step: Step, key: string) => Number(step[key]);

function el(name: string, attrs: Record<string, string | number>, parent: Element): SVGElement {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
  parent.append(e);
  return e;
}

export class Graph {
  readonly svg: SVGSVGElement;
  private view: View | null = null;
  private problem: Problem | null = null;
  private state: SessionView | null = null;
  // The curve's path for the view it was sampled in: a step leaves the view as it is.
  private drawn = { key: '', d: '' };

  constructor(host: HTMLElement) {
    this.svg = document.createElementNS(NS, 'svg');
    this.svg.setAttribute('viewBox', `0 0 ${W} ${H}`);
    this.svg.setAttribute('role', 'img');
    this.svg.id = 'graph';
    host.append(this.svg);
    this.svg.addEventListener('wheel', (e) => this.zoom(e), { passive: false });
    this.svg.addEventListener('pointerdown', (e) => this.pan(e));
    this.svg.addEventListener('dblclick', () => { this.view = null; this.draw(); });
  }

  show(problem: Problem, state: SessionView): void {
    if (this.problem !== problem) this.view = null;
    this.problem = problem;
    this.state = state;
    this.draw();
  }

  // The points of the solution: its ends, x(0) and every approximation.
  private points(): number[] {
    const s = this.state!, p = this.problem!;
    const xs: number[] = [];
    const num = (t: string) => Number(t.replace(',', '.'));
    for (const t of [p.a, p.b]) if (t && Number.isFinite(num(t))) xs.push(num(t));
    for (const step of s.steps)
      for (const k of ['a', 'b', 'x', 'xn', 'c', 'x0', 'x1', 'g', 'tangentX', 'chordX'])
        if (typeof step[k] === 'number' && Number.isFinite(step[k] as number)) xs.push(step[k] as number);
    return xs;
  }

  private fitted(): View {
    const xs = this.points();
    let x0 = Math.min(...xs), x1 = Math.max(...xs);
    if (!(x1 > x0)) { x0 = (xs[0] ?? 0) - 1; x1 = (xs[0] ?? 0) + 1; }
    const m = (x1 - x0) * 0.15;
    x0 -= m; x1 += m;
    const ys = core.samples(this.problem!.f, x0, x1, 200).filter((y): y is number => y !== null && Number.isFinite(y));
    if (this.problem!.method === 'iteration') ys.push(x0, x1);
    ys.sort((a, b) => a - b);
    let y0 = ys.length ? ys[Math.floor(ys.length * 0.02)] : -1, y1 = ys.length ? ys[Math.ceil(ys.length * 0.98) - 1] : 1;
    y0 = Math.min(y0, 0); y1 = Math.max(y1, 0);
    if (!(y1 > y0)) { y0 -= 1; y1 += 1; }
    const my = (y1 - y0) * 0.1;
    return { x0, x1, y0: y0 - my, y1: y1 + my };
  }

  private sx = (x: number) => ((x - this.view!.x0) / (this.view!.x1 - this.view!.x0)) * W;
  private sy = (y: number) => H - ((y - this.view!.y0) / (this.view!.y1 - this.view!.y0)) * H;

  private line(x1: number, y1: number, x2: number, y2: number, cls: string): void {
    el('line', { x1: this.sx(x1), y1: this.sy(y1), x2: this.sx(x2), y2: this.sy(y2), class: cls }, this.svg);
  }

  private dot(x: number, y: number, cls: string): void {
    el('circle', { cx: this.sx(x), cy: this.sy(y), r: 4, class: cls }, this.svg);
  }

  private curve(f: string, cls: string): void {
    const v = this.view!;
    const key = JSON.stringify([f, v]);
    if (this.drawn.key !== key) this.drawn = { key, d: this.path(f, v) };
    el('path', { d: this.drawn.d, class: cls }, this.svg);
  }

  private path(f: string, v: View): string {
    const ys = core.samples(f, v.x0, v.x1, 400);
    let d = '';
    let pen = false;
    ys.forEach((y, i) => {
      if (y === null || !Number.isFinite(y) || Math.abs(this.sy(y)) > 1e5) { pen = false; return; }
      d += `${pen ? 'L' : 'M'}${((i / 400) * W).toFixed(1)},${this.sy(y).toFixed(1)}`;
      pen = true;
    });
    return d;
  }

  draw(): void {
    this.svg.replaceChildren();
    if (!this.problem || !this.state) return;
    this.view ??= this.fitted();
    const v = this.view;
    el('rect', { x: 0, y: 0, width: W, height: H, class: 'paper' }, this.svg);
    if (v.y0 < 0 && v.y1 > 0) this.line(v.x0, 0, v.x1, 0, 'axis');
    if (v.x0 < 0 && v.x1 > 0) this.line(0, v.y0, 0, v.y1, 'axis');
    const p = this.problem, s = this.state;
    if (p.method === 'iteration') this.line(v.x0, v.x0, v.x1, v.x1, 'diagonal');
    this.curve(p.f, 'curve');
    const done = s.steps.filter((st) => st.done);
    const last = s.steps[s.steps.length - 1];
    for (const st of done.slice(0, -1)) this.earlier(st);
    if (last) this.construction(last);
    else if (s.start) for (const x of [s.start.a, s.start.b]) this.dot(x, 0, 'point');
    const text = el('text', { x: 6, y: 16, class: 'scale' }, this.svg);
    text.textContent = `x: ${v.x0.toPrecision(4)} … ${v.x1.toPrecision(4)}`;
  }

  private earlier(st: Step): void {
    const x = ['x', 'xn', 'c', 'g', 'chordX'].map((k) => st[k]).find((x) => typeof x === 'number') as number | undefined;
    if (x !== undefined) this.dot(x, this.problem!.method === 'iteration' ? x : 0, 'earlier');
  }

  // What the last step drew its new approximation with.
  private construction(st: Step): void {
    switch (this.problem!.method) {
      case 'chord':
        this.line(n(st, 'a'), n(st, 'fa'), n(st, 'b'), n(st, 'fb'), 'construction');
        this.dot(n(st, 'x'), 0, st.end ? 'root' : 'point');
        break;
      case 'tangent': {
        const x = n(st, 'x'), f = n(st, 'f'), df = n(st, 'df');
        const v = this.view!;
        this.line(v.x0, f + df * (v.x0 - x), v.x1, f + df * (v.x1 - x), 'construction');
        this.dot(x, f, 'earlier');
        this.dot(n(st, 'xn'), 0, st.end ? 'root' : 'point');
        break;
      }
      case 'bisection':
        this.line(n(st, 'a'), 0, n(st, 'b'), 0, 'interval');
        this.dot(n(st, 'c'), 0, st.end ? 'root' : 'point');
        break;
      case 'iteration': {
        const x = n(st, 'x'), g = n(st, 'g');
        this.line(x, x, x, g, 'construction');
        this.line(x, g, g, g, 'construction');
        this.dot(g, g, st.end ? 'root' : 'point');
        break;
      }
      case 'secant':
        this.line(n(st, 'x0'), n(st, 'f0'), n(st, 'x1'), n(st, 'f1'), 'construction');
        this.dot(n(st, 'x'), 0, st.end ? 'root' : 'point');
        break;
      case 'combined': {
        this.line(n(st, 'a'), n(st, 'fa'), n(st, 'b'), n(st, 'fb'), 'construction');
        const atA = st.tangentAtA === true;
        const x = atA ? n(st, 'a') : n(st, 'b'), f = atA ? n(st, 'fa') : n(st, 'fb');
        this.line(x, f, n(st, 'tangentX'), 0, 'construction tangent');
        this.line(n(st, 'newA'), 0, n(st, 'newB'), 0, 'interval');
        if (st.end) this.dot(n(st, 'root'), 0, 'root');
        break;
      }
    }
  }

  private zoom(e: WheelEvent): void {
    if (!this.view) return;
    e.preventDefault();
    const r = this.svg.getBoundingClientRect();
    const fx = (e.clientX - r.left) / r.width, fy = (e.clientY - r.top) / r.height;
    const v = this.view, k = e.deltaY > 0 ? 1.25 : 0.8;
    const cx = v.x0 + fx * (v.x1 - v.x0), cy = v.y1 - fy * (v.y1 - v.y0);
    this.view = { x0: cx - (cx - v.x0) * k, x1: cx + (v.x1 - cx) * k, y0: cy - (cy - v.y0) * k, y1: cy + (v.y1 - cy) * k };
    this.draw();
  }

  private pan(e: PointerEvent): void {
    if (!this.view) return;
    const start = { ...this.view }, r = this.svg.getBoundingClientRect(), x = e.clientX, y = e.clientY;
    this.svg.setPointerCapture(e.pointerId);
    const move = (m: PointerEvent) => {
      const dx = ((m.clientX - x) / r.width) * (start.x1 - start.x0), dy = ((m.clientY - y) / r.height) * (start.y1 - start.y0);
      this.view = { x0: start.x0 - dx, x1: start.x1 - dx, y0: start.y0 + dy, y1: start.y1 + dy };
      this.draw();
    };
    const up = () => { this.svg.removeEventListener('pointermove', move); this.svg.removeEventListener('pointerup', up); };
    this.svg.addEventListener('pointermove', move);
    this.svg.addEventListener('pointerup', up);
  }
}

// A chart of values by step on a logarithmic axis, one line each.
export function logChart(lines: { name: string; points: [number, number][] }[], label: string): SVGSVGElement {
  const svg = document.createElementNS(NS, 'svg');
  const w = 640, h = 240, pad = 40, legend = 150;
  svg.setAttribute('viewBox', `0 0 ${w} ${h}`);
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', label);
  const all = lines.flatMap((l) => l.points).filter(([, y]) => y > 0);
  if (!all.length) return svg;
  const nx0 = Math.min(...all.map(([x]) => x)), nx1 = Math.max(nx0 + 1, ...all.map(([x]) => x));
  const ly0 = Math.floor(Math.log10(Math.min(...all.map(([, y]) => y))));
  const ly1 = Math.max(ly0 + 1, Math.ceil(Math.log10(Math.max(...all.map(([, y]) => y)))));
  const X = (x: number) => pad + ((x - nx0) / (nx1 - nx0)) * (w - pad - legend);
  const Y = (y: number) => h - pad / 2 - ((Math.log10(y) - ly0) / Math.max(1, ly1 - ly0)) * (h - pad);
  el('text', { x: pad, y: h - 2, class: 'scale' }, svg).textContent = `n = ${nx0} … ${nx1}`;
  for (let e = ly0; e <= ly1; e += Math.max(1, Math.ceil((ly1 - ly0) / 6))) {
    el('line', { x1: pad, x2: w - legend, y1: Y(10 ** e), y2: Y(10 ** e), class: 'grid' }, svg);
    el('text', { x: 2, y: Y(10 ** e) + 4, class: 'scale' }, svg).textContent = `1E${e}`;
  }
  lines.forEach((l, i) => {
    const pts = l.points.filter(([, y]) => y > 0);
    if (!pts.length) return;
    el('path', { d: pts.map(([x, y], k) => `${k ? 'L' : 'M'}${X(x)},${Y(y)}`).join(''), class: `series s${i}` }, svg);
    el('text', { x: w - legend + 8, y: 14 + 14 * i, class: `legend s${i}` }, svg).textContent = l.name;
  });
  return svg;
}
