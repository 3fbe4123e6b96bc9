#pragma once

// The whole office automation layer in one include.

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/OfficeSettings.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/TOOCalc.h"
#include "uOpenOffice/TOOCalcCells.h"
#include "uOpenOffice/TOOCalcRowCol.h"
#include "uOpenOffice/TOOCalcSheet.h"
#include "uOpenOffice/TOOCalcSheets.h"
#include "uOpenOffice/TOOChart.h"
#include "uOpenOffice/TOOChartParts.h"
#include "uOpenOffice/TOOCharts.h"
#include "uOpenOffice/TOONumberFormats.h"
#include "uOpenOffice/TOOPageStyles.h"
#include "uOpenOffice/TOpenCellLook.h"
#include "uOpenOffice/TOpenOffice.h"
