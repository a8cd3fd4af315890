// The browser's HTTP transport (fetch) in headless Chromium, against a server of the test's own:
// a reply with its status, headers and body, an error status, the body cap, the time-out, a
// refused connection, addresses it will not start, and a cancelled transfer that never answers.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, it } from 'node:test';
import * as web from './support.mjs';

const CHECKS = path.join(web.ROOT, 'build-web/web-checks');
let server;
let base;
let chromium;
const hanging = [];

before(async () => {
  server = http.createServer((request, reply) => {
    const url = new URL(request.url, 'http://x');
    if (url.pathname === '/hello') return reply.writeHead(200, { 'Content-Type': 'text/plain' }).end('hello');
    if (url.pathname === '/big') return reply.writeHead(200).end(Buffer.alloc(2 * 1024 * 1024, 'x'));
    if (url.pathname === '/hang') return hanging.push(reply);  // never answered
    const file = path.join(CHECKS, path.basename(url.pathname));
    if (url.pathname !== '/' && fs.existsSync(file)) {
      const type = file.endsWith('.html') ? 'text/html' : file.endsWith('.wasm') ? 'application/wasm' : 'text/javascript';
      return reply.writeHead(200, { 'Content-Type': type }).end(fs.readFileSync(file));
    }
    return reply.writeHead(404).end('no such page');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
  chromium = await web.launch();
});

after(async () => {
  await chromium.close();
  for (const reply of hanging) reply.destroy();
  server.close();
});

it('carries out GETs with the desktop transport\'s results, and delivers them on the main loop', async () => {
  const closed = `http://127.0.0.1:${await web.freePort()}/`;
  const page = await chromium.browser.newPage();
  await page.goto(`${base}fetch_transport_check.html?closed=${encodeURIComponent(closed)}`);
  await page.waitForFunction(() => window.transportResults, { timeout: 30000 });
  const r = await page.evaluate(() => window.transportResults);

  assert.deepEqual(r.not_http, { started: false });
  assert.deepEqual(r.no_host, { started: false });
  assert.equal(r.hello.result, 'SUCCESS');
  assert.equal(r.hello.status, 200);
  assert.equal(r.hello.body, 'hello');
  assert.ok(r.hello.headers.some((h) => /^content-type: text\/plain/i.test(h)), r.hello.headers.join('; '));
  assert.deepEqual([r.missing.result, r.missing.status, r.missing.body], ['SUCCESS', 404, 'no such page']);
  assert.equal(r.too_big.result, 'BODY_SIZE_LIMIT_EXCEEDED');
  assert.equal(r.too_big.body, '', 'a reply over the cap brings no body');
  assert.equal(r.hang.result, 'TIMEOUT');
  assert.equal(r.closed.result, 'CANT_CONNECT');
  for (const name of ['hello', 'missing', 'too_big', 'hang', 'closed']) assert.equal(r[name].on_main_loop, true, name);
  assert.equal(r.cancelled_started, true);
  assert.equal(await page.evaluate(() => window.cancelledReplyRan === true), false, 'a cancelled transfer never answers');
  await page.close();
});
