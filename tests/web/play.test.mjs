// The browser build played in headless Chromium the way a player meets it: the start screen, a
// level played to its end by touch, the save kept across a reload, and a phone-shaped page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import * as web from './support.mjs';

const LEVEL = fs.readFileSync(path.join(web.ROOT, 'levels/minicascade.combrite'), 'utf8');
const MARK_BLUE = [5, 164, 235];
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const ANDROID_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
  + 'Chrome/126.0.0.0 Mobile Safari/537.36';

let server;
let chromium;

before(async () => {
  server = await web.serve();
  chromium = await web.launch();
});

after(async () => {
  await chromium.close();
  server.stop();
});

// How many pixels within the cell's outline are close to the blue of a blue mark.
async function markedBluePixels(page, cell) {
  const point = await web.cellPoint(page, cell);
  const image = await web.pixels(page);
  const radius = 18 * point.ratio;
  let count = 0;
  for (let dy = -radius; dy <= radius; dy++) {
    for (let dx = -radius; dx <= radius; dx++) {
      const colour = web.pixelAt(image, point.x * point.ratio + dx, point.y * point.ratio + dy);
      if (web.colourDistance(colour, MARK_BLUE) < 60) count++;
    }
  }
  return count;
}

async function tapCell(page, cell) {
  const point = await web.cellPoint(page, cell);
  await page.touchscreen.tap(point.x, point.y);
  await web.frames(page, 2);
}

async function startGame(page, viewport) {
  await page.setViewport(viewport);
  await web.open(page, server.url);
  const start = await page.$('#start');
  assert.ok(start, 'the start screen asks for a tap');
  assert.match(await start.evaluate((e) => e.textContent), /Tap to start/);
  await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
  await page.waitForFunction(() => !document.getElementById('start'));
}

describe('the game in a browser', () => {
  it('plays a level to its end by touch and keeps the save across a reload', async () => {
    const page = await chromium.browser.newPage();
    await startGame(page, { width: 1280, height: 720, hasTouch: true });
    assert.equal(await page.title(), 'Combrite');
    console.log(`first frame ${Math.round(await page.evaluate(() => window.combrite.firstFrameMs))} ms after navigation`);

    const hidden = web.levelCells(LEVEL).filter((c) => !c.revealed);
    const first = hidden.find((c) => c.blue);
    const unmarked = await markedBluePixels(page, first);
    await tapCell(page, first);
    await web.waitForLog(page, /^Cell marked: MARKED_FULL$/);
    await web.frames(page, 20);  // the mark's bounce settles
    const marked = await markedBluePixels(page, first);
    assert.ok(marked > unmarked + 50, `a blue mark shows in the pixels (${unmarked} -> ${marked} blue pixels)`);

    // Blue cells take one tap, black ones two.
    for (const cell of hidden) {
      const taps = cell === first ? 0 : cell.blue ? 1 : 2;
      for (let i = 0; i < taps; i++) await tapCell(page, cell);
    }
    const marks = (await web.log(page)).filter((l) => l.startsWith('Cell marked:')).length;
    assert.equal(marks, hidden.reduce((n, c) => n + (c.blue ? 1 : 2), 0), 'every tap marked a cell');
    await page.keyboard.press('Enter');
    await web.waitForLog(page, new RegExp(`^All marks correct! Revealed ${hidden.length} cells\\.$`));
    await web.waitForLog(page, /^Level completed!$/);

    await web.waitForLog(page, /^Level completed and saved: /);
    const saved = await page.evaluate(() => Module.FS.readFile('/user/save_data.json', { encoding: 'utf8' }));
    assert.ok(Object.values(JSON.parse(saved).level_progress).includes(true), `the completion is saved: ${saved}`);
    // Every change is in the browser's database before the page goes away.
    await page.waitForFunction(() => window.combrite.savedAtLogLine >
      window.combrite.log.findIndex((l) => l.startsWith('Level completed and saved: ')));
    await page.reload();
    await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null);
    const reloaded = await page.evaluate(() => Module.FS.readFile('/user/save_data.json', { encoding: 'utf8' }));
    assert.equal(reloaded, saved, 'the save file came back from browser storage');
    await page.close();
  });

  it('fills a phone in portrait at its pixel ratio, with touch, and never scrolls or zooms', async () => {
    const page = await chromium.browser.newPage();
    await page.setUserAgent(ANDROID_AGENT);
    await startGame(page, PHONE);
    const view = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height }));
    assert.equal(view.w, Math.floor(PHONE.width * PHONE.deviceScaleFactor));
    assert.equal(view.h, Math.floor(PHONE.height * PHONE.deviceScaleFactor));
    await web.waitForLog(page, new RegExp(`^UIScaler: viewport ${view.w}x${view.h}$`));

    const cell = web.levelCells(LEVEL).find((c) => !c.revealed && c.blue);
    const unmarked = await markedBluePixels(page, cell);
    await tapCell(page, cell);
    await web.waitForLog(page, /^Cell marked: MARKED_FULL$/);
    await web.frames(page, 20);
    assert.ok(await markedBluePixels(page, cell) > unmarked + 50, 'the tapped cell shows its blue mark');

    await page.touchscreen.touchStart(200, 700);
    await page.touchscreen.touchMove(200, 300);
    await page.touchscreen.touchEnd();
    const viewport = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
    assert.deepEqual(viewport, { x: 0, y: 0, scale: 1 }, 'the page itself neither scrolls nor zooms');
    await page.close();
  });
});
