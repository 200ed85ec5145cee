// Export and import of the month files: all of them out as one ZIP archive, files the user has
// (JAN, or jan, as on disk) in.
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

export async function exportFiles() {
  const entries = [];
  for (const name of await storage.names()) entries.push({ name, bytes: await storage.read(name) });
  if (entries.length === 0) return say('no occasion files are stored yet');
  download(zipArchive(entries), 'jkcal-occasions.zip');
  say('exported ' + entries.map((e) => e.name).join(', ') + ' as jkcal-occasions.zip');
}

// Files the user already has: a name matches a month file as on disk (JAN, or jan); a file that
// the program could not read is refused and changes nothing. An iCalendar file (.ics) adds its
// yearly events to the month files (ics.js).
export async function importFiles(list) {
  const results = [];
  for (const file of list) {
    if (isCalendarFile(file)) {
      results.push(file.name + ': ' + await importCalendar(file));
      continue;
    }
    const name = storage.MonthFiles.find((month) => month === file.name.toUpperCase());
    if (!name) {
      results.push('refused ' + file.name + ': not a month file (JAN .. DEC)');
      continue;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      results.push('refused ' + file.name + ': it cannot be read');
      continue;
    }
    const reason = monthFileProblem(bytes);
    if (reason) {
      results.push('refused ' + file.name + ': ' + reason);
      continue;
    }
    try {
      await storage.write(name, bytes);
      results.push('imported ' + name);
    } catch (refusal) {
      results.push('could not store ' + name + ': ' + refusal);
    }
  }
  say(results.join('; '));
  tell('import', { results });
}
