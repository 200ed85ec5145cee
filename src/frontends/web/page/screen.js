// The program's screen: 640 x 200 lit or dark pixels in a canvas of that size (only CSS scales
// it), the text cursor as a mark over the canvas (never in its pixels), the screen's text for
// screen readers, and full screen.
import { tell } from './observe.js';
import { say } from './status.js';

export const Width = 640;
export const Height = 200;

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d', { alpha: false });
const image = context.createImageData(Width, Height);
const words = new Uint32Array(image.data.buffer);
const cursorMark = document.getElementById('cursor');
const frame = document.getElementById('frame');
// The whole screen as text (not live: read when the reader comes to it), and what changed with
// the last screen, announced.
const screenText = document.getElementById('screen-text');
const screenSaid = document.getElementById('screen-said');
let shownLines = [];

// Shows the program's pixels (one byte each, nonzero lit), the cursor at row, column (counted
// from 1) when `cursor` is true, and `text`, the screen's rows as text, to screen readers. True
// when it is a new screen rather than a change to the one before (most of its rows changed).
export function showScreen(pixels, cursor, row, column, text) {
  for (let i = 0; i < pixels.length; ++i) words[i] = pixels[i] ? 0xffffffff : 0xff000000;
  context.putImageData(image, 0, 0);
  if (cursor) {
    cursorMark.style.left = ((column - 1) * 100 / 80) + '%';
    cursorMark.style.top = ((row * 8 - 2) * 100 / Height) + '%';
    cursorMark.style.display = 'block';
  } else {
    cursorMark.style.display = 'none';
  }
  const newScreen = showText(text);
  tell('screen');
  return newScreen;
}

// What changed is announced once the screen has been still for a moment, so that a reader is
// not flooded and an announcement is not overwritten before it is read: the rows that differ
// from those announced last (a new screen's rows, a moved pointer's row, a typed letter's line).
// The month page's own mark (an underline in a cell, blinking) is no change: a line that differs
// only where an underline comes or goes leaves the announcement standing, the page's caption
// with it.
const StillMilliseconds = 150;
let saidLines = [];
let sayTimer = 0;

const withoutMark = (line) => (line || '').replaceAll('_', ' ').trimEnd();

function announce() {
  sayTimer = 0;
  const changed = shownLines.filter((line, i) => withoutMark(line) !== withoutMark(saidLines[i]) &&
                                                 withoutMark(line) !== '');
  const blanked = shownLines.some((line, i) => line.trim() === '' &&
                                               withoutMark(saidLines[i]) !== '');
  if (changed.length === 0 && !blanked) return;
  saidLines = shownLines;
  if (changed.length > 0) screenSaid.textContent = changed.map((line) => line.trim()).join('\n');
}

function showText(text) {
  if (text === undefined) return false;
  const lines = text.split('\n');
  screenText.textContent = text;
  const rowsChanged = lines.filter((line, i) => line !== shownLines[i]).length;
  const newScreen = rowsChanged * 2 > Math.max(lines.length, shownLines.length);
  shownLines = lines;
  clearTimeout(sayTimer);
  sayTimer = setTimeout(announce, StillMilliseconds);
  return newScreen;
}

// After the program: the screen stands blank, as the native program's window leaves it.
export function clearScreen() {
  words.fill(0xff000000);
  context.putImageData(image, 0, 0);
  cursorMark.style.display = 'none';
  screenText.textContent = '';
  shownLines = [];
  saidLines = [];
  clearTimeout(sayTimer);
  tell('screen');
}

export function toggleFullScreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (frame.requestFullscreen) {
    frame.requestFullscreen().catch(() => say('the browser did not allow full screen'));
  }
}
