/*
 * Checks how a table of 80 text entries is read from and written to bytes that hold one quoted
 * entry per line. readOccasionFields parses a whole string, occasionFileBytes turns a table back
 * into bytes, and OccasionReader does the parsing on pieces handed to take until finish gives the
 * table. Data that ends before entry 80 throws PlatformFailure, so inputs meant to be read are
 * filled up with empty quoted lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "occasions/occasion_format.h"
#include "platform/failure.h"

namespace jk {
namespace {

// `count` lines of two double quotes, as a fresh month file holds them.
std::string emptyLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += "\"\"\r\n";
  return bytes;
}

TEST(OccasionFormat, EmptyFileReadsAsEmptyEntriesAndWritesTheSameBytes) {
  const std::string file = emptyLines(80);
  // Each line is four bytes, two quotes, a return and a line feed, so 80 lines make 320.
  ASSERT_EQ(file.size(), 320u);
  const OccasionTable table = readOccasionFields(file);
  EXPECT_EQ(table, OccasionTable{});
  EXPECT_EQ(occasionFileBytes(table), file);
}

TEST(OccasionFormat, WritesEachEntryQuotedOnItsOwnLine) {
  OccasionTable table;
  table.entry(1) = "Smith, Jo/4";
  table.entry(80) = "Birthday/12";
  const std::string bytes = occasionFileBytes(table);
  // The first line takes 15 bytes: two quotes, 11 characters of text, a return and a line feed.
  // The 16th byte is the opening quote of entry 2, which shows that the next line starts right
  // there.
  EXPECT_EQ(bytes.substr(0, 16), "\"Smith, Jo/4\"\r\n\"");
  EXPECT_EQ(bytes.substr(bytes.size() - 15), "\"Birthday/12\"\r\n");
  // 320 bytes are the frame of 80 empty lines, and each of the two texts adds its 11 characters.
  EXPECT_EQ(bytes.size(), 320u + 11 + 11);
  EXPECT_EQ(readOccasionFields(bytes), table);
}

struct ReadCase {
  const char* name;
  std::string head;  // the start of the file; empty lines fill it up to 80 fields
  // Counts fields, not lines: `Mom,Dad/3` is one line but two fields. A count set too high leaves
  // the padded file short of 80 fields, and the read throws.
  int fieldsInHead;
  std::vector<std::string> expected;  // entries 1.. as read
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class OccasionReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OccasionReading, ReadsFieldsAsTheFormatDefines) {
  const ReadCase& c = GetParam();
  const OccasionTable table = readOccasionFields(c.head + emptyLines(80 - c.fieldsInHead));
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_EQ(table.entries[i], c.expected[i]) << "entry " << i + 1;
  }
  // Everything past the expected entries must be empty, so a head that yields an extra field is
  // caught here.
  for (std::size_t i = c.expected.size(); i < 80; ++i) EXPECT_EQ(table.entries[i], "") << i + 1;
}

// A return swallows the line feeds right behind it, so `a\r\n\n\nb` holds two fields. In `a\n\nb`
// every line feed ends a line, which leaves an empty entry between the two. Cutting a long value
// at 255 characters must still consume the rest of it, or `z` would not be entry 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, OccasionReading,
    ::testing::Values(
        ReadCase{"CommaInsideQuotes", "\"Smith, Jo/4\"\r\n", 1, {"Smith, Jo/4"}},
        ReadCase{
            "UnquotedLineWithCommaGivesTwo", "Mom,Dad/3\r\n\"x\"\r\n", 3, {"Mom", "Dad/3", "x"}},
        ReadCase{"BlankLineIsAnEmptyEntry", "\r\n\"x\"\r\n", 2, {"", "x"}},
        ReadCase{"LeadingBlanksSkippedTrailingKept", "   Ann/2  \r\n", 1, {"Ann/2  "}},
        ReadCase{"BlanksInsideQuotesKept", "  \" Ann /2 \"\r\n", 1, {" Ann /2 "}},
        ReadCase{"BlanksAndTabsAfterClosingQuote", "\"a\" \t ,\"b\"\t\r\n", 2, {"a", "b"}},
        ReadCase{"OtherCharacterAfterQuoteStartsNextField", "\"a\"b\r\n", 2, {"a", "b"}},
        ReadCase{"QuotedFieldRunsOverLineEnds", "\"a\r\nb\"\r\n", 1, {"a\r\nb"}},
        ReadCase{"LineFeedsAfterReturnAreOneLineEnd", "a\r\n\n\nb\r\n", 2, {"a", "b"}},
        ReadCase{"LineFeedAloneEndsALine", "a\n\nb\n", 3, {"a", "", "b"}},
        ReadCase{"ReturnAloneEndsALine", "a\rb\r", 2, {"a", "b"}},
        ReadCase{"LongValueKeepsItsFirst255AndLaterPlaces",
                 std::string(300, 'x') + "\r\n\"" + std::string(256, 'y') + "\"\r\nz\r\n",
                 3,
                 {std::string(255, 'x'), std::string(255, 'y'), "z"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OccasionFormat, KeepsOnlyTheFirst80Fields) {
  std::string file;
  // Five fields more than the table holds: e81 to e85 are dropped without a failure.
  for (int i = 1; i <= 85; ++i) file += "\"e" + std::to_string(i) + "\"\r\n";
  const OccasionTable table = readOccasionFields(file);
  EXPECT_EQ(table.entry(1), "e1");
  EXPECT_EQ(table.entry(80), "e80");
  EXPECT_EQ(occasionFileBytes(table).find("e81"), std::string::npos);
}

TEST(OccasionFormat, DataEndingBeforeTheLastFieldIsAFailure) {
  const std::string full = emptyLines(80);
  const std::vector<std::string> broken = {
      "",
      emptyLines(79),
      emptyLines(79) + "\"open",                 // a quote never closed
      emptyLines(79) + "last",                   // unquoted and no line end after it
      emptyLines(40) + "\x1a" + emptyLines(40),  // the end-of-text mark too soon
  };
  for (const std::string& file : broken) {
    EXPECT_THROW(readOccasionFields(file), PlatformFailure) << file.size() << " bytes";
  }
  // A quoted last field needs no line end, and anything after the 80th field is not read.
  EXPECT_NO_THROW(readOccasionFields(full.substr(0, full.size() - 2)));
  EXPECT_NO_THROW(readOccasionFields(full + "\x1a" + "junk"));
}

// The bytes may come in pieces of any size, split anywhere, and the reader asks for none after
// the 80th field.
TEST(OccasionFormat, ReadsTheSameTableFromPiecesAndStopsAtThe80thField) {
  // Holds six fields with mixed separators: Mom, Dad, a quoted value that runs over a line end, x,
  // y and 300 z's, which are cut to 255. With the 73 empty lines that makes 79, so `last` is entry
  // 80.
  std::string file = "  Mom, \"Dad\" \t,\"a\r\nb\"\r\n\n\nx\ry\n" + std::string(300, 'z') + "\r\n";
  file += emptyLines(73) + "\"last\"" + "never read";
  const OccasionTable whole = readOccasionFields(file);
  EXPECT_EQ(whole.entry(80), "last");
  // Small sizes put the cuts inside quotes, between a return and its line feed and within the long
  // value, so the reader has to carry its state from one piece to the next.
  for (std::size_t size = 1; size <= 7; ++size) {
    OccasionReader reader("JAN");
    std::size_t at = 0;
    while (at < file.size() && reader.take(std::string_view(file).substr(at, size))) at += size;
    EXPECT_EQ(reader.finish(), whole) << "pieces of " << size;
    // `at` stays at the start of the piece for which take returned false. Ten bytes follow the
    // closing quote of `last`, and the reader may get no further than a piece starting at the
    // second of them.
    EXPECT_LT(at, file.size() - 8) << "pieces of " << size;
  }
}

// The name given as second argument leads the message. After 79 lines the first entry without data
// is 80, and that is the number reported.
TEST(OccasionFormat, TheFailureNamesTheFileAndTheEntryMissing) {
  try {
    readOccasionFields(emptyLines(79), "APR");
    FAIL() << "no failure";
  } catch (const PlatformFailure& failure) {
    EXPECT_STREQ(failure.what(), "APR: the file ends before entry 80");
  }
}

TEST(OccasionFormat, DoubleQuoteInAnEntryNeverShiftsLaterEntries) {
  // An unquoted field may hold a double quote; written back it must not cut the entry.
  const OccasionTable table = readOccasionFields("Al \"Bud\"/4\r\n\"next\"\r\n" + emptyLines(78));
  EXPECT_EQ(table.entry(1), "Al \"Bud\"/4");
  // Between the writer's quotes an inner double quote would close the field after `Al ` and make
  // `Bud` the next entry. The writer puts single quotes in its place, so this round trip changes
  // the text but keeps `next` at entry 2.
  const OccasionTable again = readOccasionFields(occasionFileBytes(table));
  EXPECT_EQ(again.entry(1), "Al 'Bud'/4");
  EXPECT_EQ(again.entry(2), "next");
}

}  // namespace
}  // namespace jk
