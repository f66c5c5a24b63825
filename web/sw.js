// Keeps the page, its code and its movies, so that the game plays with no network once it has been loaded.
// Each build has a cache of its own; a new build is taken when the page finds one waiting and no game is under way.
const version = '@VERSION@';
const cacheName = `duskmoor-${version}`;
// The game movie is large and fetched only when a game starts, so it is kept when the page first fetches it.
const atInstall = ['./', 'index.html', 'page.css', 'page.js', 'manifest.webmanifest', 'duskmoor.js', 'duskmoor.wasm',
  'Launcher.movie', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(atInstall.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('duskmoor-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-new-version') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept) return kept;
    const fetched = await fetch(request);
    // Kept only once whole: a download cut off midway is not the file.
    if (fetched.ok && fetched.status === 200) {
      const copy = fetched.clone();
      copy.arrayBuffer().then((body) => cache.put(request, new Response(body, {headers: copy.headers})))
        .catch(() => {});
    }
    return fetched;
  }));
});
