// A PDF's record as viewers show it: the document information its newest
// trailer names and the XMP metadata of its catalog. Where both hold a field,
// the document information stands.
#include <string>

#include "protocol/record/PdfObjects.h"
#include "protocol/record/RecordFields.h"
#include "protocol/record/RecordKinds.h"
#include "protocol/record/RecordXml.h"

namespace korvald::protocol::record {
namespace {

// Dublin Core elements are matched by this namespace URI, while Keywords and the Korvald-prefixed
// elements are matched by local name in any namespace.
constexpr const char* kDublinCore = "http://purl.org/dc/elements/1.1/";

void readXmp(PdfDocument& document, RecordFields& fields) {
  // A missing Root or Metadata entry, or a Metadata that is not a stream, leaves the fields
  // untouched rather than failing.
  const PdfObject* rootReference = document.trailer().get("Root");
  if (!rootReference) return;
  const PdfObject root = document.resolve(*rootReference);
  const PdfObject* metadataReference = root.get("Metadata");
  if (!metadataReference) return;
  const PdfObject metadata = document.resolve(*metadataReference);
  if (metadata.kind != PdfObject::Kind::Stream) return;
  // The packet is decoded only up to kLargestPart, the same bound parseXml enforces. parseXml
  // throws RecordError when the packet is not well-formed or declares entities.
  const std::string packet = document.streamBytes(metadata, kLargestPart);
  const XmlDoc doc = parseXml(packet, "the PDF's XMP metadata");
  forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
    const bool dublinCore = inNamespace(node, kDublinCore);
    if (dublinCore && named(node, "title")) fields.takeTitle(textOf(node));
    if (dublinCore && named(node, "description")) fields.takeSubject(textOf(node));
    if (named(node, "Keywords")) fields.takeKeywords(textOf(node));
    // node->name is the local name, so a prefixed element still matches on its Korvald prefix.
    // takeProperty ignores names that are no record field, and a later element replaces an earlier
    // one.
    const std::string name = reinterpret_cast<const char*>(node->name);
    if (name.starts_with("Korvald")) fields.takeProperty(name, textOf(node));
  });
}

void readInformation(PdfDocument& document, RecordFields& fields) {
  const PdfObject* reference = document.trailer().get("Info");
  if (!reference) return;
  const PdfObject information = document.resolve(*reference);
  // A reference to no object resolves to Null and counts as no document information; a stream or
  // any other non-dictionary is treated as damage.
  if (information.kind == PdfObject::Kind::Null) return;
  if (information.kind != PdfObject::Kind::Dictionary)
    throw RecordError("the PDF's document information is damaged");
  for (std::size_t k = 0; k < information.keys.size(); ++k) {
    // A value may be stored as an object of its own.
    const PdfObject value = document.resolve(information.items[k]);
    if (value.kind != PdfObject::Kind::String) continue;
    const std::string& key = information.keys[k];
    std::string text = pdfTextString(value.text);
    if (key == "Title")
      fields.takeTitle(std::move(text));
    else if (key == "Subject")
      fields.takeSubject(std::move(text));
    else if (key == "Keywords")
      fields.takeKeywords(std::move(text));
    else
      fields.takeProperty(key, std::move(text));
  }
}

}  // namespace

FoundRecord readPdfRecord(std::string_view pdf) {
  PdfDocument document(pdf);
  RecordFields fields;
  // XMP is read first so that the document information read after it overwrites any title,
  // subject, keywords or property that both hold.
  readXmp(document, fields);
  readInformation(document, fields);
  return std::move(fields).finish();
}

}  // namespace korvald::protocol::record
