// The web edition's pictures in docs/: the chord solved on a desktop-sized
// window with its graph, and the combined method on a phone-sized screen.
//   node scripts/web-screenshots.mjs   (after make web-build)
import { launch, serve } from '../tests/web/browser.mjs';

const { url, stop } = await serve();
const browser = await launch();

// `method`'s defaults with `steps` presses of "Далее >>>".
async function shot(path, options, method, steps) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(url + `#${method}`);
  await page.waitForSelector('body[data-ready=true]');
  await page.click('#solve');
  for (let i = 0; i < steps; ++i) await page.click('#next');
  await page.screenshot({ path, fullPage: true });
  await context.close();
}

await shot('docs/web-desktop.png', { viewport: { width: 1280, height: 800 } }, 'chord', 2);
await shot('docs/web-phone.png', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true }, 'combined', 1);
await browser.close();
stop();
