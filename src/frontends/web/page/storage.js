// The occasion files in the browser's storage (IndexedDB database "jkcal", object store "files"),
// one record per file, keyed by the file's name (JAN .. DEC) and holding its bytes exactly as on
// disk. Every read goes to the storage, so that two tabs take turns as two programs on one
// folder do: the later reads what the earlier wrote. The program reads and writes through
// page_bridge.cpp; the page's buttons (export, import) and anything else on the page through
// the same calls:
//
//   open()               Promise: opens the storage (and finishes a save that a closed tab left
//                        half done); rejects with an Error saying why it cannot
//   read(name)           Promise<Uint8Array | null>: the file's bytes, or null when none is
//                        stored; rejects with a reason (a string) when the record is no file
//   write(name, bytes)   Promise: resolves once the storage keeps the whole file, rejects with
//                        the storage's reason (a string) and leaves the previous file as it was
//   removeFile(name)     Promise: takes the file away; rejects with the storage's reason
//   names()              Promise<string[]>: the month files stored, in calendar order
//   held(name)           true while the program has that month's list open for editing: a
//                        whole file put in its place then would meet the list's own edits
//   lock(work)           Promise: runs work() (which returns a Promise) while this tab holds
//                        the month files' lock, the one lock all tabs take turns with (Web
//                        Locks), so that a read and the save made from it are one step
//
// A month file's name is one of MonthFiles; the bytes are checked by the caller (the program,
// or importFiles in transfer.js through the program's own reader).
export const MonthFiles = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN',
                           'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC'];

let db = null;
let opening = null;
const holding = new Set();
// What this tab last read or wrote of each file, to tell whether another tab wrote it since.
const seen = new Map();

const describe = (error) => (error && error.name ? error.name + ': ' + error.message
                                                 : String(error || 'refused'));

export function open() {
  if (!opening) opening = openDatabase().then(finishLeftSaves);
  return opening;
}

function openDatabase() {
  return new Promise((resolve, reject) => {
    if (!window.indexedDB) return reject(new Error('this browser has no storage for files'));
    let request;
    try {
      request = indexedDB.open('jkcal', 1);
    } catch (error) {
      return reject(error);
    }
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('the storage is held by another tab'));
    request.onsuccess = () => {
      db = request.result;
      // Another tab's newer page wants the storage: this one lets it go.
      db.onversionchange = () => db.close();
      resolve();
    };
  });
}

// The bytes a stored record holds, or the reason it holds none: only bytes are a file.
function fileBytes(name, value) {
  if (value instanceof ArrayBuffer) return new Uint8Array(value.slice(0));
  if (ArrayBuffer.isView(value)) {
    return new Uint8Array(value.buffer.slice(value.byteOffset, value.byteOffset + value.byteLength));
  }
  const kind = value === null ? 'nothing' : Array.isArray(value) ? 'a list'
             : (/^[aeiou]/.test(typeof value) ? 'an ' : 'a ') + typeof value;
  throw name + ' in the browser\'s storage is not a file (it holds ' + kind + ')';
}

function request(mode, work) {
  return new Promise((resolve, reject) => {
    if (!db) return reject('the browser\'s storage is not available');
    try {
      const transaction = db.transaction('files', mode);
      const asked = work(transaction.objectStore('files'));
      transaction.oncomplete = () => resolve(asked ? asked.result : undefined);
      transaction.onabort = () => reject(describe(transaction.error));
      transaction.onerror = () => reject(describe(transaction.error));
      if (mode === 'readwrite' && transaction.commit) transaction.commit();
    } catch (error) {
      reject(describe(error));
    }
  });
}

export async function read(name) {
  const value = await request('readonly', (files) => files.get(name));
  if (value === undefined) {
    seen.set(name, fingerprint(null));
    return null;
  }
  const bytes = fileBytes(name, value);
  seen.set(name, fingerprint(bytes));
  return bytes;
}

export async function names() {
  const keys = await request('readonly', (files) => files.getAllKeys());
  return MonthFiles.filter((name) => keys.includes(name));
}

export async function write(name, bytes) {
  await request('readwrite', (files) => { files.put(bytes, name); });
  seen.set(name, fingerprint(bytes));
}

// Promise: the file is gone from the storage (as it is when none was ever stored); rejects
// with the storage's reason.
export async function removeFile(name) {
  await request('readwrite', (files) => { files.delete(name); });
  seen.set(name, fingerprint(null));
}

export function held(name) {
  return holding.has(name);
}

const LockName = 'jkcal-month-files';

export function lock(work) {
  // A browser without Web Locks has one tab at a time to go by: the work runs unlocked.
  if (!navigator.locks) return Promise.resolve().then(work);
  return navigator.locks.request(LockName, work);
}

// ---- For the program (page_bridge.cpp): hold, holdLock, save, leaveCopy, dropCopy, remove.

// The program opens (true) or closes (false) a month's list for editing.
export function hold(name, open) {
  if (open) holding.add(name);
  else holding.delete(name);
}

// A save by the program. The copy is kept in the synchronous storage first: a tab closed while
// the save is under way (the list saved on the way out) finishes it on its next start.
// done(null) once the storage keeps it, done(reason) when it refused it.
export function save(name, bytes, done) {
  const pending = leaveSave(name, bytes);
  write(name, bytes).then(() => {
    if (pending) localStorage.removeItem(pending);
    done(null);
  }, (reason) => {
    if (pending) localStorage.removeItem(pending);
    done(reason);
  });
}

// The program reads and saves a month under the lock (page_bridge.cpp): held(release) once
// this tab has it; release() gives it back.
export function holdLock(held) {
  lock(() => new Promise((release) => held(release)));
}

// A copy of a save about to wait for the lock, for a tab closed meanwhile (see leaveSave).
export function leaveCopy(name, bytes) {
  leaveSave(name, bytes);
}

export function dropCopy(name) {
  try {
    localStorage.removeItem(PendingPrefix + name);
  } catch (error) {
    // No synchronous storage: there is no copy.
  }
}

// Takes away a file that a failed change of the program's had made where there was none.
export function remove(name, done) {
  removeFile(name).then(() => done(null), (reason) => done(reason));
}

// ---- Saves a closed tab left half done.

const PendingPrefix = 'jkcal-save-';

function fingerprint(bytes) {
  if (!bytes) return 'none';
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; ++i) h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
  return bytes.length + ':' + h.toString(16);
}

function leaveSave(name, bytes) {
  try {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x2000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x2000));
    }
    const key = PendingPrefix + name;
    localStorage.setItem(key, JSON.stringify({ bytes: text, over: seen.get(name) || 'unknown' }));
    return key;
  } catch (error) {
    return null;  // no synchronous storage (or full): the save goes on without the copy
  }
}

// Finishes each save a closed tab left, only where the stored file is still the one that tab
// saved over (no other tab has written it since).
async function finishLeftSaves() {
  let keys;
  try {
    keys = Object.keys(localStorage).filter((key) => key.startsWith(PendingPrefix));
  } catch (error) {
    return;
  }
  for (const key of keys) {
    const name = key.slice(PendingPrefix.length);
    try {
      const left = JSON.parse(localStorage.getItem(key));
      const bytes = Uint8Array.from(left.bytes, (c) => c.charCodeAt(0));
      if (MonthFiles.includes(name)) {
        const now = await request('readonly', (files) => files.get(name));
        const stored = now === undefined ? null : fileBytes(name, now);
        const current = fingerprint(stored);
        if (current === left.over && current !== fingerprint(bytes)) await write(name, bytes);
      }
    } catch (error) {
      // A copy that cannot be read back, or a record that is no file: the storage stays as it is.
    }
    localStorage.removeItem(key);
  }
  seen.clear();
}
