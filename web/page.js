'use strict';

// The page around the game: it loads the launcher movie and the game's code, fetches the game movie when the game
// asks, and turns what a browser does (presses, the back button, a hidden page) into what the game expects.
(() => {
  const canvas = document.getElementById('canvas');
  const progress = document.getElementById('progress');
  const filled = document.getElementById('filled');
  const movieFolder = '/movies';
  const stageWidth = 800;

  let sound = null;
  let wakeLock = null;
  let gameFetched = false;
  let askedForScreen = false;
  let worker = null;
  const hadWorker = 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null;

  // Between the start button and the pumpkins, in the launcher's own points.
  function placeProgress() {
    const areaHeight = stageWidth * canvas.clientHeight / Math.max(canvas.clientWidth, 1);
    progress.style.top = `${(362 / areaHeight) * 100}%`;
    progress.style.height = `${(16 / areaHeight) * 100}%`;
  }

  function showProgress(share) {
    placeProgress();
    progress.hidden = false;
    filled.style.width = `${Math.round(share * 100)}%`;
  }

  // Resolves to the whole file, or rejects when it cannot be had or comes only in part.
  async function download(url, onProgress) {
    const response = await fetch(url);
    if (!response.ok || !response.body) throw new Error(`${url}: ${response.status}`);
    // A compressed answer gives the length of what was sent, not of the file.
    const total = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      received += value.length;
      if (total > 0) onProgress(Math.min(received / total, 1));
    }
    if (total > 0 && received !== total) throw new Error(`${url}: cut off at ${received} of ${total} bytes`);
    const whole = new Uint8Array(received);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole;
  }

  function takeNewVersion() {
    if (worker && worker.waiting && hadWorker) worker.waiting.postMessage('take-new-version');
  }

  const page = {
    fetchMovie(url, file, done) {
      gameFetched = true;
      showProgress(0);
      download(url, showProgress).then((bytes) => {
        Module.FS.writeFile(file, bytes, {canOwn: true});  // the file system keeps these bytes, uncopied
        return true;
      }, (error) => {
        console.warn(error.message);
        return false;
      }).then((fetched) => {
        progress.hidden = true;
        done(fetched);
      });
    },

    keepAwake() {
      if (!('wakeLock' in navigator) || document.visibilityState !== 'visible' || (wakeLock && !wakeLock.released)) {
        return;
      }
      navigator.wakeLock.request('screen').then((lock) => {
        wakeLock = lock;
      }, () => {});
    },

    openLink(url) {
      const opened = window.open(url, '_blank', 'noopener,noreferrer');
      if (opened) opened.opener = null;
    },

    // The game has ended: the launcher shows again, or the back button leaves the page from the launcher.
    end(leavePage) {
      takeNewVersion();
      if (leavePage) history.go(-2);
      setTimeout(() => location.reload(), leavePage ? 500 : 0);
    },

    soundOpened(context) {
      sound = context.audioCtx;
      const limiter = sound.createDynamicsCompressor();
      limiter.threshold.value = -1;
      limiter.knee.value = 0;
      limiter.ratio.value = 20;
      limiter.attack.value = 0.003;
      limiter.release.value = 0.1;
      context.gain.disconnect();
      context.gain.connect(limiter);
      limiter.connect(sound.destination);
      unlockAudio();
    },
  };

  // Browsers let a page sound only after a press; a limiter keeps gains above 1 from clipping, as on the desktop.
  function unlockAudio() {
    if (sound && sound.state === 'suspended') sound.resume().catch(() => {});
  }

  // Landscape can be locked only in full screen, which a phone or tablet is given at its first touch.
  function fillScreen() {
    const installed = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    if (!installed && !document.fullscreenElement && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen({navigationUI: 'hide'}).then(lockLandscape, () => {});
    } else {
      lockLandscape();
    }
  }

  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
  }

  function onPress(event) {
    unlockAudio();
    page.keepAwake();
    if (event.type === 'touchend' && !askedForScreen) {
      askedForScreen = true;  // once: a player who leaves full screen is not pulled back into it
      fillScreen();
    }
  }
  for (const type of ['pointerup', 'touchend', 'keydown']) window.addEventListener(type, onPress, true);
  window.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') page.keepAwake();
  });

  // The back button goes one step back in the page's history; the page takes that step back again and tells the
  // game, so that back does in the game what it does there and never leaves the page mid-game.
  if (!history.state || history.state.duskmoor !== 'game') {
    history.replaceState({duskmoor: 'base'}, '');
    history.pushState({duskmoor: 'game'}, '');
  }
  window.addEventListener('popstate', (event) => {
    if (!event.state || event.state.duskmoor !== 'base') return;
    history.pushState({duskmoor: 'game'}, '');
    if (Module._duskmoorBack) Module._duskmoorBack();
  });

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').then((registration) => {
      worker = registration;
      const takeIfIdle = () => {
        if (!gameFetched) takeNewVersion();
      };
      takeIfIdle();
      registration.addEventListener('updatefound', () => {
        registration.installing.addEventListener('statechange', takeIfIdle);
      });
    }, (error) => console.warn(`no offline play: ${error.message}`));
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (hadWorker && !gameFetched) location.reload();
    });
  }

  const launcher = download('Launcher.movie', () => {});
  // ?seed=N replays the same game, as the desktop's --seed does.
  const seed = new URLSearchParams(location.search).get('seed');
  window.Module = {
    canvas,
    page,
    arguments: seed ? ['--seed', seed] : [],
    preRun: [() => {
      Module.addRunDependency('launcher');
      launcher.then((bytes) => {
        Module.FS.mkdir(movieFolder);
        Module.FS.writeFile(`${movieFolder}/Launcher.movie`, bytes);
        Module.removeRunDependency('launcher');
      }, (error) => console.error(error.message));
    }],
  };
  const code = document.createElement('script');
  code.src = 'duskmoor.js';
  document.body.appendChild(code);
})();
