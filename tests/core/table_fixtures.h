#pragma once
// Results as a completed run leaves them, dimensioned and empty, so that
// each table test fills only the cells it looks at.
#include <initializer_list>
#include <string>
#include <vector>

#include "fatigue/stress_sets.h"
#include "model/model.h"
#include "tables/result_table.h"

namespace tavrik::testing {

// n spans of length L and `cranes` overhead cranes; every result array of a
// run dimensioned for them; the fatigue rows of all six details (spans,
// supports or splices as the overhead crane places them).
inline Model RunResults(int n, Long L = 6000, int cranes = 1) {
    Model m;
    ProjectRecord& p = m.Project;
    p.NumSpans = static_cast<Integer>(n);
    for (int i = 1; i <= n; ++i) p.SpanLength[i] = L;
    p.NumCranes = static_cast<Integer>(cranes);
    p.CraneType = 1;

    ResultsRec& R = m.Results;
    for (auto* a : {&R.UlsRzMax, &R.UlsRzMin, &R.UlsRyMax, &R.UlsRyMin}) a->redim(1, n + 1);
    for (auto* a : {&R.UlsMyMaxEnv, &R.UlsMyMinEnv, &R.UlsVzMaxEnv, &R.UlsVzMinEnv}) a->redim(1, n, 1, 21, 1, 8);
    for (auto* a : {&R.UlsMzMaxEnv, &R.UlsMzMinEnv, &R.UlsVyMaxEnv, &R.UlsVyMinEnv}) a->redim(1, n, 1, 21, 1, 6);
    for (auto* a : {&R.SlsUzMaxEnv, &R.SlsUyMaxEnv}) a->redim(1, n, 1, 21, 1, 3);
    for (auto* a : {&R.Sec1Rows, &R.Sec2Rows, &R.Ltb1Rows, &R.Ltb2Rows}) a->redim(1, n, 1, 8);
    R.WheelRows.redim(1, n, 1, 4);
    R.DefZRows.redim(1, n, 1, 5);
    for (auto* g : {&R.Sec1Gov, &R.Sec2Gov, &R.LtbGov}) g->redim(1, 8);
    for (auto* g : {&R.WheelGov, &R.MisesGov}) g->redim(1, 6);
    for (auto* g : {&R.DefZGov, &R.DefYGov}) g->redim(1, 5);
    for (FatigueStressSet* s : {&R.Fls1, &R.Fls2, &R.Fls12}) RedimStressSet(*s, n);
    const int places[] = {n, n + 1, n, n, 4, n + 1};
    for (int d = 1; d <= 6; ++d) {
        R.FatRows(d).redim(1, places[d - 1], 1, 4);
        R.FatGov(d).redim(1, 6);
    }
    return m;
}

inline Boolean& DetailFlag(FatigueBlockRec& b, int detail) {
    Boolean* flags[] = {&b.Detail1.Check, &b.Detail2.Check, &b.Detail3.Check,
                        &b.Detail4.Check, &b.Detail5Check,  &b.Detail6.Check};
    return *flags[detail - 1];
}
inline void Select(FatigueBlockRec& b, std::initializer_list<int> details) {
    for (int d : details) DetailFlag(b, d) = kTrue;
}

// Columns 1.. of a check row.
inline void Fill(DynArray<Text>& row, std::vector<std::string> cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) row[static_cast<int>(c) + 1] = cells[c];
}
inline void Fill(DynArray2D<Text>& rows, int i, std::vector<std::string> cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) rows(i, static_cast<int>(c) + 1) = cells[c];
}

inline std::vector<std::string> Captions(const ResultTable& t) {
    std::vector<std::string> out;
    for (int c = 0; c < t.ColumnCount(); ++c) out.push_back(t.Column(c).caption);
    return out;
}

// Texts of row r, columns 0..count-1.
inline std::vector<std::string> RowTexts(const ResultTable& t, int r, int count) {
    std::vector<std::string> out;
    for (int c = 0; c < count; ++c) out.push_back(t.TextAt(r, c));
    return out;
}

inline std::vector<std::string> Column0(const ResultTable& t) {
    std::vector<std::string> out;
    for (int r = 0; r < t.RowCount(); ++r) out.push_back(t.TextAt(r, 0));
    return out;
}

}  // namespace tavrik::testing
