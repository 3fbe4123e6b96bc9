// The record of the protocol's making in the saved document and its PDF copy.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <stdlib.h>
#include <time.h>

#include <memory>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"
#include "export/Sha256.h"
#include "protocol_oo/OpenOfficeProtocol.h"
#include "support/PdfRecord.h"

namespace korvald::protocol::testing {
namespace {

using namespace std::chrono;

// Every text the XPath expression selects in `xml`.
std::vector<std::string> selected(const std::string& xml, const std::string& xpath) {
  // XML_PARSE_NONET keeps the parser off the network. "meta.xml" is only the base name given to
  // libxml2, and the deleter frees the document on every return path.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "meta.xml", "UTF-8", XML_PARSE_NONET),
      xmlFreeDoc);
  // Unparsable XML yields an empty list, which one() reports as "<0 matches>".
  if (!doc) return {};
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
      xmlXPathNewContext(doc.get()), xmlXPathFreeContext);
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> found(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), context.get()),
      xmlXPathFreeObject);
  std::vector<std::string> texts;
  // The result can be null, or carry no node set when the expression evaluates to something other
  // than nodes.
  if (!found || !found->nodesetval) return texts;
  for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
    // xmlNodeGetContent returns the node's text joined with its descendants' text, and the caller
    // must free it.
    xmlChar* text = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
    texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    xmlFree(text);
  }
  return texts;
}

// Anything other than exactly one match comes back as a marker naming the count, so a failed
// comparison shows how many nodes were found.
std::string one(const std::string& xml, const std::string& xpath) {
  const auto texts = selected(xml, xpath);
  return texts.size() == 1 ? texts.front() : "<" + std::to_string(texts.size()) + " matches>";
}

// Matching by local-name ignores namespace prefixes. The name is spliced into a quoted XPath
// literal.
std::string userDefined(const std::string& meta, const std::string& name) {
  return one(meta, "//*[local-name()='user-defined'][@*[local-name()='name']='" + name + "']");
}

TEST(ProtocolRecord, TheDocumentAndItsPdfCopyCarryTheRecord) {
  KORVALD_REQUIRE_OFFICE();
  // The written time is formatted in the process's local zone, so TZ is saved here and then forced
  // to MSK-3 (POSIX notation for UTC+3) to make the expected timestamp fixed.
  const char* savedZone = std::getenv("TZ");
  const std::optional<std::string> zone =
      savedZone ? std::optional<std::string>(savedZone) : std::nullopt;
  ::setenv("TZ", "MSK-3", 1);
  ::tzset();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("record"));
  options.pdfCopy = true;
  RecordingGauges gauges;
  // The run's clock is 2026-12-16 07:30 UTC. Under MSK-3 that is 10:30 local time, which is why
  // "Korvald-Written" is expected as 2026-12-16T10:30:00+03:00.
  RunInputs inputs{loaded, options, ChartOptions{}, gauges, sys_days{2026y / 12 / 16} + 7h + 30min,
                   false};
  // A recognisable fixed digest of 64 'd' characters lets the meta value be compared exactly.
  inputs.optionsSha256 = std::string(64, 'd');
  const ProtocolFiles files = writeOpenOfficeProtocol(*ProtocolOffice::Calc(), inputs);
  // The zone is restored before any ASSERT below can return early from the test.
  if (zone)
    ::setenv("TZ", zone->c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();

  const std::string exportDigest = sha256HexOfFile(loaded.sourcePath);
  const std::string meta = zipEntry(files.protocol, "meta.xml");
  EXPECT_EQ(userDefined(meta, "Korvald-Export"), "oo-protocol-export.txt");
  EXPECT_EQ(userDefined(meta, "Korvald-Export-SHA256"), exportDigest);
  EXPECT_EQ(userDefined(meta, "Korvald-Serial"), "2A0000001234AB21");
  EXPECT_EQ(userDefined(meta, "Korvald-Generator"), "openoffice");
  EXPECT_EQ(userDefined(meta, "Korvald-Version"), KORVALD_VERSION);
  EXPECT_EQ(userDefined(meta, "Korvald-Options-SHA256"), std::string(64, 'd'));
  EXPECT_EQ(userDefined(meta, "Korvald-Written"), "2026-12-16T10:30:00+03:00");
  // Seven fields are checked above, so this count also rules out any extra user-defined entry.
  EXPECT_EQ(selected(meta, "//*[local-name()='user-defined']").size(), 7u);
  EXPECT_EQ(one(meta, "//*[local-name()='title']"), "Протокол 2A0000001234AB21");
  EXPECT_EQ(one(meta, "//*[local-name()='subject']"), "01.12.2026 08:00 – 01.12.2026 12:50");
  EXPECT_EQ(selected(meta, "//*[local-name()='keyword']"),
            (std::vector<std::string>{"korvald", "sha256:" + exportDigest}));
  EXPECT_EQ(one(meta, "//*[local-name()='language']"), "ru-RU");

  ASSERT_TRUE(files.pdf);
  // Setting KORVALD_KEEP_PDF to a path keeps a copy of the PDF there, overwriting any existing
  // file.
  if (const char* keep = std::getenv("KORVALD_KEEP_PDF")) {
    std::filesystem::copy_file(*files.pdf, keep, std::filesystem::copy_options::overwrite_existing);
  }
  // The PDF must carry the same title and subject as meta.xml, with the two keywords joined by ",
  // ".
  korvald::testing::expectArchivalPdf(*files.pdf, "Протокол 2A0000001234AB21",
                                      "01.12.2026 08:00 – 01.12.2026 12:50",
                                      "korvald, sha256:" + exportDigest);
}

}  // namespace
}  // namespace korvald::protocol::testing
