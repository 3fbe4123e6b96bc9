#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"

namespace uoo {

// A title or the legend of a chart.
class TOOBaseChartObj {
 public:
  TOOBaseChartObj() = default;
  TOOBaseChartObj(const TOOBaseChartObj&) = delete;
  TOOBaseChartObj& operator=(const TOOBaseChartObj&) = delete;
  virtual ~TOOBaseChartObj() = default;
  virtual void ClearReferences();

  TOpenPoint Position();
  void Position(const TOpenPoint& value);
  TOOCharProperties& Font();
  TOOBaseShLine& Line();

 protected:
  friend class TOOBaseChart;
  OfficeRef FObj;
  TOOCharProperties FFont;
  TOOBaseShLine FLine;
};

class TOOChartTitle : public TOOBaseChartObj {
 public:
  std::string Text();
  void Text(const std::string& value);
  std::int32_t Rotation();
  void Rotation(std::int32_t value);
};

class TOOChartLegend : public TOOBaseChartObj {
 public:
  TOpenCLP Alignment();
  void Alignment(TOpenCLP value);
};

// The properties of one data point, or of a whole series when reached through
// TOOChartDataRow::DataPoints.
class TOOChartDataPoint {
 public:
  void ClearReferences();

  // The office's data-caption flags; 1 shows the values.
  std::int32_t DataCaption();
  void DataCaption(std::int32_t value);
  TOOCharProperties& Font();
  TOOBaseShLine& Line();
  TOOShFill& Fill();
  std::string LabelSeparator();
  void LabelSeparator(const std::string& value);
  std::int32_t NumberFormat();
  void NumberFormat(std::int32_t value);
  std::int32_t PercentNumberFormat();
  void PercentNumberFormat(std::int32_t value);
  std::int32_t LabelPlacement();
  void LabelPlacement(std::int32_t value);
  std::int32_t LabelRotation();
  void LabelRotation(std::int32_t value);
  std::int32_t SymbolType();
  void SymbolType(std::int32_t value);
  std::int32_t SegmentOffset();
  void SegmentOffset(std::int32_t value);
  std::int32_t Bar3DType();
  void Bar3DType(std::int32_t value);

 private:
  friend class TOOBaseChart;
  friend class TOOChartDataRow;
  OfficeRef FObj;
  TOOCharProperties FFont;
  TOOBaseShLine FLine;
  TOOShFill FFill;
};

// One data series of a chart.
class TOOChartDataRow {
 public:
  void ClearReferences();
  // Aims the owned data-point wrapper at the series' own properties: what is
  // written there applies to every point of the series.
  TOOChartDataPoint& DataPoints();

 private:
  friend class TOOBaseChart;
  OfficeRef FObj;
  TOOChartDataPoint FDataPoint;
};

}  // namespace uoo
