/*
 * Exercises readRecordFile and readRecordBytes on workbooks, ods spreadsheets and PDFs, checking
 * the FoundRecord fields and present(). The helpers build test inputs. fullRecord and
 * expectFullRecord pair seven known fields with their checks. zipBytes, customProperties and
 * workbookParts put together hand-made xlsx packages. viewerSerial asks pdfinfo what a viewer
 * shows, so the reader's PDF results can be compared with it. Broken, oversized, looping or
 * entity-laden inputs must raise RecordError with a message naming the problem. Odd but valid
 * layouts such as references, incremental updates and object streams must read as a viewer reads
 * them. Some checks are skipped or reduced when pdfinfo or qpdf is missing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "RecordFiles.h"
#include "protocol/RecordReader.h"
#include "support/PdfRecord.h"
#include "support/TempFolder.h"
#include "support/UnderCi.h"

namespace korvald::protocol {
namespace {

using testing::kDigest;

// Seven custom properties with distinct values, the export name in Cyrillic with a space in it, so
// a swapped or wrongly decoded field shows up.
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
  // present() holds because the export digest is 64 lower-case hex digits.
  EXPECT_TRUE(r.present());
}

TEST(RecordReader, ReadsTheRecordOfAWorkbook) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "p.xlsx";
  // The keywords carry a digest that is not hex, yet the digest read is the full one, because the
  // Korvald-Export-SHA256 property supplies it.
  testing::writeWorkbookWithRecord(file, fullRecord(), "korvald, sha256:x");
  const FoundRecord r = readRecordFile(file);
  expectFullRecord(r);
  // The title comes from the workbook's document properties, not from the custom ones.
  EXPECT_EQ(r.title, "Протокол 5C000000A1B2C321");
}

TEST(RecordReader, ReadsTheRecordOfASpreadsheet) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "p.ods";
  std::string userDefined;
  for (const auto& [name, value] : fullRecord())
    userDefined +=
        "<meta:user-defined meta:name=\"" + name + "\">" + value + "</meta:user-defined>";
  testing::writeZip(file, testing::odsParts(testing::odsMeta(userDefined)));
  const FoundRecord r = readRecordFile(file);
  expectFullRecord(r);
  // The two meta:keyword elements come back joined by a comma and a space.
  EXPECT_EQ(r.keywords, "korvald, sha256:" + kDigest);
}

TEST(RecordReader, APdfNamesItsDeviceInItsTitleAndItsExportInItsKeywords) {
  // The title "Протокол 5C" as UTF-16BE in a hex string, the keywords a
  // literal string with an escaped parenthesis and an octal escape.
  const std::string info =
      "/Title<FEFF 041F0440043E0442043E043A043E043B 0020 0035 0043>"
      "/Keywords(korvald, sha256:" +
      kDigest + " \\(copy\\) \\101)/Producer(office)/Nested<</A[1 2[3]]>>";
  // The information dictionary also holds a dictionary with nested arrays, which the parser has to
  // step over.
  const FoundRecord r = readRecordBytes(testing::pdfWithInformation(info));
  EXPECT_EQ(r.title, "Протокол 5C");
  // The serial is what follows the title's prefix.
  EXPECT_EQ(r.serial, "5C");
  // Escaped parentheses lose their backslashes, and the octal escape becomes the letter A.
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
  // The information dictionary has only a producer, so the title and keywords, and with them the
  // serial and digest, come from the XMP packet.
  const FoundRecord r = readRecordBytes(testing::pdfWithInformation("/Producer(x)", xmp));
  EXPECT_EQ(r.serial, "77");
  EXPECT_EQ(r.exportSha256, kDigest);
}

TEST(RecordReader, KeywordsSplitAtTheirColonStillNameTheExport) {
  const FoundRecord r =
      readRecordBytes(testing::pdfWithInformation("/Keywords(korvald, sha256, " + kDigest + ")"));
  // A comma in place of the colon after sha256 still gives the digest.
  EXPECT_EQ(r.exportSha256, kDigest);
}

TEST(RecordReader, FilesWithoutARecordReadAsSuch) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "plain.xlsx";
  // No custom properties and empty keywords: the file reads, but present() is false.
  testing::writeWorkbookWithRecord(file, {}, "");
  EXPECT_FALSE(readRecordFile(file).present());
  // A PDF whose only information entry is a title likewise has no record.
  EXPECT_FALSE(readRecordBytes(testing::pdfWithInformation("/Title(x)")).present());
}

TEST(RecordReader, BrokenAndHostileFilesAreRefusedWithAMessage) {
  ::korvald::testing::TempFolder folder;
  const auto workbook = folder.path() / "p.xlsx";
  testing::writeWorkbookWithRecord(workbook, fullRecord(), "");
  // The whole bytes of a valid workbook, cut in half below.
  std::ifstream in(workbook, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), {});

  // A metadata part that inflates to 64 MB from a few kilobytes.
  const auto bomb = folder.path() / "bomb.ods";
  // The assert below confirms that 64 MiB of spaces takes under 1 MiB in the archive, so only a
  // limit on the inflated size can refuse it.
  testing::writeZip(bomb, testing::odsParts(std::string(64u << 20, ' ')));
  std::ifstream bombIn(bomb, std::ios::binary);
  const std::string bombBytes((std::istreambuf_iterator<char>(bombIn)), {});
  ASSERT_LT(bombBytes.size(), 1u << 20);

  // 100000 nested arrays, which must be refused rather than recursed through.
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
  // Each case must throw RecordError with a message longer than ten bytes; returning normally
  // fails the case.
  for (const auto& c : cases) {
    try {
      readRecordBytes(c.bytes);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RecordError& e) {
      EXPECT_GT(std::string(e.what()).size(), 10u) << c.name;
    }
  }
  // A folder path is refused too.
  EXPECT_THROW(readRecordFile(folder.path()), RecordError);
}

TEST(RecordReader, EntityDeclarationsAreRefusedNeverExpanded) {
  // A thousand million "lol"s if every entity were expanded.
  std::string dtd = "<!DOCTYPE d [<!ENTITY l0 \"lol\">";
  // Nine levels, each naming the one before ten times, so expanding l9 would give 10^9 copies of
  // lol.
  for (int k = 1; k <= 9; ++k)
    dtd += "<!ENTITY l" + std::to_string(k) + " \"" + [&] {
      std::string refs;
      for (int i = 0; i < 10; ++i) refs += "&l" + std::to_string(k - 1) + ";";
      return refs;
    }() + "\">";
  dtd += "]>";
  // The entity is used both in an attribute and in the title.
  const std::string meta =
      "<?xml version=\"1.0\"?>" + dtd +
      "<d xmlns:dc=\"http://purl.org/dc/elements/1.1/\" a=\"&l9;\"><dc:title>&l9;</dc:title></d>";
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "laughs.ods";
  testing::writeZip(file, testing::odsParts(meta));
  try {
    readRecordFile(file);
    ADD_FAILURE() << "entities read";
  } catch (const RecordError& e) {
    // The message must name entities.
    EXPECT_NE(std::string(e.what()).find("entities"), std::string::npos) << e.what();
  }
  // A path that does not exist throws as well.
  EXPECT_THROW(readRecordFile(folder.path() / "missing.pdf"), RecordError);
}

// The bytes of a zip of `parts`, stored as given.
std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& parts) {
  ::korvald::testing::TempFolder folder;
  // Written through writeZip to a temporary file and read back whole, because writeZip writes to a
  // path.
  const auto file = folder.path() / "z.zip";
  testing::writeZip(file, parts);
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string customProperties(const std::string& serial) {
  // A minimal custom-properties part holding only Korvald-Serial, as a string.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Properties "
         "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties\" "
         "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
         "<property fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" pid=\"2\" "
         "name=\"Korvald-Serial\"><vt:lpwstr>" +
         serial + "</vt:lpwstr></property></Properties>";
}

// A workbook package whose relationships name `target` as its custom
// properties, typed as such unless `typed` is false.
std::vector<std::pair<std::string, std::string>> workbookParts(const std::string& target,
                                                               bool typed = true) {
  // When typed, an override gives the target the custom-properties content type; otherwise only
  // the default xml type applies to it.
  const std::string types =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
      (typed ? "<Override PartName=\"/" + target +
                   "\" ContentType=\"application/"
                   "vnd.openxmlformats-officedocument.custom-properties+xml\"/>"
             : std::string()) +
      "</Types>";
  // One package relationship of the custom-properties type, pointing at target.
  const std::string rels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
      "relationships/custom-properties\" Target=\"" +
      target + "\"/></Relationships>";
  // Only the package parts; callers add the properties parts themselves.
  return {{"[Content_Types].xml", types}, {"_rels/.rels", rels}};
}

// The serial a PDF viewer shows for `pdf` (pdfinfo's custom information),
// or nothing where pdfinfo is not installed or shows none.
std::optional<std::string> viewerSerial(const std::string& pdf) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "v.pdf";
  std::ofstream(file, std::ios::binary) << pdf;
  const std::string info =
      ::korvald::testing::commandOutput("pdfinfo -custom '" + file.string() + "' 2>/dev/null");
  const std::string key = "Korvald-Serial:";
  const size_t at = info.find(key);
  if (at == std::string::npos) return std::nullopt;
  // Skips the spaces after the colon; the value runs from there to the end of the line.
  const size_t start = info.find_first_not_of(' ', at + key.size());
  // When no newline follows, find gives npos and substr takes everything to the end.
  return info.substr(start, info.find('\n', start) - start);
}

TEST(RecordReader, HostileAndOddFilesAreReadAsViewersReadThemOrRefused) {
  // Takes the parts by value and returns them extended, so one base package can be reused.
  auto withParts = [](std::vector<std::pair<std::string, std::string>> parts,
                      const std::vector<std::pair<std::string, std::string>>& more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
  };
  // Two entries of one name: a second one stored under a name of the same
  // length, renamed in the stored bytes.
  std::string twoEntries = zipBytes(withParts(workbookParts("docProps/custom.xml"),
                                              {{"docProps/custom.xml", customProperties("A")},
                                               {"docProps/custom.xmX", customProperties("B")}}));
  // The name appears in both the local header and the central directory, so every occurrence is
  // renamed. Names of the same 19 characters leave every offset unchanged.
  for (size_t at; (at = twoEntries.find("docProps/custom.xmX")) != std::string::npos;)
    twoEntries.replace(at, 19, "docProps/custom.xml");

  const std::string base = testing::pdfWithInformation("/Korvald-Serial(GOOD)");
  // Object 3 is the information dictionary holding OLD. The update below appends a new object 3
  // holding NEW, with a section linked back through /Prev.
  testing::PdfFile updated({"<</Type/Catalog/Pages 2 0 R>>", testing::pdfPages(4),
                            "<</Korvald-Serial(OLD)>>", testing::kPdfPage},
                           "/Root 1 0 R/Info 3 0 R");
  updated.update(3, "<</Korvald-Serial(NEW)>>", "/Root 1 0 R/Info 3 0 R");
  std::string looping = base;
  {
    // Adding 10 skips "startxref" and its newline, leaving the last section's offset.
    const size_t startxref = looping.rfind("startxref\n") + 10;
    const std::string offset = looping.substr(startxref, looping.find('\n', startxref) - startxref);
    // Inserting /Prev with that same offset makes the last trailer name its own section as the
    // previous one.
    looping.replace(looping.rfind("trailer\n<<") + 10, 0, "/Prev " + offset);
  }

  // Each case holds either the serial that must be read, or nothing plus a word the refusal must
  // contain. The reader must follow a field held by reference and ignore data after the last
  // end-of-file marker, so GOOD stands. The update's NEW wins. The part named by the relationships
  // is read. A properties part not typed as such is not read, so no serial results.
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> serial;  // nothing: refused
    // Text the refusal message must contain; unused for cases that read.
    const char* message = "";
  } cases[] = {
      {"an oversize field",
       testing::pdfWithInformation("/Korvald-Serial(" + std::string(5000, '5') + ")"), std::nullopt,
       "too long"},
      {"a field held by reference",
       testing::PdfFile({"<</Type/Catalog/Pages 2 0 R>>", testing::pdfPages(5),
                         "<</Korvald-Serial 4 0 R>>", "(BYREF)", testing::kPdfPage},
                        "/Root 1 0 R/Info 3 0 R")
           .bytes(),
       "BYREF"},
      {"an information dictionary after the last end-of-file marker",
       base + "9 0 obj\n<</Korvald-Serial(FORGED)>>\nendobj\ntrailer\n<</Root 1 0 R/Info 9 0 "
              "R>>\nstartxref\n0\n",
       "GOOD"},
      {"an incremental update", updated.bytes(), "NEW"},
      {"a loop of previous sections", looping, std::nullopt, "loop"},
      {"no end-of-file marker", base.substr(0, base.rfind("%%EOF")), std::nullopt, "end-of-file"},
      {"two entries of one name", twoEntries, std::nullopt, "damaged"},
      {"relationships naming another part",
       zipBytes(withParts(workbookParts("docProps/other.xml"),
                          {{"docProps/custom.xml", customProperties("UNNAMED")},
                           {"docProps/other.xml", customProperties("NAMED")}})),
       "NAMED"},
      {"a properties part of another content type",
       zipBytes(withParts(workbookParts("docProps/custom.xml", false),
                          {{"docProps/custom.xml", customProperties("UNTYPED")}})),
       ""},
      {"entities in a workbook",
       zipBytes(withParts(workbookParts("docProps/custom.xml"),
                          {{"docProps/custom.xml",
                            "<!DOCTYPE p [<!ENTITY e \"x\">]>" + customProperties("&e;")}})),
       std::nullopt, "entities"},
      {"a spreadsheet without a manifest",
       zipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                 {"meta.xml", testing::odsMeta("")}}),
       std::nullopt, "manifest"},
  };
  // Checked once; the viewer comparisons run only where pdfinfo exists.
  const bool hasPdfinfo = std::system("command -v pdfinfo > /dev/null") == 0;
  for (const auto& c : cases) {
    try {
      const FoundRecord r = readRecordBytes(c.bytes);
      // A successful read where a refusal was expected fails the case and skips the serial checks.
      if (!c.serial) {
        ADD_FAILURE() << c.name << ": read";
        continue;
      }
      // An absent serial compares as the empty string, which the untyped-part case expects.
      EXPECT_EQ(r.serial.value_or(""), *c.serial) << c.name;
      // As a viewer shows it.
      if (c.bytes.starts_with("%PDF-") && hasPdfinfo)
        EXPECT_EQ(viewerSerial(c.bytes), *c.serial) << c.name;
    } catch (const RecordError& e) {
      // A refusal where a serial was expected fails the case; otherwise the message must contain
      // the case's word.
      if (c.serial)
        ADD_FAILURE() << c.name << ": " << e.what();
      else
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
            << c.name << ": " << e.what();
    }
  }
}

// A fuzzer's find: an object number no long holds, read as a reference,
// was undefined behaviour (the sanitized suite stops on it).
TEST(RecordReader, AnObjectNumberBeyondALongRefersToNothing) {
  // The object number has 27 digits, more than any long can hold.
  const std::string bytes =
      testing::pdfWithInformation("/Korvald-Serial 277777777777777777777777777 0 R");
  // Passes if no serial is read, or if the file is refused.
  try {
    EXPECT_FALSE(readRecordBytes(bytes).serial);
  } catch (const RecordError&) {
    // Refusing the file is as good.
  }
}

TEST(RecordReader, APdfRewrittenWithObjectStreamsReadsTheSame) {
  // Without qpdf the test is skipped locally but fails under CI.
  if (std::system("command -v qpdf > /dev/null") != 0) {
    if (::korvald::testing::underCi()) FAIL() << "qpdf is not installed";
    GTEST_SKIP() << "qpdf is not installed";
  }
  ::korvald::testing::TempFolder folder;
  const auto plain = folder.path() / "plain.pdf";
  const auto packed = folder.path() / "packed.pdf";
  // An information value by reference, and the options in two parts.
  testing::PdfFile withValue({"<</Type/Catalog/Pages 2 0 R>>", testing::pdfPages(5),
                              "<</Title(x)/Korvald-Serial 4 0 R/Korvald-Options(a=1)"
                              "/Korvald-Options-2(;b=2)/Keywords(korvald, sha256:" +
                                  kDigest + ")>>",
                              "(PACKED)", testing::kPdfPage},
                             "/Root 1 0 R/Info 3 0 R");
  {
    std::ofstream out(plain, std::ios::binary);
    out << withValue.bytes();
  }
  // Moves objects into object streams and compresses the streams, so the referenced value no
  // longer shows as plain bytes.
  const std::string command = "qpdf --object-streams=generate --compress-streams=y '" +
                              plain.string() + "' '" + packed.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(packed, std::ios::binary);
  const std::string packedBytes((std::istreambuf_iterator<char>(in)), {});
  // Confirms that the rewrite used object streams and hid the value, so passing here requires
  // decompressing and indexing them.
  ASSERT_NE(packedBytes.find("/ObjStm"), std::string::npos);
  ASSERT_EQ(packedBytes.find("PACKED"), std::string::npos);  // compressed away
  const FoundRecord r = readRecordFile(packed);
  EXPECT_EQ(r.serial, "PACKED");
  EXPECT_EQ(r.exportSha256, kDigest);
  // The two options parts, Korvald-Options and -2, joined in order.
  EXPECT_EQ(r.options, "a=1;b=2");
  // When pdfinfo shows a value, it must match.
  if (const auto shown = viewerSerial(packedBytes)) EXPECT_EQ(*shown, "PACKED");
}

TEST(RecordReader, TheOptionsAreTheirNumberedPartsJoinedWhenNoneIsMissing) {
  ::korvald::testing::TempFolder folder;
  const auto file = folder.path() / "p.xlsx";
  auto record = fullRecord();
  // Parts added as 3, 1, 2 still join as abc.
  record.push_back({"Korvald-Options-3", "c"});
  record.push_back({"Korvald-Options", "a"});
  record.push_back({"Korvald-Options-2", "b"});
  testing::writeWorkbookWithRecord(file, record, "");
  EXPECT_EQ(readRecordFile(file).options, "abc");
  // Part 2 alone, or parts 1 and 3 with part 2 missing, give no options.
  EXPECT_EQ(readRecordBytes(testing::pdfWithInformation("/Korvald-Options-2(b)")).options,
            std::nullopt);
  EXPECT_EQ(readRecordBytes(testing::pdfWithInformation("/Korvald-Options(a)/Korvald-Options-3(c)"))
                .options,
            std::nullopt);
}

TEST(RecordReader, TheFuzzersSeedsOfEachKindCarryARecord) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(KORVALD_TEST_DATA) / "records")) {
    // Every file in the seed folder must read as a record with the same serial, and there must be
    // exactly four files.
    const FoundRecord r = readRecordFile(entry.path());
    EXPECT_TRUE(r.present()) << entry.path();
    EXPECT_EQ(r.serial, "5C000000A1B2C321") << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 4);
}

TEST(RecordReader, OnlyADigestOfSixtyFourLowerCaseHexDigitsIsARecord) {
  FoundRecord r;
  // Empty, upper-case, 63 digits, the non-hex g, and 65 digits are each rejected.
  for (const std::string& digest : {std::string(), std::string(64, 'A'), std::string(63, 'a'),
                                    std::string(64, 'g'), std::string(65, 'a')}) {
    r.exportSha256 = digest;
    EXPECT_FALSE(r.present()) << digest;
  }
  r.exportSha256 = kDigest;
  EXPECT_TRUE(r.present());
}

TEST(RecordReader, SpecialFilesAreRefusedAtOnceNamingWhatTheyAre) {
  ::korvald::testing::TempFolder folder;
  const auto fifo = folder.path() / "p.pdf";
  // An ordinary open of a FIFO for reading blocks until a writer appears, so this case finishes
  // only if the kind is detected without that blocking read.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::filesystem::path path;
    const char* kind;
  } cases[] = {{fifo, "FIFO"}, {"/dev/zero", "device"}, {folder.path(), "folder"}};
  // /dev/zero never ends and a folder has no content to read; each refusal must name the kind of
  // path.
  for (const auto& c : cases) {
    try {
      readRecordFile(c.path);
      ADD_FAILURE() << c.path << ": read";
    } catch (const RecordError& e) {
      EXPECT_NE(std::string(e.what()).find(c.kind), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace korvald::protocol
