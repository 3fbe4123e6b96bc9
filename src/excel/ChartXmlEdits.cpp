/*
 * Changes chart parts after they are saved in an .xlsx package. editChartXml parses one chart
 * document with libxml2, finds the chart element and its plotArea, and applies each requested
 * change to the same tree: exploding and 3-D pies, marker symbol names, a label separator and a
 * hand-placed plot area. It then writes the tree back as UTF-8. applyChartXmlEdits turns each
 * non-empty ChartXmlEdit into an edit of xl/charts/chart<N>.xml and passes them all to
 * editPackageParts at once. Elements are matched by namespace URI and local name, so the
 * document's prefix does not matter.
 */
#include "excel/ChartXmlEdits.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>

#include "excel/ExcelError.h"
#include "excel/PackagePartEdit.h"

namespace korvald::excel {
namespace {

// Matched against a node's namespace href, never its prefix.
constexpr auto kChartNamespace = "http://schemas.openxmlformats.org/drawingml/2006/chart";
// How far the slices of an exploded pie stand off, in per cent of the radius.
constexpr auto kExplosion = "25";

// Frees the parsed document on every exit from editChartXml, including the two throws after
// parsing.
struct XmlDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocFree>;

// A null node, a non-element or an element outside the chart namespace never matches.
bool isChartElement(const xmlNode* node, const char* name) {
  return node && node->type == XML_ELEMENT_NODE && node->ns &&
         std::strcmp(reinterpret_cast<const char*>(node->ns->href), kChartNamespace) == 0 &&
         std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Looks only at direct children. A null parent gives null, so calls can chain (child(child(series,
// "marker"), "symbol")) without checks between them.
xmlNode* child(xmlNode* parent, const char* name) {
  for (xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
    if (isChartElement(node, name)) return node;
  }
  return nullptr;
}

// The matches are collected before any of them is changed, so removeChildren can unlink them
// without breaking the walk over next pointers.
std::vector<xmlNode*> children(xmlNode* parent, const char* name) {
  std::vector<xmlNode*> found;
  for (xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
    if (isChartElement(node, name)) found.push_back(node);
  }
  return found;
}

// The new element takes `like`'s namespace, so it lands in the chart namespace whatever prefix the
// document uses. The value, if given, goes into a "val" attribute.
xmlNode* newElement(xmlNode* like, const char* name, const char* value = nullptr) {
  xmlNode* node = xmlNewNode(like->ns, reinterpret_cast<const xmlChar*>(name));
  if (value)
    xmlNewProp(node, reinterpret_cast<const xmlChar*>("val"),
               reinterpret_cast<const xmlChar*>(value));
  return node;
}

// Inserts `node` before the first child named in `followers`, or at the end.
void insertBefore(xmlNode* parent, xmlNode* node, std::initializer_list<const char*> followers) {
  // Children are walked in document order, so the node goes before the earliest follower present,
  // whichever name it has. This keeps the element order the schema expects.
  for (xmlNode* sibling = parent->children; sibling; sibling = sibling->next) {
    for (const char* name : followers) {
      if (isChartElement(sibling, name)) {
        xmlAddPrevSibling(sibling, node);
        return;
      }
    }
  }
  xmlAddChild(parent, node);
}

// Each node is unlinked from the tree before it is freed.
void removeChildren(xmlNode* parent, const char* name) {
  for (xmlNode* node : children(parent, name)) {
    xmlUnlinkNode(node);
    xmlFreeNode(node);
  }
}

// Always six decimals, e.g. 0.25 becomes "0.250000".
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

// Renames the pieChart element in place, so its series and options stay. firstSliceAng is dropped
// from it, and a default view3D is added before plotArea only when the chart has none.
void makePie3D(xmlNode* chart, xmlNode* plotArea, xmlNode* pie) {
  xmlNodeSetName(pie, reinterpret_cast<const xmlChar*>("pie3DChart"));
  removeChildren(pie, "firstSliceAng");
  if (!child(chart, "view3D")) {
    xmlNode* view = newElement(chart, "view3D");
    xmlAddChild(view, newElement(chart, "rotX", "30"));
    xmlAddChild(view, newElement(chart, "rotY", "0"));
    xmlAddChild(view, newElement(chart, "rAngAx", "0"));
    xmlAddPrevSibling(plotArea, view);
  }
}

// Every series gets one explosion element, replacing any it already had.
void explode(xmlNode* pie) {
  for (xmlNode* series : children(pie, "ser")) {
    removeChildren(series, "explosion");
    insertBefore(series, newElement(pie, "explosion", kExplosion),
                 {"dPt", "dLbls", "cat", "val", "extLst"});
  }
}

// Walks every chart group in the plot area. Only series that already have dLbls get a separator,
// and the separator is written as element text, not as a val attribute.
void setSeparator(xmlNode* plotArea, const std::string& separator) {
  for (xmlNode* group = plotArea->children; group; group = group->next) {
    for (xmlNode* series : children(group, "ser")) {
      xmlNode* labels = child(series, "dLbls");
      if (!labels) continue;
      removeChildren(labels, "separator");
      xmlNode* node = newElement(labels, "separator");
      xmlNodeAddContent(node, reinterpret_cast<const xmlChar*>(separator.c_str()));
      insertBefore(labels, node, {"showLeaderLines", "leaderLines", "extLst"});
    }
  }
}

// Replaces any layout element and puts the new one first in plotArea. With edge modes, x and y
// place the top-left corner; e.g. {0.1, 0.05, 0.8, 0.85} gives x="0.100000" and w="0.800000".
void setPlotLayout(xmlNode* plotArea, const std::array<double, 4>& layout) {
  removeChildren(plotArea, "layout");
  xmlNode* node = newElement(plotArea, "layout");
  xmlNode* manual = newElement(plotArea, "manualLayout");
  xmlAddChild(manual, newElement(plotArea, "xMode", "edge"));
  xmlAddChild(manual, newElement(plotArea, "yMode", "edge"));
  const char* names[4] = {"x", "y", "w", "h"};
  for (int i = 0; i < 4; ++i) {
    xmlAddChild(manual, newElement(plotArea, names[i], number(layout[i]).c_str()));
  }
  xmlAddChild(node, manual);
  if (plotArea->children)
    xmlAddPrevSibling(plotArea->children, node);
  else
    xmlAddChild(plotArea, node);
}

// Only the exact values "short_dash" and "long_dash" are rewritten; series without a marker or
// symbol are skipped.
void renameMarkers(xmlNode* plotArea) {
  for (xmlNode* group = plotArea->children; group; group = group->next) {
    for (xmlNode* series : children(group, "ser")) {
      xmlNode* symbol = child(child(series, "marker"), "symbol");
      if (!symbol) continue;
      // xmlGetProp returns an allocated copy; it is copied into name and freed at once.
      xmlChar* value = xmlGetProp(symbol, reinterpret_cast<const xmlChar*>("val"));
      const std::string name = value ? reinterpret_cast<const char*>(value) : "";
      xmlFree(value);
      const char* fixed = name == "short_dash" ? "dot" : name == "long_dash" ? "dash" : nullptr;
      if (fixed) {
        xmlSetProp(symbol, reinterpret_cast<const xmlChar*>("val"),
                   reinterpret_cast<const xmlChar*>(fixed));
      }
    }
  }
}

}  // namespace

std::string editChartXml(const std::string& xml, const ChartXmlEdit& edit) {
  // NONET keeps the parser off the network; parser messages are silenced because the exception
  // below reports the failure.
  XmlDoc doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "chart.xml", "UTF-8",
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) throw AutomationError("The saved chart is not readable XML");
  // An empty document or one without a chart element leaves plotArea null and ends in the throw
  // below.
  xmlNode* chart = child(xmlDocGetRootElement(doc.get()), "chart");
  xmlNode* plotArea = child(chart, "plotArea");
  if (!plotArea) throw AutomationError("The saved chart has no plot area");
  // Pie edits reach only the first pieChart in the plot area; charts of other kinds pass these
  // flags unchanged.
  if (xmlNode* pie = child(plotArea, "pieChart"); pie && (edit.pie3D || edit.exploded)) {
    if (edit.exploded) explode(pie);
    if (edit.pie3D) makePie3D(chart, plotArea, pie);
  }
  if (edit.markerNames) renameMarkers(plotArea);
  if (edit.labelSeparator) setSeparator(plotArea, *edit.labelSeparator);
  if (edit.plotAreaLayout) setPlotLayout(plotArea, *edit.plotAreaLayout);

  xmlChar* text = nullptr;
  int size = 0;
  // The buffer is copied into the result before libxml2's memory is freed.
  xmlDocDumpMemoryEnc(doc.get(), &text, &size, "UTF-8");
  std::string result(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
  xmlFree(text);
  return result;
}

// Each lambda holds a reference to its edit, which lives in `edits` until editPackageParts
// returns. Empty edits are skipped, so those charts are not rewritten.
void applyChartXmlEdits(const std::filesystem::path& path, const std::vector<ChartXmlEdit>& edits) {
  std::vector<std::pair<std::string, PartEdit>> parts;
  for (const auto& edit : edits) {
    if (edit.empty()) continue;
    parts.emplace_back("xl/charts/chart" + std::to_string(edit.chartNumber) + ".xml",
                       [&edit](const std::string& xml) { return editChartXml(xml, edit); });
  }
  editPackageParts(path, parts);
}

}  // namespace korvald::excel
