#pragma once
// What every fatigue detail check does alike (EN 1993-1-9): the damage ratio
// D = gammaFf * range / (category / gammaMf), the texts of the four row
// columns, the choice of a span's governing station, and the orderly end of
// a run on a ratio that cannot be formed.
#include <array>
#include <string>
#include <utility>

#include "fatigue/fatigue_block.h"
#include "model/model.h"

namespace tavrik {

// The configuration a check assesses: one crane (or one wheel train, or
// the monorail hoist), two cranes acting independently, or simultaneously.
enum class FatigueConfig { OneCrane, Independent, Simultaneous };

// A detail as its messages name it, e.g. "Fatigue detail 3 Top flange/web
// of the overhead crane".
struct FatigueDetailName {
    int number = 0;
    const char* title = "";
    bool monorail = false;
    // What a row of the detail's table stands for: "span", "support" or
    // "splice".
    const char* place = "span";
    std::string Text() const;
};

// The six details of each crane type, detail k at index k - 1.
inline constexpr std::array<FatigueDetailName, 6> kOverheadDetails{{
    {1, "Rail to topflange", false, "span"},
    {2, "Stiffener to bottom flange", false, "support"},
    {3, "Top flange/web", false, "span"},
    {4, "Bottom flange/web", false, "span"},
    {5, "Beam Splice", false, "splice"},
    {6, "Support Point", false, "support"},
}};
inline constexpr std::array<FatigueDetailName, 6> kMonorailDetails{{
    {1, "Edge of support", true, "support"},
    {2, "Support to top flange", true, "support"},
    {3, "Top flange/web at support", true, "support"},
    {4, "Top flange/web", true, "span"},
    {5, "Beam Splice", true, "splice"},
    {6, "Bottom flange/web", true, "span"},
}};

// Ends the run: "<detail>, <place> <number>: <what>". place is "span",
// "support" or "splice".
[[noreturn]] void FatigueFail(const FatigueDetailName& d, const char* place, int number, const std::string& what);

// A value a fatigue ratio divides by (a category, gammaMf, an area, a
// length, a throat) must be positive and finite.
void RequireFatigueDivisor(const FatigueDetailName& d, const char* place, int number, const std::string& name,
                           double value);

// A fillet weld carries a web shear range in its two throats, scaled by
// tw / (2 a); any other weld leaves the range as it is.
Single ShearInWeld(const FatigueWeld& w, Single tau, double tw);
// The throat a of a fillet weld and the web thickness tw its shear is
// scaled by must be positive; `name` names the weld, e.g. "W2".
void RequireWeld(const FatigueDetailName& d, const char* place, int number, const FatigueWeld& w, const char* name,
                 double tw);

// The ratio of a place; one that is not a finite number ends the run, so it
// can neither show as a pass nor hide from the governing row. A ratio beyond
// the range of a 32-bit value counts as not finite: the summaries show the
// ratio as one.
double FiniteFatigueRatio(const FatigueDetailName& d, const char* place, int number, double ratio);

// The detail category and gammaMf that D divides by are positive, gammaFf
// is a number.
void RequireFatigueFactors(const FatigueDetailName& d, const char* place, int number, const ProjectRecord& p,
                           const char* categoryName, Integer category);

// D = gammaFf * range / (category / gammaMf), in 64-bit arithmetic.
double DamageRatio(const ProjectRecord& p, double range, Integer category);

// A value rounded to three decimals as the format "0.000" shows it.
double Round3(double v);

// "[gammaFf*<stress>/(category/gammaMf)]^<exponent>" with the stress text
// as given.
std::string StressTerm(const ProjectRecord& p, const std::string& stress, Integer category, int exponent);
// "[gammaFf*range/(category/gammaMf)]^3" (or "^5").
std::string RangeTerm(const ProjectRecord& p, Single range, Integer category, int exponent);
// The same with the stress in brackets: "[gammaFf*(range)/(category/gammaMf)]^5".
std::string BracketedRangeTerm(const ProjectRecord& p, Single range, Integer category, int exponent);

// The place of a span or splice row, "( <span>/<x> mm)" with
// x = (station - 1) * L / 20 (the product in whole numbers); the row writer
// puts the criterion before it.
std::string SpanPlace(int span, Long L, int station);
// The place of a support row: "( Support: <j>)".
std::string SupportPlace(int support);

// The station of a splice d mm from the left support of a span L long:
// 20 d / L + 1 rounded to the nearest whole number, halves to even.
double SpliceStation(Single d, Long L);

// Where a switched-on splice k of a fatigue block is assessed: its span
// (the stored number rounded to the nearest whole number) and the station
// of its distance. A splice with no span or no station on the girder ends
// the run naming the splice.
struct SplicePlace {
    int span = 0;
    int station = 0;
    Long L = 0;
};
SplicePlace LocateSplice(const FatigueDetailName& d, const ProjectRecord& p, const FatigueBlockRec& b, int k);

// The ratio of a detail on the stress range of one or more sets at one
// place, and its column-2 equation. One crane: D1^m, the term of set 1.
// Independent: D1^m + D2^m, both terms. Simultaneous: D1^m + D2^m + D12^m
// with each D held as a 32-bit value, the three D values shown. With
// roundTerms the independent terms are each rounded to three decimals
// before the sum; otherwise the crane-1 term is held as a 32-bit value.
struct ConfigRatio {
    double ratio = 0;
    std::string equation;
};
ConfigRatio RangeRatio(const ProjectRecord& p, FatigueConfig c, const std::array<Single, 3>& range, Integer category,
                       int exponent, bool roundTerms);

// How severe the value at one end of a support is: a ratio, or a stress
// range where the detail's ratio grows with it.
inline double Severity(const ConfigRatio& c) { return c.ratio; }
inline double Severity(Single range) { return range; }

// Support j (1..n + 1) worked as the end of a span beside it, end(span,
// station) giving the ratio (or the range) there: support 1 as the start of
// span 1, support n + 1 as the end of span n. An inner support ends two
// spans whose sections may differ, so it is worked as both (station 21 of
// span j - 1, station 1 of span j) and the more severe end governs, of equal
// ones the end `ties` names: whichever end of the girder the user calls
// span 1, the support gets the same row.
enum class TieEnd { Left, Right };
template <class End>
auto WorseSupportEnd(int j, int n, TieEnd ties, End end) -> decltype(end(1, 1)) {
    constexpr int kLastStation = 21;
    if (j == 1) return end(1, 1);
    if (j == n + 1) return end(n, kLastStation);
    auto left = end(j - 1, kLastStation), right = end(j, 1);
    const bool takeLeft = ties == TieEnd::Left ? !(Severity(right) > Severity(left)) : Severity(left) > Severity(right);
    return takeLeft ? std::move(left) : std::move(right);
}

// Writes the four columns of row `row` of a detail's table: the label, the
// equation, the ratio as column 3 shows it, and the ratio's criterion
// followed by the place.
void WriteFatigueRow(DynArray2D<Text>& rows, int row, const std::string& label, std::string equation,
                     std::string ratio, const std::string& place);
// The row of a place that has one ratio (a support or a splice), written
// directly into detail d's table: the ratio, which must be a finite number,
// shown "0.000".
void WritePlaceRow(ResultsRec& r, const FatigueDetailName& d, const char* place, int row, const std::string& label,
                   std::string equation, double ratio, const std::string& where);

// The span's governing station: stations are offered in order; the first
// writes the row, a later one only when the value it offers is strictly
// greater than the ratio the row shows (column 3).
class StationSearch {
public:
    // Whether a station offering `offered` writes the row.
    bool Takes(double offered) const { return !written_ || offered > shown_; }
    // Writes the four columns of row `row`; `ratio` is the column-3 text.
    void Write(DynArray2D<Text>& rows, int row, const std::string& label, std::string equation,
               std::string ratio, const std::string& place);

private:
    bool written_ = false;
    double shown_ = 0;
};

// Re-dimensions a detail's row table (rows 1..count, four columns) and its
// governing row (six cells, the first four filled).
void RedimFatigueRows(ResultsRec& r, int detail, int count);
// The governing row: column 3 compared as shown, the earliest of equals.
void ChooseFatigueGoverning(ResultsRec& r, int detail);

// Ends the run on the first cell of the details' rows (detail 1 to 6, row
// by row) that shows a number that is not a finite 32-bit value, naming the
// detail and its place.
void RequireFiniteFatigueRows(const ResultsRec& r, bool monorail);

}  // namespace tavrik
