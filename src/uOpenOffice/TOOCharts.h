#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TOOChart.h"

namespace uoo {

// The charts of one kind on a sheet. Charts are counted per kind in the
// sheet's own order: the first pie chart is pie chart 0 even when bar charts
// stand before it.
class TOOBaseCharts {
 public:
  TOOBaseCharts(std::string diagramType, std::string indexMessage, std::string kindEnding);
  TOOBaseCharts(const TOOBaseCharts&) = delete;
  TOOBaseCharts& operator=(const TOOBaseCharts&) = delete;
  virtual ~TOOBaseCharts() = default;
  virtual void ClearReferences();

  // Adds a chart of this kind named ChartName at Rect (1/100 mm) over the
  // ranges; ColHeaders takes the first row as labels, RowHeaders the first column.
  void Append(const std::string& ChartName, const TOpenRect& Rect,
              const TOpenRangeAddresses& RangeAddresses, bool ColHeaders, bool RowHeaders);
  std::int32_t Count();
  bool IsExist(const std::string& ChartName);
  void Delete(const std::string& ChartName);

 protected:
  friend class TOOCalcSheet;
  void Aim(const OfficeRef& sheet, const OfficeRef& document);
  TOOBaseChart& AimByIndex(TOOBaseChart& chart, std::int32_t Index);
  TOOBaseChart& AimByName(TOOBaseChart& chart, const std::string& ChartName);

  std::string FDType;
  OfficeRef FDocument;
  OfficeRef FSheetObj;

 private:
  std::string indexMessage_;
  std::string kindEnding_;
};

class TOOBarCharts : public TOOBaseCharts {
 public:
  TOOBarCharts();
  void ClearReferences() override;
  TOOBarChart& GetBarChart(std::int32_t Index);
  TOOBarChart& Items(std::int32_t Index) { return GetBarChart(Index); }
  TOOBarChart& GetBarChartByName(const std::string& ChartName);
  TOOBarChart& ItemsByName(const std::string& ChartName) { return GetBarChartByName(ChartName); }

 private:
  TOOBarChart FBarChart;
};

class TOOLineCharts : public TOOBaseCharts {
 public:
  TOOLineCharts();
  void ClearReferences() override;
  TOOLineChart& GetLineChart(std::int32_t Index);
  TOOLineChart& Items(std::int32_t Index) { return GetLineChart(Index); }
  TOOLineChart& GetLineChartByName(const std::string& ChartName);
  TOOLineChart& ItemsByName(const std::string& ChartName) { return GetLineChartByName(ChartName); }

 private:
  TOOLineChart FLineChart;
};

class TOOPieCharts : public TOOBaseCharts {
 public:
  TOOPieCharts();
  void ClearReferences() override;
  TOOPieChart& GetPieChart(std::int32_t Index);
  TOOPieChart& Items(std::int32_t Index) { return GetPieChart(Index); }
  TOOPieChart& GetPieChartByName(const std::string& ChartName);
  TOOPieChart& ItemsByName(const std::string& ChartName) { return GetPieChartByName(ChartName); }

 private:
  TOOPieChart FPieChart;
};

class TOOAreaCharts : public TOOBaseCharts {
 public:
  TOOAreaCharts();
  void ClearReferences() override;
  TOOAreaChart& GetAreaChart(std::int32_t Index);
  TOOAreaChart& Items(std::int32_t Index) { return GetAreaChart(Index); }
  TOOAreaChart& GetAreaChartByName(const std::string& ChartName);
  TOOAreaChart& ItemsByName(const std::string& ChartName) { return GetAreaChartByName(ChartName); }

 private:
  TOOAreaChart FAreaChart;
};

}  // namespace uoo
