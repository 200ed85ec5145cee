// Files handed to the browser as downloads, each under its own numbered name.
import { tell } from './observe.js';

const made = new Map();  // by the name's stem

// Hands the blob to the browser as a download called `name`.
export function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  tell('download', { name });
}

// The next name of a numbered series: nextName('jkcal-print', '.prn') is jkcal-print-001.prn,
// then jkcal-print-002.prn...
export function nextName(stem, extension) {
  const n = (made.get(stem) || 0) + 1;
  made.set(stem, n);
  return stem + '-' + String(n).padStart(3, '0') + extension;  // as the native hosts number
}
