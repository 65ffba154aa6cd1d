// Opens arbitrary bytes as a project file the way the program does and, when
// the file is accepted, runs a whole Calculate with the design checks and the
// fatigue assessment, as the program registers them. Besides the sanitizers'
// findings and hangs, it stops on a refused file that changed the project,
// on a run whose outcome and results disagree, and on a completed run that
// any result table would show with a value that is not a finite number.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "analysis/analysis_error.h"
#include "analysis/calculation.h"
#include "analysis/input_check.h"
#include "analysis/moving_load.h"
#include "analysis/shown_values.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_input.h"
#include "fatigue/fatigue_run.h"
#include "files/project_file.h"
#include "files/rail_lookup.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "tables/detailed_results.h"
#include "tables/load_steps.h"
#include "tables/summaries.h"

using namespace tavrik;

namespace {

constexpr int kMostSteps = 2000;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// The program after start-up: tables read, the default project shown, the
// checks and the fatigue assessment registered; and a file to open.
struct Program {
    Model start;
    RunOptions options;
    std::string file;
};

// Made once and kept for the life of the process (never destroyed, so that
// the file can still be removed at exit).
const Program& Started() {
    static const Program* const program = [] {
        auto* p = new Program;
        const TableLoadResult t = LoadTables(TAVRIK_DATA_DIR, p->start.Tables);
        if (!t.ok) {
            std::fprintf(stderr, "%s\n", t.message.c_str());
            std::abort();
        }
        SetDefaultProject(p->start);
        RegisterDesignChecks(p->options);
        RegisterFatigue(p->options);
        RegisterFatigueInputCheck(p->options);
        std::string name = "/tmp/tavrik-open-calculate-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) std::abort();
        ::close(fd);
        p->file = name;
        return p;
    }();
    static const bool removeAtExit = std::atexit([] { ::unlink(Started().file.c_str()); }) == 0;
    (void)removeAtExit;
    return *program;
}

// Every cell of a table, its column captions included, shows finite numbers.
void RequireFiniteTable(const ResultTable& t) {
    for (int c = 0; c < t.ColumnCount(); ++c) Require(!NonFiniteNumberIn(t.Column(c).caption));
    for (int r = 0; r < t.RowCount(); ++r)
        for (int c = 0; c < t.CellCount(r); ++c) Require(!NonFiniteNumberIn(t.TextAt(r, c)));
}

// The main window's summaries, every table of the detailed-results window
// and the load-step table.
void RequireFiniteTables(const Model& m) {
    for (const ResultTable& t : {WriteSummaryGoverning(m), WriteSummaryULS(m), WriteSummaryULSSLS(m),
                                 WriteSummaryULSSLSFLS(m), WriteLoadStepList(m)})
        RequireFiniteTable(t);
    for (const char* node : {"MyVz max/min", "MzVy max/min", "Reactions", "Uz/Uy", "Static", "Fatigue",
                             "FLS - Crane 1", "FLS - Crane 2"})
        if (const auto t = DetailedResultTable(m, node)) RequireFiniteTable(*t);
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    if (std::fclose(f) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Program& program = Started();
    WriteFile(program.file, data, size);

    Model m = program.start;
    const FileResult opened = OpenProjectFile(program.file, m);
    if (!opened.ok) {
        Require(!opened.message.empty());
        Require(m.Project == program.start.Project);
        return 0;
    }

    // What the main window does with an opened project before the user can
    // press Calculate: a rail the table does not hold gives way to the one
    // in use, and a fixed load position never starts or stops outside.
    if (!SelectRailByName(m, m.Project.RailName)) m.Project.RailName = m.Work.CurrentRail.Designation;
    if (IsTrue(m.Project.LoadFixed)) m.Project.LoadStartStopOutside = 0;

    // A run's time grows with the girder's length, one pass of every
    // limit state per 200 mm step, and all steps are walked alike. Under the
    // sanitizers a girder of 400 m takes seconds, so longer ones, sound
    // input though they are, are left out lest they count as hangs.
    // A train far longer than the girder, or a girder of more steps than
    // the analysis counts, has no step plan: the run refuses it at once.
    Model probe = m;
    CheckInput(probe);
    FormRunLengths(probe.Project);
    try {
        if (PlanSteps(probe).D > kMostSteps) return 0;
    } catch (const AnalysisError&) {
    }

    const RunOutcome run = RunCalculation(m, nullptr, program.options);
    Require(run.ok == (run.status == RunStatus::Completed));
    Require(run.ok == IsTrue(m.Status.ResultsValid));
    Require(run.ok || run.status != RunStatus::Failed || !run.message.empty());
    if (run.ok) RequireFiniteTables(m);
    return 0;
}
