import { launchBrowser, openGame, serveSite, waitForRunEnd, summaries } from './harness.mjs';
const server = await serveSite();
const browser = await launchBrowser();
for (const dpr of [1, 2, 3]) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: dpr, isMobile: true, hasTouch: true });
  const { page, lines } = await openGame(context, server.url, (process.argv[2] || '--scene level --autoplay --seed 3') + ' --frames 300 --summary');
  await waitForRunEnd(page);
  const [run] = summaries(lines);
  console.log('dpr', dpr, 'fps', (run.frames / run.wall_seconds).toFixed(1));
  await context.close();
}
await browser.close(); await server.close();
