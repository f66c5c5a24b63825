// Measures the web page in headless Chromium beside a bare page that draws one backdrop with WebGL, in one run, at a
// landscape phone's size. Usage: node bench.mjs BACKDROP.png; prints the figures as JSON.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Phone, launchBrowser, pageFolder, servePage } from '../../tests/web/browser.mjs';
import { driveBeside, play, reach, screen, seedForDoor1, toFirstWish, toHallway } from '../../tests/web/play.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const launches = 5;
const turns = 3;

// Each frame is timed from the browser's call until the GPU has drawn it, as the desktop's frames are; and the first
// frame is noted, which follows the first picture.
function timeFrames() {
  const contexts = new WeakMap();
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (context && String(args[0]).startsWith('webgl')) contexts.set(this, context);
    return context;
  };
  window.frameTimes = [];
  window.frameEnds = [];
  const pixel = new Uint8Array(4);
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    const gl = contexts.get(document.getElementById('canvas'));
    if (gl && window.firstFrame === undefined) window.firstFrame = performance.now();
    const start = performance.now();
    callback(time);
    if (gl) {
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);  // waits for the drawing, where finish() may not
      window.frameTimes.push(performance.now() - start);
    }
    window.frameEnds.push([start, performance.now()]);
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function open(browser, url, { workers = false } = {}) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
    hasTouch: true, isMobile: true, serviceWorkers: workers ? 'allow' : 'block' });
  await context.addInitScript(timeFrames);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.firstFrame !== undefined, null, { timeout: 60000 });
  return new Phone(context, page, new URL(url).origin);
}

async function frameTime(phone, seconds = 4) {
  await phone.page.evaluate(() => { window.frameTimes.length = 0; });
  await phone.page.waitForTimeout(seconds * 1000);
  return median(await phone.page.evaluate(() => window.frameTimes));
}

const server = await servePage();
server.extra['/bare/bare.html'] = fs.readFileSync(path.join(here, 'bare.html'));
server.extra['/bare/backdrop.png'] = fs.readFileSync(process.argv[2]);
const bareUrl = `${server.origin}/bare/bare.html`;
const browser = await launchBrowser();
const figures = {};
try {
  // Launch to the first picture, with nothing kept from before.
  figures.launchMs = { bare: [], game: [] };
  for (let launch = 0; launch < launches; ++launch) {
    for (const [which, url] of [['bare', bareUrl], ['game', `${server.origin}/`]]) {
      const phone = await open(browser, url);
      figures.launchMs[which].push(await phone.page.evaluate(() => window.firstFrame));
      await phone.close();
    }
  }

  // All that is downloaded for a game.
  server.sent = {};
  const seed = await seedForDoor1();
  const game = await open(browser, `${server.origin}/?seed=${seed}`, { workers: true });
  const drive = await driveBeside(game, seed);
  await play(game, drive, toFirstWish(drive));
  drive.close();
  figures.downloadedMiB = Object.values(server.sent).reduce((sum, bytes) => sum + bytes, 0) / 2 ** 20;

  // The tattoo parlour at its first wish, with its whole cast, in turn with the bare page, so that the machine's
  // slow spells slow both alike.
  const bare = await open(browser, bareUrl);
  figures.frameMs = { bare: [], game: [] };
  for (let turn = 0; turn < turns; ++turn) {
    figures.frameMs.bare.push(await frameTime(bare));
    figures.frameMs.game.push(await frameTime(game));
  }
  await bare.close();

  // From the start press to the welcome screen once the page and its movies are kept: the same page loaded again.
  await game.page.goto(`${server.origin}/?seed=${seed}`);
  await game.page.waitForFunction(() => window.Module?.calledRun);
  const again = await driveBeside(game, seed);
  const [launcher] = toHallway(again);
  await again.until(launcher.moment, launcher.when);
  await again.send(`tick ${launcher.settle}`);
  await reach(game, again, 'bench-launcher', { clip: 'start2' });
  const start = (await again.clip('start2')).spot;
  await again.tap(start);
  await again.until('the welcome screen', screen(again, 'welcome'));
  await again.send('tick 1');
  // The game movie is loaded, and the welcome screen drawn, in the first frame after the page has the movie.
  await game.page.evaluate(() => {
    const fetchMovie = Module.page.fetchMovie;
    Module.page.fetchMovie = (url, file, done) => fetchMovie(url, file, (fetched) => {
      window.movieAt = performance.now();
      done(fetched);
    });
  });
  const pressed = await game.page.evaluate(() => performance.now());
  await game.touch(start);
  await reach(game, again, 'bench-welcome', { clip: 'BtnPlay', seconds: 20 });
  const shown = await game.page.evaluate(() => window.frameEnds.find(([begin]) => begin >= window.movieAt)[1]);
  figures.startToWelcomeMs = shown - pressed;
  again.close();
  await game.close();
} finally {
  await browser.close();
  server.close();
}

figures.download = Object.fromEntries(fs.readdirSync(pageFolder).filter((file) => fs.statSync(path.join(pageFolder,
  file)).isFile()).map((file) => [file, fs.statSync(path.join(pageFolder, file)).size]));
figures.launchRatio = median(figures.launchMs.game) / median(figures.launchMs.bare);
figures.frameRatio = median(figures.frameMs.game.map((ms, turn) => ms / figures.frameMs.bare[turn]));
console.log(JSON.stringify(figures, null, 2));
