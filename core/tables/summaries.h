#pragma once
// The main window's summaries of a run: the governing summary (one row per
// limit state) and the three limit-state summaries (the governing row of
// every check of the limit states they name). They read the governing rows
// of the checks as the last run left them.
#include "model/model.h"
#include "tables/result_table.h"

namespace tavrik {

// Caption rows.
inline constexpr const char* kUlsCaption = "ULS - Section Control/Lateral Torsional Buckling";
inline constexpr const char* kSlsCaption = "SLS - Deflection Control";
inline constexpr const char* kFlsCaptionGoverning = "FLS - Fatigue Control";
inline constexpr const char* kFlsCaptionSummary = "FLS - Fatigue  Control";

// Six rows: the ULS, SLS and FLS captions, each followed by its governing row.
ResultTable WriteSummaryGoverning(const Model& m);
// The ULS block; then the SLS block; then the FLS block.
ResultTable WriteSummaryULS(const Model& m);
ResultTable WriteSummaryULSSLS(const Model& m);
ResultTable WriteSummaryULSSLSFLS(const Model& m);

}  // namespace tavrik
