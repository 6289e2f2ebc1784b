// The page's service worker: after one visit the game starts with the network off. It
// keeps this build's files under the build's version (the build writes SURUM); a new
// build's worker fills its own cache, takes over and drops the old one.
"use strict";
const SURUM = "/*SURUM*/";
const ONEK = "velkaran-";
const DOSYALAR = ["./", "index.html", "velkaran.js", "velkaran.wasm", "velkaran.data", "velkaran.webmanifest",
  "velkaran.svg", "velkaran-192.png", "velkaran-512.png"];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(ONEK + SURUM).then((c) => c.addAll(DOSYALAR.map((d) => new Request(d, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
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
