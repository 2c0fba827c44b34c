// Headless Chromium driven over the DevTools protocol through a pipe (--remote-debugging-pipe):
// no WebSocket library, nothing but Node's own modules. Used by the web tests and benchmarks.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

/// Chromium's flags for a run here: headless with WebGL 2 on the software renderer, no network of
/// its own (updates, sync), a profile of its own (and so an IndexedDB of its own).
export function chromiumFlags(profile, extra = []) {
  const flags = [
    '--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--no-default-browser-check', '--disable-extensions', '--mute-audio',
    '--autoplay-policy=user-gesture-required', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
    `--user-data-dir=${profile}`, '--remote-debugging-pipe', ...extra,
  ];
  // Chromium refuses to run as root with its sandbox; users are not root.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

export class Browser {
  /// Starts Chromium (the one on the PATH unless CHROMIUM says otherwise) with a fresh profile.
  static async launch({extraFlags = [], profile = null} = {}) {
    const browser = new Browser();
    browser.profile = profile || mkdtempSync(join(tmpdir(), 'fs-web-'));
    browser.ownsProfile = !profile;
    const exe = process.env.CHROMIUM || 'chromium';
    browser.process = spawn(exe, chromiumFlags(browser.profile, extraFlags), {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    browser.stderr = '';
    browser.process.stderr.on('data', (d) => { browser.stderr += d; });
    browser.process.stdio[4].on('data', (d) => browser.receive(d));
    browser.exited = new Promise((resolve) => browser.process.on('exit', resolve));
    await browser.send('Target.setDiscoverTargets', {discover: true});
    return browser;
  }

  constructor() {
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.buffer = Buffer.alloc(0);
  }

  receive(data) {
    this.buffer = Buffer.concat([this.buffer, data]);
    let end;
    while ((end = this.buffer.indexOf(0)) >= 0) {
      const message = JSON.parse(this.buffer.subarray(0, end).toString('utf8'));
      this.buffer = this.buffer.subarray(end + 1);
      if (message.id && this.waiting.has(message.id)) {
        const {resolve, reject, method} = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    }
  }

  /// Sends a protocol command (to a page's session when sessionId is given); its result.
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.process.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject, method}));
  }

  on(listener) {
    this.listeners.push(listener);
  }

  /// A new tab at the size given (CSS pixels at device scale 1), attached, its console recorded;
  /// a phone's has a touch screen and a coarse pointer.
  async newPage(width = 1280, height = 720, phone = false) {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank', newWindow: true, width, height});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, targetId, sessionId);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: phone});
    if (phone) await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) {
      // Already gone.
    }
    this.process.kill('SIGKILL');
    await this.exited;
    if (!this.ownsProfile) return;
    // Its helper processes may still be writing the profile for a moment.
    for (let attempt = 0; attempt < 20; ++attempt) {
      try {
        rmSync(this.profile, {recursive: true, force: true});
        return;
      } catch (e) {
        await new Promise((r) => setTimeout(r, 250));
      }
    }
  }
}

export class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.lines = [];
    this.lineWaiters = [];
    browser.on((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        const text = message.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        this.addLine(text);
      } else if (message.method === 'Runtime.exceptionThrown') {
        const d = message.params.exceptionDetails;
        this.addLine(`[error] Page exception: ${d.exception ? d.exception.description : d.text}`);
      }
    });
  }

  addLine(text) {
    this.lines.push(text);
    if (process.env.FS_WEB_VERBOSE) console.log(`  | ${text}`);
    this.lineWaiters = this.lineWaiters.filter((w) => !w(text));
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async navigate(url) {
    this.lines = [];
    await this.send('Page.navigate', {url});
  }

  async reload() {
    this.lines = [];
    await this.send('Page.reload', {ignoreCache: false});
  }

  /// Resolves with the first console line (from now on, or already seen when pastToo) that matches,
  /// rejects after seconds.
  waitForLine(match, seconds, pastToo = true) {
    const test = typeof match === 'string' ? (t) => t.includes(match) : (t) => match.test(t);
    if (pastToo) {
      const seen = this.lines.find(test);
      if (seen !== undefined) return Promise.resolve(seen);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.lineWaiters = this.lineWaiters.filter((w) => w !== waiter);
        reject(new Error(`no console line ${match} within ${seconds} s`));
      }, seconds * 1000);
      const waiter = (text) => {
        if (!test(text)) return false;
        clearTimeout(timer);
        resolve(text);
        return true;
      };
      this.lineWaiters.push(waiter);
    });
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (r.exceptionDetails) throw new Error(`evaluate ${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  async screenshot(file) {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    const {writeFileSync} = await import('node:fs');
    writeFileSync(file, Buffer.from(data, 'base64'));
  }
}
