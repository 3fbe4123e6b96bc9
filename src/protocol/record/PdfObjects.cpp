/*
 * Reads a PDF's object structure far enough to reach its record, without rendering anything. The
 * constructor finds the last %%EOF and the startxref offset before it. readSections then walks the
 * cross-reference chain newest first, filling entries_ from classic tables or XRef streams and
 * keeping the newest trailer. resolve follows a reference to an object that lies either in the
 * file (objectAt) or in an object stream (compressedObject, cached in objectStreams_). streamBytes
 * decodes a stream's data, which must be unfiltered or FlateDecode with optional PNG predictors.
 * Each step is bounded by the limits below, and a breach throws a RecordError built by damaged.
 */
#include "protocol/record/PdfObjects.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include "protocol/RecordReader.h"

namespace korvald::protocol::record {
namespace {

// Nesting of dictionaries and arrays within one object.
constexpr int kDeepestNesting = 64;
// Elements of one object: far more than any protocol's object holds.
constexpr std::size_t kMostElements = 50000;
// One string or name of one object: record fields are far shorter.
constexpr std::size_t kLongestString = 64u << 10;
// Cross-reference sections followed, objects they may list, references
// followed one after the other, and the decoded size of a cross-reference or
// object stream and of all object streams together.
constexpr int kMostSections = 256;
constexpr std::size_t kMostObjects = 200000;
constexpr int kDeepestReference = 16;
constexpr std::size_t kLargestStructureStream = 8u << 20;
// Counts decoded bytes of every object stream kept in objectStreams_, so it caps the memory the
// cache holds over all resolves.
constexpr std::size_t kLargestObjectStreams = 16u << 20;

// Each refusal in this file goes through here, so every message begins by calling the PDF damaged;
// callers throw the returned error.
RecordError damaged(const std::string& what) { return RecordError("the PDF is damaged: " + what); }

// PDF white space counts NUL and form feed besides the usual characters; skipSpace, keyword and
// every number and word reader share this set.
bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}
// The NUL test is needed because strchr also finds the string's own terminator, which would make
// '\0' a delimiter as well as a space.
bool isDelimiter(char c) { return c != '\0' && std::strchr("()<>[]{}/%", c) != nullptr; }

// Returns -1 for anything that is no hex digit; callers test for that rather than for an
// exception.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes one code point as one to four UTF-8 bytes; for example 0x416 is below 0x800 and gives
// 0xD0 0x96.
void appendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Reads objects from `text` starting at `at`; every object read counts
// against one budget of elements.
class PdfParser {
 public:
  // Holds a view, so the text must outlive the parser; elements_ starts at zero for each parser.
  PdfParser(std::string_view text, std::size_t at) : text_(text), at_(at) {}

  std::size_t position() const { return at_; }
  void seek(std::size_t at) { at_ = at; }

  // A '%' comment is skipped up to, not past, its line break, which the next turn of the loop then
  // takes as space.
  void skipSpace() {
    while (at_ < text_.size()) {
      if (isSpace(text_[at_])) {
        ++at_;
      } else if (text_[at_] == '%') {
        while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
      } else {
        return;
      }
    }
  }

  // The keyword `word` next (after white space), consumed when present.
  bool keyword(std::string_view word) {
    skipSpace();
    if (text_.substr(at_, word.size()) != word) return false;
    const std::size_t after = at_ + word.size();
    // A match must end at white space, a delimiter or the text's end, so "n" does not match the
    // start of "null" and "obj" does not match "object".
    if (after < text_.size() && !isSpace(text_[after]) && !isDelimiter(text_[after])) return false;
    at_ = after;
    return true;
  }

  // A non-negative integer next, consumed when present.
  std::optional<long long> unsignedInteger() {
    skipSpace();
    std::size_t end = at_;
    while (end < text_.size() && end - at_ < 19 && text_[end] >= '0' && text_[end] <= '9') ++end;
    // At most 19 digits are taken; a run followed by anything but space, a delimiter or the end is
    // no integer, and the position is left where it was.
    if (end == at_ || (end < text_.size() && !isSpace(text_[end]) && !isDelimiter(text_[end])))
      return std::nullopt;
    long long value = 0;
    std::from_chars(text_.data() + at_, text_.data() + end, value);
    at_ = end;
    return value;
  }

  // Parses the one object at the position. A dictionary keeps its keys and items in two parallel
  // vectors in file order, and a dictionary becomes a Stream only in objectAt.
  PdfObject object(int depth = 0) {
    if (depth > kDeepestNesting) throw damaged("its objects are nested too deeply");
    // elements_ is never reset, so every object this parser reads, nested or one after another,
    // draws on the one budget of kMostElements.
    if (++elements_ > kMostElements) throw damaged("an object holds too many elements");
    skipSpace();
    if (at_ >= text_.size()) throw damaged("an object is cut short");
    const char c = text_[at_];
    PdfObject result;
    // Tested before '<', so that "<<" opens a dictionary and is not taken for a hex string.
    if (text_.substr(at_, 2) == "<<") {
      at_ += 2;
      result.kind = PdfObject::Kind::Dictionary;
      for (;;) {
        skipSpace();
        if (text_.substr(at_, 2) == ">>") {
          at_ += 2;
          return result;
        }
        // Reaching the text's end inside a dictionary also lands here, so an unterminated
        // dictionary is refused instead of looping.
        if (at_ >= text_.size() || text_[at_] != '/') throw damaged("a dictionary key is no name");
        result.keys.push_back(name());
        result.items.push_back(object(depth + 1));
      }
    }
    if (c == '[') {
      ++at_;
      result.kind = PdfObject::Kind::Array;
      for (;;) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == ']') {
          ++at_;
          return result;
        }
        // At the text's end this call throws "cut short", which is what ends an unterminated
        // array.
        result.items.push_back(object(depth + 1));
      }
    }
    if (c == '(') {
      result.kind = PdfObject::Kind::String;
      result.text = literal();
      return result;
    }
    if (c == '<') {
      result.kind = PdfObject::Kind::String;
      result.text = hex();
      return result;
    }
    if (c == '/') {
      result.kind = PdfObject::Kind::Name;
      result.text = name();
      return result;
    }
    // Anything else is a bare word read up to white space or a delimiter: null, a boolean or a
    // number.
    const std::size_t start = at_;
    while (at_ < text_.size() && !isSpace(text_[at_]) && !isDelimiter(text_[at_])) ++at_;
    const std::string_view word = text_.substr(start, at_ - start);
    if (word.empty()) throw damaged("an object is no PDF object");
    // The object as constructed stands for null; streamBytes relies on the same default for an
    // absent filter.
    if (word == "null") return result;
    if (word == "true" || word == "false") {
      result.kind = PdfObject::Kind::Boolean;
      result.number = word == "true";
      return result;
    }
    result.kind = PdfObject::Kind::Number;
    // Only a word without '.' can later give an integer, so "12" is integral and "12.0" is not.
    result.integral = word.find('.') == std::string_view::npos;
    result.number = parseNumber(word);
    // "N G R": a reference, when two non-negative integers and "R" follow.
    // An object number beyond what a long holds refers to nothing.
    if (const auto number = result.integer(); number && *number >= 0) {
      // For "12 0 R" the generation 0 and "R" follow, and a Reference results. For "[12 0]" no "R"
      // follows, so the position returns to just after 12 and 0 is read next as a number of its
      // own.
      const std::size_t back = at_;
      const auto generation = unsignedInteger();
      if (generation && keyword("R")) {
        result.kind = PdfObject::Kind::Reference;
        result.refNumber = static_cast<long>(*number);
        result.refGeneration = static_cast<long>(*generation);
        return result;
      }
      at_ = back;
    }
    return result;
  }

 private:
  // The sign is taken off first because from_chars accepts no leading '+'. The fixed format
  // accepts no exponent, so "1e3" is refused. The error message quotes at most 32 characters of
  // the word.
  static double parseNumber(std::string_view word) {
    std::string_view digits = word;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
      negative = digits.front() == '-';
      digits.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(value))
      throw damaged("\"" + std::string(word.substr(0, 32)) + "\" is no PDF object");
    return negative ? -value : value;
  }

  // A '#' with two hex digits after it gives one byte, so "/A#20B" reads as "A B"; a '#' without
  // two following digits is kept as it stands.
  std::string name() {
    std::string out;
    ++at_;  // "/"
    while (at_ < text_.size() && !isSpace(text_[at_]) && !isDelimiter(text_[at_])) {
      const int high = at_ + 2 < text_.size() ? hexDigit(text_[at_ + 1]) : -1;
      const int low = at_ + 2 < text_.size() ? hexDigit(text_[at_ + 2]) : -1;
      if (text_[at_] == '#' && high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        at_ += 3;
      } else {
        out += text_[at_++];
      }
      if (out.size() > kLongestString) throw damaged("a name is too long");
    }
    return out;
  }

  // depth counts unescaped '(' inside the string, so "(a(b)c)" gives "a(b)c"; only the ')' met at
  // depth 0 ends it.
  std::string literal() {
    std::string out;
    int depth = 0;
    ++at_;  // "("
    while (at_ < text_.size()) {
      // Checked before each character is read, so a string with no closing ')' is stopped once it
      // passes kLongestString.
      if (out.size() > kLongestString) throw damaged("a string is too long");
      const char c = text_[at_++];
      if (c == '\\') {
        // A backslash at the very end leaves the loop, and the string is then refused as
        // unterminated.
        if (at_ >= text_.size()) break;
        const char e = text_[at_++];
        switch (e) {
          case 'n':
            out += '\n';
            break;
          case 'r':
            out += '\r';
            break;
          case 't':
            out += '\t';
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          // A backslash before a line end joins the lines and drops both; CR LF counts as one line
          // end.
          case '\r':
            if (at_ < text_.size() && text_[at_] == '\n') ++at_;
            break;
          case '\n':
            break;
          default:
            // Up to three octal digits form one byte, so "\101" gives 65. A fourth digit is left
            // as plain text, and the mask keeps "\777" to a single byte.
            if (e >= '0' && e <= '7') {
              int value = e - '0';
              for (int k = 0; k < 2 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7';
                   ++k)
                value = value * 8 + (text_[at_++] - '0');
              out += static_cast<char>(value & 0xFF);
            } else {
              // An unknown escape drops the backslash and keeps the character, so "\(" gives "(".
              out += e;
            }
        }
      } else if (c == '(') {
        ++depth;
        out += c;
      } else if (c == ')') {
        if (depth-- == 0) return out;
        out += c;
      } else {
        out += c;
      }
    }
    throw damaged("a string is not terminated");
  }

  // White space between digits is skipped. An odd count of digits pads the last with 0, so "<41
  // 4>" gives the bytes 0x41 and 0x40.
  std::string hex() {
    std::string out;
    ++at_;  // "<"
    int high = -1;
    while (at_ < text_.size() && text_[at_] != '>') {
      const char c = text_[at_++];
      if (isSpace(c)) continue;
      const int digit = hexDigit(c);
      if (digit < 0) throw damaged("a hex string holds other characters");
      if (high < 0) {
        high = digit;
      } else {
        out += static_cast<char>(high * 16 + digit);
        high = -1;
      }
    }
    if (at_ >= text_.size()) throw damaged("a hex string is not terminated");
    ++at_;  // ">"
    if (high >= 0) out += static_cast<char>(high * 16);
    if (out.size() > kLongestString) throw damaged("a string is too long");
    return out;
  }

  std::string_view text_;
  std::size_t at_;
  std::size_t elements_ = 0;
};

// Decodes a zlib stream in 16 KiB blocks and checks the limit after each block, so the output
// never grows past the limit by more than one block.
std::string inflated(std::string_view data, std::size_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw damaged("a stream cannot be decoded");
  // The guard calls inflateEnd on every way out, including each throw.
  struct End {
    z_stream* stream;
    ~End() { inflateEnd(stream); }
  } end{&stream};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  // avail_in is a uInt, so input above UINT32_MAX bytes is cut to that length.
  stream.avail_in = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT32_MAX));
  std::string out;
  char block[16384];
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = sizeof block;
    const int result = inflate(&stream, Z_NO_FLUSH);
    out.append(block, sizeof block - stream.avail_out);
    if (out.size() > limit) throw damaged("a stream decodes to too much data");
    if (result == Z_STREAM_END) return out;
    // A stream cut short still yields what it holds, as viewers read it.
    if (result == Z_BUF_ERROR && stream.avail_in == 0) return out;
    if (result != Z_OK) throw damaged("a stream cannot be decoded");
  }
}

// Undoes the PNG predictors of a Flate stream's rows.
std::string unpredicted(const std::string& data, const PdfObject* parameters) {
  const PdfObject* predictor = parameters ? parameters->get("Predictor") : nullptr;
  const long long kind = predictor && predictor->integer() ? *predictor->integer() : 1;
  if (kind == 1) return data;
  if (kind < 10 || kind > 15) throw damaged("a stream uses a predictor no protocol uses");
  auto parameter = [&](const char* key, long long fallback) {
    const PdfObject* value = parameters->get(key);
    return value && value->integer() ? *value->integer() : fallback;
  };
  const long long colors = parameter("Colors", 1), bits = parameter("BitsPerComponent", 8),
                  columns = parameter("Columns", 1);
  if (colors < 1 || colors > 32 || bits < 1 || bits > 16 || columns < 1 || columns > (1 << 20))
    throw damaged("a stream's predictor parameters are out of range");
  // Bytes per pixel is at least 1, and it is used as the distance back for "left"; with Colors 1
  // and 8 bits it is 1.
  const std::size_t pixel = static_cast<std::size_t>(std::max<long long>(1, colors * bits / 8));
  // Row length in bytes, rounded up: Columns 5 with one 8-bit colour gives 5 bytes, so each row
  // takes 6 with its type byte.
  const std::size_t row = static_cast<std::size_t>((colors * bits * columns + 7) / 8);
  // Rows longer than the data hold none of it (and are not made).
  if (row + 1 > data.size()) return {};
  std::string out;
  // previous starts as zeros, so "up" and "up-left" add nothing on the first row.
  std::string previous(row, '\0'), current(row, '\0');
  for (std::size_t at = 0; at + row + 1 <= data.size(); at += row + 1) {
    const unsigned char type = static_cast<unsigned char>(data[at]);
    for (std::size_t i = 0; i < row; ++i) {
      const int raw = static_cast<unsigned char>(data[at + 1 + i]);
      const int left = i >= pixel ? static_cast<unsigned char>(current[i - pixel]) : 0;
      const int up = static_cast<unsigned char>(previous[i]);
      const int upLeft = i >= pixel ? static_cast<unsigned char>(previous[i - pixel]) : 0;
      int value = raw;
      // Types 0 to 4 are None, Sub, Up, Average and Paeth. The sums are made in int and wrapped to
      // one byte when stored.
      switch (type) {
        case 0:
          break;
        case 1:
          value = raw + left;
          break;
        case 2:
          value = raw + up;
          break;
        case 3:
          value = raw + (left + up) / 2;
          break;
        case 4: {
          const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up),
                    pc = std::abs(p - upLeft);
          // Ties go to left first, then up, then up-left, the order PNG's Paeth predictor
          // prescribes.
          value = raw + (pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft);
          break;
        }
        default:
          throw damaged("a stream's predictor rows are unknown");
      }
      current[i] = static_cast<char>(value & 0xFF);
    }
    out += current;
    // The row just decoded becomes the "up" row for the next one.
    std::swap(previous, current);
  }
  return out;
}

}  // namespace

// A linear search, so with a repeated key the first one in file order wins; an object that is not
// a dictionary gives null.
const PdfObject* PdfObject::get(std::string_view key) const {
  if (!isDictionary()) return nullptr;
  for (std::size_t k = 0; k < keys.size(); ++k)
    if (keys[k] == key) return &items[k];
  return nullptr;
}

std::optional<long long> PdfObject::integer() const {
  // Only a number written without '.' and within 9e15 gives an integer; below 2^53, about
  // 9.007e15, a double holds every integer exactly.
  if (kind != Kind::Number || !integral || std::fabs(number) > 9.0e15) return std::nullopt;
  return static_cast<long long>(number);
}

// Handles three forms: UTF-16BE after the FE FF mark, UTF-8 after its byte-order mark, and
// otherwise one byte per code point.
std::string pdfTextString(const std::string& bytes) {
  std::string out;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
      static_cast<unsigned char>(bytes[1]) == 0xFF) {
    // An odd last byte after the mark is dropped by the loop's bound.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      unsigned long unit =
          (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]);
      // A high surrogate joins a following low one: D83D then DE00 gives 0x10000 + (0x3D << 10) +
      // 0x200 = 0x1F600. Otherwise the unit is written as it stands.
      if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
        const unsigned long low = (static_cast<unsigned char>(bytes[i + 2]) << 8) |
                                  static_cast<unsigned char>(bytes[i + 3]);
        if (low >= 0xDC00 && low < 0xE000) {
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          i += 2;
        }
      }
      appendUtf8(out, unit);
    }
    return out;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  // Each byte becomes the code point of the same number, so byte 0xE9 gives U+00E9, two bytes in
  // UTF-8.
  for (char c : bytes) appendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

PdfDocument::PdfDocument(std::string_view pdf) {
  static constexpr std::string_view kEof = "%%EOF";
  // The last marker is used, so any bytes after the final %%EOF are cut off, and startxref is
  // looked for only before it.
  const std::size_t eof = pdf.rfind(kEof);
  if (eof == std::string_view::npos) throw damaged("it has no end-of-file marker");
  pdf_ = pdf.substr(0, eof + kEof.size());
  const std::size_t startxref = pdf_.rfind("startxref");
  if (startxref == std::string_view::npos) throw damaged("it names no cross-reference section");
  // The + 9 skips the letters of "startxref"; the offset must then point before that keyword.
  PdfParser parser(pdf_, startxref + 9);
  const auto offset = parser.unsignedInteger();
  if (!offset || static_cast<unsigned long long>(*offset) >= startxref)
    throw damaged("its cross-reference offset is wrong");
  readSections(static_cast<std::size_t>(*offset));
}

PdfDocument::~PdfDocument() = default;

// Follows the Prev chain from the newest section back. visited refuses a loop and kMostSections
// caps the chain, and only the first section's trailer is kept as trailer_.
void PdfDocument::readSections(std::size_t at) {
  std::set<std::size_t> visited;
  for (int section = 0;; ++section) {
    if (section >= kMostSections) throw damaged("it has too many cross-reference sections");
    if (!visited.insert(at).second) throw damaged("its cross-reference sections form a loop");
    PdfObject trailer;
    // A section that opens with "xref" is a classic table; otherwise an XRef stream object must
    // stand at that offset.
    PdfParser probe(pdf_, at);
    if (probe.keyword("xref")) {
      readTable(probe.position(), trailer);
    } else {
      readXrefStream(at, trailer);
    }
    const PdfObject* previous = trailer.get("Prev");
    if (section == 0) trailer_ = trailer;
    if (!previous) return;
    const auto offset = previous->integer();
    if (!offset || *offset < 0 || static_cast<unsigned long long>(*offset) >= pdf_.size())
      throw damaged("a previous cross-reference section is out of the file");
    at = static_cast<std::size_t>(*offset);
  }
}

// emplace never overwrites an entry. Since sections come newest first, the newest entry for a
// number stands, and the cap counts distinct numbers only.
void PdfDocument::addEntry(long number, const Entry& entry) {
  if (entries_.size() >= kMostObjects && !entries_.contains(number))
    throw damaged("it lists too many objects to be a protocol");
  // Sections are read newest first: an entry already known stands.
  entries_.emplace(number, entry);
}

std::size_t PdfDocument::readTable(std::size_t at, PdfObject& trailer) {
  PdfParser parser(pdf_, at);
  std::vector<std::pair<long, Entry>> table;
  // Subsections of "first count" headers, each with count rows of "offset generation n|f", repeat
  // until "trailer".
  while (!parser.keyword("trailer")) {
    const auto first = parser.unsignedInteger();
    const auto count = parser.unsignedInteger();
    if (!first || !count || *first > (1L << 30) || *count > static_cast<long long>(kMostObjects))
      throw damaged("a cross-reference table is unreadable");
    for (long long k = 0; k < *count; ++k) {
      const auto offset = parser.unsignedInteger();
      const auto generation = parser.unsignedInteger();
      const bool inUse = parser.keyword("n");
      if (!offset || !generation || (!inUse && !parser.keyword("f")))
        throw damaged("a cross-reference table is unreadable");
      if (table.size() >= kMostObjects) throw damaged("it lists too many objects to be a protocol");
      Entry entry;
      // Only an in-use row gets a type and an offset. A free row is stored as constructed, and it
      // still holds its number so that older sections cannot bring the object back.
      if (inUse) {
        entry.type = Entry::Type::Plain;
        entry.offset = static_cast<std::size_t>(*offset);
      }
      table.emplace_back(static_cast<long>(*first + k), entry);
    }
  }
  trailer = parser.object();
  if (trailer.kind != PdfObject::Kind::Dictionary) throw damaged("a trailer is no dictionary");
  // A hybrid file's stream lists the objects the table leaves free for
  // readers that know no object streams.
  if (const PdfObject* stream = trailer.get("XRefStm")) {
    const auto offset = stream->integer();
    if (offset && *offset >= 0 && static_cast<unsigned long long>(*offset) < pdf_.size()) {
      // The hybrid stream's own dictionary is not used; the table's trailer stands.
      PdfObject ignored;
      readXrefStream(static_cast<std::size_t>(*offset), ignored);
    }
  }
  // Added after the hybrid stream's entries, so where both list an object the stream's entry
  // stands.
  for (const auto& [number, entry] : table) addEntry(number, entry);
  return parser.position();
}

void PdfDocument::readXrefStream(std::size_t at, PdfObject& trailer) {
  // A number of -1 skips the check of the object's number, which a bare offset cannot supply.
  PdfObject stream = objectAt(at, -1, 0);
  const PdfObject* type = stream.get("Type");
  if (stream.kind != PdfObject::Kind::Stream || !type || type->text != "XRef")
    throw damaged("its cross-reference section is neither a table nor a stream");
  const std::string data = streamBytes(stream, kLargestStructureStream);
  const PdfObject* widths = stream.get("W");
  if (!widths || widths->kind != PdfObject::Kind::Array || widths->items.size() != 3)
    throw damaged("a cross-reference stream has no field widths");
  std::size_t width[3];
  for (int k = 0; k < 3; ++k) {
    const auto w = widths->items[static_cast<std::size_t>(k)].integer();
    if (!w || *w < 0 || *w > 8) throw damaged("a cross-reference stream's widths are wrong");
    width[k] = static_cast<std::size_t>(*w);
  }
  // Each field is up to 8 bytes wide; a row of all-zero widths is refused because it would never
  // advance.
  const std::size_t rowSize = width[0] + width[1] + width[2];
  if (rowSize == 0) throw damaged("a cross-reference stream's widths are wrong");
  std::vector<std::pair<long long, long long>> ranges;
  if (const PdfObject* index = stream.get("Index")) {
    if (index->kind != PdfObject::Kind::Array || index->items.size() % 2 != 0)
      throw damaged("a cross-reference stream's index is wrong");
    for (std::size_t k = 0; k < index->items.size(); k += 2) {
      const auto first = index->items[k].integer(), count = index->items[k + 1].integer();
      if (!first || !count || *first < 0 || *count < 0 || *first > (1L << 30))
        throw damaged("a cross-reference stream's index is wrong");
      ranges.emplace_back(*first, *count);
    }
  } else {
    const PdfObject* size = stream.get("Size");
    if (!size || !size->integer() || *size->integer() < 0)
      throw damaged("a cross-reference stream has no size");
    ranges.emplace_back(0, *size->integer());
  }
  // Reads a field big-endian: with W [1 2 1], the row 02 00 0A 03 gives type 2, stream 10 and
  // index 3. A missing type field counts as 1.
  auto field = [&](std::size_t row, int k, unsigned long long fallback) {
    if (width[k] == 0) return fallback;
    std::size_t at = row + (k > 0 ? width[0] : 0) + (k > 1 ? width[1] : 0);
    unsigned long long value = 0;
    for (std::size_t i = 0; i < width[k]; ++i)
      value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
  };
  std::size_t row = 0;
  for (const auto& [first, count] : ranges)
    for (long long k = 0; k < count; ++k, row += rowSize) {
      if (row + rowSize > data.size()) throw damaged("a cross-reference stream is cut short");
      Entry entry;
      // Any type other than 1 or 2 leaves the entry as constructed, and it is then read like a
      // free row.
      const auto type = field(row, 0, 1);
      if (type == 1) {
        entry.type = Entry::Type::Plain;
        entry.offset = static_cast<std::size_t>(field(row, 1, 0));
      } else if (type == 2) {
        entry.type = Entry::Type::Compressed;
        // The holder's number is capped at 2^30, the same ceiling the indexes and tables use.
        entry.stream = static_cast<long>(std::min<unsigned long long>(field(row, 1, 0), 1L << 30));
        entry.offset = static_cast<std::size_t>(field(row, 2, 0));
      }
      addEntry(static_cast<long>(first + k), entry);
    }
  // The stream's dictionary serves as the trailer, giving the caller its Prev, its Root and the
  // rest.
  trailer = std::move(stream);
}

// Checks the "N G obj" header at the offset and, when number is not negative, that N matches the
// object sought. Only a dictionary followed by "stream" becomes a Stream.
PdfObject PdfDocument::objectAt(std::size_t offset, long number, int depth) {
  if (offset >= pdf_.size()) throw damaged("an object lies outside the file");
  PdfParser parser(pdf_, offset);
  const auto objectNumber = parser.unsignedInteger();
  const auto generation = parser.unsignedInteger();
  if (!objectNumber || !generation || !parser.keyword("obj") ||
      (number >= 0 && *objectNumber != number))
    throw damaged("an object is not where its cross-reference places it");
  PdfObject object = parser.object();
  if (object.kind != PdfObject::Kind::Dictionary || !parser.keyword("stream")) return object;
  // The data starts after the end of the keyword's line.
  std::size_t start = parser.position();
  // The line end after "stream" may be CR, LF or CR LF, and it is not part of the data.
  if (start < pdf_.size() && pdf_[start] == '\r') ++start;
  if (start < pdf_.size() && pdf_[start] == '\n') ++start;
  std::optional<long long> length;
  // A length stored as an object of its own is followed from a stream that
  // is read for itself, not from one met while following another length:
  // no chain of streams is held in memory at once.
  if (const PdfObject* stated = object.get("Length"))
    if (stated->kind != PdfObject::Kind::Reference || depth < 2)
      length = resolve(*stated, depth + 1).integer();
  // A stated length is trusted only when "endstream" follows it at once; otherwise the fallback
  // below applies.
  const bool fits = length && *length >= 0 &&
                    static_cast<unsigned long long>(*length) <= pdf_.size() - start &&
                    PdfParser(pdf_, start + static_cast<std::size_t>(*length)).keyword("endstream");
  std::size_t size = 0;
  if (fits) {
    size = static_cast<std::size_t>(*length);
  } else {
    // A wrong length: the data ends where "endstream" stands, as viewers take it.
    const std::size_t end = pdf_.find("endstream", start);
    if (end == std::string_view::npos) throw damaged("a stream has no end");
    size = end - start;
  }
  object.kind = PdfObject::Kind::Stream;
  object.streamData = pdf_.substr(start, size);
  return object;
}

// entry.stream names the holding stream, and entry.offset is the object's index in it, not a byte
// offset. The holder is decoded once and kept in objectStreams_, with its count N and its First
// offset.
PdfObject PdfDocument::compressedObject(const Entry& entry, long number, int depth) {
  auto known = objectStreams_.find(entry.stream);
  if (known == objectStreams_.end()) {
    const auto holder = entries_.find(entry.stream);
    if (holder == entries_.end() || holder->second.type != Entry::Type::Plain)
      throw damaged("an object stream is missing");
    const PdfObject stream = objectAt(holder->second.offset, entry.stream, depth + 1);
    const PdfObject* type = stream.get("Type");
    if (stream.kind != PdfObject::Kind::Stream || !type || type->text != "ObjStm")
      throw damaged("an object stream is no object stream");
    ObjectStream decoded;
    decoded.data = streamBytes(stream, kLargestStructureStream);
    objectStreamBytes_ += decoded.data.size();
    if (objectStreamBytes_ > kLargestObjectStreams)
      throw damaged("its object streams are too large");
    const PdfObject* count = stream.get("N");
    const PdfObject* first = stream.get("First");
    if (!count || !count->integer() || !first || !first->integer() || *first->integer() < 0 ||
        static_cast<unsigned long long>(*first->integer()) > decoded.data.size())
      throw damaged("an object stream has no table of its objects");
    decoded.count = *count->integer();
    decoded.first = *first->integer();
    known = objectStreams_.emplace(entry.stream, std::move(decoded)).first;
  }
  const std::string& data = known->second.data;
  const long long count = known->second.count, first = known->second.first;
  if (static_cast<long long>(entry.offset) >= count)
    throw damaged("an object stream lacks an object");
  PdfParser header(data, 0);
  std::optional<long long> objectNumber, objectOffset;
  // Reads the header's number-offset pairs up to the wanted index; index 2 reads three pairs and
  // keeps the third.
  for (std::size_t k = 0; k <= entry.offset; ++k) {
    objectNumber = header.unsignedInteger();
    objectOffset = header.unsignedInteger();
    if (!objectNumber || !objectOffset) throw damaged("an object stream's table is unreadable");
  }
  // Offsets in the header count from First, and the pair's number must be the one the
  // cross-reference gave.
  if (*objectNumber != number ||
      static_cast<unsigned long long>(first + *objectOffset) >= data.size())
    throw damaged("an object is not where its object stream places it");
  // A fresh parser, so each object read from the stream gets its own element budget.
  PdfParser parser(data, static_cast<std::size_t>(first + *objectOffset));
  return parser.object();
}

PdfObject PdfDocument::resolve(const PdfObject& object) { return resolve(object, 0); }

// A non-reference comes back as given. A missing or free entry gives a null object. A reference to
// a reference resolves again one level deeper, up to kDeepestReference.
PdfObject PdfDocument::resolve(const PdfObject& object, int depth) {
  if (object.kind != PdfObject::Kind::Reference) return object;
  if (depth > kDeepestReference) throw damaged("its references go round in circles");
  const auto found = entries_.find(object.refNumber);
  if (found == entries_.end() || found->second.type == Entry::Type::Free) return {};
  const PdfObject target = found->second.type == Entry::Type::Plain
                               ? objectAt(found->second.offset, object.refNumber, depth)
                               : compressedObject(found->second, object.refNumber, depth);
  return resolve(target, depth + 1);
}

std::string PdfDocument::streamBytes(const PdfObject& stream, std::size_t limit) {
  // Filter and DecodeParms may themselves be references, so both are resolved first; an absent key
  // resolves to null.
  const PdfObject filter = resolve(stream.get("Filter") ? *stream.get("Filter") : PdfObject{});
  const PdfObject parameters =
      resolve(stream.get("DecodeParms") ? *stream.get("DecodeParms") : PdfObject{});
  std::string name;
  const PdfObject* parameter = parameters.isDictionary() ? &parameters : nullptr;
  if (filter.kind == PdfObject::Kind::Name) {
    name = filter.text;
  } else if (filter.kind == PdfObject::Kind::Array && filter.items.size() == 1 &&
             filter.items[0].kind == PdfObject::Kind::Name) {
    name = filter.items[0].text;
    if (parameters.kind == PdfObject::Kind::Array)
      parameter = parameters.items.size() == 1 && parameters.items[0].isDictionary()
                      ? &parameters.items[0]
                      : nullptr;
  } else if (filter.kind != PdfObject::Kind::Null) {
    throw damaged("a stream is encoded in a way no protocol is");
  }
  // Unfiltered data is copied as it stands, subject to the same limit.
  if (name.empty()) {
    if (stream.streamData.size() > limit) throw damaged("a stream is too large");
    return std::string(stream.streamData);
  }
  if (name != "FlateDecode") throw damaged("a stream is encoded in a way no protocol is");
  // Inflates first and then undoes the predictor, the order in which they were applied in reverse.
  return unpredicted(inflated(stream.streamData, limit), parameter);
}

}  // namespace korvald::protocol::record
