// The browser build played in headless Chromium the way a player meets it: the start screen, the
// menu, the campaign's first level played to its end by touch, the save kept across a reload, the
// clipboard read at a tap and a level pasted, and a phone-shaped page opened on a level from the
// address.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import * as web from './support.mjs';

const levelText = (name) => fs.readFileSync(path.join(web.ROOT, 'levels', name), 'utf8');
const FIRST_LEVEL = 'tutorial1.combrite';
const MARK_BLUE = [5, 164, 235];
const DESKTOP = { width: 1280, height: 720, hasTouch: true };
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const ANDROID_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
  + 'Chrome/126.0.0.0 Mobile Safari/537.36';
// Where the menu puts its controls in a 1280 x 720 page.
const MENU = { campaign: [640, 350], extra: [640, 451], background: [40, 690] };
const EXTRA = { paste: [640, 343] };
const GRID = { level1: { left: 142, top: 87, right: 271, bottom: 215 }, level2: { left: 285, top: 87, right: 413, bottom: 215 } };
const SETTLE_FRAMES = 45;  // longer than a panel's fade and a mark's bounce

const served = web.servedBrowser();

// How many pixels around the cell's centre are close to the blue of a blue mark.
async function markedBluePixels(page, cell) {
  const point = await web.cellPoint(page, cell);
  const image = await web.pixels(page);
  // The whole cell, rim included: a hexagon of radius 25 on the board, at the camera's zoom.
  const radius = Math.ceil(26 * point.zoom);
  let count = 0;
  for (let dy = -radius; dy <= radius; dy++) {
    for (let dx = -radius; dx <= radius; dx++) {
      const colour = web.pixelAt(image, point.x * point.ratio + dx, point.y * point.ratio + dy);
      if (web.colourDistance(colour, MARK_BLUE) < 60) count++;
    }
  }
  return count;
}

async function tap(page, [x, y], settle = SETTLE_FRAMES) {
  await page.touchscreen.tap(x, y);
  await web.frames(page, settle);
}

async function tapCell(page, cell) {
  const point = await web.cellPoint(page, cell);
  await tap(page, [point.x, point.y], 2);
}

// Opens the page, checks the start screen and taps it away.
async function startGame(page, viewport, query = '') {
  await page.setViewport(viewport);
  await web.open(page, `${served.server.url}${query}${query ? '&' : '?'}log=debug`);
  const start = await page.$('#start');
  assert.ok(start, 'the start screen asks for a tap');
  assert.match(await start.evaluate((e) => e.textContent), /Tap to start/);
  await tap(page, [viewport.width / 2, viewport.height / 2]);
  assert.equal(await page.$('#start'), null, 'the tap took the start screen away');
}

// Opens the campaign's first level from the menu and waits for its board; `checkGrid` looks at
// the campaign grid on the way.
async function openFirstLevel(page, checkGrid) {
  await tap(page, MENU.campaign);
  checkGrid(await web.pixels(page));
  const before = (await web.log(page)).length;
  await tap(page, [(GRID.level1.left + GRID.level1.right) / 2, (GRID.level1.top + GRID.level1.bottom) / 2], 2);
  await web.waitForLog(page, /^Camera centred at /, before);
}

// Pixels dark enough to be text in a rectangle (the floating hexagons behind are far lighter).
function darkPixels(image, { left, top, right, bottom }) {
  let count = 0;
  for (let y = top; y < bottom; y++) {
    for (let x = left; x < right; x++) {
      const [r, g, b] = web.pixelAt(image, x, y);
      if (0.3 * r + 0.59 * g + 0.11 * b < 90) count++;
    }
  }
  return count;
}

async function plays(page, text) {
  const hidden = web.levelCells(text).filter((c) => !c.revealed);
  const first = hidden.find((c) => c.blue);
  const unmarked = await markedBluePixels(page, first);
  const from = (await web.log(page)).length;
  await tapCell(page, first);
  await web.waitForLog(page, /^Cell marked: MARKED_FULL$/, from);
  await web.frames(page, SETTLE_FRAMES);
  const marked = await markedBluePixels(page, first);
  assert.ok(marked > unmarked + 50, `a blue mark shows in the pixels (${unmarked} -> ${marked} blue pixels)`);
  // Blue cells take one tap, black ones two.
  for (const cell of hidden) {
    const taps = cell === first ? 0 : cell.blue ? 1 : 2;
    for (let i = 0; i < taps; i++) await tapCell(page, cell);
  }
  const marks = (await web.log(page)).slice(from).filter((l) => l.startsWith('Cell marked:')).length;
  assert.equal(marks, hidden.reduce((n, c) => n + (c.blue ? 1 : 2), 0), 'every tap marked a cell once');
  return hidden;
}

describe('the game in a browser', () => {
  it('goes from the start screen through the menu to the first level, plays it to its end and keeps the save across a reload', async () => {
    const page = await served.chromium.browser.newPage();
    await startGame(page, DESKTOP);
    assert.equal(await page.title(), 'Combrite');
    await openFirstLevel(page, (grid) => {
      assert.ok(darkPixels(grid, GRID.level1) > 150, 'the first level shows its number and title');
      assert.ok(darkPixels(grid, GRID.level2) < 50, 'the second level is locked, without a title');
    });

    const hidden = await plays(page, levelText(FIRST_LEVEL));
    await page.keyboard.press('Enter');
    await web.waitForLog(page, new RegExp(`^All marks correct! Revealed ${hidden.length} cells\\.$`));
    await web.waitForLog(page, /^Level completed!$/);
    await web.waitForLog(page, new RegExp(`^Level completed and saved: ${FIRST_LEVEL}$`));
    const saved = JSON.parse(await page.evaluate(() => Module.FS.readFile('/user/save_data.json', { encoding: 'utf8' })));
    assert.equal(saved.level_progress[FIRST_LEVEL], true);
    // Every change is in the browser's database before the page goes away.
    await page.waitForFunction(() => window.combrite.savedAtLogLine >
      window.combrite.log.findIndex((l) => l.startsWith('Level completed and saved: ')));

    await page.reload();
    await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null);
    const reloaded = JSON.parse(await page.evaluate(() => Module.FS.readFile('/user/save_data.json', { encoding: 'utf8' })));
    assert.deepEqual(reloaded.level_progress, saved.level_progress, 'the progress came back from browser storage');
    await tap(page, [DESKTOP.width / 2, DESKTOP.height / 2]);
    await tap(page, MENU.campaign);
    const title = darkPixels(await web.pixels(page), GRID.level2);
    assert.ok(title > 150, `the second level shows its number and title after the reload (${title} text pixels)`);
    await page.close();
  });

  it('pastes a level from the clipboard, read at a tap once the player lets the page read it', async () => {
    const page = await served.chromium.browser.newPage();
    await served.chromium.browser.defaultBrowserContext().overridePermissions(served.server.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await startGame(page, DESKTOP);
    const text = levelText('easy1.combrite');
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    assert.equal(await page.evaluate(() => window.Module.combriteClipboard.text), '', 'nothing is read before a tap');
    await tap(page, MENU.background);
    await page.waitForFunction((t) => window.Module.combriteClipboard.text === t, { timeout: 5000 }, text);
    await tap(page, MENU.extra);
    const from = (await web.log(page)).length;
    await tap(page, EXTRA.paste, 2);
    await web.waitForLog(page, new RegExp(`^Loading level from clipboard, content length: ${text.length}$`), from);
    await web.waitForLog(page, /^Camera centred at /, from);
    await plays(page, text);
    await page.close();
  });

  it('opens a level from the address on a phone in portrait, at its pixel ratio, with touch, never scrolls or zooms, and follows a turn to landscape', async () => {
    const page = await served.chromium.browser.newPage();
    await page.setUserAgent(ANDROID_AGENT);
    await startGame(page, PHONE, `?level=${FIRST_LEVEL}`);
    const view = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height }));
    assert.equal(view.w, Math.floor(PHONE.width * PHONE.deviceScaleFactor));
    assert.equal(view.h, Math.floor(PHONE.height * PHONE.deviceScaleFactor));
    await web.waitForLog(page, new RegExp(`^UIScaler: viewport ${view.w}x${view.h}$`));
    await web.waitForLog(page, /^Loading level from text, length: /);

    const cell = web.levelCells(levelText(FIRST_LEVEL)).find((c) => !c.revealed && c.blue);
    const unmarked = await markedBluePixels(page, cell);
    await tapCell(page, cell);
    await web.waitForLog(page, /^Cell marked: MARKED_FULL$/);
    await web.frames(page, SETTLE_FRAMES);
    assert.ok(await markedBluePixels(page, cell) > unmarked + 50, 'the tapped cell shows its blue mark');

    await page.touchscreen.touchStart(200, 800);
    await page.touchscreen.touchMove(200, 300);
    await page.touchscreen.touchEnd();
    const viewport = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
    assert.deepEqual(viewport, { x: 0, y: 0, scale: 1 }, 'the page itself neither scrolls nor zooms');

    // Turned to landscape, the game follows at the same pixel ratio.
    await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width });
    await web.frames(page, 5);
    const turned = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height }));
    assert.deepEqual(turned, { w: view.h, h: view.w }, 'the drawing follows the turn at full resolution');
    await page.close();
  });
});
