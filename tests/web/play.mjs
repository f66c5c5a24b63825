// How the tests play the web page: beside duskmoor-drive playing the same game, each press a touch at the position
// that the desktop game gives, and each moment waited for until the page's picture shows it.
import assert from 'node:assert/strict';
import path from 'node:path';
import { Drive } from './drive.mjs';
import { desktopFolder, difference, scratch } from './browser.mjs';

const program = path.join(desktopFolder, 'duskmoor-drive');
export const alike = 0.07;  // of the full range, averaged over a small copy of each picture
export const label = async (drive, clip) => (await drive.clip(clip))?.label;
export const spot = async (drive, clip) => (await drive.clip(clip)).spot;

// The desktop game, playing along, at the size in pixels of the page's canvas.
export async function driveBeside(phone, seed, movies = desktopFolder) {
  const box = await phone.canvas();
  const density = await phone.page.evaluate(() => devicePixelRatio);
  const size = `${Math.round(box.width * density)}x${Math.round(box.height * density)}`;
  return new Drive(program, ['--seed', String(seed), '--size', size, '--movies', movies]);
}

// Waits until the page shows what the desktop shows now where it matters, in the box of one clip (or all of the
// screen); returns how far apart they were.
export async function reach(phone, drive, moment,
  { clip = null, area = null, seconds = 30, within = alike, pollMs = 250, pauseMs = 500 } = {}) {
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
      await phone.page.waitForTimeout(pauseMs);  // a picture can come a little before what it shows may be pressed
      return answer;
    }
    await phone.page.waitForTimeout(pollMs);
  }
  assert.fail(`the page never showed ${moment} as the desktop does (closest ${closest.toFixed(3)}; see ${scratch})`);
}

// The desktop game takes the presses once, at the moment it waits for them. The page takes them when its picture
// shows that moment; as a picture can come a little before the press is taken, the page is pressed again while the
// next moment does not come.
export async function press(drive, clips) {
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

export async function touchUntil(phone, points, reachNext, seconds) {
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
export async function play(phone, drive, steps) {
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

export const screen = (drive, name) => async () => (await drive.send('tick 1')).screen === name;
export const labelled = (drive, clip, name) => async () => (await label(drive, clip)) === name;

export function toHallway(drive) {
  return [
    { moment: 'launcher', when: async () => (await drive.clip('bar.bar')).frame >= 126, settle: 10, clip: 'start2',
      press: ['start2'] },
    { moment: 'welcome', when: screen(drive, 'welcome'), settle: 20, clip: 'BtnPlay', press: ['BtnPlay'] },
  ];
}

// The opening scene and the first door that the hallway's bubble asks for.
export function throughTheHallway(drive, door) {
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
export async function seedForDoor1() {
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

// From the launcher to the first wish of the room behind door 1, as seedForDoor1's seed plays it.
export function toFirstWish(drive) {
  return [
    ...toHallway(drive),
    ...throughTheHallway(drive, 'door1'),
    { moment: 'tutorial', when: screen(drive, 'tutorial'), settle: 20, clip: 'btnStart', press: ['btnStart'] },
    { moment: 'room-wish', when: labelled(drive, 'bubbleP', 'canAct'), clip: 'bubbleP' },
  ];
}
