// Shared helpers of the browser tests: the served build, a headless Chromium, the page's log,
// pixels of the page, and where a board cell lies on the screen.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import puppeteer, { PredefinedNetworkConditions } from 'puppeteer-core';

export { PredefinedNetworkConditions };

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const CHROMIUM = process.env.COMBRITE_CHROMIUM || '/usr/bin/chromium';

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Serves the build as `scripts/web serve` does (or another build's folder) on a free port;
// resolves once it answers.
export async function serve(dist = path.join(ROOT, 'build-web/dist')) {
  const port = await freePort();
  const server = spawn(path.join(ROOT, 'scripts/web-serve'), [dist, String(port)], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(url)).ok) return { url, stop: () => server.kill() };
    } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error('the web build is not being served');
}

// A headless Chromium with a profile of its own (so its browser storage starts empty).
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'combrite-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The served build and a Chromium for all the tests of one file: started before them, ended after.
export function servedBrowser() {
  const session = {};
  before(async () => {
    session.server = await serve();
    session.chromium = await launch();
  });
  after(async () => {
    await session.chromium.close();
    session.server.stop();
  });
  return session;
}

// Opens the game and waits for its first drawn frame.
export async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 30000 });
}

export const log = (page) => page.evaluate(() => window.combrite.log.slice());

// Waits until a line of the game's log matches `pattern` (a line logged after `from` lines).
export async function waitForLog(page, pattern, from = 0) {
  try {
    await page.waitForFunction((source, flags, start) => window.combrite.log.slice(start).some(
      (line) => new RegExp(source, flags).test(line)), { timeout: 20000 }, pattern.source, pattern.flags, from);
  } catch (error) {
    const shot = path.join(os.tmpdir(), `combrite-web-failure-${Date.now()}.png`);
    await page.screenshot({ path: shot }).catch(() => {});
    const tail = (await log(page)).slice(-15).join('\n  ');
    throw new Error(`no log line matched ${pattern} (page at ${shot}); the log ends:\n  ${tail}`);
  }
}

export const frames = (page, count = 3) => page.evaluate((n) => new Promise((resolve) => {
  const step = () => (n-- > 0 ? requestAnimationFrame(step) : resolve());
  step();
}), count);

// The page as RGBA pixels in device pixels.
export async function pixels(page) {
  return decodePng(await page.screenshot({ type: 'png', captureBeyondViewport: false }));
}

export function pixelAt(image, x, y) {
  const i = (Math.round(y) * image.width + Math.round(x)) * 4;
  return [image.data[i], image.data[i + 1], image.data[i + 2]];
}

export const colourDistance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

// Enough of PNG for the browser's screenshots: 8-bit RGB or RGBA, not interlaced.
export function decodePng(buffer) {
  let at = 8;
  let width = 0, height = 0, channels = 4;
  const compressed = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('ascii', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unsupported PNG');
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (type === 'IDAT') compressed.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  const data = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; i++) rows.copy(data, i * 4, i * channels, i * channels + 3);
  return { width, height, data };
}

// The cells of a level text: coordinate, blue or not, revealed or not.
export function levelCells(text) {
  const cells = [];
  text.trim().split('\n').slice(5).forEach((row, y) => {
    const line = row.trim();
    for (let x = 0; 2 * x + 1 < line.length; x++) {
      const kind = line[2 * x];
      if ('oOxX'.includes(kind)) cells.push({ x, y, blue: kind.toLowerCase() === 'x', revealed: kind === 'O' || kind === 'X' });
    }
  });
  return cells;
}

// The play screen's camera as it last logged it, with the canvas's size in device pixels.
export async function camera(page) {
  const lines = await page.evaluate(() => window.combrite.log.filter((l) => l.startsWith('Camera centred at')));
  const m = /\(([-\d.]+), ([-\d.]+)\) zoom ([-\d.]+)/.exec(lines.pop());
  const view = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height, ratio: devicePixelRatio }));
  return { x: Number(m[1]), y: Number(m[2]), zoom: Number(m[3]), ...view };
}

// Where the centre of board slot (x, y) is on the page, in CSS pixels.
export function pointOf(cam, cell) {
  const px = cell.x * 43.30127, py = cell.y * 25;
  return { x: ((px - cam.x) * cam.zoom + cam.w / 2) / cam.ratio, y: ((py - cam.y) * cam.zoom + cam.h / 2) / cam.ratio, ratio: cam.ratio, zoom: cam.zoom };
}

export const cellPoint = async (page, cell) => pointOf(await camera(page), cell);
