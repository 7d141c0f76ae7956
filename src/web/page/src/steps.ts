// A step window's rows, as the desktop window shows them: each piece at its
// given name with the text the steps wrote there, fractions as a numerator
// over a denominator, step numbers raised after their x.
import type { Piece, SessionView, WindowRows } from './core';

// How many of the blanks after a raised number's place it takes: the window
// left them as room for it; one stays before what follows, except before ")".
function roomTaken(text: string, at: number, length: number): number {
  let blanks = 0;
  while (text[at + blanks] === ' ') ++blanks;
  if (blanks === 0) return 0;
  if (text[at + blanks] === ')') return blanks;
  return Math.min(length, blanks - 1);
}

interface Shown { piece: Piece; text: string; under?: string }

function shownPieces(row: Piece[], view: SessionView): Shown[] {
  return row.filter((p) => view.labels[p.name]?.s !== false)
    .map((p) => ({ piece: p, text: view.labels[p.name]?.t ?? p.text, under: p.under ? view.labels[p.under]?.t : undefined }));
}

// One text with its raised numbers put in.
function withRaised(text: string, raised: Shown[]): HTMLElement {
  const span = document.createElement('span');
  let pos = 0;
  for (const r of [...raised].sort((a, b) => a.piece.at - b.piece.at)) {
    const at = r.piece.at < 0 ? text.length : Math.min(Math.max(r.piece.at, pos), text.length);
    span.append(text.slice(pos, at));
    const sup = document.createElement('sup');
    sup.textContent = r.text;
    sup.dataset.name = r.piece.name;
    span.append(sup);
    pos = at + roomTaken(text, at, r.text.length);
  }
  span.append(text.slice(pos));
  return span;
}

// The row as plain text: "x(1) = …", a fraction as (numerator) / (denominator).
export function rowText(row: Piece[], view: SessionView): string {
  let line = '';
  for (const s of shownPieces(row, view)) {
    if (s.piece.look === 'raised') line += s.text;
    else if (s.piece.under) line += ` (${s.text}) / (${s.under ?? ''}) `;
    else line += (line ? ' ' : '') + s.text.replace(/ {2,}(?=[^ ])/g, (m) => (line ? m : ' '));
  }
  return line.replace(/\s+/g, ' ').trim();
}

export function visibleRows(rows: WindowRows, view: SessionView): Piece[][] {
  return rows.rows.filter((row) => shownPieces(row, view).length > 0);
}

export function renderRows(rows: WindowRows, view: SessionView): HTMLElement {
  const box = document.createElement('div');
  box.className = 'rows';
  let group: HTMLElement = box;
  rows.rows.forEach((row, index) => {
    if (index === rows.boxFrom) {
      group = document.createElement('div');
      group.className = 'result-box';
      box.append(group);
    }
    const shown = shownPieces(row, view);
    if (shown.length === 0) return;
    const line = document.createElement('div');
    line.className = 'row';
    for (let i = 0; i < shown.length; ++i) {
      const s = shown[i];
      const raised: Shown[] = [];
      while (i + 1 < shown.length && shown[i + 1].piece.look === 'raised') raised.push(shown[++i]);
      let element: HTMLElement;
      if (s.piece.under) {
        element = document.createElement('span');
        element.className = 'fraction';
        const over = document.createElement('span');
        over.textContent = s.text;
        const under = document.createElement('span');
        under.textContent = s.under ?? '';
        under.dataset.name = s.piece.under;
        element.append(over, under);
        if (raised.length) element.append(withRaised('', raised));
      } else {
        element = s.piece.look === 'raised' ? withRaised('', [s]) : withRaised(s.text, raised);
      }
      element.classList.add('piece', s.piece.look);
      if (s.piece.look !== 'raised') element.dataset.name = s.piece.name;
      line.append(element);
    }
    group.append(line);
  });
  return box;
}
