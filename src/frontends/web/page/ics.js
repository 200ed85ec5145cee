// iCalendar (.ics) files in and out of the month files, as `jkcal import` and `jkcal export` do:
// the file is read and written with ical.js (vendored into the site from the npm registry when
// the site is built); what an event becomes in a month file, and an entry in the calendar, is the
// program's own code (occasion_calendar_bridge.cpp), so that both agree byte for byte.
//
//   isCalendarFile(file)   true for a file named *.ics
//   importCalendar(file)   Promise<string>: adds its yearly all-day events to the stored month
//                          files, all or nothing; the report, the one reason nothing changed, or
//                          (where the old files could not be put back) the months that changed
//   exportCalendar()       Promise<string>: downloads every entry as jkcal-occasions-NNN.ics
//   calendarEventLines(files, year, firstMonth)   Promise<string>: the files' events on the days
//                          of the year calendar's twelve months, for the program's pages
import { download, nextName } from './downloads.js';
import * as storage from './storage.js';

// ical.js is loaded the first time a calendar is read or written, not with the page.
let ICAL = null;
async function loadIcal() {
  if (!ICAL) ICAL = (await import('./ical.js')).default;
}

// A calendar larger than this is refused before it is read: the page would hold its text, its
// parse and its events at once, more than a phone gives a tab.
export const CalendarFileLimit = 32 * 1024 * 1024;

// The file's text, once ical.js is there to read it; throws an Error saying why not.
async function calendarText(file) {
  if (file.size > CalendarFileLimit) {
    throw new Error('larger than ' + CalendarFileLimit / (1024 * 1024) + ' MB');
  }
  try {
    await loadIcal();
  } catch (error) {
    throw new Error('the iCalendar reader (ical.js) could not be loaded');
  }
  return file.text();
}

export function isCalendarFile(file) {
  return /\.ics$/i.test(file.name);
}

// A calendar is whole when ical.js parses it and it begins and ends as one.
function parsedCalendar(text) {
  const lines = text.split(/\r?\n/).map((line) => line.trimEnd().toUpperCase());
  if (!lines.includes('BEGIN:VCALENDAR')) throw new Error('no BEGIN:VCALENDAR');
  if (!lines.includes('END:VCALENDAR')) throw new Error('no END:VCALENDAR');
  const parsed = ICAL.parse(text);
  const roots = (Array.isArray(parsed[0]) ? parsed : [parsed]).map((j) => new ICAL.Component(j));
  return roots.filter((c) => c.name === 'vcalendar');
}

// Only BYMONTH and BYMONTHDAY may name the day itself; any other part moves it.
function everyYear(rule, start) {
  if (rule.freq !== 'YEARLY' || (rule.interval || 1) !== 1 || rule.count || rule.until) return false;
  for (const [part, values] of Object.entries(rule.parts || {})) {
    const day = part === 'BYMONTH' ? start.month : part === 'BYMONTHDAY' ? start.day : null;
    if (day === null || values.length !== 1 || Number(values[0]) !== day) return false;
  }
  return true;
}

// The start's year, month and day as the file writes them (ical.js would take 30 February for
// 1 March), or null when it has none.
function writtenStart(event) {
  const start = event.getFirstProperty('dtstart');
  const written = start && /^(\d{4})-(\d{2})-(\d{2})/.exec(String(start.jCal[3]));
  return written && { year: Number(written[1]), month: Number(written[2]), day: Number(written[3]) };
}

// 30 February, 31 April, a thirteenth month, 29 February of a year that is not a leap year.
function notADay({ year, month, day }) {
  const leap = year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);
  const length = [31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1];
  return !length || day < 1 || day > length;
}

// A yearly all-day event: its month, day and name, and whether that is a day of its month.
function yearlyAllDay(event) {
  if (event.hasProperty('recurrence-id')) return null;
  if (String(event.getFirstPropertyValue('status') || '').toUpperCase() === 'CANCELLED') return null;
  const start = event.getFirstPropertyValue('dtstart');
  const written = writtenStart(event);
  const rules = event.getAllProperties('rrule');
  if (!start || !written || !start.isDate || rules.length !== 1) return null;
  if (!everyYear(rules[0].getFirstValue(), written)) return null;
  const summary = String(event.getFirstPropertyValue('summary') || '');
  return { month: written.month, day: written.day, notADay: notADay(written),
           name: summary.replace(/[\t\r\n]/g, ' ') };
}

function copyIn(bytes) {
  const at = Module._malloc(Math.max(1, bytes.length));
  Module.HEAPU8.set(bytes, at);
  return at;
}

function int32(at) {
  return new DataView(Module.HEAPU8.buffer).getInt32(at, true);
}

function pointer(at) {
  return new DataView(Module.HEAPU8.buffer).getUint32(at, true);
}

function takeText(at) {
  if (!at) return null;
  const text = Module.UTF8ToString(at);
  Module._free(at);
  return text;
}

// One month's file with the occasions added, through the program's rules.
function importIntoMonth(month, bytes, lines) {
  const file = copyIn(bytes || new Uint8Array(0));
  const text = copyIn(new TextEncoder().encode(lines + '\0'));
  const out = Module._malloc(28);
  const status = Module._jkcalImportIntoMonth(month, file, bytes ? bytes.length : 0, bytes ? 1 : 0,
                                              text, out, out + 16, out + 20, out + 24);
  const result = { status, added: int32(out), alreadyThere: int32(out + 4),
                   unusable: int32(out + 8), notADay: int32(out + 12),
                   reason: takeText(pointer(out + 24)), bytes: null };
  const changed = pointer(out + 16);
  if (changed) {
    result.bytes = Module.HEAPU8.slice(changed, changed + int32(out + 20));
    Module._free(changed);
  }
  [file, text, out].forEach((at) => Module._free(at));
  return result;
}

// The report line, as `jkcal import` writes it.
function importReport(total) {
  return takeText(Module._jkcalImportReport(total.added, total.alreadyThere, total.notYearly,
                                            total.notADay, 0));
}

export async function importCalendar(file) {
  let events;
  try {
    events = parsedCalendar(await calendarText(file))
      .flatMap((c) => c.getAllSubcomponents('vevent'));
  } catch (error) {
    return 'nothing imported: ' + file.name + ' is not a usable iCalendar file: ' +
           (error && error.message ? error.message : error);
  }
  const lines = Array.from({ length: 12 }, () => '');
  const total = { added: 0, alreadyThere: 0, notYearly: 0, notADay: 0 };
  for (const event of events) {
    const yearly = yearlyAllDay(event);
    if (!yearly) ++total.notYearly;
    else if (yearly.notADay) ++total.notADay;
    else lines[yearly.month - 1] += yearly.day + '\t' + yearly.name + '\n';
  }
  // The months are read, added to and stored under the lock the program's own saves take, so
  // that an entry another tab's list saves meanwhile is neither lost nor added twice.
  return storage.lock(() => importIntoMonths(lines, total));
}

async function importIntoMonths(lines, total) {
  const changed = [];
  for (let m = 0; m < 12; ++m) {
    const name = storage.MonthFiles[m];
    let bytes;
    try {
      bytes = await storage.read(name);
    } catch (reason) {
      return 'nothing imported: ' + reason;
    }
    const result = importIntoMonth(m + 1, bytes, lines[m]);
    if (result.status !== 0) return 'nothing imported: ' + result.reason;
    total.added += result.added;
    total.alreadyThere += result.alreadyThere;
    total.notYearly += result.unusable;
    total.notADay += result.notADay;
    if (result.bytes) changed.push({ name, before: bytes, bytes: result.bytes });
  }
  const written = [];
  let failing = '';
  try {
    for (const { name, bytes } of changed) {
      failing = name;
      await storage.write(name, bytes);
      written.push(name);
    }
  } catch (refusal) {
    // Put back what was written: the old bytes, or no file where there was none.
    const kept = [];
    for (const { name, before } of changed.filter((c) => written.includes(c.name))) {
      try {
        if (before) await storage.write(name, before);
        else await storage.removeFile(name);
      } catch (alsoRefused) {
        kept.push(name);
      }
    }
    const why = failing + ' could not be stored: ' + refusal;
    if (kept.length === 0) return 'nothing imported: ' + why;
    return why + '; ' + kept.join(', ') + (kept.length === 1 ? ' holds' : ' hold') +
           ' the new entries: run the same import again to complete it';
  }
  return importReport(total);
}

// One month file's entries through the program's rules: [{ day, uid, name }], and those left out.
function monthOccasions(month, bytes) {
  const file = copyIn(bytes || new Uint8Array(0));
  const out = Module._malloc(4);
  const text = takeText(Module._jkcalMonthOccasions(month, file, bytes ? bytes.length : 0,
                                                    bytes ? 1 : 0, out));
  const notADay = int32(out);
  Module._free(file);
  Module._free(out);
  if (text === null) return null;
  const occasions = text.split('\n').filter((line) => line).map((line) => {
    const [day, uid, ...name] = line.split('\t');
    return { day: Number(day), uid, name: name.join('\t') };
  });
  return { occasions, notADay };
}

function yearlyEvent(month, { day, uid, name }, stamp) {
  const event = new ICAL.Component('vevent');
  event.updatePropertyWithValue('uid', uid);
  event.updatePropertyWithValue('dtstamp', stamp);
  const start = ICAL.Time.fromData({ year: 2000, month, day, isDate: true });
  const end = start.clone();
  end.adjust(1, 0, 0, 0);
  event.updatePropertyWithValue('dtstart', start);
  event.updatePropertyWithValue('dtend', end);
  event.updatePropertyWithValue('rrule', new ICAL.Recur({ freq: 'YEARLY' }));
  event.updatePropertyWithValue('summary', name);
  event.updatePropertyWithValue('transp', 'TRANSPARENT');
  return event;
}

export async function exportCalendar() {
  try {
    await loadIcal();
  } catch (error) {
    return 'nothing exported: the iCalendar writer (ical.js) could not be loaded';
  }
  const calendar = new ICAL.Component('vcalendar');
  calendar.updatePropertyWithValue('version', '2.0');
  calendar.updatePropertyWithValue('prodid', '-//J&K Calendar//jkcal 2.0//EN');
  const stamp = ICAL.Time.fromJSDate(new Date(), true);
  let exported = 0;
  let leftOut = 0;
  for (let m = 0; m < 12; ++m) {
    let bytes;
    try {
      bytes = await storage.read(storage.MonthFiles[m]);
    } catch (reason) {
      return 'nothing exported: ' + reason;
    }
    const found = monthOccasions(m + 1, bytes);
    if (!found) return 'nothing exported: ' + storage.MonthFiles[m] + ' does not read as a month file';
    for (const occasion of found.occasions) {
      calendar.addSubcomponent(yearlyEvent(m + 1, occasion, stamp));
      ++exported;
    }
    leftOut += found.notADay;
  }
  const name = nextName('jkcal-occasions', '.ics');
  download(new Blob([calendar.toString() + '\r\n'], { type: 'text/calendar' }), name);
  return 'exported ' + exported + ', left out ' + leftOut + ' (not a day of the month) as ' + name;
}

// ---- Events on the year calendar's pages, as `jkcal calendar --ics` puts them, in the
// browser's time zone.

const DayMilliseconds = 24 * 60 * 60 * 1000;
// A rule that repeats more often than this before the months asked for is followed no further.
const MaxOccurrences = 200000;

function localDay(date) {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate());
}

function nextDay(date) {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() + 1);
}

function cancelled(component) {
  return String(component.getFirstPropertyValue('status') || '').toUpperCase() === 'CANCELLED';
}

// A TZID the file gives no VTIMEZONE for leaves ical.js a floating time; the browser knows the
// zone by name (as libical does natively), so the wall clock there is taken into the local one.
function unresolvedZone(time) {
  if (time.isDate || !time.timezone || !time.zone || time.zone.tzid !== 'floating') return null;
  try {
    new Intl.DateTimeFormat('en-US', { timeZone: time.timezone });
    return time.timezone;
  } catch (unknown) {
    return null;
  }
}

// The moment the wall clock of `time` shows in the zone named `tzid`.
function zonedInstant(time, tzid) {
  const wall = Date.UTC(time.year, time.month - 1, time.day, time.hour, time.minute, time.second);
  const format = new Intl.DateTimeFormat('en-US', {
    timeZone: tzid, hourCycle: 'h23', year: 'numeric', month: 'numeric', day: 'numeric',
    hour: 'numeric', minute: 'numeric', second: 'numeric',
  });
  let guess = wall;
  for (let i = 0; i < 2; ++i) {  // the second pass settles a guess across a change of offset
    const parts = Object.fromEntries(format.formatToParts(new Date(guess))
      .map((p) => [p.type, Number(p.value)]));
    guess += wall - Date.UTC(parts.year, parts.month - 1, parts.day, parts.hour, parts.minute,
                             parts.second);
  }
  return new Date(guess);
}

// The local days from `from` to before `to` one occurrence stands on.
function occurrenceDays(start, end, name, from, to, out, seen, tzid) {
  let first;
  let after;  // the day after its last
  let key;
  if (start.isDate) {
    first = new Date(start.year, start.month - 1, start.day);
    after = end && end.isDate ? new Date(end.year, end.month - 1, end.day) : nextDay(first);
    if (after <= first) after = nextDay(first);
    key = first.getTime();
  } else {
    const moment = (time) => (tzid ? zonedInstant(time, tzid) : time.toJSDate());
    const begins = moment(start);
    const ends = end ? moment(end) : begins;
    first = localDay(begins);
    after = nextDay(localDay(ends > begins ? new Date(ends.getTime() - 1) : begins));
    key = begins.getTime();
  }
  for (let day = first < from ? localDay(from) : first; day < after && day < to; day = nextDay(day)) {
    const id = day.getTime();
    if (seen.has(id)) continue;
    seen.add(id);
    out.push({ year: day.getFullYear(), month: day.getMonth() + 1, day: day.getDate(), start: key,
               name });
  }
}

function eventDays(event, from, to, out) {
  const seen = new Set();
  const name = (summary) => String(summary || '').replace(/[\t\r\n]/g, ' ');
  const tzid = unresolvedZone(event.startDate);
  if (!event.isRecurring()) {
    if (!cancelled(event.component)) {
      occurrenceDays(event.startDate, event.endDate, name(event.summary), from, to, out, seen,
                     tzid);
    }
    return;
  }
  const occurrences = event.iterator();
  const past = to.getTime() + DayMilliseconds;
  for (let n = 0, next; n < MaxOccurrences && (next = occurrences.next()); ++n) {
    if (next.toJSDate().getTime() > past) break;
    const details = event.getOccurrenceDetails(next);
    if (cancelled(details.item.component)) continue;
    occurrenceDays(details.startDate, details.endDate, name(details.item.summary), from, to, out,
                   seen, tzid);
  }
}

// The events of the files on the days of the twelve months from `firstMonth` of `year`, as lines
// "YEAR\tMONTH\tDAY\tNAME" in order of start, for the program's pages. Rejects with one line
// naming a file that is not a usable iCalendar file.
export async function calendarEventLines(files, year, firstMonth) {
  const from = new Date(year, firstMonth - 1, 1);
  const to = new Date(year, firstMonth - 1 + 12, 1);
  const days = [];
  for (const file of files) {
    let calendars;
    try {
      calendars = parsedCalendar(await calendarText(file));
    } catch (error) {
      throw new Error(file.name + ' is not a usable iCalendar file: ' +
                      (error && error.message ? error.message : error));
    }
    for (const zone of calendars.flatMap((c) => c.getAllSubcomponents('vtimezone'))) {
      ICAL.TimezoneService.register(zone);
    }
    const events = calendars.flatMap((c) => c.getAllSubcomponents('vevent'))
      .map((component) => new ICAL.Event(component));
    // A VEVENT with a RECURRENCE-ID replaces that occurrence of the event of its UID.
    const masters = new Map();
    for (const event of events) {
      if (!event.isRecurrenceException() && !masters.has(event.uid)) masters.set(event.uid, event);
    }
    for (const event of events) {
      if (event.isRecurrenceException() && masters.has(event.uid)) {
        masters.get(event.uid).relateException(event);
      }
    }
    for (const event of events) {
      if (event.isRecurrenceException() && masters.has(event.uid)) continue;
      // One that starts on a day its month does not have stands on no day, as with --ics.
      const written = writtenStart(event.component);
      if (written && notADay(written)) continue;
      eventDays(event, from, to, days);
    }
  }
  days.sort((a, b) => a.start - b.start);
  return days.map((d) => [d.year, d.month, d.day, d.name].join('\t') + '\n').join('');
}
