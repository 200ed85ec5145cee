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

// What an import takes at most. A month file the program writes is 80 entries of at most 255
// characters in quotes, each with CR LF: some 20 kB; anything much larger is no month file. An
// archive of the twelve is far smaller than its limit. Larger files are refused before they are
// read, and an archive's entry as soon as its inflated bytes pass the limit, so that no import
// (a zip bomb, a film picked by mistake) can take the tab's memory.
export const MonthFileLimit = 64 * 1024;
export const ArchiveLimit = 4 * 1024 * 1024;
const kB = (bytes) => Math.round(bytes / 1024) + ' kB';
const tooLarge = (limit) => 'larger than a month file can be (over ' + kB(limit) + ')';

// At most `limit` bytes of the inflated data; throws once there are more, inflating no further.
// The packed bytes go in a little at a time, each piece taken only once the bytes out of the one
// before have been read: a piece inflates to a thousand times its size at most, so however much
// an entry would inflate to, the page holds no more than the limit and a piece's worth.
const InflatePiece = 1024;
async function inflated(data, limit) {
  const inflater = new DecompressionStream('deflate-raw');
  const writer = inflater.writable.getWriter();
  const reader = inflater.readable.getReader();
  const feeding = (async () => {
    for (let at = 0; at < data.length; at += InflatePiece) {
      await writer.write(data.subarray(at, at + InflatePiece));
    }
    await writer.close();
  })();
  feeding.catch(() => {});  // its failure shows in the reading too
  const parts = [];
  let length = 0;
  try {
    for (;;) {
      const chunk = await reader.read();
      if (chunk.done) break;
      length += chunk.value.length;
      if (length > limit) throw tooLarge(limit);
      parts.push(chunk.value);
    }
    await feeding;
  } catch (reason) {
    reader.cancel().catch(() => {});
    writer.abort().catch(() => {});
    throw typeof reason === 'string' ? reason : 'a damaged ZIP archive';
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

// The entries of a ZIP archive, in order, from its central directory (folders left out): each is
// { name, bytes } for an entry stored or deflated, or { name, refusal } for one not read: one
// that `wanted(name)` turns down (with its reason), one larger than `limit` bytes (as the archive
// says, or once inflating passes it) or packed in another way. Throws a reason when the bytes are
// no archive it reads.
export async function unzipArchive(bytes, limit = Infinity, wanted = () => null) {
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
    const size = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const extra = view.getUint16(at + 30, true);
    const comment = view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + extra + comment;
    if (name.endsWith('/')) continue;
    const unwanted = wanted(name);
    if (unwanted) {
      entries.push({ name, refusal: unwanted });
      continue;
    }
    if (size > limit || (method === 0 && packed > limit)) {
      entries.push({ name, refusal: tooLarge(limit) });
      continue;
    }
    if (local + 30 > bytes.length) throw 'a damaged ZIP archive';
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    const data = bytes.subarray(start, start + packed);
    if (data.length !== packed) throw 'a damaged ZIP archive';
    if (method === 0) {
      entries.push({ name, bytes: data.slice() });
    } else if (method === 8 && window.DecompressionStream) {
      try {
        entries.push({ name, bytes: await inflated(data, limit) });
      } catch (reason) {
        entries.push({ name, refusal: reason });
      }
    } else {
      entries.push({ name, refusal: 'packed in a way this page does not read' });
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

// The month file a name stands for (JAN, jan, or a path ending in one), or undefined.
function monthNamed(name) {
  return storage.MonthFiles.find((m) => m === name.toUpperCase().replace(/^.*\//, ''));
}
const NotAMonthFile = 'not a month file (JAN .. DEC)';

// Stores one month file as the user gave it, or says why not.
async function importOne(given, name, bytes) {
  const month = monthNamed(name);
  if (!month) return 'refused ' + given + ': ' + NotAMonthFile;
  if (storage.held(month)) {
    return 'refused ' + given + ': the ' + month + ' list is open in the program; ' +
           'import it once the list is closed';
  }
  const reason = monthFileProblem(bytes);
  if (reason) return 'refused ' + given + ': ' + reason;
  try {
    // Under the lock the program's saves take: a tab's save between its read and its write
    // would otherwise write over this file unseen.
    await storage.lock(() => storage.write(month, bytes));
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
    results.push(...await importFile(file));
  }
  say(results.join('; '));
  tell('import', { results });
}

// One file the user gave: what became of it, a line for it or for each entry of an archive.
async function importFile(file) {
  if (isCalendarFile(file)) return [file.name + ': ' + await importCalendar(file)];
  const archive = /\.zip$/i.test(file.name);
  const limit = archive ? ArchiveLimit : MonthFileLimit;
  if (file.size > limit) {
    return ['refused ' + file.name + ': ' +
            (archive ? 'larger than an archive of month files can be (over ' + kB(limit) + ')'
                     : tooLarge(limit))];
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    return ['refused ' + file.name + ': it cannot be read'];
  }
  if (!archive) return [await importOne(file.name, file.name, bytes)];
  // Each month once: a second entry of it is refused unread, so an archive inflates at most
  // twelve entries.
  const months = new Set();
  const wanted = (name) => {
    const month = monthNamed(name);
    if (!month) return NotAMonthFile;
    if (months.has(month)) return month + ' comes earlier in the archive';
    months.add(month);
    return null;
  };
  let entries;
  try {
    entries = await unzipArchive(bytes, MonthFileLimit, wanted);
  } catch (reason) {
    return ['refused ' + file.name + ': ' + reason];
  }
  const results = [];
  for (const entry of entries) {
    const given = file.name + ': ' + entry.name;
    results.push(entry.refusal ? 'refused ' + given + ': ' + entry.refusal
                               : await importOne(given, entry.name, entry.bytes));
  }
  return results;
}
