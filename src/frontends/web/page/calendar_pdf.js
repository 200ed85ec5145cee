// A PDF of the year calendar made in the page, as the program's PDF printer lays its pages out:
// text pages in a monospaced face at the line printer's pitch, and screens as sharp black-on-
// white pictures, each page on its own paper.
//
//   calendarPdf(pages)  pages: { kind: 'text', layout, lines } (layout from printPageJson) or
//       { kind: 'screen', layout, pixels } (layout from picturePageJson, pixels 640 x 200, 1 for
//       lit). Returns the file as a Blob.

const ScreenWidth = 640;
const ScreenHeight = 200;
// Courier, one of the faces every PDF reader has, advances 600 thousandths of its size.
const CourierAdvance = 0.6;
const CourierAscent = 0.629;

function number(value) {
  return (Math.round(value * 1000) / 1000).toString();
}

// A text of the PC set as a PDF string in the font's WinAnsi encoding: the printable ASCII
// kept, the Latin-1 letters (Ä, É, Ç ...; WinAnsi has them at their Unicode numbers) as octal
// escapes, anything else a blank.
function pdfString(text) {
  let out = '(';
  for (const c of text) {
    const code = c.codePointAt(0);
    if (c === '(' || c === ')' || c === '\\') out += '\\' + c;
    else if (c >= ' ' && c <= '~') out += c;
    else if (code >= 0xa0 && code <= 0xff) out += '\\' + code.toString(8);
    else out += ' ';
  }
  return out + ')';
}

function textContent(layout, lines) {
  const [x, y, width] = layout.content;
  const scale = width / layout.image[0];
  const height = layout.paper[1];
  const size = layout.pitch / CourierAdvance;
  let out = 'q ' + number(scale) + ' 0 0 ' + number(scale) + ' ' + number(x) + ' ' +
      number(height - y) + ' cm BT /F1 ' + number(size) + ' Tf\n';
  let last = 0;
  lines.forEach((line, row) => {
    if (line.trim() === '') return;
    const baseline = -(row * layout.lineHeight + CourierAscent * size);
    out += '0 ' + number(baseline - last) + ' Td ' + pdfString(line) + ' Tj\n';
    last = baseline;
  });
  return out + 'ET Q\n';
}

// The screen as a one-bit image: a lit pixel is ink (0), an unlit one paper (1).
function screenImage(pixels) {
  const rowBytes = ScreenWidth / 8;
  const bits = new Uint8Array(rowBytes * ScreenHeight);
  for (let y = 0; y < ScreenHeight; ++y) {
    for (let x = 0; x < ScreenWidth; ++x) {
      if (!pixels[y * ScreenWidth + x]) bits[y * rowBytes + (x >> 3)] |= 0x80 >> (x & 7);
    }
  }
  return bits;
}

function screenContent(layout) {
  const [x, y, width, height] = layout.content;
  return 'q ' + number(width) + ' 0 0 ' + number(height) + ' ' + number(x) + ' ' +
      number(layout.paper[1] - y - height) + ' cm /Im0 Do Q\n';
}

export function calendarPdf(pages) {
  const encoder = new TextEncoder();
  const parts = [];
  const offsets = [];
  let length = 0;
  const add = (chunk) => {
    const bytes = typeof chunk === 'string' ? encoder.encode(chunk) : chunk;
    parts.push(bytes);
    length += bytes.length;
  };
  const object = (n, ...chunks) => {
    offsets[n] = length;
    add(n + ' 0 obj\n');
    chunks.forEach(add);
    add('\nendobj\n');
  };
  const stream = (n, dictionary, bytes) => {
    const data = typeof bytes === 'string' ? encoder.encode(bytes) : bytes;
    object(n, '<< ' + dictionary + ' /Length ' + data.length + ' >>\nstream\n', data,
           '\nendstream');
  };

  add('%PDF-1.4\n%\xe2\xe3\xcf\xd3\n');
  // 1 catalogue, 2 page tree, 3 font; then three objects a page: the page, its content and,
  // for a screen, its picture.
  const kids = pages.map((_, i) => (4 + 3 * i) + ' 0 R').join(' ');
  object(1, '<< /Type /Catalog /Pages 2 0 R >>');
  object(2, '<< /Type /Pages /Kids [' + kids + '] /Count ' + pages.length + ' >>');
  object(3, '<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>');
  pages.forEach((page, i) => {
    const n = 4 + 3 * i;
    const [paperWidth, paperHeight] = page.layout.paper;
    const resources = page.kind === 'text' ? '/Font << /F1 3 0 R >>'
                                           : '/XObject << /Im0 ' + (n + 2) + ' 0 R >>';
    object(n, '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ' + number(paperWidth) + ' ' +
           number(paperHeight) + '] /Resources << ' + resources + ' >> /Contents ' + (n + 1) +
           ' 0 R >>');
    if (page.kind === 'text') {
      stream(n + 1, '', textContent(page.layout, page.lines));
      object(n + 2, 'null');
    } else {
      stream(n + 1, '', screenContent(page.layout));
      stream(n + 2, '/Type /XObject /Subtype /Image /Width ' + ScreenWidth + ' /Height ' +
             ScreenHeight + ' /ColorSpace /DeviceGray /BitsPerComponent 1 /Interpolate false',
             screenImage(page.pixels));
    }
  });
  const count = 4 + 3 * pages.length;
  const xref = length;
  let table = 'xref\n0 ' + count + '\n0000000000 65535 f \n';
  for (let n = 1; n < count; ++n) table += String(offsets[n]).padStart(10, '0') + ' 00000 n \n';
  add(table + 'trailer\n<< /Size ' + count + ' /Root 1 0 R >>\nstartxref\n' + xref + '\n%%EOF\n');
  return new Blob(parts, { type: 'application/pdf' });
}
