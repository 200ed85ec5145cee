// The keys: the program's waits for them, the keys beside the screen for a touch screen
// (#keys, each button named by data-key as in key scripts), and a text field (#type) that takes
// what a soft keyboard types and hands it on as keys. The keyboard's own keys reach the
// program's host from the window's key events (web_host.cpp) while the focus is on the screen,
// the text field or a button (Tab moves on, Enter and Space press the button).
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

// Keys pressed on a button of the page (the keys bar, the buttons beside it) go to the program
// as if the screen had the focus, which goes back to it: a key typed after a Tab too many is not
// lost. Tab and Shift+Tab stay the browser's (they move among the page's controls; the program
// needs no Tab), and so do Enter and Space, which press the button, and keys with Ctrl, Alt or
// the system key (the browser's own shortcuts). Text and number fields, selects, check boxes,
// the file picker and the print view keep every key. Registered before the program's own
// listener, this one keeps from it the keys it must not have.
const desk = document.getElementById('desk');
const ButtonKeeps = new Set(['Tab', 'Enter', ' ']);

function programReads(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return false;
  return event.key.length === 1 || ProgramKeyNames.has(event.key);
}
const ProgramKeyNames = new Set([
  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown',
  'Insert', 'Delete', 'Backspace', 'Escape', 'Enter', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7',
  'F8', 'F9', 'F10', 'F11', 'F12',
]);

window.addEventListener('keydown', (event) => {
  const target = event.target;
  if (event.key === 'Tab') {
    event.stopImmediatePropagation();
    return;
  }
  const onProgram = target === canvas || target === typed || target === document.body ||
                    target === document.documentElement || target === document;
  if (onProgram) return;
  const onButton = target instanceof HTMLButtonElement && desk.contains(target);
  if (onButton && !ButtonKeeps.has(event.key) && programReads(event)) {
    canvas.focus({ preventScroll: true });
    return;
  }
  event.stopImmediatePropagation();
}, true);

// Gives the screen the keyboard again (after a button, say), unless the text field has it.
export function focusScreen() {
  if (document.activeElement !== typed) canvas.focus({ preventScroll: true });
}

// The soft keyboard goes down: the screen takes the focus from the text field.
function putKeyboardAway() {
  if (document.activeElement === typed) canvas.focus({ preventScroll: true });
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

// The soft keyboard follows the program's screens. The page offers the text field by itself when
// the program asks for a line, where the keys beside the screen are shown (a touch screen): the
// soft keyboard comes up where the browser allows it. It goes down again when the line is
// finished, when a new screen (most of its rows changed, or the other mode) asks for none, and
// when the program ends; a tap on the screen brings it up on any screen.
let lineAsked = false;
export function screenShown(typing, newScreen) {
  const finished = lineAsked && !typing;
  lineAsked = typing;
  if (typing) {
    if (barShown() && document.activeElement !== typed &&
        document.getElementById('print-view').hidden) {
      typed.focus({ preventScroll: true });
    }
  } else if (finished || newScreen) {
    putKeyboardAway();
  }
}

export function programEnded() {
  lineAsked = false;
  putKeyboardAway();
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

// Tapping the screen on a touch screen brings up the soft keyboard. The finger's press keeps the
// focus where it is (no mouse events follow it, so the screen does not take the focus back from
// the field), and its lifting, a gesture the browser lets open the keyboard, gives the field the
// focus.
const byFinger = (event) => event.pointerType === 'touch' || event.pointerType === 'pen';
canvas.addEventListener('pointerdown', (event) => {
  if (byFinger(event)) event.preventDefault();
});
canvas.addEventListener('pointerup', (event) => {
  if (byFinger(event)) typed.focus({ preventScroll: true });
});
