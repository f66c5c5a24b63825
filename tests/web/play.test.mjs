// Plays the web page as a child does, by touch at real positions, beside the desktop build playing the same game
// with the same seed, whose pictures of the same moments the page's must resemble.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { Phone, desktopFolder, launchBrowser, scratch, servePage } from './browser.mjs';
import { driveBeside, labelled, play, reach, screen, seedForDoor1, spot, toFirstWish, toHallway, touchUntil }
  from './play.mjs';

let server;
let browser;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('a phone plays from the launcher through the hallway into a room and serves a wish', async () => {
  const seed = await seedForDoor1();
  const phone = await Phone.open(browser, server.origin, 'phone', `?seed=${seed}`);
  const drive = await driveBeside(phone, seed);
  try {
    const wish = toFirstWish(drive);
    wish.at(-1).press = ['pimsy8', 'hitPimsyFloor'];
    await play(phone, drive, [
      ...wish,
      // Served: the score shows the points for it.
      { moment: 'room-served', area: [300, 0, 520, 40], when: async () => (await drive.clip('scoreText')).text !== '0' },
    ]);
    assert.deepEqual(phone.errors, []);
    const elsewhere = phone.requests.filter((url) => !url.startsWith(server.origin));
    assert.deepEqual(elsewhere, [], 'the page asks nothing of another origin');
  } finally {
    drive.close();
    await phone.close();
  }
});

// What a phone does to a page: it hides it when another app comes, and its back button goes back in the history.
async function hidePage(phone, hidden) {
  await phone.page.evaluate((hide) => {
    for (const [name, value] of [['hidden', hide], ['visibilityState', hide ? 'hidden' : 'visible']]) {
      Object.defineProperty(document, name, { value, configurable: true });
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page pauses the game, and the back button resumes it and then leaves the game', async () => {
  const phone = await Phone.open(browser, server.origin, 'phone', '?seed=1');
  const drive = await driveBeside(phone, 1);
  try {
    await play(phone, drive, [
      ...toHallway(drive),
      { moment: 'hallway-knock', when: labelled(drive, 'bubble', 'canAct'), clip: 'bubble' },
    ]);
    await hidePage(phone, true);
    await drive.send('deactivate');
    await hidePage(phone, false);
    await drive.send('activate');
    assert.equal((await drive.send('tick 5')).paused, true);
    await reach(phone, drive, 'paused', { clip: 'btnPlay', seconds: 10 });

    await phone.page.goBack();
    assert.equal((await drive.send('back')).paused, false);
    await drive.send('tick 5');
    await reach(phone, drive, 'resumed', { clip: 'bubble', seconds: 10 });

    await phone.page.goBack();
    await drive.send('back');
    await drive.until('the welcome screen', screen(drive, 'welcome'));
    await drive.send('tick 20');
    await reach(phone, drive, 'back-to-welcome', { clip: 'BtnPlay', seconds: 15 });
    assert.ok(phone.page.url().startsWith(server.origin), 'back never leaves the page mid-game');
    assert.deepEqual(phone.errors, []);
  } finally {
    drive.close();
    await phone.close();
  }
});

test('a game movie that cannot be had or comes cut off gives the message, and the next press tries again', async () => {
  // The desktop game beside it finds no game movie at all.
  const lacking = fs.mkdtempSync(path.join(scratch, 'movies-'));
  fs.copyFileSync(path.join(desktopFolder, 'Launcher.movie'), path.join(lacking, 'Launcher.movie'));
  const phone = await Phone.open(browser, server.origin, 'tablet');
  const drive = await driveBeside(phone, 1, lacking);
  try {
    for (const fault of ['missing', 'cut']) {
      server.fault = fault;
      if (fault === 'missing') {
        await play(phone, drive, [
          toHallway(drive)[0],
          { moment: 'load-error', when: async () => (await drive.clip('bar.loadError')).visible, clip: 'bar.loadError' },
        ]);
      } else {
        await phone.touch(await spot(drive, 'start2'));
        await phone.page.waitForTimeout(3000);
        await reach(phone, drive, 'cut-off', { clip: 'bar.loadError', seconds: 10 });
      }
    }
    server.fault = null;
    const start = await spot(drive, 'start2');
    const welcome = await driveBeside(phone, 1);
    try {
      await welcome.until('the start button is armed', async () => (await welcome.clip('bar.bar')).frame >= 126);
      await welcome.tap(start);
      await welcome.until('the welcome screen', screen(welcome, 'welcome'));
      await welcome.send('tick 20');
      await touchUntil(phone, [start], (seconds) => reach(phone, welcome, 'retried', { clip: 'BtnPlay', seconds }), 10);
    } finally {
      welcome.close();
    }
    assert.deepEqual(phone.errors, []);
  } finally {
    server.fault = null;
    drive.close();
    await phone.close();
  }
});

test('once loaded the page plays with no network', async () => {
  const phone = await Phone.open(browser, server.origin, 'phone');
  const drive = await driveBeside(phone, 1);
  try {
    await phone.page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null);
    await play(phone, drive, [toHallway(drive)[0],
      { moment: 'online', when: screen(drive, 'welcome'), settle: 20, clip: 'BtnPlay' }]);
    // The game movie is kept once it has come whole.
    await phone.page.waitForFunction(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('duskmoor-'));
      const kept = await Promise.all(names.map(async (name) => (await caches.open(name)).keys()));
      return kept.flat().some((request) => request.url.endsWith('/Duskmoor.movie'));
    });

    await phone.context.setOffline(true);
    await phone.page.reload();
    await phone.page.waitForFunction(() => window.Module?.calledRun);
    const offline = await driveBeside(phone, 1);
    try {
      await play(phone, offline, [toHallway(offline)[0],
        { moment: 'offline', when: screen(offline, 'welcome'), settle: 20, clip: 'BtnPlay' }]);
    } finally {
      offline.close();
    }
    assert.deepEqual(phone.errors, []);
  } finally {
    await phone.context.setOffline(false);
    drive.close();
    await phone.close();
  }
});

test('the page takes a new version when one is served and no game is under way', async () => {
  const phone = await Phone.open(browser, server.origin, 'phone');
  const kept = () => phone.page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('duskmoor-')));
  try {
    await phone.page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null);
    const [first] = await kept();
    server.version = 'a-newer-build';
    await phone.page.reload();
    // It loads itself again once the new version has taken over; the old one's files are let go.
    await phone.page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === 'duskmoor-a-newer-build';
    }, null, { timeout: 60000 });
    assert.notEqual(first, 'duskmoor-a-newer-build');
    await phone.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  } finally {
    server.version = null;
    await phone.close();
  }
});

// Records what the page asks of the browser's sound and screen, which a headless browser neither plays nor dims.
function watchSoundAndScreen() {
  window.audioContexts = [];
  window.limiters = 0;
  const AudioContext = window.AudioContext;
  window.AudioContext = class extends AudioContext {
    constructor(...args) {
      super(...args);
      window.audioContexts.push(this);
    }

    createDynamicsCompressor() {
      window.limiters += 1;
      return super.createDynamicsCompressor();
    }
  };
  window.wakeLocks = 0;
  if (navigator.wakeLock) {
    const request = navigator.wakeLock.request.bind(navigator.wakeLock);
    navigator.wakeLock.request = (type) => {
      window.wakeLocks += 1;
      return request(type);
    };
  }
}

test('the first touch starts the sound, and the page keeps the screen awake while it is shown', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
    hasTouch: true, isMobile: true });
  await context.addInitScript(watchSoundAndScreen);
  const page = await context.newPage();
  const phone = new Phone(context, page, server.origin);
  await page.goto(`${server.origin}/?seed=1`);
  await page.waitForFunction(() => window.Module?.calledRun && document.getElementById('canvas').width > 300);
  const drive = await driveBeside(phone, 1);
  try {
    await play(phone, drive, [...toHallway(drive),
      { moment: 'hallway-knock', when: labelled(drive, 'bubble', 'canAct'), clip: 'bubble' }]);
    const sound = await page.evaluate(() => window.audioContexts.map((output) => output.state));
    assert.deepEqual(sound, ['running'], 'one output, running after the presses');
    assert.equal(await page.evaluate(() => window.limiters), 1, 'a limiter after the output, as on the desktop');
    assert.ok(await page.evaluate(() => window.wakeLocks) > 0, 'the screen is asked to stay awake');
    assert.deepEqual(phone.errors, []);
  } finally {
    drive.close();
    await context.close();
  }
});
