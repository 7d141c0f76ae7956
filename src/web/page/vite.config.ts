// Builds the page into one static folder that any web server, file share or
// USB stick can serve: relative addresses, the core's module beside it, the
// translations converted from the desktop's file, and a service worker that
// keeps every file for working offline.
import { createHash } from 'node:crypto';
import { copyFileSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { defineConfig, type Plugin } from 'vite';

const root = resolve(import.meta.dirname, '../../..');
const coreDir = process.env.APPROX_CORE_DIR ?? resolve(root, 'build/web/src/web');
const outDir = process.env.APPROX_SITE_DIR ?? resolve(root, 'build/web/site');

const entity = (text: string) =>
  text.replace(/&(#x[0-9a-f]+|#\d+|amp|lt|gt|quot|apos);/gi, (_, e: string) =>
    e[0] === '#' ? String.fromCodePoint(Number(e[1] === 'x' ? '0' + e.slice(1) : e.slice(1)))
      : ({ amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" } as Record<string, string>)[e]);

// translations/approx_en.ts as [context, Russian, English] records.
function translations(): Plugin {
  const id = 'virtual:translations';
  const file = resolve(root, 'translations/approx_en.ts');
  return {
    name: 'translations',
    resolveId: (source) => (source === id ? '\0' + id : undefined),
    load(source) {
      if (source !== '\0' + id) return;
      this.addWatchFile(file);
      const records: [string, string, string][] = [];
      const xml = readFileSync(file, 'utf8');
      for (const context of xml.matchAll(/<context>\s*<name>(.*?)<\/name>([\s\S]*?)<\/context>/g))
        for (const m of context[2].matchAll(/<source>([\s\S]*?)<\/source>\s*<translation(?: type="[^"]*")?>([\s\S]*?)<\/translation>/g))
          if (m[2]) records.push([entity(context[1]), entity(m[1]), entity(m[2])]);
      return `export default ${JSON.stringify(records)};`;
    },
  };
}

// The web app manifest, with the desktop program's icons.
function manifest(): Plugin {
  return {
    name: 'manifest',
    apply: 'build',
    writeBundle() {
      const icons = [128, 256].map((size) => {
        const name = `icon-${size}.png`;
        copyFileSync(resolve(root, `packaging/icons/approx-methods-${size}.png`), join(outDir, name));
        return { src: name, sizes: `${size}x${size}`, type: 'image/png' };
      });
      writeFileSync(join(outDir, 'manifest.webmanifest'), JSON.stringify({
        name: 'Методы приближенного вычисления', short_name: 'Методы', lang: 'ru',
        start_url: './', scope: './', display: 'standalone',
        background_color: '#c0dcc0', theme_color: '#c0dcc0', icons,
      }, null, 1));
    },
  };
}

// sw.js with the list of every built file and a version made of their contents.
function serviceWorker(): Plugin {
  return {
    name: 'service-worker',
    apply: 'build',
    closeBundle() {
      const files: string[] = [];
      const walk = (dir: string) => {
        for (const name of readdirSync(dir)) {
          const path = join(dir, name);
          if (statSync(path).isDirectory()) walk(path);
          else if (name !== 'sw.js') files.push(relative(outDir, path));
        }
      };
      walk(outDir);
      files.sort();
      const hash = createHash('sha256');
      for (const f of files) hash.update(f).update(readFileSync(join(outDir, f)));
      const template = readFileSync(resolve(import.meta.dirname, 'src/sw.js'), 'utf8');
      writeFileSync(join(outDir, 'sw.js'), template
        .replace('__VERSION__', hash.digest('hex').slice(0, 16))
        .replace('__FILES__', JSON.stringify(['./', ...files.filter((f) => f !== 'index.html')])));
    },
  };
}

export default defineConfig({
  root: import.meta.dirname,
  base: './',
  resolve: { alias: { '@core': coreDir } },
  plugins: [translations(), manifest(), serviceWorker()],
  build: { outDir, emptyOutDir: true, target: 'es2022', assetsInlineLimit: 0, reportCompressedSize: false },
});
