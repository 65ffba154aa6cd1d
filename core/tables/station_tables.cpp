#include "tables/station_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/number_format.h"
#include "loads/crane_use.h"
#include "tables/table_reads.h"

namespace tavrik {
namespace {

constexpr int kStations = 21;

// One value column of a station table: component `component` of `values`,
// divided by `divisor` in double precision (0: shown as stored).
struct StationColumn {
    const char* caption;
    const DynArray3D<Single>* values;
    int component;
    double divisor;
};

Text Shown(std::optional<Single> v, double divisor) {
    if (!v) return {};
    if (divisor == 0) return FormatNumber(*v, "0.0");
    return FormatNumber(static_cast<double>(*v) / divisor, "0.0");
}

// 21 rows per span: the station label, then the values of the columns.
// Spans above `spansCovered` (not reached by the run that wrote the arrays)
// keep their labels and show empty cells.
ResultTable StationTable(const Model& m, const char* firstCaption, double share, double scale,
                         const std::vector<StationColumn>& columns, int spansCovered) {
    ResultTable t;
    t.AddColumn(firstCaption, share);
    for (const StationColumn& c : columns) t.AddColumn(c.caption, share, scale);
    const int n = TableSpanCount(m.Project);
    for (int i = 1; i <= n; ++i) {
        const bool covered = i <= spansCovered;
        for (int j = 1; j <= kStations; ++j) {
            const int r = t.AddRow(StationLabel(m.Project, i, j));
            int k = 1;
            for (const StationColumn& c : columns) {
                t.SetSubItem(r, k++,
                             covered ? Shown(ValueAt(*c.values, i, j, c.component), c.divisor) : Text());
            }
        }
    }
    return t;
}

constexpr int kAllSpans = 1 << 20;

// The spans a fatigue set holds: its station arrays keep spare zero rows
// beyond the run's spans, so the run's span count is read from the support
// array (one entry per support).
int SpansOfSet(const FatigueStressSet& s) {
    if (s.FlsSupportSigRange.empty()) return s.FlsSigTopMaxEnv.empty() ? 0 : kAllSpans;
    return s.FlsSupportSigRange.count() - 1;
}

ResultTable FatigueStressTable(const Model& m, const FatigueStressSet& s, int spansCovered) {
    return StationTable(m, "Beam/Pos(mm)", 1.0 / 10, 0.9,
                        {{"Sig1-max", &s.FlsSigTopMaxEnv, 1, 0},
                         {"Sig1-min", &s.FlsSigTopMinEnv, 1, 0},
                         {"Range", &s.FlsSigTopRangeEnv, 1, 0},
                         {"Sig2-max", &s.FlsSigBotMaxEnv, 1, 0},
                         {"Sig2-min", &s.FlsSigBotMinEnv, 1, 0},
                         {"Range", &s.FlsSigBotRangeEnv, 1, 0},
                         {"Tau-max", &s.FlsTauWebMaxEnv, 1, 0},
                         {"Tau-min", &s.FlsTauWebMinEnv, 1, 0},
                         {"Range", &s.FlsTauWebRangeEnv, 1, 0}},
                        std::min(spansCovered, SpansOfSet(s)));
}

}  // namespace

ResultTable WriteMyVzList(const Model& m) {
    const ResultsRec& R = m.Results;
    return StationTable(m, "Beam/Pos(mm) ", 1.0 / 5, 0.95,
                        {{"My-max", &R.UlsMyMaxEnv, 1, 1e6},
                         {"My-min", &R.UlsMyMinEnv, 1, 1e6},
                         {"Vz-max", &R.UlsVzMaxEnv, 2, 1e3},
                         {"Vz-min ", &R.UlsVzMinEnv, 2, 1e3}},
                        kAllSpans);
}

ResultTable WriteMzVyList(const Model& m) {
    const ResultsRec& R = m.Results;
    return StationTable(m, "Beam/Pos(mm)", 1.0 / 6, 0.95,
                        {{"Mz-max", &R.UlsMzMaxEnv, 3, 1e6},
                         {"Mz-min", &R.UlsMzMinEnv, 3, 1e6},
                         {"Vy-max", &R.UlsVyMaxEnv, 4, 1e3},
                         {"Vy-min ", &R.UlsVyMinEnv, 4, 1e3}},
                        kAllSpans);
}

ResultTable WriteUzUyList(const Model& m) {
    const ResultsRec& R = m.Results;
    return StationTable(m, "Beam/Pos(mm) ", 1.0 / 5, 0.95,
                        {{"Uz-max ", &R.SlsUzMaxEnv, 1, 0}, {"Uy-max ", &R.SlsUyMaxEnv, 1, 0}}, kAllSpans);
}

ResultTable WriteReactionList(const Model& m) {
    const ResultsRec& R = m.Results;
    ResultTable t;
    for (const char* caption : {"Support", "Rz - max", "Rz - min", "Ry - max", "Ry - min"})
        t.AddColumn(caption, 1.0 / 5, 1, true);
    const int n = TableSpanCount(m.Project);
    for (int k = 1; k <= n + 1; ++k) {
        const int r = t.AddRow(std::to_string(k));
        for (const DynArray<Single>* a : {&R.UlsRzMax, &R.UlsRzMin, &R.UlsRyMax, &R.UlsRyMin}) {
            const auto v = ValueAt(*a, k);
            t.AppendSubItem(r, v ? FormatNumber(static_cast<double>(*v) / 1e3, "0.0") : Text());
        }
    }
    return t;
}

ResultTable WriteFatigueStressListCrane1(const Model& m) {
    return FatigueStressTable(m, m.Results.Fls1, kAllSpans);
}

// Crane 2 alone is assessed only on a two-crane runway: after a one-crane or
// monorail run the set holds nothing of the current input.
ResultTable WriteFatigueStressListCrane2(const Model& m) {
    return FatigueStressTable(m, m.Results.Fls2, RunsCrane2(m.Project) ? kAllSpans : 0);
}

}  // namespace tavrik
