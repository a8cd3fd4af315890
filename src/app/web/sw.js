// The offline copy of the game: every file of one build, kept under that build's version and
// answered from there before the network. A new build brings a new version of this script; the
// browser installs it at the next start, it fetches the new build whole and drops the old one.
"use strict";
const VERSION = "/*VERSION*/";
const FILES = [/*FILES*/];
const CACHE = "combrite-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("combrite-") && key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The page's own files only; the community board and everything else go to the network as ever.
// A page address with a query or a level link is the page itself.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
