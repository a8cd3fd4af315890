// Measures the browser build in headless Chromium: the sizes of what a player downloads (raw and
// as served compressed), the time from navigation to the first game frame over several loads on
// a desktop and on a phone profile (Fast 4G, the processor slowed four times), the phone's first
// visit and its later visits from the service worker's copy, and frame costs over a scripted
// session on the play screen's largest board (the same board and actions as bench/play_screen.cpp
// on the desktop). A timing tool: it reports, it asserts nothing.
//   node tools/web/measure.mjs [LOADS] [DIST]   (after scripts/web; run through scripts/web-measure)
// DIST measures another build's folder (an older one, to compare), served the same way.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import * as web from '../../tests/web/support.mjs';

const LOADS = Number(process.argv[2] || 5);
const DIST = path.resolve(process.argv[3] || path.join(web.ROOT, 'build-web/dist'));
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const BENCH_LEVEL = 'bench-largest.combrite';

// std::mt19937, so the board is the benchmark's own.
function mt19937(seed) {
  const mt = new Uint32Array(624);
  let index = 624;
  mt[0] = seed >>> 0;
  for (let i = 1; i < 624; i++) mt[i] = (Math.imul(1812433253, mt[i - 1] ^ (mt[i - 1] >>> 30)) + i) >>> 0;
  return () => {
    if (index >= 624) {
      for (let i = 0; i < 624; i++) {
        const y = (mt[i] & 0x80000000) | (mt[(i + 1) % 624] & 0x7fffffff);
        mt[i] = mt[(i + 397) % 624] ^ (y >>> 1) ^ (y & 1 ? 0x9908b0df : 0);
      }
      index = 0;
    }
    let y = mt[index++];
    y ^= y >>> 11;
    y ^= (y << 7) & 0x9d2c5680;
    y ^= (y << 15) & 0xefc60000;
    y ^= y >>> 18;
    return y >>> 0;
  };
}

// The largest board the level format writes, as bench/play_screen.cpp builds it.
function largestLevel() {
  const rng = mt19937(11);
  let text = 'Combrite level v1\nLargest\nBench\n\n\n';
  for (let y = 0; y < 33; y++) {
    for (let x = 0; x < 33; x++) {
      if ((x + y) % 2 !== 0) { text += '..'; continue; }
      const blue = rng() % 2 === 0;
      const revealed = rng() % 5 === 0;
      text += revealed ? (blue ? 'X' : 'O') : (blue ? 'x' : 'o');
      text += revealed && rng() % 2 === 0 ? '+' : '.';
    }
    text += '\n';
  }
  return text;
}

const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { n: sorted.length, mean: values.reduce((a, b) => a + b, 0) / Math.max(1, values.length),
    median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1] };
};
const ms = (s) => `mean ${s.mean.toFixed(2)}  median ${s.median.toFixed(2)}  p95 ${s.p95.toFixed(2)}  max ${s.max.toFixed(2)} ms (${s.n} frames)`;

// What arrives before the first frame, and after it: each file's size, gzip-compressed at best,
// and as the server sends it (its .gz copy where the build has one).
function sizes() {
  const report = (names) => {
    let raw = 0, packed = 0, sent = 0;
    for (const name of names) {
      const file = path.join(DIST, name);
      if (!fs.existsSync(file)) continue;
      const bytes = fs.readFileSync(file);
      const gz = zlib.gzipSync(bytes, { level: 9 }).length;
      const served = fs.existsSync(`${file}.gz`) ? fs.statSync(`${file}.gz`).size : bytes.length;
      raw += bytes.length;
      packed += gz;
      sent += served;
      console.log(`  ${name.padEnd(20)} ${(bytes.length / 1e6).toFixed(3)} MB   gzip ${(gz / 1e6).toFixed(3)} MB   served ${(served / 1e6).toFixed(3)} MB`);
    }
    console.log(`  ${'total'.padEnd(20)} ${(raw / 1e6).toFixed(3)} MB   gzip ${(packed / 1e6).toFixed(3)} MB   served ${(sent / 1e6).toFixed(3)} MB`);
  };
  console.log(' before the first frame:');
  report(['index.html', 'combrite.js', 'combrite.wasm', 'combrite.data']);
  console.log(' after it:');
  report(['combrite-vault.data', 'combrite-sounds.data', 'combrite-music.data', 'sw.js', 'combrite.webmanifest', 'icon-192.png', 'icon-512.png', 'icon.svg', 'favicon.svg']);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A page on the phone profile, in `context`.
async function phonePage(context) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.emulateNetworkConditions(web.PredefinedNetworkConditions['Fast 4G']);
  await page.emulateCPUThrottling(4);
  return page;
}

// First visits: each load in a fresh context, so nothing is kept from the one before.
async function phoneFirstVisits(browser, url) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    await page.goto(url);
    await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 120000 });
    times.push(await page.evaluate(() => window.combrite.firstFrameMs));
    await context.close();
  }
  return times;
}

// Later visits of one phone: after a first visit has let the service worker keep the build.
async function phoneLaterVisits(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(url);
  await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 120000 });
  const kept = await page.waitForFunction(() => window.combrite.offlineReady && navigator.serviceWorker.controller,
    { timeout: 120000 }).then(() => true, () => false);
  const times = [];
  for (let i = 0; kept && i < LOADS; i++) {
    await page.reload();
    await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 120000 });
    times.push(await page.evaluate(() => window.combrite.firstFrameMs));
  }
  await context.close();
  return times;
}

async function firstFrames(browser, url) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 720 });
    await web.open(page, url);
    times.push(await page.evaluate(() => window.combrite.firstFrameMs));
    await page.close();
  }
  return times;
}

// A play screen on the benchmark's board, the start screen tapped away.
async function openLargest(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1920, height: 1080, hasTouch: true });
  // The board goes into the page's shipped levels before the game starts.
  await page.evaluateOnNewDocument((name, text) => {
    const install = () => {
      if (!window.Module) return setTimeout(install, 0);
      window.Module.preRun.push(() => {
        window.Module.FS.mkdirTree('/res/levels');
        window.Module.FS.writeFile(`/res/levels/${name}`, text);
      });
    };
    install();
  }, BENCH_LEVEL, largestLevel());
  await web.open(page, `${url}?level=${BENCH_LEVEL}`);
  await page.touchscreen.tap(960, 540);
  await web.waitForLog(page, /^Camera centred at /);
  await web.frames(page, 30);
  return { page, cam: await web.camera(page), hidden: web.levelCells(largestLevel()).filter((c) => !c.revealed) };
}

const framesSince = (page, from) => page.evaluate((f) => ({
  work: window.combrite.workMs.slice(f), step: window.combrite.stepMs.slice(f), intervals: window.combrite.intervalsMs.slice(f - 1) }), from);
const frameCount = (page) => page.evaluate(() => window.combrite.workMs.length);

// Every frame while 40 hidden cells are tapped one by one, each mark's bounce let settle.
async function marking(browser, url) {
  const { page, cam, hidden } = await openLargest(browser, url);
  const from = await frameCount(page);
  for (const cell of hidden.slice(0, 40)) {
    const p = web.pointOf(cam, cell);
    await page.touchscreen.tap(p.x, p.y);
    await web.frames(page, 20);
  }
  const result = await framesSince(page, from);
  await page.close();
  return result;
}

// Every frame from the confirmation of 100 right marks to the end of the follow-up.
async function revealing(browser, url) {
  const { page, cam, hidden } = await openLargest(browser, url);
  for (const cell of hidden.slice(0, 100)) {
    const p = web.pointOf(cam, cell);
    for (let i = cell.blue ? 1 : 2; i > 0; i--) await page.touchscreen.tap(p.x, p.y);
  }
  await web.frames(page, 30);
  const from = await frameCount(page);
  const logAt = (await web.log(page)).length;
  await page.keyboard.press('Enter');
  await web.waitForLog(page, /^All marks correct! Revealed \d+ cells\.$/, logAt);
  const revealed = (await web.log(page)).slice(logAt).find((l) => l.startsWith('All marks correct!'));
  await web.frames(page, 60);
  const result = { ...(await framesSince(page, from)), revealed };
  await page.close();
  return result;
}

const server = await web.serve(DIST);
const chromium = await web.launch();
try {
  console.log(`Download (${path.relative(process.cwd(), DIST) || DIST}):`);
  sizes();
  const first = stats(await firstFrames(chromium.browser, server.url));
  console.log(`First game frame after navigation, desktop, ${first.n} loads: median ${first.median.toFixed(0)} ms, max ${first.max.toFixed(0)} ms`);
  const phone = await phoneFirstVisits(chromium.browser, server.url);
  console.log(`First game frame, phone on Fast 4G with the processor slowed 4x, first visits: median ${median(phone).toFixed(0)} ms (${phone.map((t) => t.toFixed(0)).join(', ')})`);
  const warm = await phoneLaterVisits(chromium.browser, server.url);
  console.log(warm.length
    ? `First game frame, the same phone's later visits from the service worker's copy: median ${median(warm).toFixed(0)} ms (${warm.map((t) => t.toFixed(0)).join(', ')})`
    : 'Later visits: this build keeps no offline copy (no service worker took the page)');
  const marks = await marking(chromium.browser, server.url);
  const reveal = await revealing(chromium.browser, server.url);
  console.log('Frames on the 33 x 33 board at 1920 x 1080 (step: the loop\'s step; work: step, drawing and present; interval: between drawn frames):');
  console.log(`  marking 40 cells   step     ${ms(stats(marks.step))}`);
  console.log(`                     work     ${ms(stats(marks.work))}`);
  console.log(`                     interval ${ms(stats(marks.intervals))}`);
  console.log(`  (${reveal.revealed})`);
  console.log(`  revealing 100      step     ${ms(stats(reveal.step))}`);
  console.log(`                     work     ${ms(stats(reveal.work))}`);
  console.log(`                     interval ${ms(stats(reveal.intervals))}`);
} finally {
  await chromium.close();
  server.stop();
}
