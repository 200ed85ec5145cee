// The occasion files in the browser's storage (IndexedDB database "jkcal", object store "files"),
// one record per file, keyed by the file's name (JAN .. DEC) and holding its bytes exactly as on
// disk. The program reads and writes them through page_bridge.cpp; the page's buttons (export,
// import) through the same calls:
//
//   open()               Promise: opens the storage; rejects with an Error saying why it cannot
//   read(name)           Promise<Uint8Array | null>: the file's bytes, or null when none is stored
//   write(name, bytes)   Promise: resolves once the storage keeps the whole file, rejects with
//                        the storage's reason (a string) and leaves the previous file as it was
//   names()              Promise<string[]>: the month files stored, in calendar order
//
// A month file's name is one of MonthFiles; the bytes are checked by the caller (the program,
// or importFiles in transfer.js through the program's own reader).
export const MonthFiles = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN',
                           'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC'];

let db = null;
const files = new Map();  // what the storage held when it opened, and what was written since

export function open() {
  return new Promise((resolve, reject) => {
    if (!window.indexedDB) return reject(new Error('this browser has no storage for files'));
    const request = indexedDB.open('jkcal', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('the storage is held by another tab'));
    request.onsuccess = () => {
      const opened = request.result;
      const reading = opened.transaction('files', 'readonly').objectStore('files').openCursor();
      reading.onerror = () => reject(reading.error);
      reading.onsuccess = () => {
        const cursor = reading.result;
        if (!cursor) {
          db = opened;
          return resolve();
        }
        files.set(String(cursor.key), new Uint8Array(cursor.value));
        cursor.continue();
      };
    };
  });
}

export async function read(name) {
  return files.get(name) || null;
}

export async function names() {
  return MonthFiles.filter((name) => files.has(name));
}

export function write(name, bytes) {
  return new Promise((resolve, reject) => put(name, bytes, (error) => (error ? reject(error) : resolve())));
}

// ---- For the program's calls (page_bridge.cpp), which cannot wait for a promise.

// The stored file's size, or -1 when there is none.
export function size(name) {
  const bytes = files.get(name);
  return bytes ? bytes.length : -1;
}

export function get(name) {
  return files.get(name);
}

// Stores the file whole in one transaction: either all of it is kept, or the previous file stays
// as it was. done(null) once it is kept, done(reason) when the storage refused it.
export function put(name, bytes, done) {
  if (!db) return done('the browser\'s storage is not available');
  let finished = false;
  const finish = (error) => {
    if (finished) return;
    finished = true;
    if (!error) files.set(name, bytes);
    done(error);
  };
  const describe = (error) => (error ? error.name + ': ' + error.message : 'refused');
  try {
    const transaction = db.transaction('files', 'readwrite');
    transaction.oncomplete = () => finish(null);
    transaction.onabort = () => finish(describe(transaction.error));
    transaction.onerror = () => finish(describe(transaction.error));
    transaction.objectStore('files').put(bytes, name);
    if (transaction.commit) transaction.commit();
  } catch (error) {
    finish(describe(error));
  }
}
