/*
 * Packs a worker's message into one text frame and unpacks frames from the bytes a command has
 * received. encodeWorkerMessage writes the kind, then, for an outcome, the export's index and
 * every field of the outcome and its row through FieldWriter. takeWorkerMessage waits until a
 * whole frame has arrived, reads the same fields in the same order through FieldReader and only
 * then removes the frame from the buffer. The write and read functions must list their fields in
 * the same order, so a change to one needs the same change to the other. Anything malformed throws
 * the "damaged" runtime_error.
 */
#include "shell/cli/OutcomeWire.h"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace korvald::cli {

namespace {

// Every field is a length in decimal digits, ":", then that many bytes. A
// number travels as the hexadecimal digits of its bits.
class FieldWriter {
 public:
  // "abc" becomes "3:abc" and an empty string "0:", so any byte, a colon or a newline included,
  // travels unescaped.
  void text(std::string_view value) {
    data_ += std::to_string(value.size());
    data_ += ':';
    data_ += value;
  }
  // A presence flag comes first and the value only when there is one, so an absent text costs just
  // "1:0".
  void optionalText(const std::optional<std::string>& value) {
    flag(value.has_value());
    if (value) text(*value);
  }
  void flag(bool value) { text(value ? "1" : "0"); }
  void whole(long value) { text(std::to_string(value)); }
  // Sending the raw bits keeps NaN, negative zero and every last digit exactly; 1.0 travels as
  // "3ff0000000000000".
  void number(double value) { text(hexOf(std::bit_cast<std::uint64_t>(value))); }
  void optionalNumber(const std::optional<double>& value) {
    flag(value.has_value());
    if (value) number(*value);
  }
  void optionalWhole(const std::optional<long>& value) {
    flag(value.has_value());
    if (value) whole(*value);
  }
  const std::string& data() const { return data_; }

 private:
  // Fills the digits from the right, four bits per step, so the result always has 16 lowercase
  // digits with leading zeros.
  static std::string hexOf(std::uint64_t bits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(16, '0');
    for (int i = 15; i >= 0; --i, bits >>= 4)
      digits[static_cast<std::size_t>(i)] = kDigits[bits & 15];
    return digits;
  }
  std::string data_;
};

class FieldReader {
 public:
  explicit FieldReader(std::string_view data) : data_(data) {}
  // The length prefix must be non-empty decimal digits. Once the running length exceeds the whole
  // remaining data it is damaged anyway, which stops the sum before it can overflow. From
  // "3:abc4:wxyz" this returns "abc" and leaves "4:wxyz".
  std::string text() {
    const std::size_t colon = data_.find(':');
    if (colon == std::string_view::npos || colon == 0) damaged();
    std::size_t length = 0;
    for (char c : data_.substr(0, colon)) {
      if (c < '0' || c > '9' || length > data_.size()) damaged();
      length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    // The length may not reach past the end of the data after the colon.
    if (length > data_.size() - colon - 1) damaged();
    std::string value(data_.substr(colon + 1, length));
    data_.remove_prefix(colon + 1 + length);
    return value;
  }
  std::optional<std::string> optionalText() {
    if (!flag()) return std::nullopt;
    return text();
  }
  // Only exactly "0" or "1" is accepted.
  bool flag() {
    const std::string value = text();
    if (value != "0" && value != "1") damaged();
    return value == "1";
  }
  // std::stol's invalid_argument and out_of_range both derive from logic_error, so either becomes
  // a damaged message.
  long whole() {
    try {
      return std::stol(text());
    } catch (const std::logic_error&) {
      damaged();
    }
  }
  // The inverse of hexOf: exactly 16 lowercase hexadecimal digits, most significant first.
  double number() {
    const std::string digits = text();
    if (digits.size() != 16) damaged();
    std::uint64_t bits = 0;
    for (char c : digits) {
      const auto at = std::string_view("0123456789abcdef").find(c);
      if (at == std::string_view::npos) damaged();
      bits = bits << 4 | at;
    }
    return std::bit_cast<double>(bits);
  }
  std::optional<double> optionalNumber() {
    if (!flag()) return std::nullopt;
    return number();
  }
  std::optional<long> optionalWhole() {
    if (!flag()) return std::nullopt;
    return whole();
  }
  bool atEnd() const { return data_.empty(); }

  [[noreturn]] static void damaged() { throw std::runtime_error("a worker's message is damaged"); }

 private:
  std::string_view data_;
};

// Field order must match readFigures one for one.
void writeFigures(FieldWriter& w, const report::SummaryFigures& f) {
  w.optionalText(f.firstSample);
  w.optionalText(f.lastSample);
  w.whole(f.samples);
  w.optionalWhole(f.intervalMinutes);
  // The four temperatures go in this fixed order, each an optional number.
  for (const auto* value : {&f.tMin, &f.tMax, &f.tMean, &f.mkt}) w.optionalNumber(*value);
  w.optionalText(f.tMinAt);
  w.optionalText(f.tMaxAt);
  w.number(f.activationEnergy);
  w.optionalNumber(f.upperBound);
  w.optionalNumber(f.lowerBound);
  w.whole(f.minutesAbove);
  w.whole(f.minutesBelow);
  w.whole(f.excursions);
  w.flag(f.withinBounds);
}

report::SummaryFigures readFigures(FieldReader& r) {
  report::SummaryFigures f;
  f.firstSample = r.optionalText();
  f.lastSample = r.optionalText();
  f.samples = r.whole();
  f.intervalMinutes = r.optionalWhole();
  for (auto* value : {&f.tMin, &f.tMax, &f.tMean, &f.mkt}) *value = r.optionalNumber();
  f.tMinAt = r.optionalText();
  f.tMaxAt = r.optionalText();
  f.activationEnergy = r.number();
  f.upperBound = r.optionalNumber();
  f.lowerBound = r.optionalNumber();
  f.minutesAbove = r.whole();
  f.minutesBelow = r.whole();
  f.excursions = r.whole();
  f.withinBounds = r.flag();
  return f;
}

// The number of paths comes first so the reader knows how many path fields follow.
void writeOutcome(FieldWriter& w, const ExportOutcome& outcome) {
  w.whole(static_cast<long>(outcome.written.size()));
  for (const std::string& path : outcome.written) w.text(path);
  w.optionalText(outcome.error);
  w.text(outcome.reason);
  const ShipmentRow& row = outcome.row;
  w.text(row.exportArgument);
  w.flag(row.written);
  w.text(row.error);
  w.optionalText(row.serial);
  w.optionalText(row.model);
  w.flag(row.figures.has_value());
  if (row.figures) writeFigures(w, *row.figures);
  w.text(row.protocolPath);
  w.text(row.pdfPath);
  w.text(row.exportSha256);
}

ExportOutcome readOutcome(FieldReader& r) {
  ExportOutcome outcome;
  const long paths = r.whole();
  // Zero to two paths are accepted: none, the protocol, or the protocol and its PDF copy.
  if (paths < 0 || paths > 2) FieldReader::damaged();
  for (long i = 0; i < paths; ++i) outcome.written.push_back(r.text());
  outcome.error = r.optionalText();
  outcome.reason = r.text();
  ShipmentRow& row = outcome.row;
  row.exportArgument = r.text();
  row.written = r.flag();
  row.error = r.text();
  row.serial = r.optionalText();
  row.model = r.optionalText();
  // Figures follow only when their flag is "1".
  if (r.flag()) row.figures = readFigures(r);
  row.protocolPath = r.text();
  row.pdfPath = r.text();
  row.exportSha256 = r.text();
  return outcome;
}

}  // namespace

// Ready and NoOffice carry only their kind; an Outcome adds the export index and the outcome.
// Ready, kind 0, gives the body "1:0" and the frame "3\n1:0".
std::string encodeWorkerMessage(const WorkerMessage& message) {
  FieldWriter w;
  w.whole(static_cast<long>(message.kind));
  if (message.kind == WorkerMessage::Kind::Outcome) {
    w.whole(static_cast<long>(message.exportIndex));
    writeOutcome(w, message.outcome);
  }
  return std::to_string(w.data().size()) + '\n' + w.data();
}

std::optional<WorkerMessage> takeWorkerMessage(std::string& received) {
  const std::size_t newline = received.find('\n');
  if (newline == std::string::npos) {
    // More than 20 bytes with no newline cannot be a length prefix, so the stream is damaged
    // rather than incomplete.
    if (received.size() > 20) FieldReader::damaged();
    return std::nullopt;
  }
  std::size_t length = 0;
  for (std::size_t i = 0; i < newline; ++i) {
    const char c = received[i];
    // At most 19 digits, which keeps the length within a 64-bit size.
    if (c < '0' || c > '9' || i >= 19) FieldReader::damaged();
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  // The body has not all arrived; the buffer stays as it is.
  if (received.size() - newline - 1 < length) return std::nullopt;
  FieldReader r(std::string_view(received).substr(newline + 1, length));
  WorkerMessage message;
  const long kind = r.whole();
  if (kind < 0 || kind > static_cast<long>(WorkerMessage::Kind::Outcome)) FieldReader::damaged();
  message.kind = static_cast<WorkerMessage::Kind>(kind);
  if (message.kind == WorkerMessage::Kind::Outcome) {
    const long index = r.whole();
    if (index < 0) FieldReader::damaged();
    message.exportIndex = static_cast<std::size_t>(index);
    message.outcome = readOutcome(r);
  }
  // Bytes left over after the last field mean the frame does not match its kind.
  if (!r.atEnd()) FieldReader::damaged();
  // The frame leaves the buffer only once it has parsed whole; after a throw the buffer still
  // holds it.
  received.erase(0, newline + 1 + length);
  return message;
}

}  // namespace korvald::cli
