// The solution as the steps showed it, kept step by step for copying,
// printing and saving as TXT, CSV and LaTeX.
import type { Problem, SessionView, WindowRows } from './core';
import type { MethodPage } from './methods';
import { rowText, visibleRows } from './steps';
import { w } from './words';

export interface RecordStep { number: number; rows: string[]; boxes: string[] }

export class SolutionRecord {
  steps: RecordStep[] = [];
  root = '';
  constructor(readonly page: MethodPage, readonly problem: Problem) {}

  // What the window shows after a step.
  add(view: SessionView, rows: WindowRows): void {
    const number = view.window === 'tangentStart' ? 0 : this.steps.filter((s) => s.number > 0).length + 1;
    this.steps.push({ number, rows: visibleRows(rows, view).map((r) => rowText(r, view)), boxes: view.boxes.map((b) => b.text) });
    this.setRoot(view);
  }

  // The last step taken back.
  undo(view: SessionView): void {
    this.steps.pop();
    this.setRoot(view);
  }

  private setRoot(view: SessionView): void {
    const root = view.labels.Label26;
    this.root = root?.s && view.window !== 'tangentStart' ? root.t : '';
  }

  private inputs(): [string, string][] {
    return this.page.fields.map((f) => [(f.raised ? f.label.replace('x   ', `x${f.raised}`) : f.label).replace(/\s*=$/, '').trim(), this.problem[f.key]]);
  }

  private title = (s: RecordStep) => (s.number === 0 ? w('Solution', 'Начальное приближение x(0)') : w('Solution', 'Шаг %1', s.number));
  private footer = () => (this.root ? w('Solution', 'Ответ: %1', this.root) : w('Solution', 'Решение не закончено.'));

  text(): string {
    const lines = [w('Forms', this.page.title), ...this.inputs().map(([k, v]) => `${k} = ${v}`), ''];
    for (const s of this.steps) {
      lines.push(this.title(s), ...s.rows.map((r) => '  ' + r), ...s.boxes.map((b) => '  ' + w('Solution', 'Ошибка: %1', b.replace(/\r/g, ' '))), '');
    }
    lines.push(this.footer());
    return lines.join('\n') + '\n';
  }

  csv(): string {
    const cell = (t: string) => `"${t.replace(/"/g, '""')}"`;
    const lines = this.steps.flatMap((s) => s.rows.map((r) => `${s.number};${cell(r)}`));
    return [`${cell(w('Forms', this.page.title))};${cell(this.footer())}`, ...lines].join('\r\n') + '\r\n';
  }

  latex(): string {
    const esc = (t: string) => t.replace(/[\\{}&%$#_^~]/g, (c) => ({ '\\': '\\textbackslash{}', '^': '\\^{}', '~': '\\~{}' } as Record<string, string>)[c] ?? '\\' + c)
      .replace(/\u2014/g, '---').replace(/\u20ac/g, '$\\varepsilon$');
    const body = this.steps.map((s) => `\\subsection*{${esc(this.title(s))}}\n` + s.rows.map((r) => esc(r) + '\\\\').join('\n')).join('\n');
    return `\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage[T2A]{fontenc}\n\\usepackage[russian,english]{babel}\n\\begin{document}\n` +
      `\\section*{${esc(w('Forms', this.page.title))}}\n${this.inputs().map(([k, v]) => `${esc(k)} = ${esc(v)}\\\\`).join('\n')}\n${body}\n\n${esc(this.footer())}\n\\end{document}\n`;
  }
}

export function download(name: string, text: string, type: string): void {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type }));
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}
