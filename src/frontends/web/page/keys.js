// The program's waits: it sleeps until its time is up or a key (or the tab closing) wakes it.
// The keys themselves reach the program's host from the window's key events (web_host.cpp).
import { tell } from './observe.js';

let resumeProgram = null;
let sleepTimer = 0;

// The program yields for up to `milliseconds`; `resume` carries it on. `readingKeys`: it is
// reading the keyboard and no key is waiting.
export function sleep(milliseconds, readingKeys, resume) {
  resumeProgram = resume;
  sleepTimer = setTimeout(resumeNow, milliseconds);
  if (readingKeys) tell('key-wait');
}

function resumeNow() {
  if (!resumeProgram) return;
  clearTimeout(sleepTimer);
  const resume = resumeProgram;
  resumeProgram = null;
  resume();
}

// Called while the program handles an event: it resumes once that handler has returned.
export function wake() {
  if (resumeProgram) queueMicrotask(resumeNow);
}
