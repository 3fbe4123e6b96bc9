// A spreadsheet's record as the office finds it: the meta part its manifest
// lists, with the user-defined properties, title, subject and keywords.
#include <string>

#include "protocol/record/RecordFields.h"
#include "protocol/record/RecordKinds.h"
#include "protocol/record/RecordXml.h"
#include "protocol/record/RecordZip.h"

namespace korvald::protocol::record {
namespace {

constexpr const char* kManifest = "META-INF/manifest.xml";
constexpr const char* kMeta = "meta.xml";

bool manifestListsMeta(const ZipPackage& package) {
  const auto manifest = package.part(kManifest);
  if (!manifest) throw RecordError("the spreadsheet is damaged: it has no manifest");
  const XmlDoc doc = parseXml(*manifest, kManifest);
  bool listed = false;
  forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
    if (named(node, "file-entry") && attribute(node, "full-path") == kMeta) listed = true;
  });
  return listed;
}

}  // namespace

FoundRecord readOdsRecord(const ZipPackage& package) {
  RecordFields fields;
  if (!manifestListsMeta(package)) return std::move(fields).finish();
  const auto meta = package.part(kMeta);
  if (!meta) throw RecordError("the spreadsheet is damaged: its manifest lists a missing meta.xml");
  const XmlDoc doc = parseXml(*meta, kMeta);
  std::string keywords;
  bool anyKeyword = false;
  forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
    if (named(node, "user-defined")) {
      if (const auto name = attribute(node, "name")) fields.takeProperty(*name, textOf(node));
    }
    if (named(node, "title")) fields.takeTitle(textOf(node));
    if (named(node, "subject")) fields.takeSubject(textOf(node));
    if (named(node, "keyword")) {
      keywords += (anyKeyword ? ", " : "") + textOf(node);
      anyKeyword = true;
      // Checked as it grows, so that many keywords cannot build a long text.
      if (keywords.size() > kLongestField)
        throw RecordError("the record is damaged: the keywords are too long");
    }
  });
  if (anyKeyword) fields.takeKeywords(keywords);
  return std::move(fields).finish();
}

}  // namespace korvald::protocol::record
