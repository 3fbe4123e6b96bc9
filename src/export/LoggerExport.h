// The parsed content of one logger export file.
#pragma once

#include <string>
#include <vector>

namespace korvald {

struct LoggerExport {
  std::string sourcePath;  // the file this was read from
  // Lower-case hex SHA-256 of the very bytes parsed; empty for an export
  // that was not read from a file.
  std::string sha256;

  std::string deviceLine;
  std::string deviceSerial;
  std::string deviceModel;
  std::string deviceRange;
  std::string upperBoundText;
  std::string lowerBoundText;
  std::string coefficientA;
  std::string coefficientB;

  // Which of the optional lines were present: a missing bound line must leave
  // the window's bound caption as it was.
  bool hasUpperBound = false;
  bool hasLowerBound = false;
  bool hasCoefficients = false;

  std::vector<std::string> statusLines;
  std::vector<std::string> labelLines;
  std::vector<std::string> excursionLines;
  std::vector<std::string> histogramRows;
  std::vector<std::string> sampleLines;
  std::vector<std::string> sampleDates;
  // The line of the file (from 1) each excursion line and histogram row came
  // from, so that a run that cannot read one says where it stands.
  std::vector<long> excursionLineNumbers;
  std::vector<long> histogramLineNumbers;

  // The full graph window: first and last entry of sampleDates, and the
  // hour and minute of the first and last sample line.
  std::string firstSampleDate;
  std::string lastSampleDate;
  std::string firstSampleHour = "0";
  std::string firstSampleMinute = "00";
  std::string lastSampleHour = "0";
  std::string lastSampleMinute = "00";
};

}  // namespace korvald
