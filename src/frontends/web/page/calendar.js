// The year calendar, as `jkcal calendar` makes it: the yearly page and twelve month pages, each
// with its season's picture, in the print view, with a PDF of them to download.
//
//   openForm()            shows the form (#calendar-form) that asks the year and the options,
//       the names' language first from the browser's languages
//   makeCalendar({ year, firstMonth, monday, occasions, events, lang })  lays the pages out in
//       the print view (events: .ics files whose events go into the boxes, as --ics does; lang:
//       the code of the names' language, as --lang takes it);
//       firstMonth 1 gives the yearly page and January to December, another month twelve
//       months from it without the yearly page. Resolves with the number of pages, or rejects
//       with the reason (a year outside 1810 to 2380).
import { calendarPdf } from './calendar_pdf.js';
import { download, nextName } from './downloads.js';
import { calendarEventLines } from './ics.js';
import { tell } from './observe.js';
import { pictureSheet, pixelCanvas, showJob, textSheet } from './print.js';
import { say } from './status.js';
import * as storage from './storage.js';

const ScreenWidth = 640;
const ScreenHeight = 200;
const MonthNames = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
                    'September', 'October', 'November', 'December'];

// The stored month files as jkcalYearCalendar takes them: for each month from January its
// length in 4 bytes (all ones for none), then its bytes. Read here, where the storage can be
// waited for, while the program itself may be waiting for a key.
async function monthFiles() {
  const parts = [];
  for (const name of storage.MonthFiles) {
    let bytes;
    try {
      bytes = await storage.read(name);
    } catch (reason) {
      throw new Error(name + ': ' + reason);
    }
    const length = new Uint8Array(4);
    new DataView(length.buffer).setUint32(0, bytes ? bytes.length : 0xffffffff, true);
    parts.push(length);
    if (bytes) parts.push(bytes);
  }
  const all = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    all.set(part, at);
    at += part.length;
  }
  return all;
}

// A block the program gives (year_calendar_pages.cpp): its JSON, and where its screens begin.
function blockJson(block) {
  const heap = Module.HEAPU8;
  const length = heap[block] | (heap[block + 1] << 8) | (heap[block + 2] << 16) |
                 (heap[block + 3] << 24);
  const json = JSON.parse(new TextDecoder().decode(heap.slice(block + 4, block + 4 + length)));
  return { json, screensAt: block + 4 + length };
}

// The program's pages: the block jkcalYearCalendar gives.
function programPages(year, firstMonth, monday, files, eventLines, lang) {
  const text = new TextEncoder().encode(eventLines + '\0');
  const code = new TextEncoder().encode(lang + '\0');
  const events = Module._malloc(text.length);
  const language = Module._malloc(code.length);
  const copy = files ? Module._malloc(Math.max(1, files.length)) : 0;
  if (!events || !language || (files && !copy)) {
    Module._free(events);
    Module._free(language);
    Module._free(copy);
    throw new Error('out of memory');
  }
  Module.HEAPU8.set(text, events);
  Module.HEAPU8.set(code, language);
  if (files) Module.HEAPU8.set(files, copy);
  const block = Module._jkcalYearCalendar(year, firstMonth, monday ? 1 : 0, copy,
                                          files ? files.length : 0, events, language);
  Module._free(copy);
  Module._free(events);
  Module._free(language);
  if (!block) throw new Error('out of memory');
  try {
    const { json, screensAt } = blockJson(block);
    if (json.error) throw new Error(json.error);
    const size = ScreenWidth * ScreenHeight;
    json.screens = json.months.map(
        (_, i) => Module.HEAPU8.slice(screensAt + i * size, screensAt + (i + 1) * size));
    return json;
  } finally {
    Module._free(block);
  }
}

// The screen as the page shows it, white on black: a PNG the sheet scales with sharp pixels.
function screenPng(pixels) {
  const canvas = pixelCanvas(pixels, ScreenWidth, ScreenHeight);
  return new Promise((resolve, reject) => canvas.toBlob(
      (png) => (png ? resolve(png) : reject(new Error('the browser could not make the picture'))),
      'image/png'));
}

export async function makeCalendar({ year, firstMonth = 1, monday = false, occasions = false,
                                     events = [], lang = 'en' }) {
  if (typeof Module === 'undefined' || !Module._jkcalYearCalendar) {
    throw new Error('the program has not started yet');
  }
  const lines = await calendarEventLines(events, year, firstMonth);
  const made = programPages(year, firstMonth, monday, occasions ? await monthFiles() : null,
                            lines, lang);
  const sheets = [];
  const pdfPages = [];
  if (made.yearPage) {
    for (const lines of made.yearPage.pages) {
      sheets.push({ paper: made.yearPage.paper, fill: textSheet(made.yearPage, lines) });
      pdfPages.push({ kind: 'text', layout: made.yearPage, lines });
    }
  }
  for (let i = 0; i < made.months.length; ++i) {
    const [y, m] = made.months[i];
    const png = await screenPng(made.screens[i]);
    const alt = MonthNames[m - 1] + ' ' + y;
    sheets.push({ paper: made.picture.paper,
                  fill: pictureSheet(URL.createObjectURL(png), alt, made.picture) });
    pdfPages.push({ kind: 'screen', layout: made.picture, pixels: made.screens[i] });
  }
  const name = nextName('jkcal-calendar-' + year, '.pdf');
  showJob({
    title: 'Year calendar ' + year + ': ' + sheets.length + ' pages',
    paper: made.picture.paper,
    sheets,
    download: () => download(calendarPdf(pdfPages), name),
  });
  tell('calendar', { year, pages: sheets.length });
  say('the year calendar ' + year + ' is in the print view: Print, or Download for a PDF');
  return sheets.length;
}

// ---- The form.

const form = document.getElementById('calendar-form');

// The first of the browser's languages among the codes, else English.
function browserLanguage(codes) {
  for (const tag of navigator.languages || [navigator.language]) {
    const code = String(tag).toLowerCase().split('-')[0];
    if (codes.includes(code)) return code;
  }
  return 'en';
}

// Weeks begin on Monday in every language but English, unless the user has set the box.
function followLanguage() {
  const monday = form.elements.monday;
  if (!monday.dataset.set) monday.checked = form.elements.lang.value !== 'en';
}

// The languages the program has names for, each by its own name, the browser's chosen; once,
// as soon as the program has started.
function offerLanguages() {
  const select = form.elements.lang;
  if (select.options.length || typeof Module === 'undefined' ||
      !Module._jkcalCalendarLanguages) {
    return;
  }
  const block = Module._jkcalCalendarLanguages();
  if (!block) return;
  let languages;
  try {
    languages = blockJson(block).json.languages;
  } finally {
    Module._free(block);
  }
  for (const [code, name] of languages) {
    const option = new Option(name, code);
    option.lang = code;
    select.add(option);
  }
  select.value = browserLanguage(languages.map(([code]) => code));
  followLanguage();
}

export function openForm() {
  const year = form.elements.year;
  // This year's calendar is still wanted until September; from then on, the next year's.
  const today = new Date();
  if (!year.value) year.value = String(today.getFullYear() + (today.getMonth() >= 8 ? 1 : 0));
  offerLanguages();
  form.hidden = false;
  year.focus();
}

form.addEventListener('submit', (event) => {
  event.preventDefault();
  const year = Number(form.elements.year.value);
  form.hidden = true;
  makeCalendar({
    year,
    firstMonth: Number(form.elements.from.value),
    monday: form.elements.monday.checked,
    occasions: form.elements.occasions.checked,
    events: Array.from(form.elements.ics.files),
    lang: form.elements.lang.value,
  }).catch((error) => say('no year calendar: ' + (error && error.message ? error.message : error)));
});
form.elements.lang.addEventListener('change', followLanguage);
form.elements.monday.addEventListener('change', () => {
  form.elements.monday.dataset.set = 'yes';
});
form.elements.cancel.addEventListener('click', () => {
  form.hidden = true;
});
