#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RecordFiles.h"
#include "protocol/RecordReader.h"
#include "support/TempFolder.h"

namespace korvald::protocol {
namespace {

using testing::kDigest;

std::vector<std::pair<std::string, std::string>> fullRecord() {
  return {{"Korvald-Export", "рейс 0412.txt"},
          {"Korvald-Export-SHA256", kDigest},
          {"Korvald-Serial", "5C000000A1B2C321"},
          {"Korvald-Generator", "excel"},
          {"Korvald-Version", "0.1"},
          {"Korvald-Options-SHA256", std::string(64, 'b')},
          {"Korvald-Written", "2026-12-14T19:05:00+00:00"}};
}

void expectFullRecord(const FoundRecord& r) {
  EXPECT_EQ(r.exportName, "рейс 0412.txt");
  EXPECT_EQ(r.exportSha256, kDigest);
  EXPECT_EQ(r.serial, "5C000000A1B2C321");
  EXPECT_EQ(r.generator, "excel");
  EXPECT_EQ(r.version, "0.1");
  EXPECT_EQ(r.optionsSha256, std::string(64, 'b'));
  EXPECT_EQ(r.written, "2026-12-14T19:05:00+00:00");
  EXPECT_TRUE(r.present());
}

TEST(RecordReader, ReadsTheRecordOfAWorkbook) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "p.xlsx";
  testing::writeWorkbookWithRecord(file, fullRecord(), "korvald, sha256:x");
  const FoundRecord r = readRecordFile(file);
  expectFullRecord(r);
  EXPECT_EQ(r.title, "Протокол 5C000000A1B2C321");
}

TEST(RecordReader, ReadsTheRecordOfASpreadsheet) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "p.ods";
  std::string userDefined;
  for (const auto& [name, value] : fullRecord())
    userDefined +=
        "<meta:user-defined meta:name=\"" + name + "\">" + value + "</meta:user-defined>";
  testing::writeZip(file, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                           {"meta.xml", testing::odsMeta(userDefined)}});
  const FoundRecord r = readRecordFile(file);
  expectFullRecord(r);
  EXPECT_EQ(r.keywords, "korvald, sha256:" + kDigest);
}

TEST(RecordReader, APdfNamesItsDeviceInItsTitleAndItsExportInItsKeywords) {
  // The title "Протокол 5C" as UTF-16BE in a hex string, the keywords a
  // literal string with an escaped parenthesis and an octal escape.
  const std::string info =
      "/Title<FEFF 041F0440043E0442043E043A043E043B 0020 0035 0043>"
      "/Keywords(korvald, sha256:" +
      kDigest + " \\(copy\\) \\101)/Producer(office)/Nested<</A[1 2[3]]>>";
  const FoundRecord r = readRecordBytes(testing::pdfWithInformation(info));
  EXPECT_EQ(r.title, "Протокол 5C");
  EXPECT_EQ(r.serial, "5C");
  EXPECT_EQ(r.keywords, "korvald, sha256:" + kDigest + " (copy) A");
  EXPECT_EQ(r.exportSha256, kDigest);
  EXPECT_TRUE(r.present());
}

TEST(RecordReader, APdfsXmpFillsWhatItsInformationLacks) {
  const std::string xmp =
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">"
      "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Протокол 77</rdf:li></rdf:Alt></dc:title>"
      "<pdf:Keywords>korvald, sha256:" +
      kDigest + "</pdf:Keywords></rdf:Description></rdf:RDF></x:xmpmeta>";
  const FoundRecord r = readRecordBytes(testing::pdfWithInformation("/Producer(x)", xmp));
  EXPECT_EQ(r.serial, "77");
  EXPECT_EQ(r.exportSha256, kDigest);
}

TEST(RecordReader, KeywordsSplitAtTheirColonStillNameTheExport) {
  const FoundRecord r =
      readRecordBytes(testing::pdfWithInformation("/Keywords(korvald, sha256, " + kDigest + ")"));
  EXPECT_EQ(r.exportSha256, kDigest);
}

TEST(RecordReader, FilesWithoutARecordReadAsSuch) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "plain.xlsx";
  testing::writeWorkbookWithRecord(file, {}, "");
  EXPECT_FALSE(readRecordFile(file).present());
  EXPECT_FALSE(readRecordBytes(testing::pdfWithInformation("/Title(x)")).present());
}

TEST(RecordReader, BrokenAndHostileFilesAreRefusedWithAMessage) {
  ::korvald::testing::TempFolder folder;
  const auto workbook = folder.path() / "p.xlsx";
  testing::writeWorkbookWithRecord(workbook, fullRecord(), "");
  std::ifstream in(workbook, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), {});

  // A metadata part that inflates to 64 MB from a few kilobytes.
  const auto bomb = folder.path() / "bomb.ods";
  testing::writeZip(bomb, {{"mimetype", "x"}, {"meta.xml", std::string(64u << 20, ' ')}});
  std::ifstream bombIn(bomb, std::ios::binary);
  const std::string bombBytes((std::istreambuf_iterator<char>(bombIn)), {});
  ASSERT_LT(bombBytes.size(), 1u << 20);

  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "Устройство - 5C000000A1B2C321"},
      {"truncated workbook", whole.substr(0, whole.size() / 2)},
      {"zip bomb", bombBytes},
      {"a zip header alone", "PK\x03\x04"},
      {"deep nesting", testing::pdfWithInformation("/A" + deep)},
      {"unterminated string", testing::pdfWithInformation("/Title(abc")},
      {"information elsewhere", "%PDF-1.4\ntrailer<</Info 9 0 R>>"},
      {"bad hex", testing::pdfWithInformation("/Title<FEFZ>")},
      {"broken xmp", testing::pdfWithInformation("", "<x:xmpmeta><a></x:xmpmeta>")},
  };
  for (const auto& c : cases) {
    try {
      readRecordBytes(c.bytes);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RecordError& e) {
      EXPECT_GT(std::string(e.what()).size(), 10u) << c.name;
    }
  }
  EXPECT_THROW(readRecordFile(folder.path()), RecordError);
}

TEST(RecordReader, EntitiesAreNeverExpandedBeyondReason) {
  // A thousand million "lol"s if every entity were expanded.
  std::string dtd = "<!DOCTYPE d [<!ENTITY l0 \"lol\">";
  for (int k = 1; k <= 9; ++k)
    dtd += "<!ENTITY l" + std::to_string(k) + " \"" + [&] {
      std::string refs;
      for (int i = 0; i < 10; ++i) refs += "&l" + std::to_string(k - 1) + ";";
      return refs;
    }() + "\">";
  dtd += "]>";
  const std::string meta =
      "<?xml version=\"1.0\"?>" + dtd +
      "<d xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>&l9;</dc:title></d>";
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "laughs.ods";
  testing::writeZip(file, {{"mimetype", "x"}, {"meta.xml", meta}});
  try {
    const FoundRecord r = readRecordFile(file);
    EXPECT_LT(r.title.value_or("").size(), 1u << 20);
  } catch (const RecordError&) {
  }
  EXPECT_THROW(readRecordFile(folder.path() / "missing.pdf"), RecordError);
}

}  // namespace
}  // namespace korvald::protocol
