// The page's service worker: after one visit the game starts with the network off. It
// keeps this build's files under the build's version (the build writes SURUM); a new
// build's worker fills its own cache, takes over and drops the old one.
"use strict";
const SURUM = "/*SURUM*/";
const ONEK = "velkaran-";
// Each entry is one download; the others are the same bytes under another name.
const DOSYALAR = [["./", "index.html"], ["velkaran.js"], ["velkaran.wasm"], ["velkaran.data"], ["velkaran.webmanifest"],
  ["velkaran.svg"], ["velkaran-192.png"], ["velkaran-512.png"]];

// The page registers the worker once it has its game: what the page downloaded is in this
// cache already (the page put it there), and the rest is asked of the server with the
// browser's HTTP cache in between, which answers with what the page's visit brought
// unless the server says it changed. A first visit moves each byte once.
self.addEventListener("install", (e) => {
  e.waitUntil((async () => {
    const c = await caches.open(ONEK + SURUM);
    await Promise.all(DOSYALAR.map(async (adlar) => {
      const eksik = [];
      for (const ad of adlar) if (!(await c.match(ad))) eksik.push(ad);
      if (!eksik.length) return;
      const yanit = await fetch(new Request(adlar[0], { cache: "no-cache" }));
      if (!yanit.ok) throw new Error(adlar[0] + ": " + yanit.status);
      await Promise.all(eksik.map((ad) => c.put(ad, yanit.clone())));
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((adlar) => Promise.all(adlar.filter((a) => a.startsWith(ONEK) && a !== ONEK + SURUM).map((a) => caches.delete(a))))
    .then(() => self.clients.claim()));
});

// The build's own files come from its cache, so a page and its game are always of one
// build; anything else (a player's music is not fetched) goes to the network.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET" || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(caches.open(ONEK + SURUM).then((c) => c.match(e.request, { ignoreSearch: true })
    .then((r) => r || fetch(e.request))));
});
