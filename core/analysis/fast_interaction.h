#pragma once
// The fast walk's search of the interaction records (interaction.h).
//
// The walk hands over each row i of positions: A, the span loads plus crane 1
// at train step i, and crane 2 at each of the row's own steps j, with the
// row's extremes of crane 2's contribution per station. A ratio never falls
// as |My|, |Mz| or |Vz| grows (for the sign of My it judges), so its value
// at the row's greatest magnitudes bounds every position of the row; the
// support-moment buckling case is bounded through the checks as well. A
// station whose bound cannot beat the span's record is passed over;
// otherwise the positions of the row's extremes are tried first, and only
// when the bound still leaves room is every position of the row evaluated.
// Before the rows, the position (i, 0) of every row is tried near its
// wheels, so that the records start close to their final values. Values are
// formed exactly as the walk forms its envelope records.
//
// Of equal ratios the record keeps the first position in the order of the
// position-by-position walk (i, then j, then the station) among those
// evaluated; a row whose bound only equals the record is not walked.
#include <array>
#include <vector>

#include "analysis/fast_walk_parts.h"
#include "analysis/interaction.h"

namespace tavrik::fastwalk {

// Crane 2 at the positions of one row: slot0[j] for j = 0..count - 1.
// `lasting`: the effects stay in place until the next Flush (the crane-2
// steps of the walk's current run); otherwise they serve this row alone.
struct RowPositions {
    const Evaluator::CraneEffect* slot0 = nullptr;
    int count = 0;
    bool lasting = false;
};

class InteractionSearch {
public:
    InteractionSearch(const Model& m, const Evaluator& ev, const InteractionRatios& ratios);

    // Row i. `best` holds the extremes of crane 2's contribution over the
    // row's positions (ULS trackers: My, Vz, Mz, Vy, each max then min), with
    // the crane-2 step i + j of each.
    void Row(int i, const double* A, const Best& best, const WheelSetRec& crane1, const RowPositions& row);

    // Tries the position (i, 0) of every row before the rows are met, at the
    // stations of the spans its wheels stand on and beside them, so that the
    // records start near their final values and bounds of rows met early,
    // far from a span, seldom leave room above them. `crane1` and `crane2`
    // are the cranes of that position, `U` the span loads' values.
    void Seed(int i, const double* U, const Evaluator::CraneEffect& crane1, const Evaluator::CraneEffect& crane2);

    // Walks the positions put aside (see Task) while their crane-2 effects
    // are in place: the walk calls it before it overwrites them and at its end.
    void Flush();

    // Writes the records into the interaction arrays of m.Results, which the
    // driver has dimensioned.
    void Publish(Model& m) const;

private:
    enum Form { kSecPos, kSecNeg, kLtbPos, kLtbNeg, kForms };

    struct Record {
        Single ratio = 0;
        int i = -1, j = -1, s = -1;  // i -1: never replaced (the zero start)
        std::array<Single, 4> v{};   // My, Vz, Mz, Vy; buckling support case: myG, my10, myO, mzG
        Single s1 = 0, a1 = 0, s5 = 0, a5 = 0;
    };

    // A station of a row (or the span's ends, for the support-moment case)
    // whose bound leaves room above its record once the positions of the
    // row's extremes are tried. Its positions are walked later, against the
    // records as they stand then, which by the end of a run are mostly far
    // above the bounds of the rows met early.
    struct Task {
        int i = 0, span = 0;
        int s = 0;                      // station 0..20; -1 the support-moment case
        std::array<Single, 3> bound{};  // per station form
        // Support case: what the row holds at each end that can govern.
        std::array<InteractionRatios::SupportRange, 2> ends{};
        int nEnds = 0;
        // The row's values without crane 2: at the station My, Vz, Mz, Vy;
        // for the support case My at stations 1, 10, 21 and Mz at 1, 21.
        std::array<double, 5> a{};
        Single s1 = 0, a1 = 0;  // wheel 1 of the row
        RowPositions row;
    };

    Record& Rec(Form f, int span) { return recs_[static_cast<std::size_t>(f * n_ + span)]; }
    bool Wanted(const Task& t, Form f) const;

    void Station(int i, int span, int s, const double* A, const Best& best, const Task& row);
    void Support(int i, int span, const double* A, const Best& best, const Task& row);
    void Walk(const Task& t);
    void Put(const Task& t);
    void TryStation(const Task& t, int j, const std::array<Single, 4>& v, const WheelSetRec& crane2);
    void TrySupport(const Task& t, const Evaluator::CraneEffect& e, int j);

    const Evaluator& ev_;
    const InteractionRatios& ratios_;
    int n_ = 0, S_ = 0;
    std::vector<Long> L_;
    std::vector<Record> recs_;
    std::vector<Task> tasks_;  // capacity fixed at the start: no allocation while walking
};

}  // namespace tavrik::fastwalk
