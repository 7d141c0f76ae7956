// The page: the six method pages, the solution step by step as the desktop's
// windows show it, the graph, the theory, the check of a hand solution, the
// comparison, the help, the language and the problem as a link.
import { core, loadCore, type Box, type Problem, type SessionView, type WindowRows } from './core';
import { Graph, logChart } from './graph';
import { pageOf, pages, type MethodPage } from './methods';
import { download, SolutionRecord } from './record';
import { renderRows } from './steps';
import { language, setLanguage, w, type Language } from './words';
import './style.css';

const $ = <T extends HTMLElement = HTMLElement>(id: string) => document.getElementById(id) as T;
const MaxStepsAtOnce = 1000;

let rows: Record<string, WindowRows> = {};
let page: MethodPage = pages[0];
const values = new Map<string, Record<string, string>>(pages.map((p) => [p.method, Object.fromEntries(p.fields.map((f) => [f.key, f.value]))]));
let solved: { problem: Problem; view: SessionView; record: SolutionRecord } | null = null;
let side = 'graph';
let graph: Graph;

function problemOf(p: MethodPage): Problem {
  const v = values.get(p.method)!;
  return { method: p.method, a: v.a ?? '', b: v.b ?? '', e: v.e ?? '', f: v.f ?? '', df: v.df ?? '', d2f: v.d2f ?? '' };
}

// --- Boxes: the desktop's error dialog and default error box

const boxQueue: Box[] = [];
function showBoxes(boxes: Box[]): void {
  boxQueue.push(...boxes);
  const dialog = $<HTMLDialogElement>('box');
  if (dialog.open || !boxQueue.length) return;
  const box = boxQueue.shift()!;
  $('boxTitle').textContent = box.title;
  $('boxText').textContent = box.text.replace(/\r/g, '\n');
  dialog.showModal();
}

// --- The method pages and the address

function renderTabs(): void {
  $('tabs').replaceChildren(...pages.map((p) => {
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.role = 'tab';
    tab.id = `tab-${p.method}`;
    tab.textContent = w('Forms', p.title);
    tab.setAttribute('aria-selected', String(p === page));
    tab.onclick = () => selectPage(p);
    return tab;
  }));
}

function renderFields(): void {
  const form = $('fields');
  form.replaceChildren();
  const v = values.get(page.method)!;
  for (const f of page.fields) {
    const label = document.createElement('label');
    label.htmlFor = `field-${f.param}`;
    const text = f.context ? w(f.context, f.label) : f.label;
    if (f.raised) {
      label.append(text.replace(/\s*=$/, '').trimEnd());
      const sup = document.createElement('sup');
      sup.textContent = f.raised;
      label.append(sup, ' =');
    } else label.append(f.key === 'f' && page.method === 'iteration' ? `${text}  x =` : text);
    const input = document.createElement('input');
    input.id = `field-${f.param}`;
    input.name = f.param;
    input.value = v[f.key];
    input.spellcheck = false;
    if (!f.formula) input.inputMode = 'decimal';
    // The key filters turn a typed point into the decimal comma.
    input.addEventListener('input', () => {
      if (input.value.includes('.')) {
        const at = input.selectionStart;
        input.value = input.value.replace(/\./g, ',');
        input.setSelectionRange(at, at);
      }
      v[f.key] = input.value;
      writeAddress();
    });
    form.append(label, input);
  }
  if (page.derive) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'derive';
    button.textContent = w('Web', "Найти f' и f'' по f");
    button.onclick = derive;
    form.append(document.createElement('span'), button);
  }
}

function selectPage(p: MethodPage): void {
  page = p;
  renderTabs();
  renderFields();
  writeAddress();
}

function writeAddress(): void {
  const v = values.get(page.method)!;
  const query = page.fields.map((f) => `${f.param}=${encodeURIComponent(v[f.key])}`).join('&');
  history.replaceState(null, '', `#${page.method}?${query}`);
}

// A link fills its page: #chord?f=…&a=…&b=…&e=…
function readAddress(): void {
  const [name, query = ''] = location.hash.slice(1).split('?');
  const p = pageOf(name);
  if (!p) return;
  // A "+" stays a plus: the texts are functions, not form data.
  const params = new Map(query.split('&').filter(Boolean).map((pair) => {
    const at = pair.indexOf('=');
    const decode = (t: string) => { try { return decodeURIComponent(t); } catch { return t; } };
    return at < 0 ? [decode(pair), ''] : [decode(pair.slice(0, at)), decode(pair.slice(at + 1))];
  }));
  const v = values.get(p.method)!;
  for (const f of p.fields) {
    const given = params.get(f.param);
    if (given !== undefined) v[f.key] = given;
  }
  page = p;
}

function derive(): void {
  const v = values.get(page.method)!;
  const d = core.derive(v.f);
  if (d.first.text) v.df = d.first.text;
  if (d.second.text) v.d2f = d.second.text;
  const why = [d.first.reason, d.second.reason].filter(Boolean);
  if (why.length) showBoxes([{ title: w('Web', "Найти f' и f'' по f"), text: why[0] }]);
  renderFields();
  writeAddress();
}

// --- The solution

function showSolution(view: SessionView): void {
  if (!solved) return;
  solved.view = view;
  const open = view.open;
  $('solution').hidden = !open;
  $('side').hidden = !open;
  if (open) {
    $('windowTitle').textContent = view.title;
    $('rows').replaceChildren(renderRows(rows[view.window], view));
    const steps = view.window !== 'tangentStart';
    $<HTMLButtonElement>('next').disabled = !view.next;
    $('toEnd').hidden = !steps;
    $('back').hidden = !steps;
    $<HTMLButtonElement>('toEnd').disabled = !view.next;
    $<HTMLButtonElement>('back').disabled = view.back === 0;
    showSide();
  }
  showBoxes(view.boxes);
}

function solve(): void {
  const problem = problemOf(page);
  const view = core.start(problem);
  solved = { problem, view, record: new SolutionRecord(page, problem) };
  if (view.open) solved.record.add(view, rows[view.window]);
  $('stopNote').hidden = true;
  showSolution(view);
  $('next').focus();
}

function next(): boolean {
  if (!solved) return false;
  const view = core.next();
  solved.record.add(view, rows[view.window]);
  showSolution(view);
  return view.next && view.boxes.length === 0;
}

// "Решить до конца": "Далее >>>" until the button is disabled or a step shows a box.
function toEnd(): void {
  let i = 0;
  while (i < MaxStepsAtOnce && next()) ++i;
  $('stopNote').hidden = i < MaxStepsAtOnce;
}

function back(): void {
  if (!solved) return;
  const view = core.back();
  solved.record.undo(view);
  $('stopNote').hidden = true;
  showSolution(view);
}

// --- The side pages

const sidePages: [string, string, string][] = [
  ['graph', 'Web', 'График'], ['conditions', 'Web', 'Условия'], ['convergence', 'Web', 'Сходимость'],
  ['check', 'CheckView', 'Проверить моё решение'],
];

function renderSideTabs(): void {
  $('sideTabs').replaceChildren(...sidePages.map(([id, context, text]) => {
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.role = 'tab';
    tab.id = `side-${id}`;
    tab.textContent = w(context, text);
    tab.setAttribute('aria-selected', String(id === side));
    tab.onclick = () => { side = id; renderSideTabs(); showSide(); };
    return tab;
  }));
}

function showSide(): void {
  for (const [id] of sidePages) $(`${id}Page`).hidden = id !== side;
  if (!solved) return;
  if (side === 'graph') graph.show(solved.problem, solved.view);
  if (side === 'conditions' || side === 'convergence') showTheory();
}

function showTheory(): void {
  const theory = core.theory();
  if (!theory) {
    $('conditions').textContent = w('Web', 'Решения нет: нажмите «%РЕШИТЬ%».');
    return;
  }
  const last = theory.steps[theory.steps.length - 1];
  $('conditions').textContent = [...theory.conditions, ...(last ? ['', [last.boundText, last.residualText, last.note].filter(Boolean).join('\n')] : [])].join('\n');
  const lines = [theory.root.method, theory.root.text ? `ξ = ${theory.root.text}` : theory.root.why,
    'p(n) = ln(e(n+1)/e(n)) / ln(e(n)/e(n−1)), e(n) = |x(n) − ξ|'];
  for (const t of theory.steps) {
    const parts = [`n = ${t.n}: x = ${t.xText}`];
    if (t.errorText) parts.push(`|x(n) − ξ| = ${t.errorText}`);
    if (t.bound) parts.push(`${w('TheoryView', 'оценка')} ${t.bound}`);
    if (t.orderText) parts.push(`p = ${t.orderText}`);
    lines.push(parts.join('; '));
  }
  $('convergence').textContent = lines.join('\n');
  const steps = theory.steps;
  const series = (pick: (t: (typeof steps)[number]) => number | null): [number, number][] =>
    steps.flatMap((t) => (pick(t) !== null ? [[t.n, pick(t)!] as [number, number]] : []));
  $('convergenceChart').replaceChildren(logChart([
    { name: '|x(n) − ξ|', points: series((t) => t.numbers.error) },
    { name: w('TheoryView', 'оценка'), points: series((t) => t.numbers.bound) },
  ], w('Web', 'Сходимость')));
}

function check(): void {
  if (!solved) return;
  $('checkResult').textContent = core.check(solved.problem, $<HTMLTextAreaElement>('lines').value).text;
}

// --- The comparison

function compare(): void {
  const rowsOfCompare = core.compare(problemOf(page));
  const table = document.createElement('table');
  const head = ['Метод', 'Шагов', "Вычислений f / f' / f''", 'Корень', '|f(корня)|', 'Оценка последнего шага', 'Истинная ошибка', 'Примечание'];
  table.createTHead().insertRow().append(...head.map((h) => { const th = document.createElement('th'); th.textContent = w('CompareView', h); return th; }));
  const body = table.createTBody();
  for (const r of rowsOfCompare) {
    const ran = r.steps > 0;
    const cells = [r.title, ran ? String(r.steps) : '', ran ? `${r.fValues} / ${r.dfValues} / ${r.d2fValues}` : '',
      r.root, r.residual, r.bound, r.error, [r.why, r.note].filter(Boolean).join(' ')];
    body.insertRow().append(...cells.map((c) => { const td = document.createElement('td'); td.textContent = c; return td; }));
  }
  $('compareTitle').textContent = w('CompareView', 'Сравнить методы');
  $('compareTable').replaceChildren(table);
  $('compareChart').replaceChildren(logChart(rowsOfCompare.filter((r) => r.errors.length)
    .map((r) => ({ name: r.title, points: r.errors.map((e, i) => [i + 1, e] as [number, number]) })), w('CompareView', 'Сравнить методы')));
  $('comparison').hidden = false;
  $('comparison').scrollIntoView({ behavior: 'smooth' });
}

// --- Copy, print, save

// The clipboard of a secure page; elsewhere (a plain http host) a selected text.
function copy(text: string, done: string): void {
  const shown = () => { $('status').textContent = done; };
  const selected = () => {
    const area = document.createElement('textarea');
    area.value = text;
    document.body.append(area);
    area.select();
    if (document.execCommand('copy')) shown();
    area.remove();
  };
  if (navigator.clipboard) navigator.clipboard.writeText(text).then(shown, selected);
  else selected();
}

function print(): void {
  if (!solved) return;
  let pre = document.getElementById('printRecord');
  if (!pre) {
    pre = document.createElement('pre');
    pre.id = 'printRecord';
    $('solution').append(pre);
  }
  pre.textContent = solved.record.text();
  window.print();
}

// --- Words

function renderWords(): void {
  document.title = w('Forms', 'Методы приближенного вычисления');
  $('appTitle').textContent = document.title;
  const texts: [string, string, string][] = [
    ['solve', 'Forms', '%РЕШИТЬ%'], ['compare', 'CompareView', 'Сравнить методы'], ['link', 'Web', 'Ссылка на задачу'],
    ['find', 'Forms', 'Найти'], ['next', 'Forms', 'Далее >>>'], ['toEnd', 'Steps', 'Решить до конца'], ['back', 'Steps', '< Назад'],
    ['copy', 'Web', 'Копировать'], ['print', 'Web', 'Печать'], ['saveTxt', 'Web', 'Сохранить TXT'], ['saveCsv', 'Web', 'Сохранить CSV'],
    ['saveTex', 'Web', 'Сохранить LaTeX'], ['check', 'CheckView', 'Проверить'], ['help', 'Web', 'Справка'], ['helpClose', 'Web', 'Закрыть'],
    ['graphHint', 'Web', 'Колесо мыши — масштаб, перетаскивание — сдвиг, двойной щелчок — весь график.'],
  ];
  for (const [id, context, text] of texts) $(id).textContent = w(context, text);
  document.querySelector('label[for="x"]')!.textContent = w('Web', 'Значение f(x) в точке x =');
  $('stopNote').textContent = w('Steps', 'Остановлено после %1 шагов: конец решения не достигнут.', MaxStepsAtOnce);
  $('ru').setAttribute('aria-pressed', String(language === 'ru'));
  $('en').setAttribute('aria-pressed', String(language === 'en'));
  renderTabs();
  renderFields();
  renderSideTabs();
  if (solved) {
    $('linesLabel').textContent = w('Web', 'Свои шаги, по одному на строке: %1', (core.check(solved.problem, '').columns ?? []).join(', '));
    showSolution({ ...solved.view, boxes: [] });
  }
}

function switchLanguage(to: Language): void {
  setLanguage(to);
  localStorage.setItem('language', to);
  rows = core.rows();
  renderWords();
}

// --- Start

async function start(): Promise<void> {
  readAddress();
  $('status').textContent = 'Загрузка… / Loading…';
  await loadCore();
  graph = new Graph($('graphPage'));
  switchLanguage(localStorage.getItem('language') === 'en' ? 'en' : 'ru');
  $('status').textContent = '';
  const click = (id: string, action: () => void) => $(id).addEventListener('click', action);
  click('solve', () => { solve(); renderWords(); });
  click('next', () => next());
  click('toEnd', toEnd);
  click('back', back);
  click('compare', compare);
  click('check', check);
  click('ru', () => switchLanguage('ru'));
  click('en', () => switchLanguage('en'));
  click('link', () => { writeAddress(); copy(location.href, w('Web', 'Ссылка на задачу скопирована.')); });
  click('copy', () => solved && copy(solved.record.text(), w('Web', 'Решение скопировано.')));
  click('print', print);
  click('saveTxt', () => solved && download(`${page.method}.txt`, solved.record.text(), 'text/plain;charset=utf-8'));
  click('saveCsv', () => solved && download(`${page.method}.csv`, '\ufeff' + solved.record.csv(), 'text/csv;charset=utf-8'));
  click('saveTex', () => solved && download(`${page.method}.tex`, solved.record.latex(), 'application/x-tex;charset=utf-8'));
  click('find', () => {
    const r = core.evaluate(values.get(page.method)!.f, $<HTMLInputElement>('x').value);
    if (r.value !== undefined) $('fx').textContent = r.value;
    showBoxes(r.boxes);
  });
  // The desktop's help, loaded when first asked for.
  click('help', async () => {
    const help = language === 'en' ? await import('../../../additions/help/help_en.html?raw')
      : await import('../../../additions/help/help.html?raw');
    $<HTMLIFrameElement>('helpFrame').srcdoc = help.default;
    $<HTMLDialogElement>('helpBox').showModal();
  });
  $('box').addEventListener('close', () => showBoxes([]));
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F1') { e.preventDefault(); $('help').click(); }
  });
  window.addEventListener('hashchange', () => { readAddress(); renderTabs(); renderFields(); });
  $<HTMLButtonElement>('solve').disabled = false;
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('./sw.js').catch(() => undefined);
}

void start();
