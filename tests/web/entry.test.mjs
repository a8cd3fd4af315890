// Text, keys and the clipboard in the browser: the menus walked by keyboard, the search field
// typed into (letters, an accented letter, a word composed on an on-screen keyboard, backspace)
// against a local community board that sends CORS headers, and a clipboard the page may not read.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import * as web from './support.mjs';

const DESKTOP = { width: 1280, height: 720 };
const FIXTURES = path.join(web.ROOT, 'tests/fixtures/community');
const BOARD_PATH = '/z/uviravedizodud';
// Where the Community panel puts its search field in a 1280 x 720 page.
const SEARCH_FIELD = [300, 152];
const FIELD_INSIDE = { left: 30, top: 130, right: 1020, bottom: 176 };

let server;
let chromium;
let board;
let boardUrl;
const asked = [];

before(async () => {
  server = await web.serve();
  chromium = await web.launch();
  // The community board: the newest page and every search answered from the fixtures, to any page.
  board = http.createServer((request, reply) => {
    const url = new URL(request.url, 'http://x');
    asked.push(url);
    const name = url.pathname === `${BOARD_PATH}/new.json` ? 'new_1.json'
      : url.pathname === `${BOARD_PATH}/search.json` ? 'search_big_flower.json' : null;
    if (!name) return reply.writeHead(404, { 'Access-Control-Allow-Origin': '*' }).end();
    return reply.writeHead(200, { 'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*' })
      .end(fs.readFileSync(path.join(FIXTURES, name)));
  });
  await new Promise((resolve) => board.listen(0, '127.0.0.1', resolve));
  boardUrl = `http://127.0.0.1:${board.address().port}`;
});

after(async () => {
  await chromium.close();
  server.stop();
  board.close();
});

async function desktopPage(query = '') {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  page.once('close', () => context.close().catch(() => {}));
  await page.setViewport(DESKTOP);
  await web.open(page, `${server.url}?log=debug${query}`);
  await page.mouse.click(DESKTOP.width / 2, DESKTOP.height - 20);
  await page.waitForFunction(() => window.combrite.started);
  await web.frames(page, 30);
  return page;
}

async function key(page, name, settle = 3) {
  await page.keyboard.press(name);
  await web.frames(page, settle);
}

function changedPixels(a, b, { left, top, right, bottom } = { left: 0, top: 0, right: a.width, bottom: a.height }) {
  let count = 0;
  for (let y = top; y < bottom; y++) {
    for (let x = left; x < right; x++) {
      const p = web.pixelAt(a, x, y), q = web.pixelAt(b, x, y);
      if (web.colourDistance(p, q) > 40) count++;
    }
  }
  return count;
}

describe('keys, text and the clipboard in a browser', () => {
  it('walks the menu by keyboard: Tab shows a focus, the arrows move it, Enter presses', async () => {
    const page = await desktopPage();
    // The floating hexagons fade slowly; the column's buttons are compared where they stand.
    const column = { left: 440, top: 300, right: 840, bottom: 520 };
    const before = await web.pixels(page);
    await key(page, 'Tab');
    assert.ok(changedPixels(before, await web.pixels(page), column) > 300, 'a focus ring shows on the first button');
    await key(page, 'ArrowDown');
    await key(page, 'Enter', 45);
    const extra = await web.pixels(page);
    assert.ok(changedPixels(before, extra, column) > 5000, 'Enter on Extra opened the Extra panel');
    await page.close();
  });

  it('types into the search field, shows a composed word before it is typed, and searches a board that sends CORS headers', async () => {
    const page = await desktopPage(`&community=${encodeURIComponent(boardUrl)}`);
    await key(page, 'Tab');
    await key(page, 'ArrowDown');
    await key(page, 'Enter', 45);
    // Back, Vault, (Paste stays disabled), Community.
    for (let i = 0; i < 3; i++) await key(page, 'Tab');
    const from = (await web.log(page)).length;
    await key(page, 'Enter', 45);
    await web.waitForLog(page, new RegExp(`^Fetching from URL: ${boardUrl}${BOARD_PATH}/new\\.json`), from);
    await web.frames(page, 30);
    assert.ok(asked.some((u) => u.pathname === `${BOARD_PATH}/new.json`), 'the board was asked for its newest posts');

    await page.mouse.click(...SEARCH_FIELD);
    await web.frames(page, 5);
    await page.keyboard.type('big flowr');
    await key(page, 'Backspace');
    await page.keyboard.type('er caf');
    await page.keyboard.sendCharacter('é');
    await web.frames(page, 5);
    const typed = await web.pixels(page);
    // An on-screen keyboard composes a word, then types it.
    const client = await page.createCDPSession();
    await client.send('Input.imeSetComposition', { text: 'mix', selectionStart: 3, selectionEnd: 3 });
    await web.frames(page, 5);
    const composing = await web.pixels(page);
    assert.ok(changedPixels(typed, composing, FIELD_INSIDE) > 40, 'the word being composed shows in the field');
    await client.send('Input.insertText', { text: 'mix' });
    await web.frames(page, 5);
    const searched = (await web.log(page)).length;
    await key(page, 'Enter', 10);
    await web.waitForLog(page, /^Fetching from URL: .*\/search\.json\?q=/, searched);
    const search = asked.find((u) => u.pathname === `${BOARD_PATH}/search.json`);
    assert.equal(search.searchParams.get('q'), 'big flower cafémix');
    await page.close();
  });

  it('says under Paste that the browser did not allow reading the clipboard, and how to allow it', async () => {
    const context = await chromium.browser.createBrowserContext();
    await context.overridePermissions(server.url, []);  // every permission refused, reading the clipboard too
    const page = await context.newPage();
    await page.setViewport(DESKTOP);
    await web.open(page, `${server.url}?log=debug`);
    await page.mouse.click(DESKTOP.width / 2, DESKTOP.height - 20);
    await page.waitForFunction(() => window.combrite.started);
    await web.frames(page, 30);
    await key(page, 'Tab');
    await key(page, 'ArrowDown');
    await key(page, 'Enter', 45);
    await web.waitForLog(page, /^Paste: The browser did not allow reading the clipboard\. To paste a level, allow clipboard access for this page in the browser's site settings/);
    await context.close();
  });
});
