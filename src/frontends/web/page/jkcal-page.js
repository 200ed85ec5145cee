// The page around the program: the canvas, the keys' wake-ups, the beep, the browser's storage
// of the occasion files, print jobs, screen dumps, and the buttons beside the screen. The
// program (jkcal.js, jkcal.wasm) calls in through Module.jkcalPage; see page_bridge.cpp.
'use strict';

(function () {
  const MonthFiles = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN',
                      'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC'];
  const Width = 640;
  const Height = 200;
  const BeepHz = 800;
  const BeepSeconds = 0.247;

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const image = context.createImageData(Width, Height);
  const words = new Uint32Array(image.data.buffer);
  const cursorMark = document.getElementById('cursor');
  const statusLine = document.getElementById('status');
  const frame = document.getElementById('frame');

  let host = 0;            // the program's host, for the buttons and the tab closing
  let resumeProgram = null;
  let sleepTimer = 0;
  let audio = null;
  let beepsEndAt = 0;
  const downloadsMade = new Map();  // by the name's stem

  function say(text) {
    statusLine.textContent = text;
  }

  // Hands a file to the browser as a download.
  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    page.downloads.push(name);
  }

  function nextName(stem, extension) {
    const n = (downloadsMade.get(stem) || 0) + 1;
    downloadsMade.set(stem, n);
    return stem + '-' + String(n).padStart(3, '0') + extension;  // as the native hosts number
  }

  // ---- Sound: the page may sound only after the user's first key or click.

  function startAudio() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        audio = new Context();
      } catch (e) {
        return;
      }
    }
    if (audio.state === 'suspended') audio.resume().catch(() => {});
  }
  window.addEventListener('keydown', startAudio, true);
  window.addEventListener('pointerdown', startAudio, true);

  function beep() {
    page.beeps += 1;
    if (!audio || audio.state !== 'running') return;  // before the first gesture: silent
    const start = Math.max(audio.currentTime, beepsEndAt);
    const tone = audio.createOscillator();
    const level = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = BeepHz;
    level.gain.value = 0.15;
    tone.connect(level).connect(audio.destination);
    tone.start(start);
    tone.stop(start + BeepSeconds);
    beepsEndAt = start + BeepSeconds;
    page.beepsSounded += 1;
  }

  // ---- The screen.

  function showScreen(pixels, cursor, row, column) {
    for (let i = 0; i < pixels.length; ++i) words[i] = pixels[i] ? 0xffffffff : 0xff000000;
    context.putImageData(image, 0, 0);
    if (cursor) {
      cursorMark.style.left = ((column - 1) * 100 / 80) + '%';
      cursorMark.style.top = ((row * 8 - 2) * 100 / Height) + '%';
      cursorMark.style.display = 'block';
    } else {
      cursorMark.style.display = 'none';
    }
    page.screensShown += 1;
    if (page.firstScreenAt === null) page.firstScreenAt = performance.now();
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (frame.requestFullscreen) {
      frame.requestFullscreen().catch(() => say('the browser did not allow full screen'));
    }
  }

  // ---- Waiting: the program sleeps until its time is up or a key (or the tab closing) wakes it.

  function sleep(milliseconds, readingKeys, resume) {
    if (readingKeys) {
      page.emptyReads += 1;
      takeRequestedSnapshot();
    }
    resumeProgram = resume;
    sleepTimer = setTimeout(resumeNow, milliseconds);
  }

  function resumeNow() {
    if (!resumeProgram) return;
    clearTimeout(sleepTimer);
    const resume = resumeProgram;
    resumeProgram = null;
    resume();
  }

  // The screen as it stands when the program reads the keyboard once every key typed has been
  // read and a clock tick has passed with none waiting: the moment a headless run's snapshot
  // shows.
  let snapshotQuietSince;  // undefined: none asked for; null: keys still being read
  function requestSnapshot() {
    page.snapshot = null;
    snapshotQuietSince = null;
  }
  function takeRequestedSnapshot() {
    if (snapshotQuietSince === undefined) return;
    const now = performance.now();
    if (snapshotQuietSince === null) snapshotQuietSince = now;
    if (now - snapshotQuietSince < 1000 / 18.2065) return;
    snapshotQuietSince = undefined;
    const data = context.getImageData(0, 0, Width, Height).data;
    let lit = '';
    for (let i = 0; i < data.length; i += 4) lit += data[i] > 127 ? '1' : '0';
    page.snapshot = lit;
  }

  // Called while the program handles an event: it resumes once that handler has returned.
  function wake() {
    if (resumeProgram) queueMicrotask(resumeNow);
  }

  // ---- The occasion files in the browser's storage (IndexedDB), one record per file.

  const storage = {
    db: null,
    files: new Map(),

    open() {
      return new Promise((resolve, reject) => {
        if (!window.indexedDB) return reject(new Error('this browser has no storage for files'));
        const request = indexedDB.open('jkcal', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('files');
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error('the storage is held by another tab'));
        request.onsuccess = () => {
          const db = request.result;
          const reading = db.transaction('files', 'readonly').objectStore('files').openCursor();
          reading.onerror = () => reject(reading.error);
          reading.onsuccess = () => {
            const cursor = reading.result;
            if (!cursor) {
              storage.db = db;
              return resolve();
            }
            storage.files.set(String(cursor.key), new Uint8Array(cursor.value));
            cursor.continue();
          };
        };
      });
    },

    size(name) {
      const bytes = storage.files.get(name);
      return bytes ? bytes.length : -1;
    },

    get(name) {
      return storage.files.get(name);
    },

    // Stores the file whole in one transaction: either all of it is kept, or the previous file
    // stays as it was. done(null) once it is kept, done(reason) when the storage refused it.
    put(name, bytes, done) {
      if (!storage.db) return done('the browser\'s storage is not available');
      let finished = false;
      const finish = (error) => {
        if (finished) return;
        finished = true;
        if (!error) storage.files.set(name, bytes);
        done(error);
      };
      const describe = (error) => (error ? error.name + ': ' + error.message : 'refused');
      try {
        const transaction = storage.db.transaction('files', 'readwrite');
        transaction.oncomplete = () => finish(null);
        transaction.onabort = () => finish(describe(transaction.error));
        transaction.onerror = () => finish(describe(transaction.error));
        transaction.objectStore('files').put(bytes, name);
        if (transaction.commit) transaction.commit();
      } catch (error) {
        finish(describe(error));
      }
    },
  };

  // ---- Export and import of the twelve files.

  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let c = 0xffffffff;
    for (let i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // A ZIP archive of the files as they are (stored, not compressed).
  function zipArchive(entries) {
    const parts = [];
    const directory = [];
    let offset = 0;
    const header = (size) => {
      const bytes = new Uint8Array(size);
      return { bytes, view: new DataView(bytes.buffer) };
    };
    for (const { name, bytes } of entries) {
      const nameBytes = new TextEncoder().encode(name);
      const crc = crc32(bytes);
      const local = header(30);
      local.view.setUint32(0, 0x04034b50, true);
      local.view.setUint16(4, 10, true);
      local.view.setUint16(8, 0, true);
      local.view.setUint16(12, 0x21, true);  // 1980-01-01
      local.view.setUint32(14, crc, true);
      local.view.setUint32(18, bytes.length, true);
      local.view.setUint32(22, bytes.length, true);
      local.view.setUint16(26, nameBytes.length, true);
      parts.push(local.bytes, nameBytes, bytes);
      const central = header(46);
      central.view.setUint32(0, 0x02014b50, true);
      central.view.setUint16(4, 10, true);
      central.view.setUint16(6, 10, true);
      central.view.setUint16(14, 0x21, true);
      central.view.setUint32(16, crc, true);
      central.view.setUint32(20, bytes.length, true);
      central.view.setUint32(24, bytes.length, true);
      central.view.setUint16(28, nameBytes.length, true);
      central.view.setUint32(42, offset, true);
      directory.push(central.bytes, nameBytes);
      offset += 30 + nameBytes.length + bytes.length;
    }
    const directorySize = directory.reduce((sum, part) => sum + part.length, 0);
    const end = header(22);
    end.view.setUint32(0, 0x06054b50, true);
    end.view.setUint16(8, entries.length, true);
    end.view.setUint16(10, entries.length, true);
    end.view.setUint32(12, directorySize, true);
    end.view.setUint32(16, offset, true);
    return new Blob([...parts, ...directory, end.bytes], { type: 'application/zip' });
  }

  function exportFiles() {
    const entries = MonthFiles.filter((name) => storage.files.has(name))
      .map((name) => ({ name, bytes: storage.files.get(name) }));
    if (entries.length === 0) return say('no occasion files are stored yet');
    download(zipArchive(entries), 'jkcal-occasions.zip');
    say('exported ' + entries.map((e) => e.name).join(', ') + ' as jkcal-occasions.zip');
  }

  // The reason the program would refuse to read these bytes as a month file, or null.
  function unreadableReason(bytes) {
    const copy = Module._malloc(Math.max(1, bytes.length));
    Module.HEAPU8.set(bytes, copy);
    const reason = Module._jkcalOccasionFileProblem(copy, bytes.length);
    Module._free(copy);
    if (!reason) return null;
    const text = Module.UTF8ToString(reason);
    Module._free(reason);
    return text;
  }

  // Files the user already has: a name matches a month file as on disk (JAN, or jan); a file
  // that the program could not read is refused and changes nothing.
  async function importFiles(list) {
    const results = [];
    for (const file of list) {
      const name = MonthFiles.find((month) => month === file.name.toUpperCase());
      if (!name) {
        results.push('refused ' + file.name + ': not a month file (JAN .. DEC)');
        continue;
      }
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        results.push('refused ' + file.name + ': it cannot be read');
        continue;
      }
      const reason = unreadableReason(bytes);
      if (reason) {
        results.push('refused ' + file.name + ': ' + reason);
        continue;
      }
      const refusal = await new Promise((resolve) => storage.put(name, bytes, resolve));
      results.push(refusal ? 'could not store ' + name + ': ' + refusal : 'imported ' + name);
    }
    say(results.join('; '));
    page.imports += 1;
  }

  // ---- Print jobs and screen dumps, as sheets of paper.

  const printView = document.getElementById('print-view');
  const printSheets = document.getElementById('print-sheets');
  const printTitle = document.getElementById('print-title');
  let printDownload = null;
  let pageSizeRule = null;

  function setPaper(width, height) {
    if (!pageSizeRule) {
      pageSizeRule = document.createElement('style');
      document.head.appendChild(pageSizeRule);
    }
    pageSizeRule.textContent = '@page { size: ' + width + 'pt ' + height + 'pt; margin: 0; }';
  }

  function newSheet(width, height) {
    const sheet = document.createElement('div');
    sheet.className = 'sheet';
    sheet.style.width = width + 'pt';
    sheet.style.height = height + 'pt';
    printSheets.appendChild(sheet);
    return sheet;
  }

  // The monospace face's advance as a share of its size, so that a character takes exactly
  // the printer's pitch.
  let advancePerPoint = null;
  function measureAdvance() {
    if (advancePerPoint) return advancePerPoint;
    const probe = document.createElement('pre');
    probe.style.cssText = 'position:absolute;visibility:hidden;font-size:100pt;margin:0';
    probe.textContent = 'M'.repeat(100);
    const sheet = newSheet(1, 1);
    sheet.appendChild(probe);
    const pixels = probe.getBoundingClientRect().width;
    sheet.remove();
    advancePerPoint = pixels * 72 / 96 / 100 / 100;
    return advancePerPoint;
  }

  function openPrintView(title, onDownload) {
    printTitle.textContent = title;
    printDownload = onDownload;
    printView.hidden = false;
  }

  function printJob(bytes, layout) {
    printSheets.replaceChildren();
    setPaper(layout.paper[0], layout.paper[1]);
    const size = layout.pitch / measureAdvance();
    const [x, y, width] = layout.content;
    for (const lines of layout.pages) {
      const sheet = newSheet(layout.paper[0], layout.paper[1]);
      const text = document.createElement('pre');
      // The line printer's page image at its own size, scaled into its place on the sheet.
      text.style.left = x + 'pt';
      text.style.top = y + 'pt';
      text.style.transform = 'scale(' + width / layout.image[0] + ')';
      text.style.transformOrigin = '0 0';
      text.style.fontSize = size + 'pt';
      text.style.lineHeight = layout.lineHeight + 'pt';
      text.textContent = lines.join('\n');
      sheet.appendChild(text);
    }
    const name = nextName('jkcal-print', '.prn');
    const pages = layout.pages.length + (layout.pages.length === 1 ? ' page' : ' pages');
    openPrintView('Print job: ' + pages, () =>
      download(new Blob([bytes], { type: 'application/octet-stream' }), name));
    page.printJobs.push({ bytes: bytes.length, pages: layout.pages });
    say('printed ' + pages + ' to the browser\'s print dialog');
    setTimeout(() => page.openPrintDialog(), 0);
  }

  function saveScreenDump(grey, width, height, layout) {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const pictureContext = picture.getContext('2d');
    const data = pictureContext.createImageData(width, height);
    const pixels = new Uint32Array(data.data.buffer);
    for (let i = 0; i < grey.length; ++i) pixels[i] = grey[i] ? 0xffffffff : 0xff000000;
    pictureContext.putImageData(data, 0, 0);
    const name = nextName('jkcal-screen', '.png');
    picture.toBlob((png) => {
      if (!png) return say('screen dump failed: the browser could not make the PNG');
      download(png, name);
      // Offered for printing, placed on the paper as the PDF printer places a screen dump.
      printSheets.replaceChildren();
      setPaper(layout.paper[0], layout.paper[1]);
      const sheet = newSheet(layout.paper[0], layout.paper[1]);
      const shown = document.createElement('img');
      shown.src = URL.createObjectURL(png);
      shown.alt = 'The screen';
      shown.style.left = layout.content[0] + 'pt';
      shown.style.top = layout.content[1] + 'pt';
      shown.style.width = layout.content[2] + 'pt';
      shown.style.height = layout.content[3] + 'pt';
      shown.style.filter = 'invert(1)';
      sheet.appendChild(shown);
      openPrintView('Screen dump ' + name, () => download(png, name));
      say('screen saved as ' + name);
      page.dumps += 1;
    }, 'image/png');
  }

  function ended(status) {
    host = 0;
    statusLine.classList.add('ended');
    say(status === 0 ? 'J&K Calendar has ended. Reload the page to start again.'
                     : 'J&K Calendar ended after an error. Reload the page to start again.');
    page.endStatus = status;
  }

  // ---- The buttons and the tab.

  function button(id, action) {
    const element = document.getElementById(id);
    element.addEventListener('click', () => {
      element.blur();  // keys go on to the program, never to the button
      action();
    });
  }

  const picker = document.getElementById('import-picker');
  button('full-screen', toggleFullScreen);
  button('dump', () => {
    if (host) Module._jkcalDumpScreen(host);
  });
  button('export', exportFiles);
  button('import', () => picker.click());
  picker.addEventListener('change', () => {
    const files = Array.from(picker.files);
    picker.value = '';
    importFiles(files);
  });
  button('print-now', () => page.openPrintDialog());
  button('print-download', () => printDownload && printDownload());
  button('print-close', () => {
    printView.hidden = true;
  });

  // Closing the tab ends the program as closing the window does: an occasion list being edited
  // is saved with every confirmed edit.
  window.addEventListener('pagehide', () => {
    if (host) Module._jkcalClose(host);
  });
  window.addEventListener('pageshow', (event) => {
    if (event.persisted && page.endStatus !== null) location.reload();
  });

  const page = {
    attach(h) { host = h; },
    showScreen, sleep, wake, beep, toggleFullScreen, say, printJob, saveScreenDump, ended,
    storage,
    openPrintDialog() { window.print(); },
    // What happened on the page, for a look from the console and for the browser tests.
    beeps: 0,
    beepsSounded: 0,
    screensShown: 0,
    emptyReads: 0,
    firstScreenAt: null,
    programStartedAt: null,
    dumps: 0,
    imports: 0,
    downloads: [],
    printJobs: [],
    endStatus: null,
    requestSnapshot,
    snapshot: null,
  };
  window.jkcalPage = page;

  window.Module = {
    jkcalPage: page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => say('J&K Calendar stopped: ' + what),
    preRun: [() => { page.programStartedAt = performance.now(); }],
  };

  function startProgram() {
    const program = document.createElement('script');
    program.src = 'jkcal.js';
    program.onerror = () => say('the program (jkcal.js) could not be loaded');
    document.body.appendChild(program);
  }

  if (location.protocol === 'file:') {
    say('Browsers do not run the program from a file: page; serve this folder (make serve).');
    return;
  }
  storage.open().then(() => say(''), (error) => {
    say('occasion files cannot be kept: ' + (error && error.message ? error.message : error));
  }).finally(startProgram);
})();
