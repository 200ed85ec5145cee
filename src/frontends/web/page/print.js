// Print jobs and screen dumps as sheets of paper in the print view (#print-view), printed by the
// browser's print dialog, the job's own bytes offered beside them as a download.
//
//   showJob({ title, paper, sheets, download })  lays out a job: paper is [width, height] in
//       points; sheets is a list of functions, each filling one blank sheet (a positioned <div>
//       of the paper's size, in points) with absolutely placed elements, or of { paper, fill }
//       for a sheet of its own size (an upright page among landscape ones); download, when
//       given, is what the view's Download button does. Opens the view; the caller opens the
//       dialog (openPrintDialog) when it wants to.
//   textSheet(layout, lines)     fills a sheet with one page of a text job (printPageJson)
//   pictureSheet(src, alt, layout)  fills a sheet with a screen picture (picturePageJson)
//   printText(bytes, layout)     the program's text job (layout from printPageJson)
//   saveScreenDump(grey, width, height, layout)  the screen dump (layout from picturePageJson)
//   textFontSize(pitch)          the size in points at which the sheets' monospace face has
//       `pitch` points between characters, for text jobs laid out as the PDF printer does
import { download, nextName } from './downloads.js';
import { tell } from './observe.js';
import { say } from './status.js';

const view = document.getElementById('print-view');
const sheets = document.getElementById('print-sheets');
const title = document.getElementById('print-title');
let offerDownload = null;
let pageSizeRule = null;

// Each size of sheet in the job is a named page of its own, so that the printed sheets keep
// their own way up; the first is also the default.
function setPapers(papers) {
  if (!pageSizeRule) {
    pageSizeRule = document.createElement('style');
    document.head.appendChild(pageSizeRule);
  }
  const size = ([width, height]) => 'size: ' + width + 'pt ' + height + 'pt; margin: 0;';
  pageSizeRule.textContent = '@page { ' + size(papers[0]) + ' }\n' +
      papers.map((paper, i) => '@page jkcal-paper-' + i + ' { ' + size(paper) + ' }').join('\n');
}

function newSheet(width, height, pageName) {
  const sheet = document.createElement('div');
  sheet.className = 'sheet';
  if (pageName) sheet.style.page = pageName;
  sheet.style.width = width + 'pt';
  sheet.style.height = height + 'pt';
  sheets.appendChild(sheet);
  return sheet;
}

// The monospace face's advance as a share of its size, so that a character takes exactly the
// printer's pitch. Measured on a sheet of its own beside the page, laid out though unseen, so
// that the print view's being hidden (as it is before the first job) changes nothing.
let advancePerPoint = null;
function measureAdvance() {
  if (advancePerPoint) return advancePerPoint;
  const sheet = document.createElement('div');
  sheet.className = 'sheet';
  sheet.setAttribute('aria-hidden', 'true');
  sheet.style.cssText = 'position:absolute;left:-100000px;top:0;visibility:hidden;margin:0';
  const probe = document.createElement('pre');
  probe.style.fontSize = '100pt';
  probe.textContent = 'M'.repeat(100);
  sheet.appendChild(probe);
  document.body.appendChild(sheet);
  const pixels = probe.getBoundingClientRect().width;
  sheet.remove();
  // The face's advance is about 0.6 of its size; no layout at all (the page not rendered)
  // measures nothing, and then the usual share stands in, measured again next time.
  if (!(pixels > 0)) return 0.6;
  advancePerPoint = pixels * 72 / 96 / 100 / 100;
  return advancePerPoint;
}

export function textFontSize(pitch) {
  return pitch / measureAdvance();
}

export function showJob(job) {
  sheets.replaceChildren();
  const laidOut = job.sheets.map((s) => (typeof s === 'function' ? { paper: job.paper, fill: s } : s));
  const papers = [];
  for (const { paper } of laidOut) {
    if (!papers.some((p) => p[0] === paper[0] && p[1] === paper[1])) papers.push(paper);
  }
  setPapers(papers);
  for (const { paper, fill } of laidOut) {
    const n = papers.findIndex((p) => p[0] === paper[0] && p[1] === paper[1]);
    fill(newSheet(paper[0], paper[1], papers.length > 1 ? 'jkcal-paper-' + n : null));
  }
  title.textContent = job.title;
  offerDownload = job.download || null;
  view.hidden = false;
  fitSheets();
}

// On the screen each sheet is shown as wide as the view leaves room for (a phone's width, say),
// never wider than its paper, so that nothing scrolls sideways; printed, it has its paper's size
// (the print style sheet undoes the zoom).
const SheetMarginPixels = 16;
function fitSheets() {
  if (view.hidden) return;
  const room = view.clientWidth - 2 * SheetMarginPixels;
  for (const sheet of sheets.children) {
    const width = parseFloat(sheet.style.width) * 96 / 72;
    sheet.style.zoom = String(Math.min(1, room / width));
  }
}
window.addEventListener('resize', fitSheets);

export function openPrintDialog() {
  window.print();
}

export function closeView() {
  view.hidden = true;
}

// What the view's Download button does for the job on show.
export function downloadJob() {
  if (offerDownload) offerDownload();
}

// The line printer's page image at its own size, scaled into its place on the sheet.
export function textSheet(layout, lines) {
  const [x, y, width] = layout.content;
  const size = textFontSize(layout.pitch);
  return (sheet) => {
    const text = document.createElement('pre');
    text.style.left = x + 'pt';
    text.style.top = y + 'pt';
    text.style.transform = 'scale(' + width / layout.image[0] + ')';
    text.style.transformOrigin = '0 0';
    text.style.fontSize = size + 'pt';
    text.style.lineHeight = layout.lineHeight + 'pt';
    text.textContent = lines.join('\n');
    sheet.appendChild(text);
  };
}

// The picture (white on black, as the screen shows it) in black ink where the PDF printer
// places a screen dump.
export function pictureSheet(src, alt, layout) {
  return (sheet) => {
    const shown = document.createElement('img');
    shown.src = src;
    shown.alt = alt;
    shown.style.left = layout.content[0] + 'pt';
    shown.style.top = layout.content[1] + 'pt';
    shown.style.width = layout.content[2] + 'pt';
    shown.style.height = layout.content[3] + 'pt';
    shown.style.filter = 'invert(1)';
    sheet.appendChild(shown);
  };
}

export function printText(bytes, layout) {
  const name = nextName('jkcal-print', '.prn');
  const pages = layout.pages.length + (layout.pages.length === 1 ? ' page' : ' pages');
  showJob({
    title: 'Print job: ' + pages,
    paper: layout.paper,
    sheets: layout.pages.map((lines) => textSheet(layout, lines)),
    download: () => download(new Blob([bytes], { type: 'application/octet-stream' }), name),
  });
  tell('print-job', { bytes: bytes.length, pages: layout.pages });
  say('printed ' + pages + ' to the browser\'s print dialog');
  setTimeout(openPrintDialog, 0);
}

// A canvas of the pixels, row by row, white where a pixel is lit and black elsewhere.
export function pixelCanvas(lit, width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  const data = context.createImageData(width, height);
  const words = new Uint32Array(data.data.buffer);
  for (let i = 0; i < lit.length; ++i) words[i] = lit[i] ? 0xffffffff : 0xff000000;
  context.putImageData(data, 0, 0);
  return canvas;
}

export function saveScreenDump(grey, width, height, layout) {
  const picture = pixelCanvas(grey, width, height);
  const name = nextName('jkcal-screen', '.png');
  picture.toBlob((png) => {
    if (!png) return say('screen dump failed: the browser could not make the PNG');
    download(png, name);
    // Offered for printing, placed on the paper as the PDF printer places a screen dump.
    showJob({
      title: 'Screen dump ' + name,
      paper: layout.paper,
      sheets: [pictureSheet(URL.createObjectURL(png), 'The screen', layout)],
      download: () => download(png, name),
    });
    say('screen saved as ' + name);
    tell('dump', { name });
  }, 'image/png');
}
