/*
 * Builds the protocol's texts that carry a figure by joining fixed wording with the caller's
 * value. Bounds and range ends pass through printedNumberText, while serials, minutes and steps
 * are inserted exactly as given.
 */
#include "protocol/ProtocolTexts.h"

#include "protocol/ProtocolContent.h"

namespace korvald::protocol::texts {

std::string serialText(const std::string& serial) { return "№" + serial; }

std::string spacedSerialText(const std::string& serial) { return "№ " + serial; }

std::string pageText(int page) { return "Страница " + std::to_string(page); }

// Built on the one-argument form so that both headers read alike: page 2 of 7 gives "Страница 2 из
// 7".
std::string pageText(int page, int pageCount) {
  return pageText(page) + " из " + std::to_string(pageCount);
}

std::string minExcursionText(const std::string& minutes) {
  return "Выходы за границы, менее чем на " + minutes + " мин. не показаны";
}

std::string chartTypeText(bool pie) {
  return pie ? "Тип диаграммы: круговая" : "Тип диаграммы: гистограмма";
}

std::string chartValuesText(bool inShares) {
  // The std::string is needed because histogramValueTitle returns a const char*, and a literal and
  // a char pointer cannot be joined with +.
  return std::string("Значения диаграммы: \"") + histogramValueTitle(inShares) + "\"";
}

std::string temperatureRangeText(const std::string& from, const std::string& to) {
  return "Диапазон температур от " + printedNumberText(from) + "°C до " + printedNumberText(to) +
         "°C";
}

std::string sampleStepText(const std::string& step) { return "Шаг: " + step + " отсч."; }

std::string upperBoundTitle(const std::string& bound) {
  return "Верхн. " + printedNumberText(bound);
}

std::string lowerBoundTitle(const std::string& bound) {
  return "Нижн. " + printedNumberText(bound);
}

std::string upperIntervalsHeading(const std::string& bound) {
  return "Интервалы нахождения за верхней температурной границей " + printedNumberText(bound) +
         " °C";
}

std::string lowerIntervalsHeading(const std::string& bound) {
  return "Интервалы нахождения за нижней температурной границей " + printedNumberText(bound) +
         " °C";
}

}  // namespace korvald::protocol::texts
