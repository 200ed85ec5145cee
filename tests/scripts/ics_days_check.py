#!/usr/bin/python3
"""The days the reader puts events on (ics_days), against those Python's dateutil computes for
the same rules: every frequency, intervals, BY parts, COUNT, UNTIL, EXDATE, lengths over several
days, dates, floating, UTC and zoned times, rules from 1800 shown in 2027 and 2380, each seen
from four local zones. Skipped where python3-dateutil is not installed."""
import os
import subprocess
import sys
import tempfile
from datetime import date, datetime, timedelta, timezone

try:
    from dateutil.rrule import rrulestr
    from zoneinfo import ZoneInfo
except ImportError:
    print("python3-dateutil is not installed")
    sys.exit(77)

TOOL = sys.argv[1]
UTC = timezone.utc
BERLIN = "Europe/Berlin"
NEW_YORK = "America/New_York"

# A zone the file defines itself, as one calendar program writes it (its rules from 1601).
OWN_ZONE = """BEGIN:VTIMEZONE\r
TZID:W. Europe Standard Time\r
BEGIN:STANDARD\r
DTSTART:16010101T030000\r
TZOFFSETFROM:+0200\r
TZOFFSETTO:+0100\r
RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r
END:STANDARD\r
BEGIN:DAYLIGHT\r
DTSTART:16010101T020000\r
TZOFFSETFROM:+0100\r
TZOFFSETTO:+0200\r
RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r
END:DAYLIGHT\r
END:VTIMEZONE\r
"""
OWN_ZONE_IS = BERLIN

# (start, zone or None (floating) or "Z" or "DATE", rule, length, exdates)
CASES = [
    ("19500315", "DATE", "FREQ=YEARLY", 1, []),
    ("19000315", "DATE", "FREQ=YEARLY;INTERVAL=3", 1, []),
    ("19040229", "DATE", "FREQ=YEARLY", 1, []),
    ("19901122", "DATE", "FREQ=YEARLY;BYMONTH=11;BYDAY=4TH", 1, []),
    ("18000330T100000", BERLIN, "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", 0, []),
    ("19000131", "DATE", "FREQ=MONTHLY", 1, []),
    ("19000109", "DATE", "FREQ=MONTHLY;INTERVAL=5;BYDAY=2TU", 1, []),
    ("19900131T230000", None, "FREQ=MONTHLY;BYMONTHDAY=-1", 0, []),
    ("20000131T220000", "Z", "FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1", 0, []),
    ("19000101T100000", NEW_YORK, "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH", 0, []),
    ("20200106T213000", BERLIN, "FREQ=WEEKLY;COUNT=500", 0, ["20270301T213000"]),
    ("18000101T090000", None, "FREQ=DAILY", 0, []),
    ("20000101T230000", "Z", "FREQ=DAILY;INTERVAL=3;UNTIL=20270615T000000Z", 0, []),
    ("19900302", "DATE", "FREQ=DAILY;BYMONTH=3;BYDAY=FR", 1, ["20270312"]),
    ("20270305T120000", None, "FREQ=DAILY;COUNT=10", 0, []),
    ("20270306", "DATE", "FREQ=WEEKLY;BYDAY=SA", 2, []),
    ("20000101T220000", BERLIN, "FREQ=DAILY;INTERVAL=9", 5 * 3600, []),
    ("19000101T000000", "Z", "FREQ=HOURLY;INTERVAL=5", 0, []),
    ("20000101T230000", BERLIN, "FREQ=HOURLY;BYHOUR=23;BYDAY=MO", 0, []),
    ("20270310T200000", None, "FREQ=HOURLY;COUNT=30", 0, []),
    ("19000101T000000", None, "FREQ=MINUTELY;INTERVAL=7;BYHOUR=3;BYDAY=WE", 0, []),
    ("20261230T000000", "Z", "FREQ=MINUTELY;INTERVAL=1441", 0, []),
    ("19000101T000000", "Z", "FREQ=SECONDLY;INTERVAL=601;BYMONTH=4;BYMONTHDAY=1,-1", 0, []),
    ("20260101T000000", NEW_YORK, "FREQ=SECONDLY;INTERVAL=86401", 0, []),
    ("19000101T000000", None, "FREQ=SECONDLY;INTERVAL=7;BYDAY=MO;BYHOUR=0;BYMINUTE=0", 0, []),
    ("20270103T080000", "OWN", "FREQ=WEEKLY;BYDAY=SU", 16 * 3600, []),
]
RANGES = [(date(2027, 1, 1), date(2027, 12, 31)), (date(2380, 1, 1), date(2380, 12, 31))]
LOCAL_ZONES = ["UTC", BERLIN, "Asia/Tokyo", "America/Los_Angeles"]
FINE = ("SECONDLY", "MINUTELY", "HOURLY")


def ics_time(value, zone):
    if zone == "DATE":
        return ";VALUE=DATE:" + value
    if zone == "Z":
        return ":" + value + "Z"
    if zone == "OWN":
        return ";TZID=W. Europe Standard Time:" + value
    if zone:
        return ";TZID=" + zone + ":" + value
    return ":" + value


def calendar_text():
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//days check//EN", OWN_ZONE.rstrip()]
    for n, (start, zone, rule, length, exdates) in enumerate(CASES):
        lines += ["BEGIN:VEVENT", "UID:case-%d" % n, "SUMMARY:case-%d" % n,
                  "DTSTART" + ics_time(start, zone), "RRULE:" + rule]
        if zone == "DATE" and length > 1:
            end = datetime.strptime(start, "%Y%m%d") + timedelta(days=length)
            lines.append("DTEND;VALUE=DATE:" + end.strftime("%Y%m%d"))
        elif length:
            lines.append("DURATION:PT%dS" % length)
        for ex in exdates:
            lines.append("EXDATE" + ics_time(ex, zone))
        lines.append("END:VEVENT")
    lines.append("END:VCALENDAR")
    return "\r\n".join(l for l in "\r\n".join(lines).split("\r\n")) + "\r\n"


def zone_info(zone):
    if zone == "Z":
        return UTC
    if zone == "OWN":
        return ZoneInfo(OWN_ZONE_IS)
    return ZoneInfo(zone) if zone not in (None, "DATE") else None


def parse(value, zone):
    if zone == "DATE":
        return datetime.strptime(value, "%Y%m%d")
    return datetime.strptime(value, "%Y%m%dT%H%M%S").replace(tzinfo=zone_info(zone))


def step_of(rule):
    parts = dict(p.split("=") for p in rule.split(";"))
    unit = {"SECONDLY": 1, "MINUTELY": 60, "HOURLY": 3600}[parts["FREQ"]]
    return timedelta(seconds=unit * int(parts.get("INTERVAL", "1")))


def occurrences(case, first, last):
    start, zone, rule, length, exdates = case
    dtstart = parse(start, zone)
    freq = dict(p.split("=") for p in rule.split(";"))["FREQ"]
    begin = datetime.combine(first, datetime.min.time()) - timedelta(days=3)
    if freq in FINE and "COUNT" not in rule and dtstart.replace(tzinfo=None) < begin:
        # dateutil walks from DTSTART: start it on the same grid just before the days wanted.
        wall = dtstart.replace(tzinfo=None)
        steps = (begin - wall) // step_of(rule)
        dtstart = (wall + steps * step_of(rule)).replace(tzinfo=dtstart.tzinfo)
    until_end = datetime.combine(last, datetime.min.time()) + timedelta(days=3)
    skip = {parse(e, zone) for e in exdates}
    found = []
    for occ in rrulestr(rule, dtstart=dtstart):
        if occ.replace(tzinfo=None) > until_end:
            break
        if occ not in skip and occ.replace(tzinfo=None) >= begin - timedelta(days=30):
            found.append(occ)
    return found


def expected(case, found, first, last, local):
    start, zone, rule, length, exdates = case
    days = set()
    for occ in found:
        if zone == "DATE":
            span = [occ.date() + timedelta(days=i) for i in range(max(length, 1))]
        else:
            s = occ.astimezone(local).replace(tzinfo=None) if occ.tzinfo else occ
            e = (occ + timedelta(seconds=length)).astimezone(local).replace(tzinfo=None) \
                if occ.tzinfo else occ + timedelta(seconds=length)
            end_day = (e - timedelta(seconds=1)).date() if length else s.date()
            span = [s.date() + timedelta(days=i) for i in range((end_day - s.date()).days + 1)]
        days.update(d for d in span if first <= d <= last)
    return days


def folded(text):
    """Every line longer than 40 bytes folded after each 40."""
    lines = []
    for line in text.split("\r\n"):
        parts = [line[i:i + 40] for i in range(0, len(line), 40)] or [""]
        lines.append("\r\n ".join(parts))
    return "\r\n".join(lines)


def pieces_check(work, path):
    """The same days, however the text is cut into pieces for the reader, with any line ends and
    folds: the number of failures."""
    def days(file, piece):
        run = subprocess.run([TOOL, file, "2027-01-01", "2027-12-31", str(piece)],
                             env=dict(os.environ, TZ="Europe/Berlin"), capture_output=True,
                             text=True, timeout=60)
        return run.returncode, run.stdout, run.stderr
    text = open(path, newline="").read()
    want = days(path, 65536)
    failures = 0
    for name, variant in (("CR LF", text), ("LF", text.replace("\r\n", "\n")),
                          ("CR", text.replace("\r\n", "\r")),
                          ("folded", folded(text))):
        file = os.path.join(work, "variant.ics")
        with open(file, "w", newline="") as f:
            f.write(variant)
        for piece in (1, 2, 3, 7, 65536):
            if days(file, piece) != want:
                failures += 1
                print("FAIL: %s line ends in pieces of %d bytes read otherwise" % (name, piece))
    return failures


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "cases.ics")
        with open(path, "w", newline="") as f:
            f.write(calendar_text())
        found = {(n, first): occurrences(case, first, last)
                 for n, case in enumerate(CASES) for first, last in RANGES}
        for local in LOCAL_ZONES:
            for first, last in RANGES:
                run = subprocess.run([TOOL, path, first.isoformat(), last.isoformat()],
                                     env=dict(os.environ, TZ=local), capture_output=True,
                                     text=True, timeout=60)
                if run.returncode != 0 or run.stderr:
                    print("FAIL: ics_days", local, first, run.returncode, run.stderr)
                    return 1
                got = {}
                for line in run.stdout.splitlines():
                    day, name = line.split(" ", 1)
                    got.setdefault(name, set()).add(date.fromisoformat(day))
                for n, case in enumerate(CASES):
                    if first.year == 2380 and case[1] not in (None, "Z", "DATE"):
                        continue  # the zones' rules that far on are the zone data's, not ours
                    want = expected(case, found[(n, first)], first, last, ZoneInfo(local))
                    have = got.get("case-%d" % n, set())
                    if want != have:
                        failures += 1
                        print("FAIL: case %d %s in %s, %s: missing %s, extra %s" % (
                            n, case[2], local, first.year, sorted(want - have)[:5],
                            sorted(have - want)[:5]))
        failures += pieces_check(work, path)
    if failures:
        return 1
    print("ics days check: ok, %d cases in %d zones" % (len(CASES), len(LOCAL_ZONES)))
    return 0


sys.exit(main())
