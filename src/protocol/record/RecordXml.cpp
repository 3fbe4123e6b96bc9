#include "protocol/record/RecordXml.h"

#include <libxml/parser.h>

#include "protocol/RecordReader.h"

namespace korvald::protocol::record {
namespace {

bool declaresEntities(const xmlDtd* dtd) {
  if (!dtd) return false;
  if (dtd->entities || dtd->pentities) return true;
  for (const xmlNode* node = dtd->children; node; node = node->next)
    if (node->type == XML_ENTITY_DECL) return true;
  return false;
}

}  // namespace

XmlDoc parseXml(std::string_view xml, const std::string& what) {
  if (xml.size() > kLargestPart) throw RecordError(what + " is too large");
  // Refused before parsing, so that no entity is ever expanded, not even
  // inside an attribute value where the parser would do so by itself.
  if (xml.find("<!ENTITY") != std::string_view::npos)
    throw RecordError(what + " declares entities, which no protocol does");
  // No network, no DTD loading, no entity substitution (no XML_PARSE_NOENT)
  // and the parser's own limits (no XML_PARSE_HUGE).
  XmlDoc doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), what.c_str(), nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) throw RecordError(what + " is not well-formed XML");
  // Text in another encoding than the one searched above.
  if (declaresEntities(doc->intSubset) || declaresEntities(doc->extSubset))
    throw RecordError(what + " declares entities, which no protocol does");
  return doc;
}

bool named(const xmlNode* node, const char* localName) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST localName) == 0;
}

bool inNamespace(const xmlNode* node, const char* uri) {
  return node->ns && node->ns->href && xmlStrcmp(node->ns->href, BAD_CAST uri) == 0;
}

std::string textOf(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

std::optional<std::string> attribute(const xmlNode* node, const char* localName) {
  for (const xmlAttr* a = node->properties; a; a = a->next)
    if (xmlStrcmp(a->name, BAD_CAST localName) == 0) {
      xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
      std::string text = value ? reinterpret_cast<const char*>(value) : "";
      xmlFree(value);
      return text;
    }
  return std::nullopt;
}

}  // namespace korvald::protocol::record
