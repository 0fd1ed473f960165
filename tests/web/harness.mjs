// Shared set-up of the browser tests: the built site served on 127.0.0.1, Debian's Chromium driven
// through playwright-core, and the game's console lines and run end read from the page.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '../..');
export const site = process.env.TRYVARO_WEB_SITE || resolve(root, 'build/web');
// What the browser build linked, before it was packed into the site.
export const linked = process.env.TRYVARO_WEB_LINKED || resolve(root, 'build/web-cmake/raw');
export const desktopBinary = process.env.TRYVARO_BINARY || resolve(root, 'build/tryvaro');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The desktop's default portrait screen, one CSS pixel to a pixel, so runs can be compared.
export const desktopScreen = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, hasTouch: true };

// Screenshots the tests take are kept here for a person to look at.
export const shots = process.env.TRYVARO_WEB_SHOTS || resolve(root, 'build/web-shots');

export async function screenshot(page, name) {
  const png = await page.screenshot();
  mkdirSync(shots, { recursive: true });
  writeFileSync(resolve(shots, name + '.png'), png);
  return png;
}

// WebGL through SwiftShader, as on a machine without a GPU; sound waits for a touch, as on a phone.
function browserOptions(extraArgs) {
  if (!existsSync(chromiumPath)) throw new Error(`No Chromium at ${chromiumPath}`);
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
    ...extraArgs];
  return { executablePath: chromiumPath, headless: true, args };
}

export async function launchBrowser(extraArgs = []) {
  return chromium.launch(browserOptions(extraArgs));
}

// A browser with a profile of its own in `folder`, as a person's is: one that would install a
// page as an app (a fresh context of launchBrowser is a private window, which installs none).
export async function launchProfile(folder, contextOptions) {
  return chromium.launchPersistentContext(folder, { ...browserOptions([]), ...contextOptions });
}

// Runs `body` with a fresh browser, closing it whatever happens.
export async function withBrowser(body, browserArgs = []) {
  const browser = await launchBrowser(browserArgs);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

export async function serveSite() {
  if (!existsSync(resolve(site, 'index.html'))) throw new Error(`No site at ${site}: run scripts/web`);
  return startServer(site);
}

// Opens the game with the given command-line options; `lines` collects the console as it comes.
// The page keeps the device's pixels a point (or `ratio`, if lower): on a slow machine it would
// lower them by itself, and sizes and taps must not move under a test. `ratio: 0` lets it.
export async function openGame(context, serverUrl, args = '', { ratio = 8 } = {}) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => lines.push({ type: 'pageerror', text: String(error) }));
  const query = new URLSearchParams();
  if (args) query.set('args', args);
  if (ratio) query.set('ratio', String(ratio));
  await page.goto(serverUrl + (query.size ? '?' + query : ''));
  await page.waitForFunction(() => window.tryvaroTimings.firstFrame || window.tryvaroFailed, null, { timeout: 30000 });
  const failed = await page.evaluate(() => window.tryvaroFailed);
  if (failed) throw new Error('The page failed: ' + failed);
  return { page, lines };
}

// Headless tabs never hide, so the page is told it is hidden as a browser would tell it.
export async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

export async function waitForRunEnd(page, timeout = 120000) {
  await page.waitForFunction(() => window.tryvaroRunEnded !== undefined, null, { timeout, polling: 200 });
  return page.evaluate(() => window.tryvaroRunEnded);
}

export function summaries(lines) {
  return lines.filter((l) => l.type === 'log' && l.text.startsWith('{')).map((l) => JSON.parse(l.text));
}

export function errors(lines) {
  return lines.filter((l) => l.type === 'error' || l.type === 'pageerror').map((l) => l.text);
}

// The desktop build's run of the same options, headless.
export function desktopRun(args) {
  const options = args.split(/\s+/).filter(Boolean);
  if (!options.includes('--headless')) options.unshift('--headless');
  const out = execFileSync(desktopBinary, options, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  return out.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
}

// The buttons the game shows, in CSS pixels of the page, from the game's own description.
export async function buttons(page) {
  return page.evaluate(() => {
    const screen = JSON.parse(Module.describeScreen());
    const box = document.getElementById('canvas').getBoundingClientRect();
    const scale = box.width / screen.width;
    return screen.buttons.map((b) => ({
      ...b,
      x: box.left + (b.x + b.w / 2) * scale,
      y: box.top + (b.y + b.h / 2) * scale,
    }));
  });
}

// A real touch (start, end) through the browser's input pipeline, as a finger makes it.
export async function tap(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  const point = [{ x, y, radiusX: 4, radiusY: 4, force: 1, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await page.waitForTimeout(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Pixel statistics of a PNG (decoded by the browser itself), scaled down to `width` columns.
export async function pixelsOf(page, png, width = 120) {
  return page.evaluate(
    async ([data, columns]) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const rows = Math.round((image.height * columns) / image.width);
      const canvas = new OffscreenCanvas(columns, rows);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0, columns, rows);
      return { width: columns, height: rows, data: Array.from(g.getImageData(0, 0, columns, rows).data) };
    },
    [png.toString('base64'), width],
  );
}
