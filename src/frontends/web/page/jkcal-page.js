// The page around the program: loads it, builds the object it calls (Module.jkcalPage, see
// page_bridge.cpp), and wires the buttons beside the screen and the tab's closing. Each role is
// a module of its own:
//   program.js   the program's start and the calls into it
//   screen.js    the canvas, the cursor mark, full screen
//   keys.js      the program's waits for keys and time
//   sound.js     the beep
//   storage.js   the month files in the browser's storage (documented API at its head)
//   transfer.js  export and import of the month files
//   ics.js       iCalendar files in and out of the month files
//   print.js     the print view: print jobs and screen dumps as sheets (API at its head)
//   calendar.js  the year calendar's pages in the print view, and its PDF (calendar_pdf.js)
//   downloads.js files handed to the browser
//   status.js    the status line
//   observe.js   events for the tests' hooks and the benchmark (tests/web/page_hooks.js)
// The print view, the year calendar, export and import are not needed for the first screen:
// they load once it is up (see `later`), or at once when used before that.
import { tell } from './observe.js';
import * as program from './program.js';
import * as keys from './keys.js';
import { clearScreen, showScreen, toggleFullScreen } from './screen.js';
import { beep } from './sound.js';
import { say, sayEnded } from './status.js';
import * as storage from './storage.js';

const later = {
  print: () => import('./print.js'),
  calendar: () => import('./calendar.js'),
  transfer: () => import('./transfer.js'),
  ics: () => import('./ics.js'),
};

// Once the first screen is up: the modules it did not need, then the service worker, which then
// finds them in the browser's cache.
function afterFirstScreen() {
  Promise.allSettled(Object.values(later).map((load) => load())).then(keepOffline);
}

let programEnded = false;
let firstScreenShown = false;
const restart = document.getElementById('restart');
function ended(status) {
  programEnded = true;
  program.attach(0);
  clearScreen();
  keys.programEnded();
  restart.hidden = false;
  sayEnded(status === 0 ? 'J&K Calendar has ended. Start again runs it anew.'
                        : 'J&K Calendar ended after an error. Start again runs it anew.');
  tell('ended', { status });
}

// What the program calls (page_bridge.cpp names each call).
const bridge = {
  attach: program.attach,
  showScreen(pixels, cursor, row, column, text, typingLine) {
    keys.screenShown(typingLine, showScreen(pixels, cursor, row, column, text));
    if (!firstScreenShown) {
      firstScreenShown = true;
      setTimeout(afterFirstScreen, 0);
    }
  },
  sleep: keys.sleep,
  wake: keys.wake,
  beep,
  toggleFullScreen,
  say,
  printJob: (bytes, layout) => later.print().then((view) => view.printText(bytes, layout)),
  saveScreenDump: (grey, width, height, layout) => later.print().then(
      (view) => view.saveScreenDump(grey, width, height, layout)),
  ended,
  storage,
};

// ---- The buttons and the tab.

// After a button the keys go on to the program. An action may first load its module (it is
// waited for), not what the module then does.
function button(id, action) {
  document.getElementById(id).addEventListener('click', async () => {
    await action();
    if (document.getElementById('print-view').hidden) keys.focusScreen();
  });
}

// The action that calls `name` of the module `load` gives.
function use(load, name) {
  return () => load().then((module) => {
    module[name]();
  });
}

const picker = document.getElementById('import-picker');
button('full-screen', toggleFullScreen);
button('dump', program.dumpScreen);
button('export', use(later.transfer, 'exportFiles'));
button('export-ics', () => later.ics().then((ics) => {
  ics.exportCalendar().then(say);
}));
button('import', () => picker.click());
document.getElementById('year-calendar')
  .addEventListener('click', use(later.calendar, 'openForm'));
picker.addEventListener('change', () => {
  const files = Array.from(picker.files);
  picker.value = '';
  later.transfer().then((transfer) => transfer.importFiles(files));
});
button('print-now', use(later.print, 'openPrintDialog'));
button('print-download', use(later.print, 'downloadJob'));
button('print-close', use(later.print, 'closeView'));
button('restart', () => location.reload());

// Closing the tab ends the program as closing the window does: an occasion list being edited is
// saved with every confirmed edit.
window.addEventListener('pagehide', program.close);
window.addEventListener('pageshow', (event) => {
  if (event.persisted && programEnded) location.reload();
});

// After the first visit the whole site is kept for use offline (offline/sw.js.in). Asked once the
// first screen is up: the worker then takes the files just loaded from the browser's cache rather
// than fetching them again beside the program's own start.
function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  const hadOne = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.register('sw.js').then((registration) => {
    registration.addEventListener('updatefound', () => {
      const coming = registration.installing;
      if (!coming || !hadOne) return;
      coming.addEventListener('statechange', () => {
        if (coming.state === 'activated') {
          say('A new version of J&K Calendar is kept; it runs the next time the page starts.');
        }
      });
    });
  }, () => {});
}

if (location.protocol === 'file:') {
  say('Browsers do not run the program from a file: page; serve this folder (make serve).');
} else {
  document.getElementById('screen').focus();
  storage.open().then(() => say(''), (error) => {
    say('occasion files cannot be kept: ' + (error && error.message ? error.message : error));
  }).finally(() => {
    tell('start', { storage });
    program.start(bridge, (what) => say('J&K Calendar stopped: ' + what),
                  () => say('the program (jkcal.js) could not be loaded'));
  });
}
