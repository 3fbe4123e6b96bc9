// The metadata parts of a protocol as XML: parsed without network access,
// without a DTD of entity declarations (refused, never expanded) and to a
// bounded size, then walked without recursion.
#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvald::protocol::record {

// A metadata part is a few kilobytes; this bound also keeps the parsed tree
// of a part well under the memory a read may take.
inline constexpr std::size_t kLargestPart = 1u << 20;

struct XmlDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocFree>;

// Throws RecordError naming `what` when the text is too large, is no
// well-formed XML or declares entities.
XmlDoc parseXml(std::string_view xml, const std::string& what);

bool named(const xmlNode* node, const char* localName);
bool inNamespace(const xmlNode* node, const char* uri);
std::string textOf(const xmlNode* node);
std::optional<std::string> attribute(const xmlNode* node, const char* localName);

// Every element of the tree in document order, without recursion: a deeply
// nested document cannot exhaust the stack.
template <typename Visit>
void forEachElement(xmlNode* root, Visit&& visit) {
  xmlNode* node = root;
  while (node) {
    if (node->type == XML_ELEMENT_NODE) visit(node);
    if (node->type == XML_ELEMENT_NODE && node->children) {
      node = node->children;
      continue;
    }
    while (node && !node->next && node != root) node = node->parent;
    if (!node || node == root) break;
    node = node->next;
  }
}

}  // namespace korvald::protocol::record
