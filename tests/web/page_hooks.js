// The browser tests' and the benchmark's view of the page, loaded only by them (before the page's
// own scripts, through CDP's Page.addScriptToEvaluateOnNewDocument; see web_session.py). It
// counts what the page tells (src/frontends/web/page/observe.js) in window.jkcalPage, and takes
// the canvas as a headless run's {Snap} would.
'use strict';

(function () {
  const TickMilliseconds = 1000 / 18.2065;
  const page = {
    beeps: 0,
    beepsSounded: 0,
    screensShown: 0,
    keyWaits: 0,          // the program's waits for a key with none typed
    firstScreenAt: null,
    programStartedAt: null,
    dumps: 0,
    imports: 0,
    downloads: [],
    printJobs: [],
    endStatus: null,
    storage: null,        // storage.js, once the page has opened it
    snapshot: null,
    requestSnapshot,
  };
  window.jkcalPage = page;

  const on = (what, handle) => window.addEventListener('jkcal:' + what, (e) => handle(e.detail));
  on('start', (d) => { page.storage = d.storage; });
  on('running', () => { page.programStartedAt = performance.now(); });
  on('screen', () => {
    page.screensShown += 1;
    if (page.firstScreenAt === null) page.firstScreenAt = performance.now();
  });
  on('beep', (d) => {
    page.beeps += 1;
    if (d.sounded) page.beepsSounded += 1;
  });
  on('download', (d) => page.downloads.push(d.name));
  on('print-job', (d) => page.printJobs.push(d));
  on('dump', () => { page.dumps += 1; });
  on('import', () => { page.imports += 1; });
  on('ended', (d) => { page.endStatus = d.status; });
  on('key-wait', () => {
    page.keyWaits += 1;
    takeRequestedSnapshot();
  });

  // The screen as it stands when the program reads the keyboard once every key typed has been
  // read and a clock tick has passed with none waiting: the moment a headless run's snapshot
  // shows.
  let quietSince;  // undefined: none asked for; null: keys still being read
  function requestSnapshot() {
    page.snapshot = null;
    quietSince = null;
  }
  function takeRequestedSnapshot() {
    if (quietSince === undefined) return;
    const now = performance.now();
    if (quietSince === null) quietSince = now;
    if (now - quietSince < TickMilliseconds) return;
    quietSince = undefined;
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = '';
    for (let i = 0; i < data.length; i += 4) lit += data[i] > 127 ? '1' : '0';
    page.snapshot = lit;
  }
})();
