// A workbook's record as the office and spreadsheet programs find it: the
// package relationships name the core and custom property parts, and a part
// counts only when the content types give it the type of its kind.
#include <string>

#include "protocol/record/RecordFields.h"
#include "protocol/record/RecordKinds.h"
#include "protocol/record/RecordXml.h"
#include "protocol/record/RecordZip.h"

namespace korvald::protocol::record {
namespace {

constexpr const char* kCustomRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
constexpr const char* kCoreRelationship =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
constexpr const char* kCustomType =
    "application/vnd.openxmlformats-officedocument.custom-properties+xml";
constexpr const char* kCoreType = "application/vnd.openxmlformats-package.core-properties+xml";

// The part the package's relationship of `type` names, if any.
std::optional<std::string> relatedPart(const ZipPackage& package, const char* type) {
  const auto rels = package.part("_rels/.rels");
  if (!rels) return std::nullopt;
  const XmlDoc doc = parseXml(*rels, "_rels/.rels");
  std::optional<std::string> found;
  forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
    if (found || !named(node, "Relationship") || attribute(node, "Type") != type) return;
    if (attribute(node, "TargetMode") == "External") return;
    if (const auto target = attribute(node, "Target")) found = resolvePartName("", *target);
  });
  return found;
}

// The content type the package gives the part `name`: its override, else the
// default of its extension (both compared without regard to case, as part
// names are).
std::optional<std::string> contentType(const ZipPackage& package, const std::string& name) {
  const auto types = package.part("[Content_Types].xml");
  if (!types) return std::nullopt;
  const XmlDoc doc = parseXml(*types, "[Content_Types].xml");
  auto lower = [](std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  };
  const std::string partName = lower("/" + name);
  const size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : lower(name.substr(dot + 1));
  std::optional<std::string> override, byExtension;
  forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
    if (named(node, "Override") && lower(attribute(node, "PartName").value_or("")) == partName)
      override = attribute(node, "ContentType");
    if (named(node, "Default") && lower(attribute(node, "Extension").value_or("")) == extension)
      byExtension = attribute(node, "ContentType");
  });
  return override ? override : byExtension;
}

// The properties part of a kind: named by a relationship and typed as such.
std::optional<std::string> propertiesPart(const ZipPackage& package, const char* relationship,
                                          const char* type, std::string& name) {
  const auto related = relatedPart(package, relationship);
  if (!related || contentType(package, *related) != type) return std::nullopt;
  name = *related;
  return package.part(*related);
}

}  // namespace

FoundRecord readXlsxRecord(const ZipPackage& package) {
  RecordFields fields;
  std::string name;
  if (const auto custom = propertiesPart(package, kCustomRelationship, kCustomType, name)) {
    const XmlDoc doc = parseXml(*custom, name);
    forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
      if (!named(node, "property")) return;
      if (const auto property = attribute(node, "name"))
        fields.takeProperty(*property, textOf(node));
    });
  }
  if (const auto core = propertiesPart(package, kCoreRelationship, kCoreType, name)) {
    const XmlDoc doc = parseXml(*core, name);
    forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
      if (named(node, "title")) fields.takeTitle(textOf(node));
      if (named(node, "subject")) fields.takeSubject(textOf(node));
      if (named(node, "keywords")) fields.takeKeywords(textOf(node));
    });
  }
  return std::move(fields).finish();
}

}  // namespace korvald::protocol::record
