// The keys: the program's waits for them, the keys beside the screen for a touch screen
// (#keys, each button named by data-key as in key scripts), and a text field (#type) that takes
// what a soft keyboard types and hands it on as keys. The keyboard's own keys reach the
// program's host from the window's key events (web_host.cpp) while the focus is on the screen or
// the text field; on a button they stay the browser's (Tab moves on, Enter presses it).
import { tell } from './observe.js';
import * as program from './program.js';

// ---- The program's waits: it sleeps until its time is up or a key (or the tab closing) wakes
// it.

let resumeProgram = null;
let sleepTimer = 0;

// The program yields for up to `milliseconds`, or with a negative number until woken (at rest:
// no timer runs at all); `resume` carries it on. `readingKeys`: it is reading the keyboard and no
// key is waiting; `resting`: it is at rest, its screen as it stays until a key.
export function sleep(milliseconds, readingKeys, resting, resume) {
  resumeProgram = resume;
  sleepTimer = milliseconds >= 0 ? setTimeout(resumeNow, milliseconds) : 0;
  if (readingKeys) tell('key-wait', { resting });
}

function resumeNow() {
  if (!resumeProgram) return;
  clearTimeout(sleepTimer);
  const resume = resumeProgram;
  resumeProgram = null;
  tell('awake');
  resume();
}

// Called while the program handles an event: it resumes once that handler has returned.
export function wake() {
  if (resumeProgram) queueMicrotask(resumeNow);
}

// ---- Where the keyboard's keys go.

const canvas = document.getElementById('screen');
const typed = document.getElementById('type');

// Keys pressed on a button, a link or the file picker are the browser's: registered before the
// program's own listener, this one keeps them from it. Tab is never the program's (it needs no
// Tab), so that it always leads out of the screen to the buttons.
window.addEventListener('keydown', (event) => {
  const target = event.target;
  const onProgram = target === canvas || target === typed || target === document.body ||
                    target === document.documentElement || target === document;
  if (!onProgram || event.key === 'Tab') event.stopImmediatePropagation();
}, true);

// Gives the screen the keyboard again (after a button, say), unless the text field has it.
export function focusScreen() {
  if (document.activeElement !== typed) canvas.focus({ preventScroll: true });
}

// ---- The keys beside the screen.

const bar = document.getElementById('keys');
const toggle = document.getElementById('keys-toggle');

// A key script's names as the browser names the keys.
const BrowserNames = {
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Enter: 'Enter',
  Esc: 'Escape', Bksp: 'Backspace', Ins: 'Insert', Del: 'Delete', Home: 'Home', End: 'End',
  PgUp: 'PageUp', PgDn: 'PageDown', F12: 'F12',
};
// Held down these repeat, as a held key does on a keyboard.
const Repeating = new Set(['Up', 'Down', 'Left', 'Right', 'Bksp']);
const RepeatDelayMs = 500;
const RepeatEveryMs = 1000 / 30;

export function barShown() {
  return document.body.classList.contains('keys-shown');
}

function showBar(shown) {
  document.body.classList.toggle('keys-shown', shown);
  toggle.setAttribute('aria-pressed', String(shown));
}
showBar(window.matchMedia('(pointer: coarse)').matches);
toggle.addEventListener('click', () => {
  showBar(!barShown());
  focusScreen();
});

let held = null;  // { button, timer }
function release() {
  if (!held) return;
  clearTimeout(held.timer);
  held.button.classList.remove('held');
  held = null;
}

function press(button) {
  if (button.dataset.action === 'type') {
    typed.focus();
    return;
  }
  const name = button.dataset.key;
  if (!BrowserNames[name]) return;
  program.key(BrowserNames[name]);
  if (!Repeating.has(name)) return;
  release();
  held = { button, timer: 0 };
  button.classList.add('held');
  const again = () => {
    program.key(BrowserNames[name], true);
    held.timer = setTimeout(again, RepeatEveryMs);
  };
  held.timer = setTimeout(again, RepeatDelayMs);
}

// A finger or the mouse presses at once (and holds); a button pressed from the keyboard
// (Enter or Space on it) arrives as a click with no pointer.
let pressedByPointer = false;
bar.addEventListener('pointerdown', (event) => {
  const button = event.target.closest('button');
  if (!button || event.button !== 0) return;
  event.preventDefault();  // the focus stays where it was: on the screen, or the text field
  pressedByPointer = true;
  press(button);
});
for (const end of ['pointerup', 'pointercancel', 'pointerleave']) {
  bar.addEventListener(end, release);
}
window.addEventListener('blur', release);
bar.addEventListener('click', (event) => {
  const button = event.target.closest('button');
  if (!button) return;
  if (pressedByPointer) {
    pressedByPointer = false;
    return;
  }
  press(button);
  release();
});
bar.addEventListener('contextmenu', (event) => event.preventDefault());

// ---- The text field: what a soft keyboard types (a word, a composed or accented letter) goes
// to the program a character at a time. Keys the keyboard names (Enter, Backspace, the arrows)
// arrive as key events and go to the program's host directly.

let composing = false;
typed.addEventListener('compositionstart', () => { composing = true; });
typed.addEventListener('compositionend', () => {
  composing = false;
  handOn();
});
typed.addEventListener('beforeinput', (event) => {
  // A soft keyboard's Backspace or Enter on an empty field is no key event, only this.
  if (event.inputType === 'deleteContentBackward' && typed.value === '') {
    event.preventDefault();
    program.key('Backspace');
  } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
    event.preventDefault();
    program.key('Enter');
  }
});
typed.addEventListener('input', () => {
  if (!composing) handOn();
});
typed.addEventListener('keydown', (event) => {
  // Enter on a field submits nothing here: the program has it (from the window's listener).
  if (event.key === 'Enter') event.preventDefault();
});

function handOn() {
  const text = typed.value;
  typed.value = '';
  for (const character of text) program.key(character);
}

// The page offers the field by itself while the program has a line typed, where the keys
// beside the screen are shown (a touch screen): the soft keyboard comes up where the browser
// allows it.
export function lineTyped(typing) {
  if (typing && barShown() && document.activeElement !== typed &&
      document.getElementById('print-view').hidden) {
    typed.focus({ preventScroll: true });
  }
}

// With the soft keyboard up the browser shows only part of the page: the screen stays in that
// part (the keys under it follow as far as they fit), rather than scrolling out at the top.
const frame = document.getElementById('frame');
if (window.visualViewport) {
  const keepScreenInView = () => {
    if (!barShown()) return;
    const view = window.visualViewport;
    const box = frame.getBoundingClientRect();
    if (box.top < view.offsetTop || box.bottom > view.offsetTop + view.height) {
      window.scrollTo({ top: window.scrollY + box.top - view.offsetTop, behavior: 'instant' });
    }
  };
  window.visualViewport.addEventListener('resize', keepScreenInView);
  typed.addEventListener('focus', () => setTimeout(keepScreenInView, 300));
}

// Tapping the screen on a touch screen brings up the soft keyboard.
canvas.addEventListener('pointerup', (event) => {
  if (event.pointerType === 'touch' || event.pointerType === 'pen') typed.focus();
});
