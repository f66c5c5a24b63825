// The web page in Debian's Chromium, headless, with software WebGL, touched as a phone is touched.
import { chromium } from 'playwright-core';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFolder = process.env.DUSKMOOR_PAGE ?? path.join(root, 'build-web');
export const desktopFolder = process.env.DUSKMOOR_BUILD ?? path.join(root, 'build');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves the page's folder on loopback. `fault` breaks the game movie: 'missing' answers 404, 'cut' stops halfway.
export async function servePage() {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    if (name.endsWith('/')) name += 'index.html';
    if (server.extra[name]) {
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] }).end(server.extra[name]);
      return;
    }
    const file = path.join(pageFolder, path.normalize(name));
    if (!file.startsWith(pageFolder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    if (name === '/sw.js' && server.version) {
      body = Buffer.from(body.toString().replace(/const version = '[^']*'/, `const version = '${server.version}'`));
    }
    const movie = name === '/Duskmoor.movie';
    if (movie && server.fault === 'missing') {
      response.writeHead(404).end();
      return;
    }
    server.sent[name] = (server.sent[name] ?? 0) + body.length;
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
    });
    if (movie && server.fault === 'cut') {
      response.write(body.subarray(0, body.length >> 1), () => response.destroy());
    } else {
      response.end(body);
    }
  });
  server.fault = null;
  server.extra = {};  // more files, by path
  server.sent = {};  // bytes by path
  server.version = null;  // serves the page as another build
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.origin = `http://127.0.0.1:${server.address().port}`;
  return server;
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH: install it, or name it in CHROMIUM');
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--autoplay-policy=user-gesture-required'],
  });
}

// A landscape phone or a tablet, by touch.
export const devices = {
  phone: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 },
  tablet: { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2 },
};

export class Phone {
  static async open(browser, origin, device, query = '') {
    const context = await browser.newContext({ ...devices[device], hasTouch: true, isMobile: true });
    const phone = new Phone(context, await context.newPage(), origin);
    await phone.page.goto(`${origin}/${query}`);
    await phone.page.waitForFunction(() => window.Module?.calledRun && document.getElementById('canvas').width > 300);
    await phone.page.waitForTimeout(200);  // a frame to fit the canvas to the page
    return phone;
  }

  constructor(context, page, origin) {
    this.context = context;
    this.page = page;
    this.requests = [];
    this.errors = [];
    page.on('request', (request) => this.requests.push(request.url()));
    page.on('pageerror', (error) => this.errors.push(error.message));
    context.on('serviceworker', (worker) => worker.on('request', (request) => this.requests.push(request.url())));
  }

  async canvas() {
    return this.page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { x: box.x, y: box.y, width: box.width, height: box.height };
    });
  }

  // Stage points to the page's points: the canvas shows 800 points across.
  async toPage([x, y]) {
    const box = await this.canvas();
    const scale = box.width / 800;
    return { x: box.x + x * scale, y: box.y + y * scale };
  }

  async touch(point, { moves = [] } = {}) {
    const cdp = this.cdp ?? (this.cdp = await this.context.newCDPSession(this.page));
    const at = await this.toPage(point);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
    for (const move of moves) {
      const to = await this.toPage(move);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: to.x, y: to.y }] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async shot(file) {
    await this.page.locator('#canvas').screenshot({ path: file });
    return file;
  }

  close() {
    return this.context.close();
  }
}

export const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'duskmoor-web-'));

// How far apart two pictures of one size are, from 0 (alike) to 1, within a box of pixels [left, top, right, bottom]
// or over the whole, each first made small, so that the density and the smoothing of the two renderers count for
// little and a wrong picture for much.
export function difference(a, b, box = null) {
  const small = (file) => {
    const out = `${file}.small.png`;
    const crop = box ? ['-crop', `${box[2] - box[0]}x${box[3] - box[1]}+${box[0]}+${box[1]}`, '+repage'] : [];
    execFileSync('convert', [file, ...crop, '-resize', '160x96!', '-alpha', 'off', out]);
    return out;
  };
  // compare writes its figure to the error stream, and exits 1 when the pictures differ at all.
  const output = spawnSync('compare', ['-metric', 'MAE', small(a), small(b), 'null:'], { encoding: 'utf8' }).stderr;
  const share = /\(([0-9.e-]+)\)/.exec(output);
  if (!share) throw new Error(`compare said: ${output}`);
  return Number(share[1]);
}
