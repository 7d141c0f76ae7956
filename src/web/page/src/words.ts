// Russian, the program's own language, or English from the desktop's
// translation file (translations/approx_en.ts, converted at build time).
import records from 'virtual:translations';
import { core } from './core';

export type Language = 'ru' | 'en';
let words: Record<string, Record<string, string>> = {};
export let language: Language = 'ru';

export function setLanguage(to: Language): void {
  language = to;
  core.language(to === 'en' ? records.map((r) => r.join('\x1f')).join('\x1e') : '');
  words = core.words();
  document.documentElement.lang = to;
}

// `text` of `context` in the language on view, %1… filled with `values`.
export function w(context: string, text: string, ...values: (string | number)[]): string {
  const shown = words[context]?.[text] ?? text;
  return shown.replace(/%(\d)/g, (m, n: string) => (values[Number(n) - 1] !== undefined ? String(values[Number(n) - 1]) : m));
}
