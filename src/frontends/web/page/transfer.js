// Export and import of the month files: all of them out as one ZIP archive; in, files the user
// has (JAN, or jan, as on disk) or such an archive (the export's own, say).
import { download } from './downloads.js';
import { importCalendar, isCalendarFile } from './ics.js';
import { tell } from './observe.js';
import { monthFileProblem } from './program.js';
import { say } from './status.js';
import * as storage from './storage.js';

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// A ZIP archive of the files as they are (stored, not compressed): entries are { name, bytes }.
export function zipArchive(entries) {
  const parts = [];
  const directory = [];
  let offset = 0;
  const header = (size) => {
    const bytes = new Uint8Array(size);
    return { bytes, view: new DataView(bytes.buffer) };
  };
  for (const { name, bytes } of entries) {
    const nameBytes = new TextEncoder().encode(name);
    const crc = crc32(bytes);
    const local = header(30);
    local.view.setUint32(0, 0x04034b50, true);
    local.view.setUint16(4, 10, true);
    local.view.setUint16(8, 0, true);
    local.view.setUint16(12, 0x21, true);  // 1980-01-01
    local.view.setUint32(14, crc, true);
    local.view.setUint32(18, bytes.length, true);
    local.view.setUint32(22, bytes.length, true);
    local.view.setUint16(26, nameBytes.length, true);
    parts.push(local.bytes, nameBytes, bytes);
    const central = header(46);
    central.view.setUint32(0, 0x02014b50, true);
    central.view.setUint16(4, 10, true);
    central.view.setUint16(6, 10, true);
    central.view.setUint16(14, 0x21, true);
    central.view.setUint32(16, crc, true);
    central.view.setUint32(20, bytes.length, true);
    central.view.setUint32(24, bytes.length, true);
    central.view.setUint16(28, nameBytes.length, true);
    central.view.setUint32(42, offset, true);
    directory.push(central.bytes, nameBytes);
    offset += 30 + nameBytes.length + bytes.length;
  }
  const directorySize = directory.reduce((sum, part) => sum + part.length, 0);
  const end = header(22);
  end.view.setUint32(0, 0x06054b50, true);
  end.view.setUint16(8, entries.length, true);
  end.view.setUint16(10, entries.length, true);
  end.view.setUint32(12, directorySize, true);
  end.view.setUint32(16, offset, true);
  return new Blob([...parts, ...directory, end.bytes], { type: 'application/zip' });
}

// The entries of a ZIP archive, { name, bytes } each (folders left out), from its central
// directory; entries stored or deflated. Throws a reason when the bytes are no archive it reads.
export async function unzipArchive(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = -1;
  for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 0xffff); --at) {
    if (view.getUint32(at, true) === 0x06054b50) {
      end = at;
      break;
    }
  }
  if (end < 0) throw 'not a ZIP archive';
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const entries = [];
  for (let n = 0; n < count; ++n) {
    if (at + 46 > bytes.length || view.getUint32(at, true) !== 0x02014b50) throw 'a damaged ZIP archive';
    const method = view.getUint16(at + 10, true);
    const packed = view.getUint32(at + 20, true);
    const nameLength = view.getUint16(at + 28, true);
    const extra = view.getUint16(at + 30, true);
    const comment = view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + extra + comment;
    if (name.endsWith('/')) continue;
    if (local + 30 > bytes.length) throw 'a damaged ZIP archive';
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    const data = bytes.subarray(start, start + packed);
    if (data.length !== packed) throw 'a damaged ZIP archive';
    if (method === 0) {
      entries.push({ name, bytes: data.slice() });
    } else if (method === 8 && window.DecompressionStream) {
      const stream = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      entries.push({ name, bytes: new Uint8Array(await new Response(stream).arrayBuffer()) });
    } else {
      throw name + ' is packed in a way this page does not read';
    }
  }
  return entries;
}

export async function exportFiles() {
  const entries = [];
  const skipped = [];
  for (const name of await storage.names()) {
    try {
      entries.push({ name, bytes: await storage.read(name) });
    } catch (reason) {
      skipped.push('left out ' + reason);
    }
  }
  if (entries.length === 0) return say(['no occasion files are stored yet', ...skipped].join('; '));
  download(zipArchive(entries), 'jkcal-occasions.zip');
  say(['exported ' + entries.map((e) => e.name).join(', ') + ' as jkcal-occasions.zip',
       ...skipped].join('; '));
}

// Stores one month file as the user gave it, or says why not.
async function importOne(given, name, bytes) {
  const month = storage.MonthFiles.find((m) => m === name.toUpperCase().replace(/^.*\//, ''));
  if (!month) return 'refused ' + given + ': not a month file (JAN .. DEC)';
  if (storage.held(month)) {
    return 'refused ' + given + ': the ' + month + ' list is open in the program; ' +
           'import it once the list is closed';
  }
  const reason = monthFileProblem(bytes);
  if (reason) return 'refused ' + given + ': ' + reason;
  try {
    await storage.write(month, bytes);
    return 'imported ' + month;
  } catch (refusal) {
    return 'could not store ' + month + ': ' + refusal;
  }
}

// Files the user already has: a name matches a month file as on disk (JAN, or jan), and a ZIP
// archive brings the month files in it; a file that the program could not read is refused and
// changes nothing. An iCalendar file (.ics) adds its yearly events to the month files (ics.js).
export async function importFiles(list) {
  const results = [];
  for (const file of list) {
    if (isCalendarFile(file)) {
      results.push(file.name + ': ' + await importCalendar(file));
      continue;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      results.push('refused ' + file.name + ': it cannot be read');
      continue;
    }
    if (/\.zip$/i.test(file.name)) {
      let entries;
      try {
        entries = await unzipArchive(bytes);
      } catch (reason) {
        results.push('refused ' + file.name + ': ' + reason);
        continue;
      }
      for (const entry of entries) {
        results.push(await importOne(file.name + ': ' + entry.name, entry.name, entry.bytes));
      }
      continue;
    }
    results.push(await importOne(file.name, file.name, bytes));
  }
  say(results.join('; '));
  tell('import', { results });
}
