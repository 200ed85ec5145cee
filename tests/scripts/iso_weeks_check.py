#!/usr/bin/python3
"""The week numbers of `jkcal year YEAR --week-numbers` against Python's own ISO calendar.

For every year the program makes (1810 to 2380), in weeks from Monday and from Sunday, each
week line of each month must carry the ISO 8601 week of that line's Monday, as
datetime.date.isocalendar() counts it.

  iso_weeks_check.py JKCAL
"""
import datetime
import subprocess
import sys

# Each column's block: its first character, and where its week number stands (1-based).
BLOCKS = ((7, 3), (45, 41))


def page(jkcal, year, *options):
    return subprocess.run([jkcal, "year", str(year), *options], check=True, capture_output=True,
                          timeout=60).stdout.decode("utf-8").split("\n")


def check_year(jkcal, year, start):
    numbered = page(jkcal, year, start, "--week-numbers")
    failures = []
    monday_column = 0 if start == "--monday" else 1
    for band in range(6):
        for side, (block, number_at) in enumerate(BLOCKS):
            month = band + 1 + 6 * side
            for n in range(band * 10 + 6, band * 10 + 12):  # week lines, 1-based
                line = numbered[n - 1]
                days = line[block - 1:block + 27]
                if not days.strip():
                    continue
                column = next(k for k in range(7) if days[4 * k:4 * k + 3].strip())
                day = int(days[4 * column:4 * column + 3])
                monday = (datetime.date(year, month, day)
                          - datetime.timedelta(days=column - monday_column))
                expected = monday.isocalendar()[1]
                shown = line[number_at - 1:number_at + 1]
                if shown != "%2d" % expected:
                    failures.append("%d-%02d %s line %d: week %r, ISO %d" %
                                    (year, month, start, n, shown, expected))
    return failures


def main():
    jkcal = sys.argv[1]
    failures = []
    for year in range(1810, 2381):
        for start in ("--monday", "--sunday"):
            failures += check_year(jkcal, year, start)
    for failure in failures[:20]:
        print(failure)
    if failures:
        print("%d week lines wrong" % len(failures))
        return 1
    print("every week line of 1810 to 2380 carries its Monday's ISO week")
    return 0


if __name__ == "__main__":
    sys.exit(main())
