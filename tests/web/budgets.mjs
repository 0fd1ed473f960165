// Measures the browser build against its budgets with Chromium's network and CPU emulation, and
// prints each against its budget: what a first visit downloads (brotli, as the site serves it),
// the first real frame at four times slower CPU on a fast network, on a slow mobile one and on a
// repeat visit with no network at all, and the frame rate and the page's own main-thread time per
// frame in a seeded match at four times slower CPU. Exits 1 when one is over.
//   node budgets.mjs [--json]
import { cpus, loadavg } from 'node:os';
import { launchBrowser, phone, screenshot, serveSite, site, summaries, waitForRunEnd } from './harness.mjs';
import { startServer } from './serve.mjs';

const budgets = {
  downloadBytes: 450_000,
  fastFirstFrameMs: 1000,
  slowFirstFrameMs: 3000,
  offlineFirstFrameMs: 1000,
  fps: 58,
  mainThreadMsPerFrame: 10,
};
const cpuSlowdown = 4;
// A slow mobile network: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip.
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const visits = 3;
const settleFrames = 180;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Opens the page in `context` with the CPU slowed (and the network, if given) before it is asked
// for; resolves with the page and its load timings once its first frame is on the screen.
async function visit(context, url, { network, query = '?ratio=3' } = {}) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  const lines = [];
  page.on('console', (message) => lines.push({ type: message.type(), text: message.text() }));
  await page.goto(url + query);
  await page.waitForFunction(() => window.tryvaroTimings.firstFrame || window.tryvaroFailed, null, { timeout: 60000 });
  const timings = await page.evaluate(() => ({
    ...window.tryvaroTimings,
    failed: window.tryvaroFailed,
    // What the page itself downloaded for its first frame, as sent (compressed).
    bytes: [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .filter((entry) => entry.responseEnd <= window.tryvaroTimings.firstFrame)
      .reduce((sum, entry) => sum + entry.encodedBodySize, 0),
  }));
  if (timings.failed) throw new Error('The page failed: ' + timings.failed);
  return { page, cdp, timings, lines };
}

// Cold first visits, each in a browser profile of its own; the first also counts the bytes.
async function firstVisits(browser, server, network) {
  const frames = [];
  let bytes = null;
  for (let i = 0; i < visits; i++) {
    const context = await browser.newContext(phone);
    const before = server.stats.bytesSent;
    const { page, timings } = await visit(context, server.url, { network });
    frames.push(timings.firstFrame);
    if (i === 0) {
      await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
      bytes = { atFirstFrame: timings.bytes, withWorker: server.stats.bytesSent - before };
    }
    await context.close();
  }
  return { firstFrameMs: median(frames), bytes };
}

// Visits once, then again with the server gone: the worker alone starts the game.
async function offlineVisits(browser) {
  const server = await startServer(site);
  const context = await browser.newContext(phone);
  const first = await visit(context, server.url);
  await first.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
  await first.page.close();
  await server.close();
  const frames = [];
  for (let i = 0; i < visits; i++) {
    const { page, timings } = await visit(context, server.url);
    frames.push(timings.firstFrame);
    await page.close();
  }
  await context.close();
  return median(frames);
}

// A seeded bot match at the phone's full resolution, the CPU slowed as for the loads.
async function match(browser, server) {
  const context = await browser.newContext(phone);
  const { page, cdp, lines } = await visit(context, server.url, {
    query: '?ratio=0&args=' + encodeURIComponent('--scene level --autoplay --seed 3 --frames 900 --summary'),
  });
  await cdp.send('Performance.enable');
  // The page's own share of each frame; the rest of a frame's time is the browser's drawing.
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const busyBefore = await taskSeconds();
  await page.evaluate(() => {
    window.frameTimes = [];
    const tick = (t) => { window.frameTimes.push(t); if (window.tryvaroRunEnded === undefined) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  await waitForRunEnd(page, 300000);
  const busyMs = ((await taskSeconds()) - busyBefore) * 1000;
  const [run] = summaries(lines);
  await screenshot(page, 'match-phone');
  const times = await page.evaluate(() => window.frameTimes);
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  // Past its first seconds the page has settled on the sharpest picture the machine keeps smooth.
  const settled = gaps.slice(settleFrames);
  const result = {
    fps: 1000 / (settled.reduce((sum, gap) => sum + gap, 0) / settled.length),
    mainThreadMsPerFrame: busyMs / run.frames,
    pixelsWide: await page.evaluate(() => document.getElementById('canvas').width),
    frameGapP95Ms: [...gaps].sort((a, b) => a - b)[Math.floor(gaps.length * 0.95)],
  };
  await context.close();
  return result;
}

const server = await serveSite();
const browser = await launchBrowser();
const loadBefore = loadavg()[0];
try {
  const fast = await firstVisits(browser, server, null);
  const slow = await firstVisits(browser, server, slowNetwork);
  const offlineMs = await offlineVisits(browser);
  const play = await match(browser, server);
  const measured = {
    downloadBytes: fast.bytes.atFirstFrame,
    downloadWithWorkerBytes: fast.bytes.withWorker,
    fastFirstFrameMs: Math.round(fast.firstFrameMs),
    slowFirstFrameMs: Math.round(slow.firstFrameMs),
    offlineFirstFrameMs: Math.round(offlineMs),
    fps: Number(play.fps.toFixed(1)),
    mainThreadMsPerFrame: Number(play.mainThreadMsPerFrame.toFixed(2)),
    pixelsWide: play.pixelsWide,
    frameGapP95Ms: Number(play.frameGapP95Ms.toFixed(1)),
    load: { before: loadBefore, after: loadavg()[0], cores: cpus().length },
  };
  const over = Object.keys(budgets).filter((key) =>
    key === 'fps' ? measured[key] < budgets[key] : measured[key] > budgets[key]);
  if (process.argv.includes('--json')) {
    console.log(JSON.stringify({ measured, budgets, over }));
  } else {
    const mark = (key) => (over.includes(key) ? 'OVER' : 'ok');
    const kB = (bytes) => (bytes / 1000).toFixed(0) + ' kB';
    console.log(`download      ${kB(measured.downloadBytes)} brotli to the first frame (budget ${kB(budgets.downloadBytes)}) ${mark('downloadBytes')}; ${kB(measured.downloadWithWorkerBytes)} once the worker keeps the site`);
    console.log(`first frame   fast network, ${cpuSlowdown}x CPU: ${measured.fastFirstFrameMs} ms (budget ${budgets.fastFirstFrameMs} ms) ${mark('fastFirstFrameMs')}`);
    console.log(`first frame   1.6 Mbit/s, 150 ms, ${cpuSlowdown}x CPU: ${measured.slowFirstFrameMs} ms (budget ${budgets.slowFirstFrameMs} ms) ${mark('slowFirstFrameMs')}`);
    console.log(`first frame   repeat visit, network off, ${cpuSlowdown}x CPU: ${measured.offlineFirstFrameMs} ms (budget ${budgets.offlineFirstFrameMs} ms) ${mark('offlineFirstFrameMs')}`);
    console.log(`match         ${measured.fps} fps at ${cpuSlowdown}x CPU (budget ${budgets.fps}) ${mark('fps')}; the page's main thread ${measured.mainThreadMsPerFrame} ms a frame (budget ${budgets.mainThreadMsPerFrame} ms) ${mark('mainThreadMsPerFrame')}; drawn ${measured.pixelsWide} pixels wide for the phone's 1170, p95 frame gap ${measured.frameGapP95Ms} ms`);
    console.log(`machine       load average ${loadBefore.toFixed(2)} before, ${measured.load.after.toFixed(2)} after, ${measured.load.cores} cores; first frames are medians of ${visits} visits`);
  }
  if (over.length) {
    console.log('Over budget: ' + over.join(', '));
    process.exitCode = 1;
  }
} finally {
  await browser.close();
  await server.close();
}
