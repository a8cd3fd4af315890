// The browser build as a phone game: the back gesture goes back in the game and leaves the page
// from the menu's main column, the phone reports itself mobile, the download comes compressed and
// side by side with the vault's levels, the sounds and the music after the first frame, a failed download
// says so with a Retry, a level named in the address opens (or says why not), a solved level
// shared as a link opens in another browser, and the game keeps itself for play without a network.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, describe, it } from 'node:test';
import * as web from './support.mjs';

const levelText = (name) => fs.readFileSync(path.join(web.ROOT, 'levels', name), 'utf8');
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 720 };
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

// A phone's page in a context of its own: no service worker, storage or cache from another test.
async function phonePage(viewport = PHONE) {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setUserAgent(ANDROID_AGENT);
  await page.setViewport(viewport);
  page.once('close', () => context.close().catch(() => {}));
  return page;
}

// Opens the page from a blank one (so going back has somewhere to go) and taps the start away.
async function start(page, query = '') {
  await web.open(page, `${server.url}${query}${query ? '&' : '?'}log=debug`);
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);
  await page.waitForFunction(() => window.combrite.started);
  await web.frames(page, 30);
}

// How many device pixels differ between two screenshots.
function changedPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    if (Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]) > 60) count++;
  }
  return count;
}


describe('the game as a phone game', () => {
  it('takes the back gesture as the back request: the pause menu opens and closes, the page stays', async () => {
    const page = await phonePage();
    await start(page, '?level=tutorial1');
    await web.waitForLog(page, /^Browser: mobile yes, /);
    await web.waitForLog(page, /^Camera centred at /);
    await web.frames(page, 30);
    const board = await web.pixels(page);
    const address = page.url();

    let from = (await web.log(page)).length;
    await page.goBack();
    await web.waitForLog(page, /^Back request from the browser's history$/, from);
    await web.frames(page, 30);
    const paused = await web.pixels(page);
    assert.equal(page.url(), address, 'the page stayed');
    assert.ok(changedPixels(board, paused) > board.width * board.height / 10, 'the pause menu covers the board');

    from = (await web.log(page)).length;
    await page.goBack();
    await web.waitForLog(page, /^Back request from the browser's history$/, from);
    await web.frames(page, 30);
    assert.equal(page.url(), address, 'the page stayed again');
    assert.ok(changedPixels(board, await web.pixels(page)) < board.width * board.height / 50, 'the pause menu closed');
    await page.close();
  });

  it('leaves the page at the menu\'s main column, the way the player came', async () => {
    const page = await phonePage();
    await start(page);
    await page.goBack().catch(() => { /* the page leaves while going back */ });
    await page.waitForFunction(() => location.href === 'about:blank', { timeout: 20000 });
    await page.close();
  });

  it('reports a desktop without touch as not mobile', async () => {
    const page = await phonePage(DESKTOP);
    await web.open(page, server.url);
    await web.waitForLog(page, /^Browser: mobile no, touch points 0, coarse pointer no$/);
    await page.close();
  });

  it('sends the build compressed, fetches its files side by side, the vault, the sounds and the music after the first frame', async () => {
    for (const name of ['', 'combrite.js', 'combrite.wasm']) {
      const reply = await fetch(server.url + name, { headers: { 'Accept-Encoding': 'gzip' } });
      assert.equal(reply.headers.get('content-encoding'), 'gzip', name || 'the page');
      const raw = fs.statSync(path.join(web.ROOT, 'build-web/dist', name || 'index.html')).size;
      assert.ok(Number(reply.headers.get('content-length')) < raw * 0.6, `${name || 'the page'} is sent compressed`);
    }
    assert.equal((await fetch(`${server.url}combrite.wasm`)).headers.get('content-type'), 'application/wasm');

    const page = await phonePage();
    await start(page);
    await page.waitForFunction(() => window.combrite.musicReady && window.combrite.vaultReady, { timeout: 30000 });
    const timing = await page.evaluate(() => {
      const entry = (name) => performance.getEntriesByType('resource').find((e) => e.name.endsWith(`/${name}`))?.toJSON();
      return { js: entry('combrite.js'), wasm: entry('combrite.wasm'), data: entry('combrite.data'),
        vault: entry('combrite-vault.data'), sounds: entry('combrite-sounds.data'), music: entry('combrite-music.data'), firstFrame: window.combrite.firstFrameMs };
    });
    const overlap = (a, b) => a.startTime < b.responseEnd && b.startTime < a.responseEnd;
    assert.ok(overlap(timing.wasm, timing.data) && overlap(timing.js, timing.wasm),
      `the script, the code and the resources arrived side by side (${JSON.stringify(timing)})`);
    assert.ok(timing.music.startTime > timing.firstFrame, 'the music was asked for after the first frame');
    assert.ok(timing.vault.startTime > timing.firstFrame, 'the vault was asked for after the first frame');
    assert.ok(timing.sounds.startTime > timing.firstFrame, 'the sound effects were asked for after the first frame');
    await page.close();
  });

  it('says a failed download in words with a Retry, and the Retry starts the game', async () => {
    const page = await phonePage();
    await page.setRequestInterception(true);
    let refuse = true;
    page.on('request', (request) => {
      if (refuse && request.url().endsWith('/combrite.data')) request.abort('internetdisconnected');
      else request.continue();
    });
    await page.goto(server.url);
    await page.waitForFunction(() => document.querySelector('#start.failed'), { timeout: 30000 });
    const said = await page.$eval('#start .status', (e) => e.textContent);
    assert.match(said, /could not be downloaded .*combrite\.data.*Check the connection and retry/);
    assert.ok(await page.$eval('#retry', (e) => e.offsetHeight >= 44 && e.offsetWidth >= 44), 'a Retry a finger can press');
    refuse = false;
    await page.tap('#retry');
    await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 30000 });
    assert.equal(await page.$eval('#start .hint', (e) => e.textContent), 'Tap to start');
    await page.close();
  });

  it('shows the download\'s progress on the start screen while it loads', async () => {
    const page = await phonePage();
    const shown = [];
    await page.exposeFunction('sawProgress', (text) => shown.push(text));
    await page.evaluateOnNewDocument(() => {
      new MutationObserver(() => {
        const status = document.querySelector('#start .status');
        if (status) window.sawProgress(status.textContent);
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await web.open(page, server.url);
    const percents = shown.map((t) => /^Loading (\d+)%$/.exec(t)).filter(Boolean).map((m) => Number(m[1]));
    assert.ok(percents.length >= 2, `progress was shown while loading (${shown.join(' | ')})`);
    assert.ok(percents.some((p) => p > 0 && p < 100), 'a share between none and all was shown');
    assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'the progress never went back');
    await page.close();
  });

  it('opens a shipped level named without ".combrite", and says on the menu when a name is refused or unknown', async () => {
    const cases = [
      { name: 'tutorial1', log: /^Loading level from text, length: / },
      { name: '../../etc/passwd', log: /^ERROR: The address asks for the level "\.\.\/\.\.\/etc\/passwd", which is not the name of a level the game ships\.$/ },
      { name: 'no_such_level', log: /^ERROR: The game has no level named "no_such_level"\.$/ },
    ];
    for (const c of cases) {
      const page = await phonePage();
      await web.open(page, `${server.url}?level=${encodeURIComponent(c.name)}`);
      await web.waitForLog(page, c.log);
      await page.close();
    }
  });

  it('says on the menu when a level link does not unpack', async () => {
    const page = await phonePage();
    await web.open(page, `${server.url}#level=not-a-level-at-all`);
    await web.waitForLog(page, /^ERROR: This link's level could not be read \(.+\)\. Ask for the link again, whole\.$/);
    await page.close();
  });
});

// Marks every hidden cell of the level on the screen right by clicks and confirms: the level ends.
async function solve(page, text) {
  for (const cell of web.levelCells(text).filter((c) => !c.revealed)) {
    const p = await web.cellPoint(page, cell);
    for (let i = cell.blue ? 1 : 2; i > 0; i--) {
      await page.mouse.click(p.x, p.y);
      await web.frames(page, 2);
    }
  }
  await page.keyboard.press('Enter');
  await web.waitForLog(page, /^Level completed!$/);
}

describe('the game without a network', () => {
  it('plays a level offline after the first visit', async () => {
    const own = await web.serve();
    const browser = await web.launch();
    try {
      const page = await browser.browser.newPage();
      await page.setViewport(DESKTOP);
      const url = `${own.url}?level=tutorial1&log=debug`;
      await web.open(page, url);
      await page.waitForFunction(() => window.combrite.offlineReady && navigator.serviceWorker.controller, { timeout: 60000 });
      own.stop();
      await page.reload();
      await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 30000 });
      await page.mouse.click(DESKTOP.width / 2, DESKTOP.height / 2);
      await web.waitForLog(page, /^Camera centred at /);
      await web.frames(page, 30);
      await solve(page, levelText('tutorial1.combrite'));
    } finally {
      await browser.close();
      own.stop();
    }
  });

  it('replaces the kept build with an update at the next start, and serves the update from then on', async () => {
    // The update is the build with another page and so another version of the service worker,
    // as a new build brings; the server serves its files and their compressed copies.
    const dist = fs.mkdtempSync(path.join(os.tmpdir(), `combrite-update-${process.pid}-`));
    fs.cpSync(path.join(web.ROOT, 'build-web/dist'), dist, { recursive: true });
    const own = await web.serve(dist);
    const browser = await web.launch();
    const rewrite = (name, change) => {
      const file = path.join(dist, name);
      const text = change(fs.readFileSync(file, 'utf8'));
      fs.writeFileSync(file, text);
      fs.writeFileSync(`${file}.gz`, zlib.gzipSync(text));
    };
    const kept = (page) => page.evaluate(() => caches.keys());
    try {
      const page = await browser.browser.newPage();
      await page.setViewport(DESKTOP);
      await web.open(page, own.url);
      await page.waitForFunction(() => window.combrite.offlineReady && navigator.serviceWorker.controller, { timeout: 60000 });
      const before = await kept(page);
      assert.equal(before.length, 1, `one kept build (${before})`);

      rewrite('index.html', (t) => t.replace('<title>Combrite</title>', '<title>Combrite</title><meta name="build" content="update">'));
      let version;
      rewrite('sw.js', (t) => t.replace(/const VERSION = "([0-9a-f]+)";/, (m, v) => `const VERSION = "${version = `${v}0`}";`));
      assert.ok(version, 'the worker names its version');

      // The next start still runs the kept build, while the browser fetches the update.
      await page.reload();
      await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 30000 });
      assert.equal(await page.$('meta[name=build]'), null, 'the kept build answered the start that found the update');
      await page.waitForFunction((name) => caches.keys().then((keys) => keys.length === 1 && keys[0] === name),
        { timeout: 60000 }, `combrite-${version}`);

      // The start after it runs the update, from the kept copy even without the server.
      own.stop();
      await page.reload();
      await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null, { timeout: 30000 });
      assert.notEqual(await page.$('meta[name=build]'), null, 'the update answered the start after');
    } finally {
      await browser.close();
      own.stop();
      fs.rmSync(dist, { recursive: true, force: true });
    }
  });

  it('shares a solved level as a link that opens the same level in a fresh browser profile', async () => {
    const text = levelText('tutorial1.combrite');
    let link;
    const first = await web.launch();
    try {
      const page = await first.browser.newPage();
      await page.setViewport(DESKTOP);
      await web.open(page, `${server.url}?level=tutorial1&log=debug`);
      await page.mouse.click(DESKTOP.width / 2, DESKTOP.height / 2);
      await web.waitForLog(page, /^Camera centred at /);
      await web.frames(page, 30);
      await solve(page, text);
      await web.frames(page, 60);
      // To the overlay's Share button by keyboard, and pressed.
      for (let i = 0; i < 6 && !(await web.log(page)).includes('Keyboard focus: ShareButton'); i++) {
        await page.keyboard.press('Tab');
        await web.frames(page, 3);
      }
      await page.keyboard.press('Enter');
      await web.waitForLog(page, /^Level link copied: /);
      link = (await web.log(page)).find((l) => l.startsWith('Level link copied: ')).slice('Level link copied: '.length);
    } finally {
      await first.close();
    }
    assert.match(link, new RegExp(`^${server.url.replace(/[.]/g, '\\.')}#level=[A-Za-z0-9_-]+$`));

    const fresh = await web.launch();
    try {
      const page = await fresh.browser.newPage();
      await page.setViewport(DESKTOP);
      await web.open(page, link);
      await web.waitForLog(page, new RegExp(`^Loading level from text, length: ${Buffer.byteLength(text)}$`));
      await page.mouse.click(DESKTOP.width / 2, DESKTOP.height / 2);
      await web.waitForLog(page, /^Camera centred at /);
      const saved = await page.evaluate(() => { try { return Module.FS.readFile('/user/save_data.json', { encoding: 'utf8' }); } catch { return ''; } });
      assert.ok(!saved.includes('tutorial1'), 'a shared level records nothing');
    } finally {
      await fresh.close();
    }
  });
});
