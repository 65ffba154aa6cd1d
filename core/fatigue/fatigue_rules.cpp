/*
 * Holds what every fatigue detail check shares: failure helpers that end a run by throwing
 * AnalysisError with a message naming the detail and its place, the damage ratio and the texts of
 * its equations, the places of span, support and splice rows, the ratio of each crane
 * configuration, and the row writers. RedimFatigueRows sizes a detail's table and its governing
 * row. WriteFatigueRow, WritePlaceRow and StationSearch fill the table's rows.
 * ChooseFatigueGoverning reads column 3 of those rows, so it comes after them.
 * RequireFiniteFatigueRows sweeps all six tables of one crane type once the checks are done.
 */
#include "fatigue/fatigue_rules.h"

#include <cmath>

#include "analysis/analysis_error.h"
#include "analysis/shown_values.h"
#include "checks/check_rows.h"
#include "files/number_format.h"
#include "geometry/section_checks.h"

namespace tavrik {

// Example: number 3, title "Top flange/web", overhead crane gives: Fatigue detail "3 Top
// flange/web" of the overhead crane, with the quotes around number and title.
std::string FatigueDetailName::Text() const {
    return "Fatigue detail \"" + std::to_string(number) + " " + title + "\" of the " +
           (monorail ? "monorail" : "overhead crane");
}

// The thrown AnalysisError is what ends the run, so this never returns; the message reads detail
// text, place, number, then `what`.
void FatigueFail(const FatigueDetailName& d, const char* place, int number, const std::string& what) {
    throw AnalysisError(d.Text() + ", " + place + " " + std::to_string(number) + ": " + what);
}

void RequireFatigueDivisor(const FatigueDetailName& d, const char* place, int number, const std::string& name,
                           double value) {
    // A NaN fails isfinite, an infinity fails it too, and zero or a negative fails value > 0, so
    // every one of these is refused. The value is shown after conversion to a 32-bit Single.
    if (std::isfinite(value) && value > 0) return;
    FatigueFail(d, place, number,
                name + " = " + FormatGeneral(ToSingle(value)) +
                    " is not a positive number, so no fatigue ratio can be formed.");
}

Single ShearInWeld(const FatigueWeld& w, Single tau, double tw) {
    // Example: tau 40, tw 8, throat 5 gives 40 * 8 / (2 * 5) = 32. The product is formed in double
    // before the result is narrowed to Single.
    return w.Fillet() ? ToSingle(tau * tw / (2.0 * w.Throat())) : tau;
}

void RequireWeld(const FatigueDetailName& d, const char* place, int number, const FatigueWeld& w, const char* name,
                 double tw) {
    // Only a fillet weld divides by its throat and by tw in ShearInWeld, so other welds need
    // neither to be positive.
    if (!w.Fillet()) return;
    RequireFatigueDivisor(d, place, number, std::string("the throat a of weld ") + name, w.Throat());
    RequireFatigueDivisor(d, place, number, "the web thickness tw", tw);
}

double FiniteFatigueRatio(const FatigueDetailName& d, const char* place, int number, double ratio) {
    // The summaries read the ratio back as a 32-bit value: one beyond its
    // range, finite as it is here, would show there as "Inf".
    if (!FiniteAsShown(ratio))
        FatigueFail(d, place, number,
                    "the fatigue ratio is not a finite number. Check the stress ranges, the categories and the "
                    "partial factors.");
    return ratio;
}

void RequireFatigueFactors(const FatigueDetailName& d, const char* place, int number, const ProjectRecord& p,
                           const char* categoryName, Integer category) {
    // The category and gammaMf are the two divisors of DamageRatio.
    RequireFatigueDivisor(d, place, number, categoryName, category);
    RequireFatigueDivisor(d, place, number, "the partial factor gammaMf", p.GammaMf);
    // gammaFf only multiplies the range, so it need only be finite; zero or a negative value
    // passes.
    if (!std::isfinite(p.GammaFf))
        FatigueFail(d, place, number, "the partial factor gammaFf is not a number.");
}

double DamageRatio(const ProjectRecord& p, double range, Integer category) {
    // Example: gammaFf 1.0, range 50, category 80, gammaMf 1.35 gives 50 / (80 / 1.35) = 0.84375.
    return static_cast<double>(p.GammaFf) * range / (static_cast<double>(category) / p.GammaMf);
}

// Rounding goes through the formatted text, so the value is exactly the one column 3 shows.
// Example: 0.84375 becomes "0.844", read back as 0.844.
double Round3(double v) { return ShownRatio(FormatNumber(v, "0.000")); }

std::string StressTerm(const ProjectRecord& p, const std::string& stress, Integer category, int exponent) {
    return "[" + Num2(p.GammaFf) + "*" + stress + "/(" + Whole(category) + "/" + Num2(p.GammaMf) + ")]^" +
           std::to_string(exponent);
}

std::string RangeTerm(const ProjectRecord& p, Single range, Integer category, int exponent) {
    return StressTerm(p, Num1(range), category, exponent);
}

std::string BracketedRangeTerm(const ProjectRecord& p, Single range, Integer category, int exponent) {
    return StressTerm(p, "(" + Num1(range) + ")", category, exponent);
}

std::string SpanPlace(int span, Long L, int station) {
    // Station minus one times L is formed in 64 bits so a long span cannot overflow int. Example:
    // span 2, L 6000, station 11 gives 60000 / 20 = 3000, shown as "( 2/3000 mm)".
    const auto product = static_cast<long long>(station - 1) * static_cast<long long>(L);
    return "( " + std::to_string(span) + "/" + Whole(static_cast<double>(product) / 20.0) + " mm)";
}

std::string SupportPlace(int support) { return "( Support: " + Whole(support) + ")"; }

double SpliceStation(Single d, Long L) {
    // Example: d 1500, L 6000 gives 1500 * 20 / 6000 + 1 = 6. A distance of 0 gives station 1 and
    // a distance of L gives 21.
    return std::nearbyint(static_cast<double>(d) * 20.0 / static_cast<double>(L) + 1.0);
}

SplicePlace LocateSplice(const FatigueDetailName& d, const ProjectRecord& p, const FatigueBlockRec& b, int k) {
    const Single spanNo = b.SpliceSpan[k];
    const double rounded = std::nearbyint(static_cast<double>(spanNo));
    // The negated test also refuses a NaN span number, because every comparison with NaN is false.
    // Example: a stored 2.4 rounds to span 2.
    if (!(rounded >= 1 && rounded <= p.NumSpans))
        FatigueFail(d, "splice", k,
                    "its span number " + FormatGeneral(spanNo) + " is not a span of the girder (1 to " +
                        std::to_string(p.NumSpans) + ").");
    SplicePlace s;
    s.span = static_cast<int>(rounded);
    s.L = p.SpanLength[s.span];
    // L is the divisor in SpliceStation, so a zero or negative span length is refused before the
    // division.
    RequireFatigueDivisor(d, "splice", k, "the length of its span", static_cast<double>(s.L));
    const double station = SpliceStation(b.SpliceDist[k], s.L);
    // Distances up to half a station beyond either end still round into 1..21. Example: d = 1.02 L
    // gives 21.4, rounded to 21. A NaN distance fails the negated test.
    if (!(station >= 1 && station <= 21))
        FatigueFail(d, "splice", k,
                    "its distance " + FormatGeneral(b.SpliceDist[k]) + " mm lies outside span " +
                        std::to_string(s.span) + " (0 to " + std::to_string(s.L) + " mm).");
    s.station = static_cast<int>(station);
    return s;
}

ConfigRatio RangeRatio(const ProjectRecord& p, FatigueConfig c, const std::array<Single, 3>& range, Integer category,
                       int exponent, bool roundTerms) {
    ConfigRatio r;
    auto power = [exponent](double D) { return std::pow(D, exponent); };
    // The exponent's text is used only by the simultaneous equation; the other cases format it
    // through RangeTerm.
    const std::string m = std::to_string(exponent);
    switch (c) {
        case FatigueConfig::OneCrane:
            // One crane uses set 1 alone. Each equation ends with " = " and leaves the value to
            // column 3.
            r.ratio = power(DamageRatio(p, range[0], category));
            r.equation = RangeTerm(p, range[0], category, exponent) + " = ";
            break;
        case FatigueConfig::Independent: {
            const double t1 = power(DamageRatio(p, range[0], category));
            const double t2 = power(DamageRatio(p, range[1], category));
            // Sets 1 and 2 only; set 12 is ignored. Example with roundTerms: t1 0.84375 and t2
            // 0.1234 give 0.844 + 0.123 = 0.967.
            r.ratio = roundTerms ? static_cast<double>(ToSingle(Round3(t1))) + Round3(t2)
                                 : static_cast<double>(ToSingle(t1)) + t2;
            r.equation = RangeTerm(p, range[0], category, exponent) + " + " +
                         RangeTerm(p, range[1], category, exponent) + " = ";
            break;
        }
        case FatigueConfig::Simultaneous: {
            std::array<Single, 3> D{};
            // Each D is narrowed to Single before the powers are taken. Range[2] is set 12, both
            // cranes together.
            for (std::size_t s = 0; s < 3; ++s) D[s] = ToSingle(DamageRatio(p, range[s], category));
            r.ratio = power(D[0]) + power(D[1]) + power(D[2]);
            r.equation = Ratio3(D[0]) + "^" + m + " + " + Ratio3(D[1]) + "^" + m + " + " + Ratio3(D[2]) + "^" + m +
                         " = ";
            break;
        }
    }
    return r;
}

void WriteFatigueRow(DynArray2D<Text>& rows, int row, const std::string& label, std::string equation,
                     std::string ratio, const std::string& place) {
    // Columns 1 and 2 are filled here; SetRatioAndCriterion fills column 3 with the ratio and
    // column 4 with the criterion and place.
    rows(row, 1) = label;
    rows(row, 2) = std::move(equation);
    SetRatioAndCriterion(rows, row, std::move(ratio), place);
}

void WritePlaceRow(ResultsRec& r, const FatigueDetailName& d, const char* place, int row, const std::string& label,
                   std::string equation, double ratio, const std::string& where) {
    // The ratio is checked before it is formatted, so a non-finite value ends the run instead of
    // being written. The row number serves as the place number in the message.
    WriteFatigueRow(r.FatRows(d.number), row, label, std::move(equation),
                    FormatNumber(FiniteFatigueRatio(d, place, row, ratio), "0.000"), where);
}

void StationSearch::Write(DynArray2D<Text>& rows, int row, const std::string& label, std::string equation,
                          std::string ratio, const std::string& place) {
    written_ = true;
    // shown_ is read back from the column-3 text, so Takes compares with the rounded value.
    // Example: with "0.844" shown, an offer of 0.8441 is taken, but 0.844 is not.
    shown_ = ShownRatio(ratio);
    WriteFatigueRow(rows, row, label, std::move(equation), std::move(ratio), place);
}

void RedimFatigueRows(ResultsRec& r, int detail, int count) {
    // Rows 1..count, columns 1..4.
    r.FatRows(detail).redim(1, count, 1, 4);
    r.FatGov(detail).redim(1, 6);
}

void ChooseFatigueGoverning(ResultsRec& r, int detail) {
    GoverningByShownRatio(r.FatRows(detail), 4, r.FatGov(detail));
}

void RequireFiniteFatigueRows(const ResultsRec& r, bool monorail) {
    // All six details of the crane type are swept, selected or not. The message uses the detail's
    // own place word and the row number of the failing cell.
    for (const FatigueDetailName& d : monorail ? kMonorailDetails : kOverheadDetails) {
        if (const auto cell = FirstNonFiniteCell(r.FatRows(d.number)))
            FatigueFail(d, d.place, cell->row,
                        cell->what + " Check the stress ranges, the categories and the partial factors.");
    }
}

}  // namespace tavrik
