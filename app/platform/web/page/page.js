// The page's side of the browser build, run before the game's module starts (emcc --pre-js):
// the command line from the page's address, the data folder in IndexedDB, the page's behaviour
// while playing (no scrolling, zooming or selection; sound, fullscreen and landscape from the
// first gesture), and what the page shows before the first frame.
//
// The address's query is the web's command line: ?scene=GamePlay&frames=600 is --scene GamePlay
// --frames 600, a key without a value is a flag (?help). Two keys fetch files from beside the page
// first: script=PATH plays that script (--script), data=PATH,PATH,... copies those files into the
// data folder (a test's seed, as DATA does for the desktop runs).
'use strict';

var Module = typeof Module != 'undefined' ? Module : {};

(function () {
  const dataRoot = '/home/web_user/.local/share';
  const query = new URLSearchParams(location.search);
  const status = document.getElementById('status');
  const show = (text) => { if (status) status.textContent = text; };

  Module.canvas = document.getElementById('canvas');
  Module.arguments = [];
  query.forEach((value, key) => {
    if (key === 'data') return;
    Module.arguments.push('--' + key);
    if (key === 'script') {
      Module.arguments.push('/run/' + value.split('/').pop());
    } else if (value !== '') {
      Module.arguments.push(value);
    }
  });

  // (emcc's optimiser of 2022 reads this file: no destructuring, async functions or method shorthands.)
  // The engine's log lines: "[info] ...", "[warning] ...", "[error] ..." on the console's levels.
  Module.print = (line) => console.log(line);
  Module.printErr = (line) => {
    if (line.startsWith('[error]')) {
      console.error(line);
    } else if (line.startsWith('[warning]')) {
      console.warn(line);
    } else {
      console.log(line);
    }
  };
  Module.setStatus = (text) => { if (text && text !== 'Running...') show(text); };
  Module.onAbort = (what) => show('The game stopped: ' + what);
  Module.fsFirstFrame = () => document.body.classList.add('playing');

  // The data folder lives in memory and lasts in IndexedDB: every change the game makes is copied
  // there by one FS.syncfs at a time (its writes go in one transaction: a page closed in the middle
  // keeps the state before it), and one more for whatever changed during it. A page that closes
  // cancels a copy under way, so each changed file is also written at once to a journal in
  // localStorage, which the browser keeps whatever happens next; the next page load plays the
  // journal over what IndexedDB held. Files past journalLimit (caches) only go to IndexedDB.
  const journalKey = 'fadestreet-journal';
  const journalLimit = 256 * 1024;
  const readJournal = () => {
    try {
      return JSON.parse(localStorage.getItem(journalKey) || '{}');
    } catch (e) {
      return {};
    }
  };
  const toText = (bytes) => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return btoa(text);
  };
  const fromText = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  Module.fsStorage = {
    busy: false,
    again: false,
    entry: 0,
    persist: function (path) {
      if (path && path.startsWith(dataRoot + '/')) this.journal(path);
      this.sync();
    },
    journal: function (path) {
      const journal = readJournal();
      const found = FS.analyzePath(path);
      let content = null;
      if (found.exists) {
        const bytes = FS.readFile(path);
        if (bytes.length > journalLimit) return;
        content = toText(bytes);
      }
      journal[path] = {entry: ++this.entry, content: content};
      try {
        localStorage.setItem(journalKey, JSON.stringify(journal));
      } catch (e) {
        console.warn('[warning] Storage: the journal is full, ' + e);
      }
    },
    sync: function () {
      if (this.busy) {
        this.again = true;
        return;
      }
      this.busy = true;
      const upTo = this.entry;
      FS.syncfs(false, (error) => {
        this.busy = false;
        if (error) {
          console.error('[error] Storage: cannot save the data folder, ' + error);
        } else {
          const journal = readJournal();
          Object.keys(journal).forEach((path) => { if (journal[path].entry <= upTo) delete journal[path]; });
          if (Object.keys(journal).length) localStorage.setItem(journalKey, JSON.stringify(journal));
          else localStorage.removeItem(journalKey);
          console.log('Storage: data folder saved');
        }
        if (this.again) {
          this.again = false;
          this.sync();
        }
      });
    },
    idle: function () { return !this.busy && !this.again; },
    // What a closed page left in the journal goes over what IndexedDB gave, then into it.
    replay: function () {
      const journal = readJournal();
      const paths = Object.keys(journal);
      paths.forEach((path) => {
        const content = journal[path].content;
        if (content === null) {
          if (FS.analyzePath(path).exists) FS.unlink(path);
        } else {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, fromText(content));
        }
      });
      if (paths.length) {
        console.log('Storage: ' + paths.length + ' change(s) of a closed page restored');
        this.entry = Math.max.apply(null, paths.map((p) => journal[p].entry));
        this.sync();
      }
    },
  };

  function fetchInto(path, url) {
    return fetch(url, {cache: 'no-store'}).then((response) => {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      return response.arrayBuffer();
    }).then((bytes) => FS.writeFile(path, new Uint8Array(bytes)));
  }

  // Beside the data package's own step (emcc puts its loader first).
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(dataRoot);
    FS.mount(IDBFS, {}, dataRoot);
    addRunDependency('fs-data-folder');
    FS.syncfs(true, (error) => {
      if (error) console.error('[error] Storage: cannot read the data folder, ' + error);
      Module.fsStorage.replay();
      const fetches = [];
      const script = query.get('script');
      if (script) {
        FS.mkdirTree('/run');
        fetches.push(fetchInto('/run/' + script.split('/').pop(), script));
      }
      const seeds = (query.get('data') || '').split(',').filter((s) => s);
      if (seeds.length) FS.mkdirTree(dataRoot + '/fadestreet');
      // Journalled as the game's own writes are, so that they last as those do.
      seeds.forEach((seed) => {
        const path = dataRoot + '/fadestreet/' + seed.split('/').pop();
        fetches.push(fetchInto(path, seed).then(() => Module.fsStorage.persist(path)));
      });
      Promise.all(fetches)
        .catch((e) => console.error('[error] Page: ' + e.message))
        .then(() => removeRunDependency('fs-data-folder'));
    });
  });

  // The page's text field behind the game's input fields (WebTextEntry): a phone's keyboard comes
  // only for a field of the page. Its changes go to the game as typed text, a deletion as "\b" and
  // Return, or the keyboard closed, as "\n" (the end of editing).
  const field = document.getElementById('text-entry');
  const send = (text) => {
    const bytes = lengthBytesUTF8(text) + 1;
    const at = _malloc(bytes);
    stringToUTF8(text, at, bytes);
    _fs_web_text(at);
    _free(at);
  };
  Module.fsText = {
    engaged: false,
    last: '',
    begin: function (text) {
      this.engaged = true;
      this.show(text);
      field.focus({preventScroll: true});
    },
    show: function (text) {
      this.last = text;
      if (field.value !== text) field.value = text;
    },
    end: function () {
      this.engaged = false;
      field.blur();
    },
  };
  field.addEventListener('input', () => {
    const before = Array.from(Module.fsText.last);
    const after = Array.from(field.value);
    let same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) ++same;
    send('\b'.repeat(before.length - same) + after.slice(same).join(''));
    Module.fsText.last = field.value;
  });
  field.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      send('\n');
    }
  });
  field.addEventListener('blur', () => { if (Module.fsText.engaged) send('\n'); });

  // The first gesture may start what browsers allow only after one.
  const phone = matchMedia('(pointer: coarse)').matches && navigator.maxTouchPoints > 0;
  let gestured = false;
  function onGesture() {
    const audio = Module.fsAudio;
    if (audio && !audio.held && audio.ctx.state !== 'running') audio.ctx.resume();
    if (gestured) return;
    gestured = true;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    const root = document.documentElement;
    if (phone && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({navigationUI: 'hide'})
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    }
  }
  ['pointerup', 'touchend', 'keydown', 'mousedown'].forEach((type) => {
    window.addEventListener(type, onGesture, {capture: true, passive: true});
  });

  // Playing is all the page does: no menu, no pinch or double-tap zoom, no selection.
  ['contextmenu', 'gesturestart', 'dblclick', 'selectstart'].forEach((type) => {
    document.addEventListener(type, (e) => e.preventDefault(), {passive: false});
  });
  document.addEventListener('wheel', (e) => { if (e.ctrlKey || e.target === Module.canvas) e.preventDefault(); },
                            {passive: false});
  Module.canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    show('The graphics context was lost: reload the page');
    document.body.classList.remove('playing');
  });
})();
