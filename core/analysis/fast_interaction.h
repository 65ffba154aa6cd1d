#pragma once
// The fast walk's search of the interaction records (interaction.h).
//
// The walk hands over each row i of positions: A, the span loads plus crane 1
// at train step i, and crane 2 at each of the row's own steps j, with the
// row's extremes of crane 2's contribution per station. A ratio never falls
// as |My|, |Mz| or |Vz| grows (for the sign of My it judges), so its value
// at the row's greatest magnitudes bounds every position of the row; the
// extremes of Vz include the shear on the other side of the wheels that
// stand on a station, which the section check is judged with as well; the
// support-moment buckling case and the von Mises stress of a monorail's
// flange are bounded through the checks as well. A station whose bound
// cannot beat the span's record is passed over. A row with crane 2 placed
// for it alone tries the positions of its extremes first, and its other
// positions only while the bound still leaves room. Before the rows, the
// position (i, 0) of every row is tried near its wheels, so that the
// records start close to their final values. Values are formed exactly as
// the walk forms its envelope records.
//
// Where crane 2 steps on its own, the rows of a run share its positions,
// and both the rows and the steps are taken in blocks. A block of rows is
// bounded as one (the extremes of its rows' values without crane 2 with
// the extremes of crane 2 over all their steps) before any row of it is;
// crane 2's steps are grouped into blocks, and a tree of blocks keeps per
// station the extremes of crane 2's contribution over each block. A row is
// searched from the tree's root down, a block only while its own bound
// leaves room above the record. So the cost stays near the analysis's own
// also on long girders, where the ratios of many rows lie close together.
//
// Of equal ratios the record keeps the first position in the order of the
// position-by-position walk (i, then j, then the station) among those
// evaluated; a row or block whose bound only equals the record is not
// searched.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/fast_walk_parts.h"
#include "analysis/interaction.h"

namespace tavrik::fastwalk {

// Crane 2 at the positions of one row: slot0[j] for j = 0..count - 1.
// `lasting`: the effects stay in place until the next Flush (the crane-2
// steps of the walk's current run, which the step tree covers); otherwise
// they serve this row alone.
struct RowPositions {
    const Evaluator::CraneEffect* slot0 = nullptr;
    int count = 0;
    bool lasting = false;
};

// Extremes of crane 2's contribution over blocks of the steps of one run: a
// binary tree over blocks of consecutive steps, per node and station the
// greatest and least My, Vz and Mz (Vz also on the other side of wheels that
// stand on the station) as 32-bit values rounded outwards, so that they
// bound every step of the node.
class StepTree {
public:
    // Steps first..last (first <= last), none added yet.
    void Reset(int stations, int first, int last);
    // Crane 2 at step k: its station values, channel c at B[c * S + st],
    // and Vz on the other side of its wheels that stand on a station (in
    // `effect`). The steps come in falling order.
    void Add(int k, const double* B, const Evaluator::CraneEffect& effect);
    // Forms the inner nodes from the blocks added so far; `tick` now and then.
    void Refresh(const std::function<void()>& tick);

    static constexpr int kRoot = 1;
    bool Leaf(int node) const { return node >= leaves_; }
    int Lo(int node) const { return lo_[static_cast<std::size_t>(node)]; }
    int Hi(int node) const { return hi_[static_cast<std::size_t>(node)]; }
    // My max, My min, Vz max, Vz min, Mz max, Mz min at station st. Only a
    // node that holds an added step has them.
    const float* At(int node, int st) const { return &v_[(static_cast<std::size_t>(node) * S_ + st) * 6]; }

private:
    // The block being added to, in full precision until the next begins.
    void Store();

    int S_ = 0, first_ = 0, block_ = 1, leaves_ = 1;
    std::vector<int> lo_, hi_;
    // A node's values are written once one of its blocks is added (the
    // memory is not touched before: on a long girder it is large).
    std::unique_ptr<float[]> v_;
    std::size_t size_ = 0;
    std::vector<char> held_;   // per node: holds an added step
    int changedLo_ = 0, changedHi_ = -1;  // blocks stored since the last Refresh
    int open_ = -1;            // node of the block in `acc_`, -1 none
    std::vector<double> acc_;  // per station the six extremes
};

class InteractionSearch {
public:
    // `tick` is called now and then while the search works on its own, so
    // that the run can keep the windows painted.
    InteractionSearch(const Model& m, const Evaluator& ev, const InteractionRatios& ratios,
                      std::function<void()> tick);

    // A run of rows whose crane-2 steps first..last stay in place (the
    // effects a lasting row points to); the steps are added as the walk
    // forms them, each before the row of its number. Flush first.
    void BeginRun(int first, int last) { tree_.Reset(S_, first, last); }
    void AddStep(int k, const double* B, const Evaluator::CraneEffect& effect) { tree_.Add(k, B, effect); }

    // Row i. `best` holds the extremes of crane 2's contribution over the
    // row's positions (ULS trackers: My, Vz, Mz, Vy, each max then min), with
    // the crane-2 step i + j of each, the shear also on the other side of
    // its wheels (Best::EnvelopeKey). `jumps1`: the stations crane 1's
    // `nJumps1` wheels stand on. Lasting rows come in falling order and
    // share `best`, which grows with each (the suffix of the run's steps);
    // they wait for the rest of their block.
    void Row(int i, const double* A, const Best& best, const WheelSetRec& crane1, const SideJumps& jumps1,
             int nJumps1, const RowPositions& row);

    // Tries the position (i, 0) of every row before the rows are met, at the
    // stations of the spans its wheels stand on and beside them, so that the
    // records start near their final values and bounds of rows met early,
    // far from a span, seldom leave room above them. `crane1` and `crane2`
    // are the cranes of that position, `U` the span loads' values.
    void Seed(int i, const double* U, const Evaluator::CraneEffect& crane1, const Evaluator::CraneEffect& crane2);

    // Searches the rows still waiting while their crane-2 effects are in
    // place: the walk calls it before it overwrites them and at its end.
    void Flush() { EndBlock(); }

    // Writes the records into the interaction arrays of m.Results, which the
    // driver has dimensioned.
    void Publish(Model& m) const;

private:
    // The forms judged at a station, then the support-moment buckling case.
    enum Form { kSecPos, kSecNeg, kLtbPos, kMises, kLtbNeg, kForms };
    static constexpr int kStationForms = kLtbNeg;

    struct Record {
        Single ratio = 0;
        int i = -1, j = -1, s = -1;  // i -1: never replaced (the zero start)
        std::array<Single, 4> v{};   // My, Vz, Mz, Vy; buckling support case: myG, myMid, myO, mzG
        Single s1 = 0, a1 = 0, s5 = 0, a5 = 0;
    };

    // A station of a row (or the span's ends, for the support-moment case)
    // whose bound leaves room above its record (once the positions of the
    // row's extremes are tried, where the row has its own). A lasting row's
    // tasks are searched when its block of rows is complete.
    struct Task {
        int i = 0, span = 0;
        int s = 0;                                  // station 0..20; -1 the support-moment case
        std::array<Single, kStationForms> bound{};  // per station form
        // Support case: what the row holds at each end that can govern.
        std::array<InteractionRatios::SupportRange, 2> ends{};
        int nEnds = 0;
        // The row's values without crane 2: at the station My, Vz, Mz, Vy;
        // for the support case My at the ends and the middle and Mz at the ends.
        std::array<double, 5> a{};
        // What Vz and Vy of the station gain on the other side of crane 1's
        // wheels that stand on it.
        std::array<double, 2> across{};
        Single s1 = 0, a1 = 0;  // wheel 1 of the row
        RowPositions row;
    };

    // Lasting rows waiting for the rest of their block.
    struct Waiting {
        Task row;              // i, wheel 1 and the positions
        std::size_t at = 0;    // its values in block_
        SideJumps jumps{};     // the stations its crane 1's wheels stand on
        int nJumps = 0;
    };
    static constexpr int kBlockRows = 16;
    // Bounds the waiting rows as one at every station and the span ends,
    // and searches the rows of those that leave room.
    void EndBlock();

    Record& Rec(Form f, int span) { return recs_[static_cast<std::size_t>(f * n_ + span)]; }
    const Record& Rec(Form f, int span) const { return recs_[static_cast<std::size_t>(f * n_ + span)]; }
    bool Wanted(const Task& t, Form f) const;
    // The station forms' bounds of a row or block whose crane-2 extremes at
    // the station are hi (My, Vz, Mz greatest) and lo (least), added to t.a.
    void StationBounds(Task& t, const double hi[3], const double lo[3]) const;
    // The ends of span t.span that can govern the support-moment case, with
    // what positions whose crane-2 My and Mz at the ends and the middle lie
    // between lo and hi hold there.
    void SupportEnds(Task& t, const double hi[3][2], const double lo[3][2]) const;

    // A row of its own (not lasting): the positions of its extremes in
    // `best` are tried at once, and the rest only where its bound still
    // leaves room.
    void Station(int i, int span, int s, const double* A, const Best& best, const Task& row);
    void Support(int i, int span, const double* A, const Best& best, const Task& row);
    void Walk(const Task& t);
    // Searches the tasks of lasting rows.
    void WalkTasks();
    // The steps of node (within first..last) of a lasting row; `u` the
    // task with the node's bounds.
    void Descend(const Task& u, int node, int first, int last);
    // The task with the bounds of the node's steps, and whether some step
    // of the node could beat a record of the task: the greatest bound that
    // leaves room, or a negative number.
    double NodeBounds(Task& u, int node) const;
    void TrySteps(const Task& t, int first, int last);
    void Put(const Task& t);
    // The position of crane 2 at step j of the task's row, whose values at
    // the station are t.a + b; `crane2` its effect.
    void TryStation(const Task& t, int j, const std::array<double, 4>& b, const Evaluator::CraneEffect& crane2);
    void TrySupport(const Task& t, const Evaluator::CraneEffect& e, int j);

    const Evaluator& ev_;
    const InteractionRatios& ratios_;
    std::function<void()> tick_;
    bool flange_ = false;
    int n_ = 0, S_ = 0;
    std::vector<Long> L_;
    std::vector<Record> recs_;
    std::vector<Task> tasks_;  // room for a block of rows: no allocation while walking
    StepTree tree_;
    // The waiting rows: their values (channel c, station st at c * S + st),
    // the extremes of My, Vz and Mz over them (max then min, per station),
    // and the crane-2 extremes of the lowest of them.
    std::vector<Waiting> waiting_;
    std::vector<double> block_, blockHi_, blockLo_;
    const Best* blockBest_ = nullptr;
};

}  // namespace tavrik::fastwalk
