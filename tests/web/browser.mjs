// Debian's chromium, headless, driven by playwright-core; nothing downloads a
// browser. The page is served from the built folder on 127.0.0.1.
import { spawn } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.APPROX_SITE_DIR ?? join(here, '../../build/web/site'));

// Starts the page's server on a free port; resolves to its address and a stop.
export function serve() {
  const server = spawn(process.execPath, [join(here, '../../src/web/serve.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolveServer, reject) => {
    server.stdout.once('data', (data) => resolveServer({ url: String(data).trim(), stop: () => server.kill() }));
    server.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
}

// A new browser without the background connections that this machine's closed
// network refuses; playwright gives each launch a new empty profile
// (--user-data-dir in a new temporary folder) and removes it on close.
export function launch() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args });
}
