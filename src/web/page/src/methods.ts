// The six method pages: their fields as the desktop's main window has them,
// with the defaults, and the names each field takes in the page's address.
import type { Method, Problem } from './core';

export interface Field {
  key: keyof Omit<Problem, 'method'>;
  param: string;       // its name in the address
  label: string;       // as the desktop's page writes it
  raised?: string;     // a step number raised after the label's x
  context?: string;    // the label is translated in this context
  value: string;       // the default
  formula?: boolean;   // a function text, not a number
}

export interface MethodPage { method: Method; title: string; fields: Field[]; derive?: boolean }

const tolerance = (value = '0,001'): Field => ({ key: 'e', param: 'e', label: '\u20ac =', value });
const f = (value: string, param = 'f'): Field =>
  ({ key: 'f', param, label: 'Уравнение функции   f(x) =', context: 'Forms', value, formula: true });
const end = (key: 'a' | 'b', value: string): Field => ({ key, param: key, label: `${key} =`, value });
const derivatives = (df: string, d2f: string): Field[] => [
  { key: 'df', param: 'df', label: "Производная  f'(x) =", context: 'Forms', value: df, formula: true },
  { key: 'd2f', param: 'd2f', label: "Вторая производная f''(x) =", context: 'Forms', value: d2f, formula: true },
];
const cubic = 'x^3-2*x^2+3*x-5';

export const pages: MethodPage[] = [
  { method: 'chord', title: 'Метод хорд', fields: [end('a', '1,5'), end('b', '2'), tolerance(), f(cubic)] },
  {
    method: 'tangent', title: 'Метод касательных', derive: true,
    fields: [end('a', '1,5'), end('b', '2'), tolerance(), f('lg(x)-x*x+3'),
      ...derivatives('ln(10)/x-2*x', '0-ln(10)/x*x-2')],
  },
  { method: 'bisection', title: 'Метод половинного деления', fields: [end('a', '0'), end('b', '1'), tolerance(), f('x*x-0,6')] },
  {
    method: 'iteration', title: 'Метод итераций',
    fields: [{ key: 'a', param: 'x0', label: 'x   =', raised: '(0)', value: '2' }, tolerance(),
      { key: 'f', param: 'g', label: 'Уравнение в виде', context: 'Forms', value: '(lg(x)+3)^(1/2)', formula: true }],
  },
  {
    method: 'secant', title: 'Метод секущих',
    fields: [{ key: 'a', param: 'x0', label: 'x   =', raised: '(0)', value: '1,5' },
      { key: 'b', param: 'x1', label: 'x   =', raised: '(1)', value: '2' }, tolerance(), f(cubic)],
  },
  {
    method: 'combined', title: 'Комбинированный метод', derive: true,
    fields: [end('a', '1,5'), end('b', '2'), tolerance(), f(cubic), ...derivatives('3*x^2-4*x+3', '6*x-4')],
  },
];

export const pageOf = (method: string): MethodPage | undefined => pages.find((p) => p.method === method);
