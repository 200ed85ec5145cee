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
    resting: false,       // the program sleeps at rest until a key comes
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
  let restingSince = 0;
  on('key-wait', (d) => {
    page.keyWaits += 1;
    if (d.resting) {
      page.resting = true;
      restingSince = performance.now();
    }
    takeRequestedSnapshot(true);
  });
  on('awake', () => { page.resting = false; });

  // The screen as it stands when the program reads the keyboard once every key typed has been
  // read and a clock tick has passed with none waiting: the moment a headless run's snapshot
  // shows.
  // At rest the program reads no more: the screen it rests on is the one its last read saw, taken
  // once it has rested a tick.
  let quietSince;  // undefined: none asked for; null: keys still being read
  let restCheck = 0;
  function requestSnapshot() {
    page.snapshot = null;
    quietSince = null;
    clearInterval(restCheck);
    restCheck = setInterval(() => takeRequestedSnapshot(false), 10);
  }
  // atRead: called as the program reads the keyboard and finds nothing, rather than by the
  // check of the rest.
  function takeRequestedSnapshot(atRead) {
    if (quietSince === undefined) return;
    const now = performance.now();
    const rested = page.resting && now - restingSince >= TickMilliseconds;
    if (!rested) {
      if (page.resting || !atRead) return;
      if (quietSince === null) quietSince = now;
      if (now - quietSince < TickMilliseconds) return;
    }
    quietSince = undefined;
    clearInterval(restCheck);
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = '';
    for (let i = 0; i < data.length; i += 4) lit += data[i] > 127 ? '1' : '0';
    page.snapshot = lit;
  }
})();
