// The program (jkcal.js, jkcal.wasm) as the page sees it: its start, the calls the page makes
// into it, and window.Module, through which the program calls the page (Module.jkcalPage, the
// object built in jkcal-page.js; see page_bridge.cpp).
import { tell } from './observe.js';

let host = 0;  // the program's host while it runs, else 0

// Loads and runs the program; `bridge` is what it calls back (Module.jkcalPage).
export function start(bridge, onAbort, onLoadFailure) {
  window.Module = {
    jkcalPage: bridge,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort,
    preRun: [() => tell('running')],
  };
  const program = document.createElement('script');
  program.src = 'jkcal.js';
  program.onerror = onLoadFailure;
  document.body.appendChild(program);
}

// The program's host tells who it is when it starts (0 when it ends).
export function attach(h) {
  host = h;
}

export function running() {
  return host !== 0;
}

// The screen dump, as F12 makes it.
export function dumpScreen() {
  if (host) Module._jkcalDumpScreen(host);
}

// The tab is closing: the program ends as it does when its window closes.
export function close() {
  if (host) Module._jkcalClose(host);
}

// Hands the program a key as the browser names it ("a", "ArrowUp", "F12"...), as if typed on
// the keyboard; true when the program (or its host) took it.
export function key(name, repeat = false) {
  if (!host) return false;
  const bytes = new TextEncoder().encode(name);
  const text = Module._malloc(bytes.length + 1);
  Module.HEAPU8.set(bytes, text);
  Module.HEAPU8[text + bytes.length] = 0;
  const taken = Module._jkcalKey(host, text, 0, 0, 0, repeat ? 1 : 0);
  Module._free(text);
  return taken !== 0;
}

// The reason the program would refuse these bytes as a month file, or null when it reads them.
export function monthFileProblem(bytes) {
  const copy = Module._malloc(Math.max(1, bytes.length));
  Module.HEAPU8.set(bytes, copy);
  const reason = Module._jkcalOccasionFileProblem(copy, bytes.length);
  Module._free(copy);
  if (!reason) return null;
  const text = Module.UTF8ToString(reason);
  Module._free(reason);
  return text;
}
