// The program's screen: 640 x 200 lit or dark pixels in a canvas of that size (only CSS scales
// it), the text cursor as a mark over the canvas (never in its pixels), and full screen.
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

// Shows the program's pixels (one byte each, nonzero lit) and the cursor at row, column
// (counted from 1) when `cursor` is true.
export function showScreen(pixels, cursor, row, column) {
  for (let i = 0; i < pixels.length; ++i) words[i] = pixels[i] ? 0xffffffff : 0xff000000;
  context.putImageData(image, 0, 0);
  if (cursor) {
    cursorMark.style.left = ((column - 1) * 100 / 80) + '%';
    cursorMark.style.top = ((row * 8 - 2) * 100 / Height) + '%';
    cursorMark.style.display = 'block';
  } else {
    cursorMark.style.display = 'none';
  }
  tell('screen');
}

export function toggleFullScreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (frame.requestFullscreen) {
    frame.requestFullscreen().catch(() => say('the browser did not allow full screen'));
  }
}
