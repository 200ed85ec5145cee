/*
 * Drives the command-line program with iCalendar files, written to temporary folders, through
 * month and calendar pages, import and export. A page drawn from --ics is mostly compared byte for
 * byte with the page of a month file that spells out the expected days, so no picture has to be
 * stored. Import is checked by the month files it leaves, its report line and standard error;
 * export by its text, its UIDs and by importing it back. Page tests that turn on a time of day set
 * TZ first, since the zone decides on which day such an event stands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands/ics_commands.h"
#include "support/changed_environment.h"
#include "support/month_file.h"
#include "support/read_file.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::monthFileBytes;
using test::readFile;
using test::runJkcal;
using test::TempFolder;

// The programs this test starts see this TZ while it lives.
class LocalZone {
 public:
  // TZ is set in this process and the programs it starts inherit it, so the object must be made
  // before the run and stay in scope until the run has ended.
  explicit LocalZone(const char* zone) { environment_.set("TZ", zone); }

 private:
  test::ChangedEnvironment environment_;
};

// An iCalendar file of these VEVENT bodies (their lines joined with CR LF), each with a UID of
// its own unless it names one first.
std::string calendar(const std::vector<std::string>& events) {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n";
  int uid = 0;
  for (const std::string& body : events) {
    // The counter moves only when a UID is made here. Two bodies can share a UID by both beginning
    // with the same UID line, as a moved occurrence needs.
    const std::string id =
        body.rfind("UID:", 0) == 0 ? "" : "UID:event-" + std::to_string(++uid) + "\r\n";
    text += "BEGIN:VEVENT\r\n" + id + "DTSTAMP:20260101T000000Z\r\n" + body + "END:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

// A yearly birthday, a weekly event four times, a timed event late in the evening in Berlin, a
// two-day all-day event and a one-off in July.
const std::vector<std::string> MixedEvents = {
    "SUMMARY:Kim\r\nDTSTART;VALUE=DATE:19900315\r\nRRULE:FREQ=YEARLY\r\n",
    "SUMMARY:Choir\r\nDTSTART;TZID=Europe/Berlin:20270302T190000\r\n"
    "DTEND;TZID=Europe/Berlin:20270302T210000\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n",
    "SUMMARY:Dentist\r\nDTSTART;TZID=Europe/Berlin:20270310T233000\r\n"
    "DTEND;TZID=Europe/Berlin:20270310T234500\r\n",
    "SUMMARY:Trip\r\nDTSTART;VALUE=DATE:20270320\r\nDTEND;VALUE=DATE:20270322\r\n",
    "SUMMARY:Picnic\r\nDTSTART;VALUE=DATE:20270704\r\n",
};

// Returns the PNG of March 2027 with the HEART design, args added last. occasionPage goes through
// here as well, so the two sides of a comparison differ only in where the names come from.
std::string pageWith(const std::vector<std::string>& args) {
  const TempFolder out("page");
  std::vector<std::string> all = {
      "month", "2027", "3", "--design", "HEART", "-o", (out / "page.png").string()};
  all.insert(all.end(), args.begin(), args.end());
  const auto run = runJkcal(all);
  EXPECT_EQ(run.status, 0) << run.err;
  return readFile(out / "page.png");
}

// Builds the expected page: the entries, each a name, a slash and a day, go into a MAR file that
// --occasions reads.
std::string occasionPage(const std::vector<std::string>& marchEntries) {
  const TempFolder data("data");
  data.put("MAR", monthFileBytes(marchEntries));
  return pageWith({"--occasions", "--data-dir", data.string()});
}

TEST(IcsOnMonthPage, EventsStandOnTheirDaysAsAMonthFileWouldPutThem) {
  const TempFolder files("ics");
  files.put("mixed.ics", calendar(MixedEvents));
  {
    const LocalZone zone("Europe/Berlin");
    // The weekly event stands on 2, 9, 16 and 23 March, its COUNT of 4. The DTEND of an all-day
    // event is exclusive, so the trip ending on the 22nd stands on the 20th and 21st. The birthday
    // from 1990 recurs on the 15th, and the July event is not on this page.
    EXPECT_EQ(pageWith({"--ics", (files / "mixed.ics").string()}),
              occasionPage({"Choir/2", "Choir/9", "Dentist/10", "Kim/15", "Choir/16", "Trip/20",
                            "Trip/21", "Choir/23"}));
  }
  {
    // In Tokyo the Berlin evenings are the next mornings.
    const LocalZone zone("Asia/Tokyo");
    // Tokyo is eight hours ahead of Berlin in winter: 19:00 becomes 03:00 and 23:30 becomes 07:30,
    // both on the next day. All-day events have no zone and keep their dates.
    EXPECT_EQ(pageWith({"--ics=" + (files / "mixed.ics").string()}),
              occasionPage({"Choir/3", "Choir/10", "Dentist/11", "Kim/15", "Choir/17", "Trip/20",
                            "Trip/21", "Choir/24"}));
  }
}

TEST(IcsOnMonthPage, TheCalendarsMonthPagesTakeThemAlike) {
  const LocalZone zone("Asia/Tokyo");
  const TempFolder files("ics");
  files.put("mixed.ics", calendar(MixedEvents));
  const auto run = runJkcal({"calendar", "2027", "-o", files.string(), "--design", "HEART", "--ics",
                             (files / "mixed.ics").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The calendar command names its March page 2027-03.png, and it must hold the same bytes as the
  // page made by month alone.
  EXPECT_EQ(readFile(files / "2027-03.png"), pageWith({"--ics", (files / "mixed.ics").string()}));
  EXPECT_EQ(runJkcal({"calendar", "2027", "-o", files.string(), "--ics",
                      (files / "missing.ics").string()})
                .status,
            2);
}

TEST(IcsOnMonthPage, AfterTheMonthFileInOrderOfStartAcrossFiles) {
  const LocalZone zone("UTC");
  const TempFolder data("data");
  data.put("MAR", monthFileBytes({"Ann/4"}));
  data.put("late.ics",
           calendar({"SUMMARY:Late\r\nDTSTART:20270304T200000Z\r\n",
                     // Monthly on the 4th, one month left out.
                     "SUMMARY:Rent\r\nDTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=MONTHLY\r\n"
                     "EXDATE;VALUE=DATE:20270204\r\n"}));
  // Gone is weekly from the 11th with the 18th taken out, which leaves the 11th and 25th in March.
  // The cancelled event must not show at all.
  data.put("early.ics",
           calendar({"SUMMARY:Early\r\nDTSTART:20270304T070000Z\r\n",
                     "SUMMARY:Gone\r\nDTSTART:20270311T070000Z\r\nRRULE:FREQ=WEEKLY\r\n"
                     "EXDATE:20270318T070000Z\r\n",
                     "SUMMARY:Dropped\r\nDTSTART;VALUE=DATE:20270305\r\nSTATUS:CANCELLED\r\n"}));
  // On the 4th: the file's Ann, then Rent (all day), Early, Late; the box shows two and "+2".
  const TempFolder expected("expected");
  // This file spells out the order the run must reach by itself. late.ics comes first on the
  // command line, yet Early at 07:00 must stand before Late at 20:00, so sorting within each file
  // would not be enough.
  expected.put("MAR",
               monthFileBytes({"Ann/4", "Rent/4", "Early/4", "Late/4", "Gone/11", "Gone/25"}));
  // Unlike pageWith, this makes the page without a design.
  const auto run = [&](const std::vector<std::string>& args) {
    const TempFolder out("page");
    std::vector<std::string> all = {"month", "2027", "3", "-o", (out / "p.png").string()};
    all.insert(all.end(), args.begin(), args.end());
    const auto result = runJkcal(all);
    EXPECT_EQ(result.status, 0) << result.err;
    return readFile(out / "p.png");
  };
  EXPECT_EQ(run({"--occasions", "--data-dir", data.string(), "--ics", (data / "late.ics").string(),
                 "--ics", (data / "early.ics").string()}),
            run({"--occasions", "--data-dir", expected.string()}));
  // February: Rent left out by its EXDATE; January has it.
  const TempFolder out("feb");
  // In February the file must add nothing, since Rent's 4 February is excluded and Late is a
  // single event in March. The page therefore equals one made with no calendar file.
  ASSERT_EQ(runJkcal({"month", "2027", "2", "-o", (out / "f.png").string(), "--ics",
                      (data / "late.ics").string()})
                .status,
            0);
  ASSERT_EQ(runJkcal({"month", "2027", "2", "-o", (out / "e.png").string()}).status, 0);
  EXPECT_EQ(readFile(out / "f.png"), readFile(out / "e.png"));
}

TEST(IcsOnMonthPage, NightsMovedOccurrencesAndOtherCalendars) {
  const LocalZone zone("UTC");
  const TempFolder files("ics");
  files.put("o.ics",
            calendar({// Over midnight: both days; ending at midnight: the first alone.
                      "SUMMARY:Night\r\nDTSTART:20270305T220000Z\r\nDTEND:20270306T020000Z\r\n",
                      "SUMMARY:Midnight\r\nDTSTART:20270312T220000Z\r\nDTEND:20270313T000000Z\r\n",
                      // The second of three is moved by a VEVENT of its own (same UID).
                      "UID:yoga\r\nSUMMARY:Yoga\r\nDTSTART;VALUE=DATE:20270301\r\n"
                      "RRULE:FREQ=WEEKLY;COUNT=3\r\n",
                      "UID:yoga\r\nRECURRENCE-ID;VALUE=DATE:20270308\r\nSUMMARY:Yoga moved\r\n"
                      "DTSTART;VALUE=DATE:20270310\r\n"}));
  // Yoga would stand on the 1st, 8th and 15th. The event with the same UID and a RECURRENCE-ID of
  // the 8th replaces that occurrence and puts it on the 10th, so the 8th must stay empty.
  EXPECT_EQ(
      pageWith({"--ics", (files / "o.ics").string()}),
      occasionPage({"Yoga/1", "Night/5", "Night/6", "Yoga moved/10", "Midnight/12", "Yoga/15"}));
}

TEST(IcsOnMonthPage, ABrokenOrMissingFileIsOneLineAndNoPage) {
  const TempFolder files("ics");
  // 200 bytes hold the first event whole and end inside the UID line of the second. A file with no
  // END:VCALENDAR is refused as a whole, its complete event included, unlike a damaged event
  // inside a complete calendar, which is just left out.
  files.put("cut.ics", calendar(MixedEvents).substr(0, 200));
  files.put("none.ics", "SUMMARY:X\r\n");
  files.put("nested.ics", "BEGIN:VEVENT\r\nBEGIN:VCALENDAR\r\n");
  fs::create_directory(files / "folder.ics");
  for (const std::string name :
       {"cut.ics", "none.ics", "nested.ics", "missing.ics", "folder.ics"}) {
    const auto run = runJkcal(
        {"month", "2027", "3", "-o", (files / "p.png").string(), "--ics", (files / name).string()});
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << name << run.err;
    EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
    // The names share one output path, so the check has to come after each run to show which of
    // them left a page.
    EXPECT_FALSE(fs::exists(files / "p.png")) << name;
  }
  const auto device =
      runJkcal({"month", "2027", "3", "-o", (files / "p.png").string(), "--ics", "/dev/null"});
  EXPECT_EQ(device.status, 2);
  EXPECT_EQ(device.err, "jkcal: cannot read /dev/null: a device, not a file\n");
  EXPECT_EQ(runJkcal({"sheet", "3", "--ics", (files / "none.ics").string()}).status, 2);
}

// Five events on 10 March: two lines in the box, the last ending in "+3", and one line on
// standard error naming the three in order of start, once however many pages show the month.
TEST(IcsOnMonthPage, AFullBoxSaysHowManyMoreAndStandardErrorNamesThem) {
  const LocalZone zone("UTC");
  const TempFolder files("ics");
  // The events are written out of order. By start they are Alpha at 05:00, Echo at 06:00, Charlie
  // at 07:00, Bravo at 09:00 and Delta at 18:00; the first two get the lines in the box and the
  // other three go to standard error.
  files.put("busy.ics", calendar({"SUMMARY:Delta 6pm\r\nDTSTART:20270310T180000Z\r\n",
                                  "SUMMARY:Alpha\r\nDTSTART:20270310T050000Z\r\n",
                                  "SUMMARY:Charlie 7am\r\nDTSTART:20270310T070000Z\r\n",
                                  "SUMMARY:Echo\r\nDTSTART:20270310T060000Z\r\n",
                                  "SUMMARY:Bravo 9am\r\nDTSTART:20270310T090000Z\r\n"}));
  const std::string line =
      "jkcal: 10 March 2027: 3 more not shown: Charlie 7am, Bravo 9am, Delta 6pm\n";
  const auto month = runJkcal({"month", "2027", "3", "-o", (files / "p.png").string(), "--ics",
                               (files / "busy.ics").string()});
  ASSERT_EQ(month.status, 0) << month.err;
  EXPECT_EQ(month.err, line);
  const TempFolder data("data");
  // The last three names differ from those of the events, as hidden names cannot affect the
  // picture: only their number shows, as +3.
  data.put("MAR", monthFileBytes({"Alpha/10", "Echo/10", "A/10", "B/10", "C/10"}));
  const TempFolder out("page");
  ASSERT_EQ(runJkcal({"month", "2027", "3", "-o", (out / "p.png").string(), "--occasions",
                      "--data-dir", data.string()})
                .status,
            0);
  EXPECT_EQ(readFile(files / "p.png"), readFile(out / "p.png")) << "Alpha, then Echo and +3";
  const auto wall = runJkcal({"calendar", "2027", "-o", (files / "c.pdf").string(), "--ics",
                              (files / "busy.ics").string()});
  ASSERT_EQ(wall.status, 0) << wall.err;
  EXPECT_EQ(wall.err, line);
}

// The man page's workflow: import a file, then make the page from the month files and the same
// file; an event that import stored as an entry stands once, a name cut or changed as import
// stores it included.
TEST(IcsOnMonthPage, AnEventImportedAsAnEntryStandsOnce) {
  const TempFolder data("data");
  const auto yearly = [](const std::string& name, const std::string& date) {
    return "SUMMARY:" + name + "\r\nDTSTART;VALUE=DATE:" + date + "\r\nRRULE:FREQ=YEARLY\r\n";
  };
  // Two of these names change when stored: Maximilian Huber is cut to 11 characters, the space
  // included, and the double quotes around hi become single ones.
  data.put("birthdays.ics",
           calendar({yearly("Kim", "19900315"), yearly("Maximilian Huber", "19850320"),
                     yearly("Say \"hi\"", "19800311")}));
  ASSERT_EQ(
      runJkcal({"import", (data / "birthdays.ics").string(), "--data-dir", data.string()}).status,
      0);
  // Another Kim on another day is another entry.
  data.put("more.ics", calendar({yearly("Kim", "19900316")}));
  // An event counts as already there when its stored form, both name and day, matches an entry.
  // Comparing the summary as written in the calendar would miss the two changed names and draw
  // them twice; comparing names alone would lose the Kim of the 16th.
  const std::string both =
      pageWith({"--occasions", "--data-dir", data.string(), "--ics",
                (data / "birthdays.ics").string(), "--ics", (data / "more.ics").string()});
  EXPECT_EQ(both, occasionPage({"Kim/15", "Maximilian /20", "Say 'hi'/11", "Kim/16"}));
}

// What calendar programs write beside the events: empty values, their own properties, a
// byte-order mark, lines ended by CR alone.
TEST(IcsOnMonthPage, ExportsAsCalendarProgramsWriteThem) {
  const std::string google =
      "BEGIN:VCALENDAR\r\nPRODID:-//Google Inc//Google Calendar 70.9054//EN\r\nVERSION:2.0\r\n"
      "CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\nX-WR-CALNAME:Birthdays\r\nX-WR-TIMEZONE:UTC\r\n"
      "X-WR-CALDESC:\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19900315\r\n"
      "DTEND;VALUE=DATE:19900316\r\nRRULE:FREQ=YEARLY\r\nDTSTAMP:20270104T120000Z\r\n"
      "UID:kim@google.com\r\nCREATED:20100101T000000Z\r\nDESCRIPTION:\r\n"
      "LAST-MODIFIED:20100101T000000Z\r\nLOCATION:\r\nSEQUENCE:0\r\nSTATUS:CONFIRMED\r\n"
      "SUMMARY:Kim\r\nTRANSP:TRANSPARENT\r\nX-APPLE-TRAVEL-ADVISORY-BEHAVIOR:\r\n"
      "X-MICROSOFT-CDO-BUSYSTATUS;FOO=\"a:b\":FREE\r\nATTENDEE;CN=:\r\nBEGIN:VALARM\r\n"
      "ACTION:DISPLAY\r\nTRIGGER:\r\nDESCRIPTION:\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  std::string crOnly = google;
  // Erasing what remove moved to the end drops each LF and leaves a lone CR to end each line.
  crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
  const TempFolder files("ics");
  files.put("google.ics", google);
  // The three bytes of the UTF-8 byte-order mark stand before BEGIN:VCALENDAR, which must still be
  // recognised.
  files.put("bom.ics", "\xEF\xBB\xBF" + google);
  files.put("cr.ics", crOnly);
  const std::string expected = occasionPage({"Kim/15"});
  for (const char* name : {"google.ics", "bom.ics", "cr.ics"}) {
    const TempFolder out("page");
    const auto run = runJkcal({"month", "2027", "3", "--design", "HEART", "--ics",
                               (files / name).string(), "-o", (out / "x.png").string()});
    EXPECT_EQ(run.status, 0) << name << run.err;
    // Empty properties, unknown X- properties and an alarm inside the event are no damage, so not
    // one line may be written about them.
    EXPECT_EQ(run.err, "") << name;
    // Comparing inside EXPECT_TRUE keeps the PNG bytes out of the message when the check fails.
    EXPECT_TRUE(readFile(out / "x.png") == expected) << name;
  }
}

// A damaged event is left out and named where it begins; the others stay, the run goes on, and
// nothing of libical's own reaches the terminal.
TEST(IcsOnMonthPage, DamagedEventsAreNamedAndTheRestShown) {
  const LocalZone zone("UTC");
  const TempFolder files("ics");
  // The numbers at the right are the lines of the file, which the expected messages quote. An
  // event with a bad property is named by its BEGIN line and the property's own line, such as 11
  // and 12.
  const std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"                                              // 1-2
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270310\r\nSUMMARY:Good\r\nEND:VEVENT\r\n"   // 3-6
      "X-FOO:bar BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270311\r\nSUMMARY:Lost\r\n"       // 7-9
      "END:VEVENT\r\n"                                                                  // 10
      "BEGIN:VEVENT\r\nDTSTART:2027031\r\nSUMMARY:No day\r\nEND:VEVENT\r\n"             // 11-14
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270313\r\nRRULE:FREQ=SOMETIMES\r\n"         // 15-17
      "SUMMARY:No rule\r\nEND:VEVENT\r\n"                                               // 18-19
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270314\r\nSUMMARY:Cut END:VEVENT\r\n"       // 20-22
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270316\r\nSUMMARY:After\r\nEND:VEVENT\r\n"  // 23-26
      "END:VCALENDAR\r\n";
  files.put("d.ics", text);
  const TempFolder out("page");
  const auto run = runJkcal({"month", "2027", "3", "--design", "HEART", "--ics",
                             (files / "d.ics").string(), "-o", (out / "x.png").string()});
  EXPECT_EQ(run.status, 0);
  const std::string shown = "jkcal: " + (files / "d.ics").string();
  EXPECT_EQ(run.err,
            shown + ":7: an event that cannot be read (no BEGIN:VEVENT), left out\n" + shown +
                ":11: an event that cannot be read (a start that cannot be read at line 12), "
                "left out\n" +
                shown +
                ":15: an event that cannot be read (a rule that cannot be read at line 17), left "
                "out\n" +
                shown + ":20: an event that cannot be read (no END:VEVENT), left out\n");
  EXPECT_TRUE(readFile(out / "x.png") == occasionPage({"Good/10", "After/16"}));

  const TempFolder data("data");
  const auto import = runJkcal({"import", (files / "d.ics").string(), "--data-dir", data.string()});
  EXPECT_EQ(import.status, 0);
  // Good and After can be read but happen once, so import counts them as not yearly. Damaged
  // events do not change the status, which stays 0 even though nothing was added.
  EXPECT_EQ(import.out, "added 0, already there 0, left out 2 (not yearly), 4 (damaged)\n");
  EXPECT_EQ(std::count(import.err.begin(), import.err.end(), '\n'), 4) << import.err;
}

// Rules by the second and the minute stand on each day they occur once, as those by the hour,
// however long ago they began: a UTC day is two days in Berlin.
TEST(IcsOnMonthPage, EveryFrequencyOnceADay) {
  const LocalZone zone("Europe/Berlin");
  const TempFolder files("ics");
  // Tick covers 2 and 31 March in UTC. In Berlin the first runs from 01:00 on the 2nd to 01:00 on
  // the 3rd, the other from 02:00 on the 31st, in summer time, into April. Wed has no zone and
  // keeps its hour from 03:00 on the five Wednesdays.
  files.put(
      "f.ics",
      calendar({"SUMMARY:Tick\r\nDTSTART:19000101T000000Z\r\nRRULE:FREQ=SECONDLY;"
                "BYMONTH=3;BYMONTHDAY=2,-1\r\n",
                "SUMMARY:Wed\r\nDTSTART:19000101T000000\r\nRRULE:FREQ=MINUTELY;"
                "INTERVAL=7;BYHOUR=3;BYDAY=WE\r\n",
                // 23:30 on Sunday in UTC is Monday in Berlin; ten hours from then on.
                "SUMMARY:Hour\r\nDTSTART:20270321T233000Z\r\nRRULE:FREQ=HOURLY;COUNT=10\r\n"}));
  // Tick occurs 86,400 times in a UTC day and must still give one entry for each local day it
  // touches. Hour starts for the last time at 09:30 on the 22nd, so it stays on that one day.
  EXPECT_TRUE(pageWith({"--ics", (files / "f.ics").string()}) ==
              occasionPage({"Tick/2", "Tick/3", "Wed/3", "Wed/10", "Wed/17", "Hour/22", "Wed/24",
                            "Tick/31", "Wed/31"}));
}

// A data folder for one test. month returns a file's bytes, or "(none)" where there is no such
// file, which tells a month that import did not touch from one it wrote empty.
struct Folder {
  TempFolder data{"data"};
  std::string month(const char* name) const {
    return fs::exists(data / name) ? readFile(data / name) : std::string("(none)");
  }
};

TEST(ImportCommand, AddsTheYearlyEventsOnceAndCountsTheRest) {
  Folder folder;
  folder.data.put("mixed.ics", calendar(MixedEvents));
  const std::vector<std::string> import = {"import", (folder.data / "mixed.ics").string(),
                                           "--data-dir", folder.data.string()};
  auto run = runJkcal(import);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "added 1, already there 0, left out 4 (not yearly)\n");
  EXPECT_EQ(folder.month("MAR"), monthFileBytes({"Kim/15"}));
  // The second pass finds Kim/15 stored and must leave the file as it is; the events left out are
  // counted afresh on each run.
  run = runJkcal(import);
  EXPECT_EQ(run.out, "added 0, already there 1, left out 4 (not yearly)\n");
  EXPECT_EQ(folder.month("MAR"), monthFileBytes({"Kim/15"}));
  // Months that gain no entry get no file, July included, whose one event is not yearly.
  for (const char* other : {"JAN", "JUL", "DEC"}) EXPECT_EQ(folder.month(other), "(none)");
}

// 30 February, 31 April and a thirteenth month are dates the file writes right but no calendar
// has: not added, counted as no day of their month, each named once on standard error; a start
// that is no date at all stays damaged. On a month page they stand on no day.
TEST(ImportCommand, ImpossibleDaysAreNotAdded) {
  const LocalZone zone("UTC");
  Folder folder;
  const auto yearly = [](const std::string& date) {
    return "SUMMARY:On " + date + "\r\nDTSTART;VALUE=DATE:" + date + "\r\nRRULE:FREQ=YEARLY\r\n";
  };
  const fs::path file = folder.data / "days.ics";
  folder.data.put("days.ics", calendar({yearly("20000230"), yearly("20000431"), yearly("20001301"),
                                        yearly("20000229"), yearly("20000x30"),
                                        "SUMMARY:Once\r\nDTSTART;VALUE=DATE:20000301\r\n",
                                        "SUMMARY:Timed\r\nDTSTART:20270230T100000Z\r\n"}));
  const auto run = runJkcal({"import", file.string(), "--data-dir", folder.data.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Of the seven events, 29 February is added, three yearly ones name impossible days, one start
  // is damaged, and Once and Timed are not yearly. Timed is counted just there, though its 30
  // February is still named on standard error.
  EXPECT_EQ(run.out,
            "added 1, already there 0, left out 2 (not yearly), 3 (not a day of its month), 1 "
            "(damaged)\n");
  const std::string shown = "jkcal: " + file.string();
  const auto noDay = [&](int line, const std::string& start) {
    return shown + ":" + std::to_string(line) +
           ": an event whose start is not a day of its month (" + start + " at line " +
           std::to_string(line + 4) + "), left out\n";
  };
  EXPECT_EQ(run.err, noDay(4, "20000230") + noDay(11, "20000431") + noDay(18, "20001301") + shown +
                         ":32: an event that cannot be read (a start that cannot be read "
                         "at line 36), left out\n" +
                         noDay(45, "20270230T100000Z"));
  EXPECT_EQ(folder.month("FEB"), monthFileBytes({"On 20000229/29"}));
  EXPECT_EQ(folder.month("APR"), "(none)");

  const TempFolder out("page");
  const auto page = runJkcal({"month", "2027", "3", "--design", "HEART", "--ics", file.string(),
                              "-o", (out / "x.png").string()});
  EXPECT_EQ(page.status, 0) << page.err;
  // The page must report the same lines in the same order as import did. It draws no names, since
  // no event with a real date falls in March 2027.
  EXPECT_EQ(page.err, run.err);
  EXPECT_TRUE(readFile(out / "x.png") == occasionPage({}));
}

TEST(ImportCommand, TheReportLeavesOutWhatCountsNothing) {
  const struct {
    int notYearly, notADay, damaged;
    const char* line;
  } cases[] = {
      {0, 0, 0, "added 2, already there 1\n"},
      {3, 0, 0, "added 2, already there 1, left out 3 (not yearly)\n"},
      {0, 4, 0, "added 2, already there 1, left out 4 (not a day of its month)\n"},
      {0, 0, 5, "added 2, already there 1, left out 5 (damaged)\n"},
      {3, 4, 5,
       "added 2, already there 1, left out 3 (not yearly), 4 (not a day of its month), 5 "
       "(damaged)\n"},
  };
  for (const auto& c : cases) {
    // The braces begin with the counts added and already there, which are printed in each case. A
    // left-out count of 0 drops its part, and with all three at 0 the words "left out" go too.
    EXPECT_EQ(importReportLine(c.notYearly, c.notADay, c.damaged, {2, 1, 0, 0}), c.line);
  }
}

TEST(ImportCommand, NamesBecomeEntriesTheEditorCouldHaveTyped) {
  Folder folder;
  // The empty second entry is a gap that import can fill. \x89 is the PC character for ë, so Zoë
  // on the 9th is stored already.
  folder.data.put("MAY", monthFileBytes({"Ann/3", "", "Zo\x89/9"}));
  const auto yearly = [](const std::string& name, const std::string& date) {
    return "SUMMARY:" + name + "\r\nDTSTART;VALUE=DATE:" + date + "\r\nRRULE:FREQ=YEARLY\r\n";
  };
  // An all-day event that repeats every year without end becomes an entry. A step of two years, a
  // COUNT or a time of day each make an event count as not yearly, which gives the 3 left out.
  folder.data.put("names.ics",
                  calendar({yearly("Zoë", "19800509"),  // there already, in PC characters
                            yearly("Łukasz Kowalski", "19800510"),  // plain letters, 11 of them
                            yearly("Say \"hi\"", "19800511"), yearly("日本", "19800512"),
                            yearly("Leap", "19800229"),
                            "SUMMARY:Every other\r\nDTSTART;VALUE=DATE:19800601\r\n"
                            "RRULE:FREQ=YEARLY;INTERVAL=2\r\n",
                            "SUMMARY:Ten times\r\nDTSTART;VALUE=DATE:19800601\r\n"
                            "RRULE:FREQ=YEARLY;COUNT=10\r\n",
                            "SUMMARY:Timed\r\nDTSTART:19800601T100000Z\r\nRRULE:FREQ=YEARLY\r\n"}));
  const auto run = runJkcal(
      {"import", (folder.data / "names.ics").string(), "--data-dir", folder.data.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "added 4, already there 1, left out 3 (not yearly)\n");
  EXPECT_EQ(folder.month("MAY"),
            monthFileBytes({"Ann/3", "Lukasz Kowa/10", "Zo\x89/9", "Say 'hi'/11", "?\?/12"}));
  EXPECT_EQ(folder.month("FEB"), monthFileBytes({"Leap/29"}));
}

TEST(ImportCommand, AllOrNothing) {
  Folder folder;
  std::vector<std::string> full;
  // With 80 entries June has no room for another, so the second event of two.ics cannot be stored.
  for (int i = 1; i <= 80; ++i) full.push_back("Day " + std::to_string(i) + "/1");
  folder.data.put("JAN", monthFileBytes({"Kept/2"}));
  folder.data.put("JUN", monthFileBytes(full));
  folder.data.put(
      "two.ics",
      calendar({"SUMMARY:New\r\nDTSTART;VALUE=DATE:20000105\r\nRRULE:FREQ=YEARLY\r\n",
                "SUMMARY:No room\r\nDTSTART;VALUE=DATE:20000601\r\nRRULE:FREQ=YEARLY\r\n"}));
  // The one event is complete, but END:VCALENDAR is missing, so it may not be imported.
  folder.data.put(
      "broken.ics",
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:New\r\nDTSTART;VALUE=DATE:20000105\r\n"
      "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n");
  const std::string jan = folder.month("JAN");
  const std::string jun = folder.month("JUN");
  // The January event of two.ics would fit, yet January must keep its old bytes because June is
  // full. Import may therefore not write one month before it knows that every month can take its
  // entries.
  for (const char* file : {"two.ics", "broken.ics", "absent.ics"}) {
    const auto run =
        runJkcal({"import", (folder.data / file).string(), "--data-dir", folder.data.string()});
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << file << run.err;
    EXPECT_EQ(run.out, "") << file;
    EXPECT_EQ(folder.month("JAN"), jan) << file;
    EXPECT_EQ(folder.month("JUN"), jun) << file;
  }
  EXPECT_NE(
      runJkcal({"import", (folder.data / "two.ics").string(), "--data-dir", folder.data.string()})
          .err.find("JUN"),
      std::string::npos)
      << "the full month is named";
}

TEST(ExportCommand, EveryEntryAsAYearlyAllDayEventWithAStableUid) {
  Folder folder;
  // "No day" here and Late on 30 February are the two entries left out, while the empty one is not
  // counted. \x82 in December is the PC character for é, which the export must write as UTF-8.
  folder.data.put("MAR", monthFileBytes({"Kim/15", "No day", "", "Kim/15"}));
  folder.data.put("FEB", monthFileBytes({"Leap/29", "Late/30"}));
  folder.data.put("DEC", monthFileBytes({"Jos\x82/24"}));
  const fs::path out = folder.data / "all.ics";
  const auto run = runJkcal({"export", "-o", out.string(), "--data-dir", folder.data.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "exported 4, left out 2 (not a day of the month)\n");
  const std::string text = readFile(out);
  // Dates are written in the year 2000, a leap year, so an entry for 29 February has a real day to
  // start on.
  for (const char* line :
       {"BEGIN:VCALENDAR\r\n", "DTSTART;VALUE=DATE:20000229\r\n", "SUMMARY:Leap\r\n",
        "DTSTART;VALUE=DATE:20001224\r\n", "SUMMARY:Jos\xc3\xa9\r\n", "RRULE:FREQ=YEARLY\r\n",
        "END:VCALENDAR\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // Collects the UID values in file order. at stands on the LF before "UID:", so the value begins
  // five characters further on and ends before the next CR.
  const auto uids = [](const std::string& ics) {
    std::vector<std::string> found;
    for (std::size_t at = ics.find("\nUID:"); at != std::string::npos;
         at = ics.find("\nUID:", at + 1)) {
      found.push_back(ics.substr(at + 5, ics.find('\r', at) - at - 5));
    }
    return found;
  };
  const std::vector<std::string> first = uids(text);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_NE(first[2], first[3]) << "a second copy of an entry is an event of its own";
  // Standard output, and the same UIDs again.
  const auto again = runJkcal({"export", "--data-dir", folder.data.string()});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(uids(again.out), first);
  // With the calendar itself on standard output the report moves to standard error, so the two
  // cannot mix when the output is piped.
  EXPECT_EQ(again.err, "exported 4, left out 2 (not a day of the month)\n");

  // Back in through import: nothing new.
  const auto back = runJkcal({"import", out.string(), "--data-dir", folder.data.string()});
  // Both Kim/15 events count as already there, so a repeated name and day gains no third entry,
  // and José still matches after the change to UTF-8 and back.
  EXPECT_EQ(back.out, "added 0, already there 4\n");
}

}  // namespace
}  // namespace jk
