// `korvald summary`: shipment summaries joined into one.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "protocol/PrintedCells.h"
#include "shell/cli/ShipmentTable.h"
#include "shell/cli/SummaryCommand.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

std::string read(const fs::path& path) { return korvald::testing::fileText(path); }

// The figures match the table test's written row, except that lastSample is at month end; only the
// export argument varies, so rows differ by export name alone.
ShipmentRow writtenRow(const std::string& exportArgument) {
  ShipmentRow row;
  row.exportArgument = exportArgument;
  row.written = true;
  row.serial = "5C000000A1B2C321";
  row.model = "DS1921G-F5";
  report::SummaryFigures f;
  f.firstSample = "2026-12-01 08:00";
  f.lastSample = "2026-12-31 23:59";
  f.samples = 4;
  f.intervalMinutes = 10;
  f.tMin = -1.0004;
  f.tMinAt = "2026-12-01 08:20";
  f.tMax = 9.5;
  f.tMaxAt = "2026-12-01 08:10";
  f.tMean = 6.25;
  f.mkt = 6.9487635710367393;
  f.activationEnergy = 83.14472;
  f.upperBound = 8;
  f.lowerBound = 2.5;
  f.minutesAbove = 20;
  f.minutesBelow = 10;
  f.withinBounds = false;
  f.excursions = 3;
  row.figures = f;
  row.protocolPath = "/out/5C000000A1B2C321.xlsx";
  row.exportSha256 = "ab12";
  return row;
}

// The error holds a quoted file name and a newline, so the round trip through CSV and workbook
// must keep both.
ShipmentRow failedRow(const std::string& exportArgument) {
  ShipmentRow row;
  row.exportArgument = exportArgument;
  row.error = "Файл \"b.txt\", строка 3:\nне выгрузка";
  row.exportSha256 = "cd34";
  return row;
}

// The real CSV writer's output is the expected bytes that every joined CSV is compared against.
std::string csvOf(const std::vector<ShipmentRow>& rows) {
  std::ostringstream out;
  writeShipmentCsv(out, rows);
  return out.str();
}

void writeCsv(const fs::path& path, const std::vector<ShipmentRow>& rows) {
  // Binary mode keeps the CRLF line ends byte for byte.
  std::ofstream(path, std::ios::binary) << csvOf(rows);
}

// A CSV and a workbook, as two hosts' `--summary` wrote them, joined into
// either kind: the rows in the order given, failed rows too, every figure
// as the one table of all the exports would have it.
TEST(Summary, JoinsCsvAndWorkbookTablesInTheOrderGiven) {
  TempFolder folder;
  const std::vector<ShipmentRow> first{writtenRow("a.txt"), failedRow("b.txt")};
  const std::vector<ShipmentRow> second{writtenRow("=1+2"), failedRow("d.txt"),
                                        writtenRow("e, \"quoted\".txt")};
  writeCsv(folder / "host1.csv", first);
  writeShipmentXlsx(folder / "host2.xlsx", second);
  // The expected join: the first table's rows, then the second's, in the order the tables are
  // given.
  std::vector<ShipmentRow> all = first;
  all.insert(all.end(), second.begin(), second.end());

  std::ostringstream out, err;
  ASSERT_EQ(runSummary({{(folder / "host1.csv").string(), (folder / "host2.xlsx").string()},
                        (folder / "all.xlsx").string()},
                       out, err),
            0)
      << err.str();
  // On success the command prints the path it wrote, followed by a newline.
  EXPECT_EQ(out.str(), (folder / "all.xlsx").string() + "\n");
  const auto sheets = protocol::readWorkbookCells(read(folder / "all.xlsx"));
  // Cells are keyed by 1-based row then column: row 1 is the header, so row 4 is the third row of
  // the join ("=1+2"), and {3, 2} is the status of the failed b.txt row.
  EXPECT_EQ(sheets.at(0).cells.at({4, 1}).text, "=1+2");  // a text, never a formula
  EXPECT_EQ(sheets.at(0).cells.at({3, 2}).text, "ошибка");

  // And back to CSV: byte for byte the table a run over every export writes.
  for (const char* name : {"all.csv", "again.csv"}) {
    std::ostringstream out2, err2;
    const std::vector<std::string> tables =
        std::string(name) == "all.csv" ? std::vector<std::string>{(folder / "all.xlsx").string()}
                                       : std::vector<std::string>{(folder / "host1.csv").string(),
                                                                  (folder / "host2.xlsx").string()};
    ASSERT_EQ(runSummary({tables, (folder / name).string()}, out2, err2), 0) << err2.str();
    EXPECT_EQ(read(folder / name), csvOf(all)) << name;
  }
}

TEST(Summary, ATableThatIsNoShipmentSummaryIsNamedAndNothingIsWritten) {
  TempFolder folder;
  writeCsv(folder / "good.csv", {writtenRow("a.txt")});
  std::string csv = csvOf({writtenRow("a.txt")});
  const struct {
    const char* name;
    std::string bytes;
    // Text that the error message must contain; the empty text in the fake.xlsx case matches any
    // message.
    const char* why;
  } cases[] = {
      {"header.csv", "export,status\r\na.txt,written\r\n", "header row"},
      {"renamed.csv", "Export" + csv.substr(6), "header row"},
      {"short.csv", csv.substr(0, csv.size() - 8) + "\r\n", "line 2 has 23 fields, not 25"},
      {"number.csv",
       [&] {
         std::string bad = csv;
         // 37 is the length of the matched text, so only the samples figure 4 becomes x.
         bad.replace(bad.find(",2026-12-01 08:00,2026-12-31 23:59,4,"), 37,
                     ",2026-12-01 08:00,2026-12-31 23:59,x,");
         return bad;
       }(),
       "samples \"x\" is no number"},
      {"open.csv", csv + "\"a.txt,", "not closed"},
      {"notes.txt", csv, ".csv or .xlsx"},
      {"fake.xlsx", csv, ""},
  };
  // Each bad table is joined after a good one: the exit status is 1, the error starts with the bad
  // table's path and ": ", nothing goes to standard output and no output file appears, so one bad
  // input stops the whole join.
  for (const auto& c : cases) {
    std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
    std::ostringstream out, err;
    EXPECT_EQ(runSummary({{(folder / "good.csv").string(), (folder / c.name).string()},
                          (folder / "all.csv").string()},
                         out, err),
              1)
        << c.name;
    EXPECT_EQ(err.str().rfind((folder / c.name).string() + ": ", 0), 0u) << err.str();
    EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(fs::exists(folder / "all.csv")) << c.name;
  }
  // A workbook with the keys in row 1 in place of the titles.
  lxw_workbook* book = workbook_new((folder / "keys.xlsx").c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  const std::vector<std::string> keys = shipmentKeys();
  for (std::size_t c = 0; c < keys.size(); ++c)
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), keys[c].c_str(), nullptr);
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  std::ostringstream out, err;
  EXPECT_EQ(
      runSummary({{(folder / "keys.xlsx").string()}, (folder / "all.csv").string()}, out, err), 1);
  EXPECT_NE(err.str().find("keys.xlsx: its header row"), std::string::npos) << err.str();
}

TEST(Summary, UsageErrorsAndAnExistingOutputThatIsNeverOverwritten) {
  TempFolder folder;
  writeCsv(folder / "a.csv", {writtenRow("a.txt")});
  const std::string table = (folder / "a.csv").string();
  std::ostringstream out, err;
  // Exit status 2 for each usage error: no tables, an output extension other than .csv or .xlsx,
  // and an output folder that does not exist.
  EXPECT_EQ(runSummary({{}, (folder / "all.csv").string()}, out, err), 2);
  EXPECT_EQ(runSummary({{table}, (folder / "all.txt").string()}, out, err), 2);
  EXPECT_EQ(runSummary({{table}, (folder / "no" / "all.csv").string()}, out, err), 2);
  EXPECT_EQ(out.str(), "");

  // An existing output is kept as it is; the join goes to a new file in the same folder whose name
  // starts with all-, and that path is printed.
  std::ofstream(folder / "all.csv") << "mine";
  ASSERT_EQ(runSummary({{table, table}, (folder / "all.csv").string()}, out, err), 0) << err.str();
  EXPECT_EQ(read(folder / "all.csv"), "mine");
  // Drops the printed path's trailing newline.
  const fs::path written = out.str().substr(0, out.str().size() - 1);
  EXPECT_EQ(written.parent_path(), folder.path());
  EXPECT_TRUE(written.filename().string().starts_with("all-")) << written;
  // A table given twice contributes its rows twice; duplicate rows are not merged.
  EXPECT_EQ(read(written), csvOf({writtenRow("a.txt"), writtenRow("a.txt")}));
}

}  // namespace
}  // namespace korvald::cli
