// The page as an app on a phone: the browser would install it, it starts with no network after
// one visit, takes a new build at the next launch and never mixes two, keeps a tournament through
// a reload, shows no dark screen between its cover and the game, goes quiet while hidden, and
// knows a tablet from a phone.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { packSite } from '../../platform/sdl/web/pack-site.mjs';
import {
  desktopRun, errors, launchProfile, linked, openGame, phone, pixelsOf, serveSite, setHidden, site, summaries, tap,
  withBrowser,
} from './harness.mjs';
import { startServer } from './serve.mjs';

const folder = mkdtempSync(join(tmpdir(), 'tryvaro-app-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// A site of its own for a test that changes or stops it.
function siteCopy(name) {
  const copy = join(folder, name);
  cpSync(site, copy, { recursive: true });
  return copy;
}

function withoutWallTime(summary) {
  const { wall_seconds: _, ...rest } = summary;
  return rest;
}

async function waitForWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 20000 });
}

// The page's game started (its first frame shown) and what build it is.
async function launched(page) {
  await page.waitForFunction(() => window.tryvaroTimings.firstFrame || window.tryvaroFailed, null, { timeout: 30000 });
  return page.evaluate(() => ({ failed: window.tryvaroFailed, build: window.tryvaroBuild }));
}

// The service workers' versions as the browser reports them, in order of first report.
async function watchWorkers(context) {
  const watcher = await context.newPage();
  const cdp = await context.newCDPSession(watcher);
  const versions = [];
  cdp.on('ServiceWorker.workerVersionUpdated', ({ versions: updated }) => {
    for (const v of updated) {
      const known = versions.find((w) => w.id === v.versionId);
      if (known) known.status = v.status;
      else versions.push({ id: v.versionId, status: v.status });
    }
  });
  await cdp.send('ServiceWorker.enable');
  return versions;
}

async function until(condition, what, timeout = 20000) {
  for (const deadline = Date.now() + timeout; !condition(); await new Promise((r) => setTimeout(r, 100)))
    if (Date.now() > deadline) throw new Error('Timed out waiting: ' + what);
}

describe('an app that keeps itself', () => {
  test('the browser would install it, and after one visit it starts with no network at all', async () => {
    const served = await startServer(siteCopy('offline'));
    const context = await launchProfile(join(folder, 'profile'), phone);
    try {
      const { page, lines } = await openGame(context, served.url);
      const build = await page.evaluate(() => window.tryvaroBuild);
      await waitForWorker(page);
      const cdp = await context.newCDPSession(page);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      assert.match(manifest.url, /tryvaro\.[0-9a-f]{12}\.webmanifest$/);

      await served.close();
      await page.reload();
      assert.deepEqual(await launched(page), { failed: undefined, build });
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker serves the page');
      await page.waitForTimeout(500);
      assert.equal(JSON.parse(await page.evaluate(() => Module.describeScreen())).scene, 'splash');
      assert.deepEqual(errors(lines), []);
    } finally {
      await context.close();
    }
  });

  test('a new build is taken at the next launch, never mixed with the old one', async () => {
    const live = siteCopy('update');
    const served = await startServer(live);
    // The next build: the same game with a script that differs by one comment.
    const nextLinked = join(folder, 'next-linked');
    cpSync(linked, nextLinked, { recursive: true });
    appendFileSync(join(nextLinked, 'tryvaro.js'), '\n// the next build\n');
    const nextSite = join(folder, 'next-site');
    const next = packSite(nextLinked, nextSite);
    try {
      await withBrowser(async (browser) => {
        const context = await browser.newContext(phone);
        const workers = await watchWorkers(context);
        const first = await openGame(context, served.url);
        const old = await first.page.evaluate(() => window.tryvaroBuild);
        assert.notEqual(old, next);
        await waitForWorker(first.page);

        // The next build replaces the old one on the server, as a deploy does.
        rmSync(live, { recursive: true });
        cpSync(nextSite, live, { recursive: true });
        // A launch while the old build is running elsewhere still gets the old build whole; its
        // worker finds the next one meanwhile, which waits for the old build's pages to close.
        const second = await openGame(context, served.url);
        assert.equal(await second.page.evaluate(() => window.tryvaroBuild), old);
        await until(() => workers.some((w) => w.status === 'installed'), 'the next build is kept');
        await first.page.close();
        await second.page.close();
        await until(() => workers.some((w) => w.status === 'activated' && w.id !== workers[0].id), 'the next build takes over');

        const third = await openGame(context, served.url);
        assert.equal(await third.page.evaluate(() => window.tryvaroBuild), next);
        const fetched = await third.page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
        const nextFiles = new Set(readdirSync(nextSite));
        for (const url of fetched.filter((u) => /\/tryvaro\.[0-9a-f]{12}\./.test(u)))
          assert.ok(nextFiles.has(new URL(url).pathname.slice(1)), `${url} belongs to the next build`);
        assert.deepEqual(errors(third.lines), []);
      });
    } finally {
      await served.close();
    }
  });
});

describe('a page that behaves like an app', () => {
  let server;
  before(async () => { server = await serveSite(); });
  after(() => server.close());

  // A phone's browser kills a tab in the background at will: the tournament's state is in
  // IndexedDB after each full time, and the next launch plays it on. Played headless in the page
  // (the bot's own runs, as fast as they go), and compared with the desktop's runs of the same.
  test('a tournament survives a reload in the middle and ends as the desktop ends it', async () => {
    const run = '--headless --autoplay --summary --competition tournament';
    const desktopFolder = join(folder, 'desktop-settings');
    mkdirSync(desktopFolder);
    const desktop = [`${run} --seed 5 --matches 2`, `${run} --seed 6`]
      .map((args) => desktopRun(`${args} --settings-dir ${desktopFolder}`).map(withoutWallTime));
    assert.equal(desktop[0].length, 2);
    assert.equal(desktop[1].at(-1).competition_over, true);
    await withBrowser(async (browser) => {
      const context = await browser.newContext(phone);
      const first = await openGame(context, server.url, `${run} --seed 5 --matches 2 --settings-dir /settings`);
      assert.deepEqual(summaries(first.lines).map(withoutWallTime), desktop[0]);
      await first.page.waitForFunction(() => !Module.settingsSaving, null, { timeout: 30000 });
      await first.page.close();  // as a phone kills a tab
      const second = await openGame(context, server.url, `${run} --seed 6 --settings-dir /settings`);
      const played = summaries(second.lines).map(withoutWallTime);
      assert.equal(played[0].match_number, 3, 'the tournament is played on from its third match');
      assert.deepEqual(played, desktop[1]);
      assert.deepEqual(errors([...first.lines, ...second.lines]), []);
    });
  });

  // The cover's own colours give way to the splash's pitch: no frame in between is dark.
  test('the cover gives way to the splash with no dark screen between', async () => {
    await withBrowser(async (browser) => {
      const page = await (await browser.newContext(phone)).newPage();
      await page.goto(server.url + '?ratio=1');
      await page.waitForFunction(() => document.getElementById('cover').classList.contains('lifted'), null,
        { timeout: 30000, polling: 'raf' });
      for (let shot = 0; shot < 3; shot++) {
        const pixels = await pixelsOf(page, await page.screenshot(), 40);
        let light = 0;
        for (let i = 0; i < pixels.data.length; i += 4) light += pixels.data[i] + pixels.data[i + 1] + pixels.data[i + 2];
        const mean = light / (3 * pixels.width * pixels.height);
        assert.ok(mean > 30, `screenshot ${shot}: mean brightness ${mean.toFixed(1)} of 255`);
      }
    });
  });

  test('the sound goes quiet while the page is hidden and comes back with it', async () => {
    await withBrowser(async (browser) => {
      const { page, lines } = await openGame(await browser.newContext(phone), server.url);
      const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
      await tap(page, 195, 420);  // a phone lets sound start at the first touch
      await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
      await setHidden(page, true);
      await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', null, { timeout: 5000 })
        .catch(() => {});
      assert.equal(await sound(), 'suspended', 'hidden');
      await setHidden(page, false);
      await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 })
        .catch(() => {});
      assert.equal(await sound(), 'running', 'shown again');
      assert.deepEqual(errors(lines), []);
    });
  });

  // The banner is the tablet's on a tablet only: by the browser's word on its pointer and touch.
  test('a tablet gets the tablet banner, a phone and a desktop the small one', async () => {
    const devices = [
      { name: 'tablet', context: { viewport: { width: 1024, height: 1366 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, banner: '468x60' },
      { name: 'phone', context: phone, banner: '320x50' },
      { name: 'desktop', context: { viewport: { width: 1024, height: 1366 }, deviceScaleFactor: 2 }, banner: '320x50' },
    ];
    await withBrowser(async (browser) => {
      for (const device of devices) {
        const { page, lines } = await openGame(await browser.newContext(device.context), server.url);
        const shown = JSON.parse(await page.evaluate(() => Module.describeScreen()));
        assert.equal(shown.banner, device.banner, device.name);
        assert.deepEqual(errors(lines), []);
        await page.close();
      }
    });
  });
});
