// The game by touch on phones: every tap target of the menu's main column and of the play screen
// is a finger wide (44 CSS px, about 7 mm) on small and large phones upright and turned, and the
// play screen's Hint and Undo buttons act when tapped. A target's box is found the way a keyboard
// player sees it: the focus ring that Tab moves onto it lies just inside its edge.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import * as web from './support.mjs';

const FINGER = 44;
const PHONES = [
  { width: 360, height: 640, deviceScaleFactor: 3 },
  { width: 640, height: 360, deviceScaleFactor: 3 },
  { width: 412, height: 915, deviceScaleFactor: 2.625 },
  { width: 915, height: 412, deviceScaleFactor: 2.625 },
];
const ANDROID_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
  + 'Chrome/126.0.0.0 Mobile Safari/537.36';
const TUTORIAL = fs.readFileSync(path.join(web.ROOT, 'levels', 'tutorial1.combrite'), 'utf8');

const session = web.servedBrowser();

// A phone's page in a context of its own, without moving backgrounds, its start tapped away.
async function phone(viewport, query) {
  const context = await session.chromium.browser.createBrowserContext();
  const page = await context.newPage();
  page.once('close', () => context.close().catch(() => {}));
  await page.setUserAgent(ANDROID_AGENT);
  await page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await web.open(page, `${session.server.url}${query}`);
  await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
  await page.waitForFunction(() => window.combrite.started);
  await web.frames(page, 30);
  return page;
}

// The bounding box, in device pixels, of the largest connected patch of pixels that differ
// between two screenshots.
function changedBox(a, b) {
  const { width, height } = a;
  const changed = new Uint8Array(width * height);
  for (let i = 0; i < changed.length; i++) {
    const d = Math.abs(a.data[4 * i] - b.data[4 * i]) + Math.abs(a.data[4 * i + 1] - b.data[4 * i + 1])
      + Math.abs(a.data[4 * i + 2] - b.data[4 * i + 2]);
    changed[i] = d > 60 ? 1 : 0;
  }
  let best = null;
  const queue = new Int32Array(width * height);
  for (let start = 0; start < changed.length; start++) {
    if (changed[start] !== 1) continue;
    let head = 0, tail = 0, count = 0;
    const box = { left: width, top: height, right: -1, bottom: -1 };
    queue[tail++] = start;
    changed[start] = 2;
    while (head < tail) {
      const i = queue[head++];
      const x = i % width, y = (i - x) / width;
      count++;
      box.left = Math.min(box.left, x); box.right = Math.max(box.right, x);
      box.top = Math.min(box.top, y); box.bottom = Math.max(box.bottom, y);
      for (const j of [x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, y > 0 ? i - width : -1, y + 1 < height ? i + width : -1]) {
        if (j >= 0 && changed[j] === 1) { changed[j] = 2; queue[tail++] = j; }
      }
    }
    if (!best || count > best.count) best = { ...box, count };
  }
  return best;
}

// Every button Tab reaches on the screen, each with its box in CSS pixels, in Tab's order.
async function tapTargets(page) {
  const ratio = await page.evaluate(() => devicePixelRatio);
  const unfocused = await web.pixels(page);
  const targets = [];
  for (let i = 0; i < 16; i++) {
    const from = (await web.log(page)).length;
    await page.keyboard.press('Tab');
    await web.waitForLog(page, /^Keyboard focus: /, from);
    const name = (await web.log(page)).slice(from).find((l) => l.startsWith('Keyboard focus: ')).slice('Keyboard focus: '.length);
    if (targets.some((t) => t.name === name)) break;
    await web.frames(page, 5);
    const box = changedBox(unfocused, await web.pixels(page));
    assert.ok(box, `the focus on ${name} shows`);
    targets.push({ name, x: box.left / ratio, y: box.top / ratio,
      width: (box.right - box.left + 1) / ratio, height: (box.bottom - box.top + 1) / ratio });
  }
  return targets;
}

const centre = (t) => ({ x: t.x + t.width / 2, y: t.y + t.height / 2 });
const describeTargets = (targets) => targets.map((t) => `${t.name} ${t.width.toFixed(1)}x${t.height.toFixed(1)}`).join(', ');

// A box laid out 44 CSS px wide covers a whole number of device pixels: up to one fewer.
function assertFingerWide(targets, where, ratio) {
  assert.ok(targets.length > 0, `${where}: Tab reaches buttons`);
  for (const t of targets) {
    assert.ok(t.width >= FINGER - 1 / ratio && t.height >= FINGER - 1 / ratio,
      `${where}: ${t.name} is ${t.width.toFixed(1)} x ${t.height.toFixed(1)} CSS px (${describeTargets(targets)})`);
  }
}

// How many device pixels differ between two screenshots within `radius` CSS px of a point.
function changedNear(a, b, point, radius) {
  let count = 0;
  const r = radius * point.ratio;
  for (let y = Math.max(0, Math.round(point.y * point.ratio - r)); y < Math.min(a.height, point.y * point.ratio + r); y++) {
    for (let x = Math.max(0, Math.round(point.x * point.ratio - r)); x < Math.min(a.width, point.x * point.ratio + r); x++) {
      if (web.colourDistance(web.pixelAt(a, x, y), web.pixelAt(b, x, y)) > 60) count++;
    }
  }
  return count;
}

describe('the game by touch on phones', () => {
  for (const viewport of PHONES) {
    const size = `${viewport.width}x${viewport.height}`;

    it(`makes every tap target of the menu's main column a finger wide on ${size}`, async (t) => {
      const page = await phone(viewport, '?log=debug');
      const targets = await tapTargets(page);
      t.diagnostic(describeTargets(targets));
      assertFingerWide(targets, `menu on ${size}`, viewport.deviceScaleFactor);
      await page.close();
    });

    it(`makes every tap target of the play screen a finger wide on ${size}, and its Undo and Hint act when tapped`, async (t) => {
      const page = await phone(viewport, '?level=tutorial1&log=debug');
      await web.waitForLog(page, /^Camera centred at /);
      const targets = await tapTargets(page);
      t.diagnostic(describeTargets(targets));
      assertFingerWide(targets, `play screen on ${size}`, viewport.deviceScaleFactor);
      const undo = targets.find((t) => t.name === 'UndoButton');
      const hint = targets.find((t) => t.name === 'HintButton');
      assert.ok(undo && hint, `the play screen has Undo and Hint buttons (${describeTargets(targets)})`);

      // A mark tapped on, then Undo tapped: the cell looks as before the mark.
      const cell = await web.cellPoint(page, web.levelCells(TUTORIAL).find((c) => !c.revealed));
      const reach = 20 * cell.zoom / cell.ratio;  // most of a cell, in CSS px
      const unmarked = await web.pixels(page);
      let from = (await web.log(page)).length;
      await page.touchscreen.tap(cell.x, cell.y);
      await web.waitForLog(page, /^Cell marked: /, from);
      await web.frames(page, 40);
      const marked = changedNear(unmarked, await web.pixels(page), cell, reach);
      assert.ok(marked > (reach * cell.ratio) ** 2 / 10, `the mark shows (${marked} pixels changed)`);
      await page.touchscreen.tap(centre(undo).x, centre(undo).y);
      await web.frames(page, 40);
      const left = changedNear(unmarked, await web.pixels(page), cell, reach);
      assert.ok(left < marked / 20, `Undo took the mark back (${marked} pixels changed by the mark, ${left} after Undo)`);

      from = (await web.log(page)).length;
      await page.touchscreen.tap(centre(hint).x, centre(hint).y);
      await web.waitForLog(page, /^Solve step: marked [1-9]\d* cells$/, from);
      await page.close();
    });
  }
});
