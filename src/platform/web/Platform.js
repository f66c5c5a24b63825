// The page's side of the game's platform layer: what the C++ code asks of the browser.
mergeInto(LibraryManager.library, {
  duskmoorFetch: function (request, url, file) {
    Module.page.fetchMovie(UTF8ToString(url), UTF8ToString(file), function (fetched) {
      Module._duskmoorFetched(request, fetched);
    });
  },
  duskmoorKeepAwake: function () {
    Module.page.keepAwake();
  },
  duskmoorOpenLink: function (url) {
    Module.page.openLink(UTF8ToString(url));
  },
  duskmoorEnd: function (leavePage) {
    Module.page.end(!!leavePage);
  },
  // OpenAL makes its context at the first sound; the page puts a limiter after it, and resumes it at a press.
  duskmoorSoundOpened: function () {
    Module.page.soundOpened(AL.currentCtx);
  },
  duskmoorSoundOpened__deps: ['$AL'],
});
