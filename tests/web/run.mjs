// The web build played in a real browser: headless Chromium (WebGL 2 on its software renderer)
// opens build/web from a loopback server and the tests read the game's console. Each test has a
// fresh browser profile (so a fresh IndexedDB) and a time limit; scripts are the e2e language
// (README, "Scripted runs"), fetched by the page (?script=), with seed files (?data=).
//
//   node tests/web/run.mjs [--only NAME,...] [--shots DIR]
//
// Exits 1 when a test fails. FS_WEB_VERBOSE=1 echoes every console line.
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {serve} from '../../scripts/web-server.mjs';
import {Browser} from './Browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const args = process.argv.slice(2);
const option = (name) => (args.includes(name) ? args[args.indexOf(name) + 1] : undefined);
const only = option('--only') ? option('--only').split(',') : null;
const shots = resolve(option('--shots') || join(root, 'build/web-tests'));
mkdirSync(shots, {recursive: true});

const seeds = mkdtempSync(join(tmpdir(), 'fs-web-seed-'));
const site = await serve({
  root: join(root, 'build/web'),
  mounts: {'/e2e/': join(root, 'tests/e2e'), '/web/': join(root, 'tests/web'), '/seed/': seeds},
});
// The desktop's haircut seed: a shop with a chair and a couch, the tutorial done.
const haircutData = ['e2e/haircut-data/prefs.json', 'e2e/haircut-data/barberShop_Chair.json',
  'e2e/haircut-data/barberShop_Couch.json'];
// The same with the consent given and no ad ever filled, so that nothing covers the controls.
const playData = [...haircutData, 'e2e/ads-fill-off-data/consent.json', 'e2e/ads-fill-off-data/settings.json'];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Polls until test() holds or seconds pass: a loaded machine draws fewer frames in the same wall time.
const until = async (test, seconds) => {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
    if (await test()) return true;
  }
  return test();
};

class Failure extends Error {}
const check = (ok, what) => {
  if (!ok) throw new Failure(what);
};

/// The page's address for a run of the app with these options (the web's command line).
function address(options) {
  const query = Object.entries(options).map(([k, v]) => (v === true ? k : `${k}=${v}`)).join('&');
  return site.url + '?' + query;
}

/// Waits for the run's end and checks its exit code; the page's errors are in the failure.
async function expectRunDone(page, seconds) {
  const line = await page.waitForLine('Web run done: exit code', seconds);
  check(line.endsWith('exit code 0'), `${line}\n${page.lines.filter((l) => l.startsWith('[error]')).join('\n')}`);
}

const probe = async (page, query) =>
  JSON.parse(await page.evaluate(`Module.ccall('fs_web_probe', 'string', ['string'], [${JSON.stringify(query)}])`));
const centre = (r) => ({x: r.left + r.width / 2, y: r.top + r.height / 2});
const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
const touch = (page, type, points) => page.send('Input.dispatchTouchEvent', {type, touchPoints: points});
/// What went wrong in the page itself: a failed script line, an exception, the storage.
const pageFaults = (page) => page.lines.filter((l) => /^\[error\] (Script line|Page|Storage)/.test(l));

const tests = [
  {
    name: 'splash-to-game',
    limit: 150,
    // From the splash behind a connectivity endpoint (the browser's fetch asks it) through the
    // loading screen, the menu's first run and Play into "GamePlay".
    async run({page}) {
      writeFileSync(join(seeds, 'settings.json'),
        JSON.stringify({services: {connectivityUrl: site.url + 'generate_204'}}));
      const asked = site.endpoint.requests;
      await page.navigate(address({script: 'e2e/frontend-splash-to-game.script', data: 'seed/settings.json'}));
      await expectRunDone(page, 140);
      check(site.endpoint.requests > asked, 'the connectivity endpoint was never asked');
      await page.screenshot(join(shots, 'web-splash-to-game.png'));
    },
  },
  {
    name: 'haircut',
    limit: 120,
    async run({page}) {
      await page.navigate(address({scene: 'GamePlay', script: 'e2e/haircut.script', data: haircutData.join(',')}));
      await expectRunDone(page, 110);
      await page.screenshot(join(shots, 'web-haircut-done.png'));
    },
  },
  {
    name: 'touch',
    limit: 90,
    phone: true,
    // Three fingers at once, as a phone's browser sends them: walk, turn and jump.
    async run({page}) {
      await page.navigate(address({scene: 'GamePlay', script: 'web/touch.script', data: playData.join(',')}));
      await page.waitForLine('Script: touch: ready', 60);
      const stick = centre(await probe(page, 'widget Joystick'));
      const pad = await probe(page, 'widget LookPad');
      const jump = centre(await probe(page, 'widget JumpButton'));
      check(pad.found && stick.x < pad.left, 'no joystick left of the look pad');
      const walk = (dy) => ({x: stick.x, y: stick.y - dy, id: 1});
      const look = (dx) => ({x: pad.left + pad.width / 2 + dx, y: pad.top + pad.height / 2, id: 2});
      const before = await probe(page, 'object Player');
      await touch(page, 'touchStart', [walk(0)]);
      await touch(page, 'touchStart', [walk(0), look(0)]);
      for (let i = 1; i <= 10; ++i) {
        await touch(page, 'touchMove', [walk(8 * i), look(15 * i)]);
        await sleep(30);
      }
      await touch(page, 'touchStart', [walk(80), look(150), {...jump, id: 3}]);
      await sleep(100);
      await touch(page, 'touchEnd', [walk(80), look(150)]);
      let highest = before.position[1];
      for (let i = 0; i < 15; ++i) {
        highest = Math.max(highest, (await probe(page, 'object Player')).position[1]);
        await sleep(50);
      }
      await touch(page, 'touchEnd', [walk(80)]);
      await until(async () => distance(before.position, (await probe(page, 'object Player')).position) > 1, 10);
      await page.screenshot(join(shots, 'web-touch.png'));
      await touch(page, 'touchEnd', []);
      const after = await probe(page, 'object Player');
      check(distance(before.position, after.position) > 1, `the joystick did not walk: ${JSON.stringify([before, after])}`);
      check(Math.abs(after.angles[1] - before.angles[1]) > 2, `the look pad did not turn: ${JSON.stringify([before, after])}`);
      check(highest > before.position[1] + 0.3, `Jump did not jump: highest ${highest}`);
      check(!pageFaults(page).length, pageFaults(page).join('\n'));
    },
  },
  {
    name: 'keys-and-mouse',
    limit: 90,
    async run({page}) {
      await page.navigate(address({scene: 'GamePlay', script: 'web/keys-and-mouse.script', data: playData.join(',')}));
      await page.waitForLine('Script: keys: ready', 60);
      const key = (type) => page.send('Input.dispatchKeyEvent', {type, key: 'w', code: 'KeyW', windowsVirtualKeyCode: 87});
      const mouse = (type, x, y, button = 'none', buttons = 0) =>
        page.send('Input.dispatchMouseEvent', {type, x, y, button, buttons, clickCount: type === 'mouseMoved' ? 0 : 1});
      const before = await probe(page, 'object Player');
      await key('keyDown');
      await until(async () => distance(before.position, (await probe(page, 'object Player')).position) > 1, 10);
      await key('keyUp');
      const walked = await probe(page, 'object Player');
      check(distance(before.position, walked.position) > 1, `W did not walk: ${JSON.stringify([before, walked])}`);
      await mouse('mouseMoved', 700, 400);
      await mouse('mousePressed', 700, 400, 'right', 2);
      for (let i = 1; i <= 10; ++i) {
        await mouse('mouseMoved', 700 + 20 * i, 400, 'none', 2);
        await sleep(30);
      }
      await mouse('mouseReleased', 900, 400, 'right', 0);
      await sleep(200);
      const turned = await probe(page, 'object Player');
      check(Math.abs(turned.angles[1] - walked.angles[1]) > 2, `the right button's drag did not turn: ${JSON.stringify([walked, turned])}`);
      const pause = centre(await probe(page, 'widget PauseButton'));
      await mouse('mouseMoved', pause.x, pause.y);
      await mouse('mousePressed', pause.x, pause.y, 'left', 1);
      await mouse('mouseReleased', pause.x, pause.y, 'left', 0);
      await expectRunDone(page, 30);
      await page.screenshot(join(shots, 'web-paused-by-mouse.png'));
    },
  },
  {
    name: 'typed-name',
    limit: 60,
    phone: true,
    // A tap on the name field brings up the page's own field (and with it a phone's keyboard):
    // what is typed there, a deletion included, is the game's.
    async run({page}) {
      await page.navigate(address({scene: 'MainMenu', script: 'web/type-name.script',
        data: 'e2e/ads-consented-data/consent.json'}));
      await page.waitForLine('Script: type: ready', 40);
      const at = centre(await probe(page, 'widget NameInput'));
      await touch(page, 'touchStart', [{...at, id: 1}]);
      await touch(page, 'touchEnd', []);
      for (let i = 0; i < 50 && (await page.evaluate('document.activeElement.id')) !== 'text-entry'; ++i) await sleep(50);
      check(await page.evaluate('document.activeElement.id') === 'text-entry', 'the page\'s text field has no focus');
      await page.send('Input.insertText', {text: 'Zoë Fadx'});
      for (const type of ['keyDown', 'keyUp']) {
        await page.send('Input.dispatchKeyEvent', {type, key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8});
      }
      await page.send('Input.insertText', {text: 'e'});
      await expectRunDone(page, 40);
      check(await page.evaluate('document.activeElement.id') !== 'text-entry', 'the page\'s text field kept the focus');
    },
  },
  {
    name: 'hidden-page',
    limit: 90,
    // A hidden page holds the game (its clock, its sound) and lets go of the fingers on the screen.
    async run({browser, page}) {
      await page.navigate(address({scene: 'GamePlay', script: 'web/hold.script', data: playData.join(',')}));
      await page.waitForLine('Script: hold: ready', 60);
      check(!pageFaults(page).length, pageFaults(page).join('\n'));
      const stick = centre(await probe(page, 'widget Joystick'));
      await touch(page, 'touchStart', [{...stick, id: 1}]);
      await touch(page, 'touchMove', [{x: stick.x, y: stick.y - 80, id: 1}]);
      await sleep(300);
      const {windowId} = await browser.send('Browser.getWindowForTarget', {targetId: page.targetId});
      await browser.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'minimized'}});
      await sleep(300);
      check(await page.evaluate('document.visibilityState') === 'hidden', 'the page is not hidden');
      const held = await probe(page, 'clock');
      await sleep(2000);
      const later = await probe(page, 'clock');
      check(held.held && later.held, 'the hidden page does not hold the game');
      check(later.time - held.time < 0.05 && later.frames === held.frames,
        `the game ran while hidden: ${JSON.stringify([held, later])}`);
      check(await page.evaluate('Module.fsAudio ? Module.fsAudio.ctx.state : "none"') !== 'running', 'sound goes on while hidden');
      await browser.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'normal'}});
      await sleep(1000);
      const shown = await probe(page, 'clock');
      check(!shown.held && shown.frames > later.frames + 10 && shown.time > later.time + 0.2,
        `the game did not go on once shown: ${JSON.stringify([later, shown])}`);
      // The finger that was down when the page went is let go: the player does not walk on.
      const a = await probe(page, 'object Player');
      await sleep(700);
      const b = await probe(page, 'object Player');
      check(distance(a.position, b.position) < 0.05, `the player walks on after the page came back: ${JSON.stringify([a, b])}`);
      await page.screenshot(join(shots, 'web-shown-again.png'));
    },
  },
  {
    name: 'reload-keeps-saves',
    limit: 120,
    // The settings and the name set in the menu, then the page reloaded at once (its copy to
    // IndexedDB still under way): the next load finds them all.
    async run({page}) {
      await page.navigate(address({scene: 'MainMenu', script: 'e2e/frontend-settings.script',
        data: 'e2e/ads-consented-data/consent.json'}));
      await expectRunDone(page, 60);
      await page.navigate(address({scene: 'MainMenu', script: 'e2e/frontend-settings-applied.script'}));
      await expectRunDone(page, 50);
      await page.screenshot(join(shots, 'web-reloaded-menu.png'));
    },
  },
  {
    name: 'damaged-saves',
    limit: 60,
    // The desktop's damaged files (a corrupt preference file, broken layouts) on the page's file
    // system: each is kept aside and replaced by defaults, and the game plays on.
    async run({page}) {
      const data = ['prefs.json', 'barberShop_Chair.json', 'barberShop_Couch.json'].map((f) => `e2e/damaged-saves-data/${f}`);
      await page.navigate(address({scene: 'GamePlay', script: 'e2e/damaged-saves.script', data: data.join(',')}));
      await expectRunDone(page, 50);
    },
  },
  {
    name: 'closed-tab-keeps-saves',
    limit: 90,
    // The tab closed right after a change: the page's save as it goes is kept.
    async run({browser, page}) {
      await page.navigate(address({scene: 'MainMenu', script: 'web/close-tab.script',
        data: 'e2e/ads-consented-data/consent.json'}));
      await page.waitForLine('Script: close: now', 60);
      await browser.send('Target.closeTarget', {targetId: page.targetId});
      await sleep(300);
      const next = await browser.newPage();
      await next.navigate(address({scene: 'MainMenu', script: 'web/closed-tab.script'}));
      await expectRunDone(next, 40);
    },
  },
];

async function runOne(test) {
  const started = Date.now();
  const browser = await Browser.launch({extraFlags: ['--disable-frame-rate-limit', '--disable-gpu-vsync']});
  let page = null;
  let timer;
  try {
    page = await browser.newPage(1280, 720, test.phone);
    const limit = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Failure(`over its time limit of ${test.limit} s`)), test.limit * 1000);
    });
    await Promise.race([test.run({browser, page}), limit]);
    console.log(`PASS ${test.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    return true;
  } catch (e) {
    console.log(`FAIL ${test.name} (${((Date.now() - started) / 1000).toFixed(1)} s): ${e.message}`);
    if (page && !(e instanceof Failure)) console.log(page.lines.slice(-20).join('\n'));
    return false;
  } finally {
    clearTimeout(timer);
    await browser.close();
  }
}

let failed = 0;
const chosen = tests.filter((t) => !only || only.includes(t.name));
// Two at a time: each browser's software renderer takes several cores.
const queue = [...chosen];
await Promise.all([0, 1].map(async () => {
  while (queue.length) {
    if (!(await runOne(queue.shift()))) ++failed;
  }
}));
site.server.close();
rmSync(seeds, {recursive: true, force: true});
console.log(`${chosen.length - failed} of ${chosen.length} web tests passed; screenshots in ${shots}`);
process.exit(failed ? 1 : 0);
