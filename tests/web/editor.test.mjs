// The level editor in headless Chromium as a level maker meets it: a new board built by taps, saved
// into the browser's storage and offered as a download, the page reloaded, and the level loaded
// back from the levels kept in the browser, then a level file chosen on the device; and a copy the
// browser refuses, said in words, with the level offered as a download.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import * as web from './support.mjs';

const DESKTOP = { width: 1280, height: 720, hasTouch: true };
const MARK_BLUE = [5, 164, 235];
const SETTLE_FRAMES = 45;
const FROM_DEVICE = [640, 593];  // the load dialog's From Device... button at this size

const served = web.servedBrowser();

async function openEditor(page) {
  await web.open(page, `${served.server.url}?editor&log=debug`);
  await page.touchscreen.tap(DESKTOP.width / 2, DESKTOP.height / 2);
  await web.frames(page, SETTLE_FRAMES);
  assert.equal(await page.$('#start'), null, 'the tap took the start screen away');
}

async function ctrl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
  await web.frames(page, 5);
}

async function waitForFile(file) {
  for (let i = 0; i < 100; i++) {
    if (fs.existsSync(file) && fs.statSync(file).size > 0) return fs.readFileSync(file, 'utf8');
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no download at ${file}`);
}

describe('the editor in a browser', () => {
  it('saves a new level into the browser and as a download, loads it back after a reload, and opens a file from the device', async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'combrite-downloads-'));
    const page = await served.chromium.browser.newPage();
    await page.setViewport(DESKTOP);
    const cdp = await page.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await openEditor(page);
    await web.waitForLog(page, /Switched to EDITOR mode|Camera centred at/);

    // A new board, one cell placed in the middle and made blue.
    let from = (await web.log(page)).length;
    await ctrl(page, 'n');
    await web.waitForLog(page, /^New board$/, from);
    from = (await web.log(page)).length;
    const middle = [DESKTOP.width * 0.6, DESKTOP.height * 0.45];
    await page.touchscreen.tap(...middle);
    await web.frames(page, 5);
    await web.waitForLog(page, /^Cell placed at \(-?\d+, -?\d+\)$/, from);
    await page.touchscreen.tap(...middle);
    await web.frames(page, SETTLE_FRAMES);

    // Ctrl+S proposes the name; Enter saves.
    from = (await web.log(page)).length;
    await ctrl(page, 's');
    await page.keyboard.press('Enter');
    await web.waitForLog(page, /^Level saved to: \/user\/levels\/new_level\.combrite$/, from);
    const kept = await page.evaluate(() => Module.FS.readFile('/user/levels/new_level.combrite', { encoding: 'utf8' }));
    assert.equal(web.levelCells(kept).length, 1, 'the saved level holds the one cell');
    assert.equal(web.levelCells(kept)[0].blue, true, 'and it is blue');
    assert.equal(await waitForFile(path.join(downloads, 'new_level.combrite')), kept, 'the download is the saved text');
    await page.waitForFunction(() => window.combrite.savedAtLogLine >
      window.combrite.log.findIndex((l) => l.startsWith('Level saved to: ')));

    await page.reload();
    await page.waitForFunction(() => window.combrite && window.combrite.firstFrameMs !== null);
    await page.touchscreen.tap(DESKTOP.width / 2, DESKTOP.height / 2);
    await web.frames(page, SETTLE_FRAMES);
    from = (await web.log(page)).length;
    await ctrl(page, 'o');  // the kept level is chosen already: Enter opens it
    await page.keyboard.press('Enter');
    await web.waitForLog(page, /^Level opened: \/user\/levels\/new_level\.combrite$/, from);
    await web.frames(page, SETTLE_FRAMES);
    // A hidden blue cell wears a blue rim in the editor: count the rim's pixels around the cell.
    const point = await web.cellPoint(page, { x: 0, y: 0 });
    const image = await web.pixels(page);
    const radius = Math.ceil(26 * point.zoom);
    let blue = 0;
    for (let dy = -radius; dy <= radius; dy++) {
      for (let dx = -radius; dx <= radius; dx++) {
        const colour = web.pixelAt(image, point.x * point.ratio + dx, point.y * point.ratio + dy);
        if (web.colourDistance(colour, MARK_BLUE) < 60) blue++;
      }
    }
    assert.ok(blue > 0.1 * Math.PI * radius * radius, `the loaded cell wears its blue rim (${blue} pixels)`);

    // From Device... opens the page's file chooser at the tap; the chosen level becomes the board.
    const device = path.join(downloads, 'from_device.combrite');
    fs.writeFileSync(device, fs.readFileSync(path.join(web.ROOT, 'levels/minicascade.combrite'), 'utf8'));
    from = (await web.log(page)).length;
    await ctrl(page, 'o');
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 20000 }), page.touchscreen.tap(...FROM_DEVICE)]);
    await chooser.accept([device]);
    await web.waitForLog(page, /^Level opened from the device: from_device\.combrite$/, from);
    await web.waitForLog(page, /^Camera centred at .* box 546\.313972x420\.000000$/, from);  // with the free slots round it
    await page.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });

  it('says when the browser refuses a copy, and offers the level as a download instead', async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'combrite-downloads-'));
    const context = await served.chromium.browser.createBrowserContext();
    await context.overridePermissions(served.server.url, []);  // every permission refused, writing the clipboard too
    await context.setDownloadBehavior({ policy: 'allow', downloadPath: downloads });
    const page = await context.newPage();
    await page.setViewport(DESKTOP);
    await openEditor(page);
    await web.waitForLog(page, /Switched to EDITOR mode|Camera centred at/);
    const from = (await web.log(page)).length;
    await ctrl(page, 'c');
    await web.waitForLog(page, /^Level not copied: the browser did not allow writing the clipboard$/, from);
    const log = await web.log(page);
    assert.ok(!log.slice(from).some((l) => l.startsWith('Level copied to clipboard')), 'no copy is claimed');
    const offered = await waitForFile(path.join(downloads, 'new_level.combrite'));
    assert.ok(offered.startsWith('Combrite level v1\n'), 'the download is the level text');
    assert.ok(web.levelCells(offered).length > 0, 'with the board\'s cells');
    await context.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });
});
