/*
 * Checks the shipment summary writers: the CSV writer's header, quoting, number rounding and guard
 * against formula-like texts, the mapping from file extension to table format, and the workbook
 * writer's layout, typed cells, Russian titles and error on a path it cannot write. Two fixture
 * rows, one written with full figures and one failed with only an error and a digest, feed every
 * test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "shell/cli/ShipmentTable.h"
#include "support/TempFolder.h"
#include "support/ZipReadBack.h"

namespace korvald::cli {
namespace {

// The export argument holds a comma and double quotes, so the CSV must quote the field and double
// each quote. tMin and mkt carry more decimals than the CSV keeps: -1.0004 prints as -1.000 and
// 6.94876… as 6.949, while the workbook keeps -1.0004.
ShipmentRow writtenRow() {
  ShipmentRow row;
  row.exportArgument = "exports/a, \"first\".txt";
  row.written = true;
  row.serial = "5C000000A1B2C321";
  row.model = "DS1921G-F5";
  report::SummaryFigures f;
  f.firstSample = "2026-12-01 08:00";
  f.lastSample = "2026-12-01 08:30";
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
  f.excursions = 3;
  f.withinBounds = false;
  row.figures = f;
  row.protocolPath = "/out/5C000000A1B2C321.xlsx";
  row.exportSha256 = "ab12";
  return row;
}

// A failed row has no figures; its error holds double quotes and a newline, so the CSV cell is
// quoted with the newline kept inside it, and the digest still fills the last column.
ShipmentRow failedRow() {
  ShipmentRow row;
  row.exportArgument = "b.txt";
  row.error = "Файл \"b.txt\" не является выгрузкой терморегистратора.\nline two";
  row.exportSha256 = "cd34";
  return row;
}

TEST(ShipmentTable, CsvHasTheKeysAsHeaderAndQuotesWhatNeedsIt) {
  std::ostringstream out;
  writeShipmentCsv(out, {writtenRow(), failedRow()});
  // The header is the 25 keys, and lines end in CRLF. withinBounds false prints as the verdict
  // excursion, and the empty pdf field sits before export_sha256. In the failed row every field
  // from serial to pdf is empty.
  const std::string expected =
      "export,status,error,serial,model,first_sample,last_sample,samples,interval_minutes,t_min,"
      "t_min_at,t_max,t_max_at,t_mean,mkt,activation_energy,upper_bound,lower_bound,"
      "minutes_above,minutes_below,excursions,verdict,protocol,pdf,export_sha256\r\n"
      "\"exports/a, \"\"first\"\".txt\",written,,5C000000A1B2C321,DS1921G-F5,2026-12-01 08:00,"
      "2026-12-01 08:30,4,10,-1.000,2026-12-01 08:20,9.500,2026-12-01 08:10,6.250,6.949,"
      "83.14472,8,2.5,20,10,3,excursion,/out/5C000000A1B2C321.xlsx,,ab12\r\n"
      "b.txt,failed,\"Файл \"\"b.txt\"\" не является выгрузкой терморегистратора.\nline two\","
      ",,,,,,,,,,,,,,,,,,,,,cd34\r\n";
  EXPECT_EQ(out.str(), expected);
}

// Only the serial changes between cases. A text starting with =, +, -, @, tab or CR gains a
// leading apostrophe, and quoting is applied afterwards when the result holds a CR or a comma. A =
// that is not first, and a leading apostrophe already present, are left as given.
TEST(ShipmentTable, CsvTextsThatWouldReadAsFormulasGetAnApostropheNumbersStayNumbers) {
  struct Case {
    std::string serial, written;
  } cases[] = {
      {"=1+2", "'=1+2"},
      {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
      {"+7", "'+7"},
      {"-5", "'-5"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"\r=1", "\"'\r=1\""},  // quoted for its CR
      {"=a,b", "\"'=a,b\""},
      {"5C=", "5C="},
      {"'quoted", "'quoted"},
  };
  for (const auto& c : cases) {
    ShipmentRow row = writtenRow();
    row.serial = c.serial;
    // A negative number shows that a leading minus in a numeric field gets no apostrophe, unlike
    // the text -5.
    row.figures->tMin = -1.5;
    std::ostringstream out;
    writeShipmentCsv(out, {row});
    const std::string text = out.str();
    // Skips the header by starting after the first CRLF.
    const std::string line = text.substr(text.find("\r\n") + 2);
    // The serial is matched in context: after the status and the empty error field, before the
    // model.
    EXPECT_NE(line.find(",written,," + c.written + ",DS1921G-F5,"), std::string::npos)
        << c.serial << ": " << line;
    EXPECT_NE(line.find(",-1.500,"), std::string::npos) << line;  // a number as it stands
  }
}

// Only the .csv and .xlsx extensions map to a format; a bare name csv with no dot gives nullopt.
TEST(ShipmentTable, FormatsByExtension) {
  EXPECT_EQ(shipmentFormat("s.csv"), ShipmentFormat::Csv);
  EXPECT_EQ(shipmentFormat("dir/s.xlsx"), ShipmentFormat::Xlsx);
  EXPECT_EQ(shipmentFormat("s.txt"), std::nullopt);
  EXPECT_EQ(shipmentFormat("csv"), std::nullopt);
}

TEST(ShipmentTable, WorkbookHasTitlesTypedCellsAFrozenHeaderAndAFilter) {
  testing::TempFolder folder;
  const auto file = folder.path() / "summary.xlsx";
  writeShipmentXlsx(file, {writtenRow(), failedRow()});
  const std::string sheet = korvald::testing::zipEntryText(file, "xl/worksheets/sheet1.xml");
  const std::string strings = korvald::testing::zipEntryText(file, "xl/sharedStrings.xml");
  ASSERT_FALSE(sheet.empty());
  EXPECT_NE(sheet.find("ySplit=\"1\""), std::string::npos);
  // The filter range A1:Y3 covers the 25 columns and the header plus the two rows.
  EXPECT_NE(sheet.find("<autoFilter ref=\"A1:Y3\"/>"), std::string::npos);
  // Samples (H2) and the lowest temperature (J2) are numbers, the first sample
  // (F2) a date-time serial: 2026-12-01 08:00.
  EXPECT_NE(sheet.find("<c r=\"H2\"><v>4</v></c>"), std::string::npos) << sheet;
  // The workbook keeps tMin unrounded, where the CSV shows three decimals.
  EXPECT_NE(sheet.find("<v>-1.0004</v>"), std::string::npos);
  EXPECT_NE(sheet.find("<v>46357.33333333"), std::string::npos) << sheet;
  for (const char* text :
       {"Выгрузка", "СКТ, °C", "SHA-256 выгрузки", "записан", "ошибка", "выход за границы"})
    EXPECT_NE(strings.find(text), std::string::npos) << text;
}

// The parent folder does not exist, so writing must throw a runtime_error naming the full target
// path; FAIL() fails the test when nothing is thrown.
TEST(ShipmentTable, AWorkbookThatCannotBeWrittenIsNamed) {
  testing::TempFolder folder;
  const auto file = folder.path() / "missing" / "summary.xlsx";
  try {
    writeShipmentXlsx(file, {writtenRow()});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace korvald::cli
