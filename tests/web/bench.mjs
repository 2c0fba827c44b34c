// The web build's figures for `make bench`, in headless Chromium on its software renderer:
// page load to the first frame from a loopback server (gzip, as a static host sends it), frames
// per second in "GamePlay" at each quality level at 1280x720 (frame rate not capped, so the
// figure shows what the renderer can do), and the page's download size compressed.
// Prints one line per figure: name <TAB> value <TAB> target. RUNS (3 unless set) page loads.
import {readFileSync, readdirSync, mkdtempSync, mkdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {serve} from '../../scripts/web-server.mjs';
import {Browser} from './Browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const page = join(root, 'build/web');
const runs = Number(process.env.RUNS || 3);
const seeds = mkdtempSync(join(tmpdir(), 'fs-web-bench-'));
const site = await serve({root: page, mounts: {'/e2e/': join(root, 'tests/e2e'), '/seed/': seeds}});
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const row = (name, value, target = '') => console.log(`${name}\t${value}\t${target}`);
const uncapped = ['--disable-frame-rate-limit', '--disable-gpu-vsync'];

async function firstFrameMs() {
  const browser = await Browser.launch();
  try {
    const tab = await browser.newPage();
    await tab.navigate(site.url);
    const line = await tab.waitForLine('Page timing: first frame drawn', 60);
    return Number(line.match(/drawn (\d+) ms/)[1]);
  } finally {
    await browser.close();
  }
}

async function gamePlayFps(quality) {
  // The stored quality applies at start; the consent given and no ad filled, so that nothing covers the town.
  const folder = join(seeds, `q${quality}`);
  mkdirSync(folder, {recursive: true});
  writeFileSync(join(folder, 'prefs.json'), JSON.stringify({int: {currentQuality: quality, TutorailOnce: 5}}));
  const data = [`seed/q${quality}/prefs.json`, 'e2e/ads-fill-off-data/consent.json', 'e2e/ads-fill-off-data/settings.json'];
  const browser = await Browser.launch({extraFlags: uncapped});
  try {
    const tab = await browser.newPage(1280, 720);
    await tab.navigate(`${site.url}?scene=GamePlay&data=${data.join(',')}`);
    await tab.waitForLine('Page timing: first frame drawn', 60);
    await new Promise((r) => setTimeout(r, 3000));  // uploads, the first frames' costs
    return await tab.evaluate(`new Promise((done) => {
      let frames = 0;
      const start = performance.now();
      const count = () => {
        ++frames;
        if (performance.now() - start < 5000) requestAnimationFrame(count);
        else done(frames * 1000 / (performance.now() - start));
      };
      requestAnimationFrame(count);
    })`);
  } finally {
    await browser.close();
  }
}

const loads = [];
for (let i = 0; i < runs; ++i) loads.push(await firstFrameMs());
row('Page load to first frame, browser (ms)', median(loads), '< 3000');
for (const quality of [0, 1, 2]) {
  row(`GamePlay fps, browser, quality ${quality}, 1280x720`, (await gamePlayFps(quality)).toFixed(1),
    quality === 0 ? '>= 60' : '');
}
let raw = 0;
let compressed = 0;
for (const file of readdirSync(page)) {
  const bytes = readFileSync(join(page, file));
  raw += bytes.length;
  compressed += gzipSync(bytes, {level: 9}).length;
}
row('Page download, gzip (MB)', (compressed / 1e6).toFixed(2), '< 10');
row('Page download, uncompressed (MB)', (raw / 1e6).toFixed(2));
site.server.close();
rmSync(seeds, {recursive: true, force: true});
