// Plays the web page as a child does, by touch at real positions, beside the desktop build playing the same game
// with the same seed, whose pictures of the same moments the page's must resemble.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { Drive } from './drive.mjs';
import { Phone, desktopFolder, difference, launchBrowser, scratch, servePage } from './browser.mjs';

const program = path.join(desktopFolder, 'duskmoor-drive');
const alike = 0.07;  // of the full range, averaged over a small copy of each picture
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

const label = async (drive, clip) => (await drive.clip(clip))?.label;
const spot = async (drive, clip) => (await drive.clip(clip)).spot;

// The desktop game, playing along, at the size in pixels of the page's canvas.
async function driveBeside(phone, seed, movies = desktopFolder) {
  const box = await phone.canvas();
  const density = await phone.page.evaluate(() => devicePixelRatio);
  const size = `${Math.round(box.width * density)}x${Math.round(box.height * density)}`;
  return new Drive(program, ['--seed', String(seed), '--size', size, '--movies', movies]);
}

// Waits until the page shows what the desktop shows now where it matters, in the box of one clip (or all of the
// screen); returns how far apart they were.
async function reach(phone, drive, moment, { clip = null, area = null, seconds = 30, within = alike } = {}) {
  const expected = path.join(scratch, `${moment}-desktop.png`);
  const answer = await drive.send(`shot ${expected}`);
  let box = null;
  if (clip || area) {
    const bounds = area ?? (await drive.clip(clip))?.bounds;
    assert.ok(bounds, `${clip} shows nothing`);
    const { width } = await phone.canvas();
    const scale = (width * (await phone.page.evaluate(() => devicePixelRatio))) / 800;
    box = bounds.map((value) => Math.max(0, Math.round(value * scale)));
  }
  const seen = path.join(scratch, `${moment}-page.png`);
  let closest = 1;
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    const now = difference(await phone.shot(seen), expected, box);
    if (process.env.DUSKMOOR_DIFFERENCES) console.log(moment, now.toFixed(4));
    closest = Math.min(closest, now);
    if (closest < within) {
      await phone.page.waitForTimeout(500);  // a picture can come a little before what it shows may be pressed
      return answer;
    }
    await phone.page.waitForTimeout(250);
  }
  assert.fail(`the page never showed ${moment} as the desktop does (closest ${closest.toFixed(3)}; see ${scratch})`);
}

// The desktop game takes the presses once, at the moment it waits for them. The page takes them when its picture
// shows that moment; as a picture can come a little before the press is taken, the page is pressed again while the
// next moment does not come.
async function press(drive, clips) {
  const points = [];
  for (const clip of clips) {
    const point = await spot(drive, clip);
    assert.ok(point, `nothing of ${clip} takes a press`);
    await drive.tap(point);
    await drive.send('tick 2');
    points.push(point);
  }
  return points;
}

async function touchUntil(phone, points, reachNext, seconds) {
  for (let round = 1; ; ++round) {
    for (const point of points) {
      await phone.touch(point);
      await phone.page.waitForTimeout(200);
    }
    try {
      return await reachNext(seconds);
    } catch (failure) {
      if (round === 4) throw failure;
    }
  }
}

// Each step: what the desktop waits for, the clip whose picture shows it, and the presses that answer it.
async function play(phone, drive, steps) {
  let points = null;
  let pressedAt = 0;
  for (const step of steps) {
    await drive.until(step.moment, step.when);
    const { tick, level } = await drive.send(`tick ${step.settle ?? 0}`);
    // The page has as long as the desktop took, in real time, and some more.
    const rate = level === 0 ? 60 : 20;
    const reachIt = (seconds) =>
      reach(phone, drive, step.moment, { clip: step.clip, area: step.area, within: step.within, seconds });
    if (points) await touchUntil(phone, points, reachIt, (tick - pressedAt) / rate + 6);
    else await reachIt(30);
    if (step.then) await step.then();
    points = await press(drive, step.press ?? []);
    pressedAt = (await drive.send('tick 0')).tick;
  }
}

const screen = (drive, name) => async () => (await drive.send('tick 1')).screen === name;
const labelled = (drive, clip, name) => async () => (await label(drive, clip)) === name;

function toHallway(drive) {
  return [
    { moment: 'launcher', when: async () => (await drive.clip('bar.bar')).frame >= 126, settle: 10, clip: 'start2',
      press: ['start2'] },
    { moment: 'welcome', when: screen(drive, 'welcome'), settle: 20, clip: 'BtnPlay', press: ['BtnPlay'] },
  ];
}

// The opening scene and the first door that the hallway's bubble asks for.
function throughTheHallway(drive, door) {
  return [
    { moment: 'hallway-knock', when: labelled(drive, 'bubble', 'canAct'), clip: 'bubble', press: ['door5'] },
    // She breathes and looks about while she waits, so her pose is not the desktop's to the frame.
    { moment: 'hallway-teacher', when: labelled(drive, 'mam2', 'normal'), settle: 10, clip: 'mam2', within: 0.08,
      press: ['mam2', 'hitDoor1'] },
    { moment: 'hallway-door', when: labelled(drive, 'bubble', 'canAct'), settle: 2, clip: 'bubble',
      then: async () => assert.equal(await label(drive, 'bubble.hint'), `fr_${door}`), press: [door] },
    { moment: 'hallway-lead', when: labelled(drive, 'bubble', 'canAct'), clip: 'bubble', press: ['pimsy', door] },
  ];
}

// A seed whose hallway sends Pimsy first through door 1, to the room whose first wish the test serves.
async function seedForDoor1() {
  for (let seed = 1; seed < 50; ++seed) {
    const drive = new Drive(program, ['--seed', String(seed), '--movies', desktopFolder]);
    try {
      for (const step of [...toHallway(drive), ...throughTheHallway(drive, 'door1').slice(0, 2)]) {
        await drive.until(step.moment, step.when);
        await drive.send(`tick ${step.settle ?? 0}`);
        await press(drive, step.press);
      }
      await drive.send('tick 10');
      await drive.until('the next door', labelled(drive, 'bubble', 'canAct'));
      if ((await label(drive, 'bubble.hint')) === 'fr_door1') return seed;
    } finally {
      drive.close();
    }
  }
  throw new Error('no seed of the first fifty opens door 1 first');
}

test('a phone plays from the launcher through the hallway into a room and serves a wish', async () => {
  const seed = await seedForDoor1();
  const phone = await Phone.open(browser, server.origin, 'phone', `?seed=${seed}`);
  const drive = await driveBeside(phone, seed);
  try {
    await play(phone, drive, [
      ...toHallway(drive),
      ...throughTheHallway(drive, 'door1'),
      { moment: 'tutorial', when: screen(drive, 'tutorial'), settle: 20, clip: 'btnStart', press: ['btnStart'] },
      { moment: 'room-wish', when: labelled(drive, 'bubbleP', 'canAct'), clip: 'bubbleP',
        press: ['pimsy8', 'hitPimsyFloor'] },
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
