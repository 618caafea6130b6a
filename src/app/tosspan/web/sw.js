// The offline copy of the site: every file of the build is cached on the first visit (the list
// and the version are written in by scripts/web), and later visits are served from the cache,
// so the game starts with the network off. A new build has a new version: its files replace the
// old cache when the new worker takes over.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "tosspan-" + VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.startsWith("tosspan-") && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  // The page's address with its query (?events) is the page.
  const key = url.pathname.endsWith("/") ? new Request(url.pathname + "index.html") : new Request(url.pathname);
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key).then(function (hit) { return hit || fetch(event.request); });
  }));
});
