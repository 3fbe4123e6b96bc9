/*
 * Runs the verify command in process against workbooks that carry a protocol record, checking the
 * JSON line printed for each file, the exit status for each kind of fault and the messages on
 * standard error. The Shipment fixture writes an export and a workbook whose record holds that
 * export's SHA-256, and each test derives changed or broken files from it. verify captures the
 * status and both streams in one value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../protocol/RecordFiles.h"
#include "export/Sha256.h"
#include "shell/cli/VerifyCommand.h"
#include "support/TempFolder.h"

namespace korvald::cli {
namespace {

namespace files = protocol::testing;

struct Verified {
  int status;
  std::string out, err;
};

Verified verify(const VerifyRequest& request) {
  std::ostringstream out, err;
  const int status = runVerify(request, out, err);
  return {status, out.str(), err.str()};
}

// An export, and a workbook whose record names that export's digest.
struct Shipment {
  ::korvald::testing::TempFolder folder;
  // These initialisers rely on folder being declared first, so its path exists when they run.
  std::filesystem::path exportFile = folder.path() / "export.txt";
  std::filesystem::path protocol = folder.path() / "p.xlsx";
  Shipment() {
    // Binary mode keeps the CRLF bytes, so the digest written into the record is the digest of the
    // file on disk.
    std::ofstream(exportFile, std::ios::binary)
        << "Устройство - 5C\r\n 01.12.2026 08:00 -   5.0\r\n";
    files::writeWorkbookWithRecord(protocol,
                                   {{"Korvald-Export", "export.txt"},
                                    {"Korvald-Export-SHA256", sha256HexOfFile(exportFile)},
                                    {"Korvald-Serial", "5C"},
                                    {"Korvald-Generator", "excel"}},
                                   "korvald");
  }
};

TEST(Verify, ARecordIsPrintedAndMatchedAgainstItsExport) {
  Shipment s;
  // With no export given, match and content stay unchecked, and the status is 0.
  Verified v = verify({{s.protocol.string()}, std::nullopt});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "{\"file\":\"" + s.protocol.string() +
                       "\",\"serial\":\"5C\",\"export\":\"export.txt\",\"exportSha256\":\"" +
                       sha256HexOfFile(s.exportFile) +
                       "\",\"generator\":\"excel\",\"version\":null,\"optionsSha256\":null,"
                       "\"written\":null,\"match\":null,\"content\":\"unchecked\","
                       "\"difference\":null}\n");
  // The record matches; its content cannot be computed again without the
  // options, and an unchecked content is no pass.
  v = verify({{s.protocol.string()}, s.exportFile.string()});
  EXPECT_EQ(v.status, 1);
  EXPECT_NE(v.out.find("\"match\":true,\"content\":\"unchecked\""), std::string::npos) << v.out;
  EXPECT_NE(v.err.find("content unchecked against"), std::string::npos) << v.err;
}

TEST(Verify, ExitStatusOfEachKindOfFault) {
  Shipment s;
  const auto changed = s.folder.path() / "changed.txt";
  std::filesystem::copy_file(s.exportFile, changed);
  {
    std::fstream f(changed, std::ios::in | std::ios::out | std::ios::binary);
    // Changing one byte changes the export's SHA-256, so it no longer matches the recorded digest
    // and the message says the protocol was not made from it.
    f.seekp(20);
    f.put('6');  // one byte of a reading
  }
  const auto plain = s.folder.path() / "plain.xlsx";
  // An empty record counts as no protocol record.
  files::writeWorkbookWithRecord(plain, {}, "");
  const auto broken = s.folder.path() / "broken.pdf";
  std::ofstream(broken, std::ios::binary) << "%PDF-1.4\ntrailer<</Info 9 0 R>>";
  const auto emptyDigest = s.folder.path() / "empty.xlsx";
  // An empty digest, or 64 characters that are not hex, also counts as no record, not as a
  // mismatch.
  files::writeWorkbookWithRecord(emptyDigest, {{"Korvald-Export-SHA256", ""}}, "");
  const auto notHex = s.folder.path() / "nothex.xlsx";
  files::writeWorkbookWithRecord(notHex, {{"Korvald-Export-SHA256", std::string(64, 'Z')}}, "");

  struct Case {
    const char* name;
    VerifyRequest request;
    int status;
    std::string said;  // on standard error
  } cases[] = {
      {"a changed byte in the export",
       {{s.protocol.string()}, changed.string()},
       1,
       "not made from"},
      {"no record", {{plain.string()}, std::nullopt}, 1, "no protocol record"},
      {"a broken file", {{broken.string()}, std::nullopt}, 1, "end-of-file"},
      {"an empty digest", {{emptyDigest.string()}, std::nullopt}, 1, "no protocol record"},
      {"a digest that is no hex", {{notHex.string()}, std::nullopt}, 1, "no protocol record"},
      {"one of several",
       {{s.protocol.string(), plain.string()}, s.exportFile.string()},
       1,
       "plain.xlsx: no protocol record"},
      {"an export that cannot be read",
       {{s.protocol.string()}, (s.folder.path() / "missing.txt").string()},
       2,
       "missing.txt"},
  };
  // Content faults give status 1; an export that cannot be read gives 2, and its path appears in
  // the message.
  for (const auto& c : cases) {
    const Verified v = verify(c.request);
    EXPECT_EQ(v.status, c.status) << c.name;
    EXPECT_NE(v.err.find(c.said), std::string::npos) << c.name << ": " << v.err;
  }
}

// A missing file and a 70000-character name each get a JSON error line, the remaining file is
// still verified, and the overall status is 1.
TEST(Verify, AFileThatCannotBeReadGetsAnErrorLineAndNoLineIsLongerThan64KB) {
  Shipment s;
  const std::string missing = (s.folder.path() / "missing.pdf").string();
  const std::string longName = std::string(70000, 'n') + ".pdf";
  const Verified v = verify({{missing, longName, s.protocol.string()}, std::nullopt});
  EXPECT_EQ(v.status, 1);
  std::istringstream lines(v.out);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "{\"file\":\"" + missing + "\",\"error\":\"No such file or directory\"}");
  ASSERT_TRUE(std::getline(lines, line));
  // 64u << 10 is 65536 bytes, the cap on any one output line, which the long name would otherwise
  // exceed.
  EXPECT_LE(line.size(), 64u << 10);
  EXPECT_NE(line.find("\"error\":"), std::string::npos);
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_NE(line.find("\"serial\":\"5C\""), std::string::npos);
  EXPECT_NE(v.err.find(missing + ": No such file or directory"), std::string::npos);
}

}  // namespace
}  // namespace korvald::cli
