// The browser build played in headless Chromium: the same seeded run as the desktop, what the
// screen shows, touches through the first screens, a phone's screen, and the consent kept.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  buttons, desktopBinary, screenshot, desktopRun, desktopScreen, errors, openGame, phone, pixelsOf,
  serveSite, setHidden, summaries, tap, waitForRunEnd, withBrowser,
} from './harness.mjs';

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

async function waitForSummaries(page, lines, timeout = 60000) {
  const deadline = Date.now() + timeout;
  while (summaries(lines).length === 0) {
    if (Date.now() > deadline) throw new Error('No summary from the page');
    await page.waitForTimeout(100);
  }
  return summaries(lines);
}

function withoutWallTime(summary) {
  const { wall_seconds: _, ...rest } = summary;
  return rest;
}

async function screen(page) {
  return JSON.parse(await page.evaluate(() => Module.describeScreen()));
}

async function waitForButton(page, name, timeout = 15000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const found = (await buttons(page)).find((b) => b.name === name || b.label === name);
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`No button ${name}; the screen offers ${JSON.stringify(await screen(page))}`);
    await page.waitForTimeout(100);
  }
}

// Taps a button once the menu has settled on it (panels slide in before they can be pressed).
async function press(page, name) {
  const button = await waitForButton(page, name);
  await page.waitForTimeout(600);
  const settled = await waitForButton(page, name);
  await tap(page, settled.x, settled.y);
  return button;
}

async function waitForNoButton(page, name, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while ((await buttons(page)).some((b) => b.name === name || b.label === name)) {
    if (Date.now() > deadline) throw new Error(`Button ${name} is still on the screen`);
    await page.waitForTimeout(100);
  }
}

// The first-run consent pop-up's accept button, if it shows: a Click_GDPR button that is not the
// menu's targeted-ads switch.
async function consentAccept(page) {
  return (await buttons(page)).find((b) => b.name.startsWith('Click_GDPR(') && !/Targeted Ads/.test(b.label));
}

// From the splash to the main menu as a new player: the house ad closed, the tutorial skipped, and
// the consent pop-up, should it come, answered unless `answerConsent` is false. Gives the consent
// button the pop-up showed, if any.
async function reachMainMenu(page, { answerConsent = true } = {}) {
  await press(page, 'Click_CloseObject(pop-up)');
  await waitForNoButton(page, 'Click_CloseObject(pop-up)');
  await press(page, 'SkipClick');
  const deadline = Date.now() + 15000;
  for (;;) {
    await page.waitForTimeout(1000);  // the consent pop-up comes 0.75 s after the skip
    const accept = await consentAccept(page);
    if (accept && !answerConsent) return accept;
    if (accept) {
      await tap(page, accept.x, accept.y);
      await waitForNoButton(page, accept.name);
    }
    if ((await buttons(page)).some((b) => b.name === 'QuickClick')) return accept;
    if (Date.now() > deadline) throw new Error(`No main menu; the screen offers ${JSON.stringify(await screen(page))}`);
  }
}

function share(pixels, test) {
  let n = 0;
  for (let i = 0; i < pixels.data.length; i += 4) if (test(pixels.data[i], pixels.data[i + 1], pixels.data[i + 2])) n++;
  return n / (pixels.width * pixels.height);
}

const pitchGreen = (r, g, b) => g > r + 15 && g > b + 5 && g < 140;
const gold = (r, g, b) => r > 170 && g > 120 && b < 110 && r > b + 80;

describe('one seed, one match', () => {
  // The seeded bot in the page's window: the same frames, touches and summary as headless.
  test('a seeded bot run in the browser window sums up exactly as the desktop headless run', async () => {
    const args = '--scene level --autoplay --seed 5 --frames 600 --summary';
    const [desktop] = desktopRun(args);
    assert.ok(desktop.passes + desktop.passes_enemy + desktop.tackles + desktop.tackles_enemy > 0,
      'the stretch compared has play in it');
    await withBrowser(async (browser) => {
      const context = await browser.newContext(desktopScreen);
      const { page, lines } = await openGame(context, server.url, args);
      assert.equal(await waitForRunEnd(page), 0);
      const [web] = summaries(lines);
      assert.ok(web, 'the browser printed a summary');
      assert.deepEqual(withoutWallTime(web), withoutWallTime(desktop));
      assert.deepEqual(errors(lines), []);
    });
  });

  // Whole halves are played headless inside the page, as fast as it can: every try, kick in the
  // wind and tackle roll of the browser's WebAssembly must land as the desktop's do.
  test('whole seeded halves played headless in the browser end as on the desktop', async () => {
    await withBrowser(async (browser) => {
      const context = await browser.newContext(desktopScreen);
      for (const seed of [5, 23]) {
        const args = `--headless --scene level --autoplay --seed ${seed} --until halftime --summary`;
        const [desktop] = desktopRun(args);
        assert.equal(desktop.ended_by, 'halftime');
        const { page, lines } = await openGame(context, server.url, args);
        const [web] = await waitForSummaries(page, lines);
        assert.deepEqual(withoutWallTime(web), withoutWallTime(desktop), `seed ${seed}`);
        await page.close();
      }
    });
  });
});

describe('what the browser shows', () => {
  const folder = mkdtempSync(join(tmpdir(), 'tryvaro-web-'));
  after(() => rmSync(folder, { recursive: true, force: true }));

  // The same frame of the same seeded match, drawn by the desktop's window under Xvfb and by the
  // browser's WebGL canvas, at the same size.
  test('a match frame looks as the desktop window draws it', { skip: !hasXvfb() && 'no xvfb-run' }, async () => {
    const args = '--scene level --autoplay --seed 9 --frames 420';
    const shot = join(folder, 'desktop.png');
    execFileSync('xvfb-run', ['-a', desktopBinary, ...args.split(' '), '--size', '390x844', '--screenshot', shot]);
    await withBrowser(async (browser) => {
      const context = await browser.newContext({ ...desktopScreen, viewport: { width: 390, height: 844 } });
      const { page, lines } = await openGame(context, server.url, args);
      assert.equal(await waitForRunEnd(page), 0);
      const web = await pixelsOf(page, await screenshot(page, 'match-390x844'));
      const desktop = await pixelsOf(page, readFileSync(shot));
      assert.ok(share(web, pitchGreen) > 0.3, 'the pitch shows');
      let total = 0, far = 0;
      for (let i = 0; i < web.data.length; i += 4) {
        const d = Math.max(...[0, 1, 2].map((c) => Math.abs(web.data[i + c] - desktop.data[i + c])));
        total += d;
        if (d > 60) far++;
      }
      const pixels = web.width * web.height;
      assert.ok(total / pixels < 3, `mean difference ${(total / pixels).toFixed(1)}`);
      assert.ok(far / pixels < 0.005, `${((100 * far) / pixels).toFixed(2)}% of pixels far apart`);
      assert.deepEqual(errors(lines), []);
    });
  });
});

describe('a phone in the browser', () => {
  test('touches through the first screens close the house ad and reach the main menu', async () => {
    await withBrowser(async (browser) => {
      const context = await browser.newContext(phone);
      await context.addInitScript(() => {
        window.opened = [];
        window.open = (url, target, features) => { window.opened.push({ url, target, features }); return null; };
      });
      const { page, lines } = await openGame(context, server.url);
      const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
      // Headless Chromium may let the sound start at once; a phone holds it until a touch.
      assert.ok(['suspended', 'running'].includes(await sound()), 'the game opened its sound');
      await reachMainMenu(page);
      assert.equal(await sound(), 'running', 'the sound plays after the first touch');
      await page.waitForTimeout(600);
      await screenshot(page, 'menu-phone');
      const menu = (await buttons(page)).map((b) => b.name);
      for (const mode of ['QuickClick', 'TournClick', 'LionsClick', 'PracClick', 'TutClick']) assert.ok(menu.includes(mode), mode);
      // Links leave the game's page where it is: a new tab, which cannot reach back into it.
      await press(page, 'Click_Priv');
      await page.waitForFunction(() => window.opened.length > 0, null, { timeout: 5000 });
      const [opened] = await page.evaluate(() => window.opened);
      assert.match(opened.url, /^https:\/\//);
      assert.equal(opened.target, '_blank');
      assert.match(opened.features, /noopener/);
      // Escape closes the desktop's window on the main menu; a page has none to close.
      await page.keyboard.press('Escape');
      await page.waitForTimeout(300);
      assert.equal(await page.evaluate(() => window.tryvaroRunEnded), undefined);
      await waitForButton(page, 'QuickClick');
      assert.deepEqual(errors(lines), []);
    });
  });

  test('the splash fills a 390x844 screen at three pixels a point, and follows a rotation', async () => {
    await withBrowser(async (browser) => {
      const context = await browser.newContext(phone);
      const { page, lines } = await openGame(context, server.url);
      const measure = () => page.evaluate(() => {
        const box = canvas.getBoundingClientRect();
        return { css: [box.left, box.top, box.width, box.height], buffer: [canvas.width, canvas.height],
                 scrollable: document.documentElement.scrollHeight > innerHeight };
      });
      assert.deepEqual(await measure(), { css: [0, 0, 390, 844], buffer: [1170, 2532], scrollable: false });
      // The splash has faded in by now and hands over to the menu at 5 s.
      await page.waitForTimeout(3000);
      const shown = await screen(page);
      assert.deepEqual([shown.scene, shown.width, shown.height], ['splash', 1170, 2532]);
      const pixels = await pixelsOf(page, await screenshot(page, 'splash-phone'));
      assert.ok(share(pixels, pitchGreen) > 0.8, 'the pitch fills the screen to its edges');
      assert.ok(share(pixels, gold) > 0.01, 'the gold title shows');

      await page.setViewportSize({ width: 844, height: 390 });
      await page.waitForTimeout(500);
      assert.deepEqual((await measure()).buffer, [2532, 1170]);
      const turned = await screen(page);
      assert.deepEqual([turned.width, turned.height], [2532, 1170]);
      assert.deepEqual(errors(lines), []);
    });
  });

  // What the page does on a phone too slow for every pixel: fewer of them, the screen still filled.
  test('drawn at fewer pixels a point, the game still fills the screen and reports its size', async () => {
    await withBrowser(async (browser) => {
      const context = await browser.newContext(phone);
      const { page, lines } = await openGame(context, server.url, '--scene level --autoplay --seed 3', { ratio: 2 });
      await page.waitForTimeout(1500);
      assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [780, 1688]);
      const shown = await screen(page);
      assert.deepEqual([shown.width, shown.height], [780, 1688]);
      const pixels = await pixelsOf(page, await screenshot(page, 'match-phone-ratio-2'));
      assert.ok(share(pixels, pitchGreen) > 0.3, 'the pitch shows across the screen');
      assert.deepEqual(errors(lines), []);
    });
  });

  test('the match stands still while its tab is hidden, and when it shows again until RESUME', async () => {
    await withBrowser(async (browser) => {
      const context = await browser.newContext(phone);
      const { page, lines } = await openGame(context, server.url, '--scene level --autoplay --seed 3');
      const clock = async () => (await screen(page)).game_seconds;
      await page.waitForTimeout(500);
      await setHidden(page, true);
      await page.waitForTimeout(200);
      const hiddenAt = await clock();
      await page.waitForTimeout(800);
      assert.equal(await clock(), hiddenAt, 'no game time passes while hidden');
      await setHidden(page, false);
      // The bot takes a quarter of a second at least to find RESUME on the pause card.
      await page.waitForTimeout(100);
      assert.equal(await clock(), hiddenAt, 'showing again does not resume the match by itself');
      const deadline = Date.now() + 5000;
      while ((await clock()) === hiddenAt && Date.now() < deadline) await page.waitForTimeout(100);
      assert.ok((await clock()) > hiddenAt, 'the match plays on once RESUME is tapped');
      assert.deepEqual(errors(lines), []);
    });
  });

  test('a browser without WebGL is told so plainly instead of a blank page', async () => {
    await withBrowser(async (browser) => {
      const page = await (await browser.newContext(phone)).newPage();
      await page.goto(server.url);
      await page.waitForFunction(() => window.tryvaroFailed, null, { timeout: 10000 });
      assert.match(await page.locator('#message').innerText(), /WebGL/);
      assert.ok(await page.locator('#message').isVisible());
    }, ['--disable-3d-apis']);
  });

  test('the targeted-ads answer survives a reload', async (t) => {
    await withBrowser(async (browser) => {
      const context = await browser.newContext(phone);
      const { page, lines } = await openGame(context, server.url);
      const accept = await reachMainMenu(page, { answerConsent: false });
      if (!accept) {
        t.skip('this build asks no consent yet');
        return;
      }
      // Accept on the first-run pop-up, then switch targeted ads off in the menu and confirm.
      await tap(page, accept.x, accept.y);
      await waitForNoButton(page, accept.name);
      await press(page, 'Targeted Ads On');
      // The confirmation opens on the game's next frame after the tap.
      let confirm;
      for (const deadline = Date.now() + 5000; !confirm && Date.now() < deadline; await page.waitForTimeout(100))
        confirm = (await buttons(page)).find((b) => b.name.startsWith('Click_GDPR_2') && !/\((0|false)\)$/.test(b.name));
      assert.ok(confirm, 'switching off asks for confirmation');
      await tap(page, confirm.x, confirm.y);
      await waitForButton(page, 'Targeted Ads Off');
      // Copying to IndexedDB takes its time on a busy machine; a reload before it ends loses the write.
      await page.waitForFunction(() => !Module.settingsSaving, null, { timeout: 30000 });
      assert.ok(!lines.some((l) => l.text.includes('IndexedDB')), 'the settings reached IndexedDB');

      await page.reload();
      await page.waitForFunction(() => window.tryvaroTimings.firstFrame, null, { timeout: 30000 });
      assert.equal(await reachMainMenu(page, { answerConsent: false }), undefined, 'the consent is not asked again');
      await waitForButton(page, 'Targeted Ads Off');
      assert.deepEqual(errors(lines), []);
    });
  });
});

function hasXvfb() {
  try {
    execFileSync('sh', ['-c', 'command -v xvfb-run']);
    return true;
  } catch {
    return false;
  }
}
