// A PDF's objects as a viewer finds them: the cross-reference sections from
// the last "startxref" back through every /Prev (tables and streams, hybrid
// files included), objects stored plainly or in object streams, streams
// decoded (Flate, with PNG predictors). Nothing after the last "%%EOF"
// counts. Every read is bounded: nesting, elements, decoded sizes, sections
// and references followed.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvald::protocol::record {

struct PdfObject {
  enum class Kind { Null, Boolean, Number, String, Name, Array, Dictionary, Reference, Stream };
  Kind kind = Kind::Null;
  double number = 0;
  bool integral = false;
  std::string text;               // a string's bytes or a name
  std::vector<std::string> keys;  // a dictionary's (or stream's) keys...
  std::vector<PdfObject> items;   // ...and values, or an array's items
  long refNumber = 0, refGeneration = 0;
  std::string_view streamData;  // a stream's bytes as stored

  bool isDictionary() const { return kind == Kind::Dictionary || kind == Kind::Stream; }
  const PdfObject* get(std::string_view key) const;
  std::optional<long long> integer() const;
};

// A PDF text string as UTF-8: UTF-16BE or UTF-8 after its byte order mark,
// else single bytes (PDFDocEncoding agrees with Latin-1 for what we write).
std::string pdfTextString(const std::string& bytes);

class PdfDocument {
 public:
  // Reads the cross-reference sections; throws RecordError when the file has
  // none that can be followed.
  explicit PdfDocument(std::string_view pdf);
  ~PdfDocument();

  // The newest trailer (a cross-reference stream's dictionary in files that
  // have one).
  const PdfObject& trailer() const { return trailer_; }
  // `object` itself, or the object it refers to (followed a bounded number of
  // times); Null for a reference to no object.
  PdfObject resolve(const PdfObject& object);
  // A stream's data, decoded, to at most `limit` bytes.
  std::string streamBytes(const PdfObject& stream, std::size_t limit);

 private:
  struct Entry {
    enum class Type { Free, Plain, Compressed } type = Type::Free;
    std::size_t offset = 0;  // of a plain object; of a compressed one, its index
    long stream = 0;         // the object stream of a compressed object
  };

  void readSections(std::size_t startxref);
  std::size_t readTable(std::size_t at, PdfObject& trailer);
  void readXrefStream(std::size_t at, PdfObject& trailer);
  void addEntry(long number, const Entry& entry);
  PdfObject objectAt(std::size_t offset, long number, int depth);
  PdfObject compressedObject(const Entry& entry, long number, int depth);
  PdfObject resolve(const PdfObject& object, int depth);

  std::string_view pdf_;  // up to the end of the last "%%EOF"
  PdfObject trailer_;
  std::unordered_map<long, Entry> entries_;
  struct ObjectStream {
    std::string data;  // decoded
    long long count = 0, first = 0;
  };
  std::map<long, ObjectStream> objectStreams_;  // by object number
  std::size_t objectStreamBytes_ = 0;
};

}  // namespace korvald::protocol::record
