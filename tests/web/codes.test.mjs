// Random-level codes in the browser build: a code in the page's address makes the very level
// text the desktop makes of it (the table in tests/fixtures/random, one file per code), made on
// the Random panel after the page has drawn, and a code that does not read is said on the menu
// in words.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import * as web from './support.mjs';

const TABLE = path.join(web.ROOT, 'tests/fixtures/random');
const DESKTOP = { width: 1280, height: 720, hasTouch: true };

const session = web.servedBrowser();

// The level text the page's play screen logged for the code (debug lines, one per text line).
async function loggedLevel(page, code) {
  const heading = `Random level ${code}:`;
  await web.waitForLog(page, new RegExp(`^${heading}$`));
  const lines = await web.log(page);
  const at = lines.indexOf(heading);
  return lines.slice(at + 1);
}

describe('random-level codes in a browser', () => {
  it('makes of every code of the table the level text the desktop makes of it', async () => {
    const files = fs.readdirSync(TABLE).filter((f) => f.endsWith('.combrite')).sort();
    assert.ok(files.length >= 10, 'the table holds codes of every size and grade');
    const page = await session.chromium.browser.newPage();
    await page.setViewport(DESKTOP);
    const differing = [];
    for (const file of files) {
      const code = file.replace(/\.combrite$/, '');
      const expected = fs.readFileSync(path.join(TABLE, file), 'utf8').split('\n').slice(0, -1);
      await web.open(page, `${session.server.url}?code=${code}&log=debug`);
      const logged = (await loggedLevel(page, code)).slice(0, expected.length);
      if (logged.join('\n') !== expected.join('\n')) differing.push(code);
    }
    assert.deepEqual(differing, [], 'these codes gave another level in the browser');
    await page.close();
  });

  it('makes the code in the address on the Random panel, with its sign, after the first frame', async () => {
    const code = 'M3-31MZ-X';
    const page = await session.chromium.browser.newPage();
    // Each console line with the number of game frames drawn when it was written.
    await page.evaluateOnNewDocument(() => {
      const write = console.log;
      window.linesAtFrames = [];
      console.log = (...args) => {
        window.linesAtFrames.push({ line: String(args[0]), frames: window.combrite ? window.combrite.frames : 0 });
        write.apply(console, args);
      };
    });
    await page.setViewport(DESKTOP);
    await web.open(page, `${session.server.url}?code=${code}&log=debug`);
    await loggedLevel(page, code);
    const lines = await page.evaluate(() => window.linesAtFrames);
    const sign = lines.find((l) => l.line === `Making the random level ${code}`);
    const level = lines.find((l) => l.line === `Random level ${code}:`);
    assert.ok(sign, 'the Random panel makes the level, with its sign');
    assert.ok(lines.indexOf(sign) < lines.indexOf(level));
    assert.ok(level.frames >= 1, `the level was made after ${level.frames} frames`);
    await page.close();
  });

  it('says on the menu why a code in the address cannot be played', async () => {
    const page = await session.chromium.browser.newPage();
    await page.setViewport(DESKTOP);
    await web.open(page, `${session.server.url}?code=M3-8U2K-Q`);
    await web.waitForLog(page, /^ERROR: The address's level code "M3-8U2K-Q" cannot be played\. The code holds a sign that no code uses: U\.$/);
    assert.ok(!(await web.log(page)).some((line) => line.startsWith('Loading level from text')), 'no level is started');
    await page.close();
  });
});
