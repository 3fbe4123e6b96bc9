// The record of the protocol's making in the saved workbook and its PDF copy.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include "ProtocolRun.h"
#include "excel/PdfExport.h"
#include "export/Sha256.h"
#include "shell/launch/OfficePdfConverter.h"
#include "support/PdfRecord.h"
#include "support/UnderCi.h"

namespace korvald::protocol::testing {
namespace {

using namespace std::chrono;

// The span from the example export's first reading to its last, which the protocol writes as its
// subject.
constexpr auto kSubject = "01.12.2026 08:00 – 15.12.2026 13:10";

// Matches by local name only, so the check holds whatever namespace prefixes the writer gives the
// property and its value.
std::string customProperty(const XmlPart& custom, const std::string& name) {
  return custom.first("//*[local-name()='property'][@name='" + name +
                      "']/*[local-name()='lpwstr']");
}

std::string coreProperty(const XmlPart& core, const std::string& name) {
  return core.first("//*[local-name()='" + name + "']");
}

class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps any earlier TZ for TearDown. "MSK-3" is the POSIX form for three hours east of UTC,
    // and tzset makes local-time conversions use it.
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    ::setenv("TZ", "MSK-3", 1);
    ::tzset();
  }
  void TearDown() override {
    // Unsets TZ when none was set before, so later tests see the zone they started with.
    if (savedZone_)
      ::setenv("TZ", savedZone_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

  ProtocolRun recordedRun() {
    ProtocolRun run(sampleExport(), dir_.path());
    // 07:30 UTC, which the record must show as 10:30+03:00 under the zone SetUp sets.
    run.now = sys_days{2026y / 12 / 16} + 7h + 30min;
    // A recognisable digest that must reach the Korvald-Options-SHA256 property unchanged.
    run.optionsSha256 = std::string(64, 'e');
    return run;
  }

  korvald::testing::TempFolder dir_;
  std::optional<std::string> savedZone_;
};

TEST_F(RecordTest, TheWorkbookCarriesTheRecordAsCustomPropertiesAndTitleSubjectKeywords) {
  ProtocolRun run = recordedRun();
  const XlsxFile& file = run.write();
  const std::string exportDigest = sha256HexOfFile(run.loaded.sourcePath);

  const XmlPart custom = file.part("docProps/custom.xml");
  EXPECT_EQ(customProperty(custom, "Korvald-Export"), "sample-export.txt");
  EXPECT_EQ(customProperty(custom, "Korvald-Export-SHA256"), exportDigest);
  EXPECT_EQ(customProperty(custom, "Korvald-Serial"), "5C000000A1B2C321");
  EXPECT_EQ(customProperty(custom, "Korvald-Generator"), "excel");
  EXPECT_EQ(customProperty(custom, "Korvald-Version"), KORVALD_VERSION);
  EXPECT_EQ(customProperty(custom, "Korvald-Options-SHA256"), std::string(64, 'e'));
  EXPECT_EQ(customProperty(custom, "Korvald-Written"), "2026-12-16T10:30:00+03:00");
  // Exactly the seven properties checked above; optionsText is left empty here.
  EXPECT_EQ(custom.count("//*[local-name()='property']"), 7);

  const XmlPart core = file.part("docProps/core.xml");
  EXPECT_EQ(coreProperty(core, "title"), "Протокол 5C000000A1B2C321");
  EXPECT_EQ(coreProperty(core, "subject"), kSubject);
  EXPECT_EQ(coreProperty(core, "keywords"), "korvald, sha256:" + exportDigest);
  EXPECT_EQ(coreProperty(core, "language"), "ru-RU");
  // The package declares the parts, or readers pass them over.
  EXPECT_NE(file.text("[Content_Types].xml").find("/docProps/custom.xml"), std::string::npos);
}

TEST_F(RecordTest, TheOptionsTextGoesInPartsTheWorkbookCanHold) {
  ProtocolRun run = recordedRun();
  std::string options;
  for (int i = 0; i < 40; ++i)
    options += "Заголовок протокола-1= строка " + std::to_string(i) + "\n";
  run.optionsText = options;
  const XlsxFile& file = run.write();
  const XmlPart custom = file.part("docProps/custom.xml");
  std::string joined;
  int parts = 0;
  // Parts are named Korvald-Options, then Korvald-Options-2, -3 and so on. The loop stops at the
  // first name that is not present exactly once, and joining the parts in order must give back the
  // whole text.
  for (int part = 1;; ++part) {
    const std::string name =
        part == 1 ? "Korvald-Options" : "Korvald-Options-" + std::to_string(part);
    if (custom.count("//*[local-name()='property'][@name='" + name + "']") != 1) break;
    joined += customProperty(custom, name);
    parts = part;
  }
  EXPECT_EQ(joined, options);
  EXPECT_EQ(parts, 6);  // 1,310 characters
}

TEST_F(RecordTest, ThePdfCopyIsArchivalWithTitleSubjectAndKeywords) {
  // Skips only outside CI; under CI a missing office program lets the test run and fail.
  if (access(excel::officeProgram().c_str(), X_OK) != 0 && !korvald::testing::underCi()) {
    GTEST_SKIP() << "no office at " << excel::officeProgram() << " (the test runs under CI=true)";
  }
  const std::string digest = sha256HexOfFile(sampleExport().sourcePath);
  struct Case {
    const char* converter;
    excel::PdfConverter convert;
    std::string keywords;
  } cases[] = {
      // The program's own: the office kept for the process.
      {"kept", launch::keptOfficePdfConverter(), "korvald, sha256:" + digest},
      // The layer's plain one cannot correct the office's reading of the
      // workbook's keywords, which splits them at the colon too.
      {"fresh", nullptr, "korvald, sha256, " + digest},
  };
  // Each converter gets its own folder and run, so one case's PDF cannot stand in for the other's.
  for (Case& c : cases) {
    SCOPED_TRACE(c.converter);
    korvald::testing::TempFolder folder;
    ProtocolRun run = recordedRun();
    run.options.outputDirectory = folder.path().string();
    run.options.pdfCopy = true;
    run.host.pdfConverter = c.convert;
    run.write();
    ASSERT_TRUE(run.files.pdf);
    // KORVALD_KEEP_PDF names a stem; each case copies its PDF beside it with the converter's name
    // appended.
    if (const char* keep = std::getenv("KORVALD_KEEP_PDF")) {
      std::filesystem::copy_file(*run.files.pdf, std::string(keep) + "." + c.converter + ".pdf",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    korvald::testing::expectArchivalPdf(*run.files.pdf, "Протокол 5C000000A1B2C321", kSubject,
                                        c.keywords);
  }
}

}  // namespace
}  // namespace korvald::protocol::testing
