// Measures the browser build against its budgets and prints them: what a phone downloads
// (gzipped), how soon the first frame shows on loopback, and the frame rate of a match in a
// phone's viewport. Exits 1 when one is over.
//   node budgets.mjs [--json]
import { launchBrowser, openGame, phone, screenshot, serveSite, waitForRunEnd, summaries } from './harness.mjs';

const budgets = { transferBytes: 1_000_000, firstFrameMs: 1000, fps: 58 };
const settleFrames = 180;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serveSite();
const browser = await launchBrowser();
try {
  const context = await browser.newContext(phone);
  // A browser already running, as on a phone: its own start-up is no part of the game's load.
  await (await context.newPage()).goto('about:blank');

  const loads = [];
  let transferBytes = 0;
  for (let i = 0; i < 5; i++) {
    const before = server.stats.bytesSent;
    const { page } = await openGame(context, server.url);
    transferBytes = server.stats.bytesSent - before;
    loads.push(await page.evaluate(() => window.tryvaroTimings));
    await page.close();
  }
  const firstFrameMs = median(loads.map((t) => t.firstFrame));

  // A seeded bot match at the phone's full resolution, its frame times taken from the page.
  const { page, lines } = await openGame(context, server.url, '--scene level --autoplay --seed 3 --frames 900 --summary', { ratio: 0 });
  // The page's own share of each frame; the rest of a frame's time is the browser's drawing.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const mainThread = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const busyBefore = await mainThread();
  await page.evaluate(() => {
    window.frameTimes = [];
    const tick = (t) => { window.frameTimes.push(t); if (window.tryvaroRunEnded === undefined) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  await waitForRunEnd(page);
  const busyMs = ((await mainThread()) - busyBefore) * 1000;
  const [run] = summaries(lines);
  await screenshot(page, 'match-phone');
  const times = await page.evaluate(() => window.frameTimes);
  const inOrder = times.slice(1).map((t, i) => t - times[i]);
  const gaps = [...inOrder].sort((a, b) => a - b);
  const fps = run.frames / run.wall_seconds;
  // Past its first seconds the page has settled on the sharpest picture the machine keeps smooth.
  const settled = inOrder.slice(settleFrames);
  const settledFps = 1000 / (settled.reduce((sum, gap) => sum + gap, 0) / settled.length);
  const pixelsWide = await page.evaluate(() => document.getElementById('canvas').width);
  const slowShare = gaps.filter((g) => g > 1000 / 45).length / gaps.length;

  const result = {
    transferBytes,
    firstFrameMs: Math.round(firstFrameMs),
    loadSteps: Object.fromEntries(Object.entries(loads[Math.floor(loads.length / 2)]).map(([k, v]) => [k, Math.round(v)])),
    fps: Number(fps.toFixed(1)),
    settledFps: Number(settledFps.toFixed(1)),
    pixelsWide,
    frameGapP95Ms: Number(gaps[Math.floor(gaps.length * 0.95)].toFixed(1)),
    framesOver22Ms: Number((100 * slowShare).toFixed(1)) + '%',
    mainThreadMsPerFrame: Number((busyMs / run.frames).toFixed(2)),
  };
  if (process.argv.includes('--json')) console.log(JSON.stringify(result));
  else {
    console.log(`transfer     ${(transferBytes / 1024).toFixed(0)} KiB gzipped (budget ${budgets.transferBytes / 1000} kB)`);
    console.log(`first frame  ${result.firstFrameMs} ms after navigation, median of 5 (budget ${budgets.firstFrameMs} ms); steps ${JSON.stringify(result.loadSteps)}`);
    console.log(`match        ${result.settledFps} fps after the first ${settleFrames} frames (budget ${budgets.fps} fps), drawn ${pixelsWide} pixels wide for the phone's 1170; ${result.fps} fps over the whole run, p95 frame gap ${result.frameGapP95Ms} ms, ${result.framesOver22Ms} over 22 ms; the page's main thread busy ${result.mainThreadMsPerFrame} ms a frame`);
  }
  const over = [];
  if (transferBytes > budgets.transferBytes) over.push('transfer');
  if (firstFrameMs > budgets.firstFrameMs) over.push('first frame');
  if (settledFps < budgets.fps) over.push('frame rate');
  if (over.length) {
    console.log('Over budget: ' + over.join(', '));
    process.exitCode = 1;
  }
} finally {
  await browser.close();
  await server.close();
}
