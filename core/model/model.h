#pragma once
// The program's shared data, grouped: the project, the tables read at
// start-up, the working records and the status flags, and the results.
// Every procedure takes the parts it needs by reference.
#include "model/analysis_state.h"
#include "model/profile.h"
#include "model/project.h"
#include "model/rail.h"
#include "model/results.h"
#include "model/vb_types.h"

namespace tavrik {

// Filled once at start-up from the three table files, never changed afterwards.
struct TableSet {
    DynArray<ProfileRec> ProfileTable;    // 0 To n
    DynArray<SteelGradeRec> SteelGrades;  // 0 To n
    DynArray<RailRec> RailTable;          // 0 To n
};

// Working records, crane-class tables and report/drawing globals.
struct WorkingSet {
    BoundedArray<Text, 0, 10> CraneClassNames{};
    BoundedArray<Single, 0, 10> LambdaSigmaTable{};
    BoundedArray<Single, 0, 10> LambdaTauTable{};

    ProfileRec CurrentProfile;
    ProfileRec EmptyProfile;  // never written: copying it clears a record
    ProfileRec LastRolledProfile, LastSymProfile, LastUnsymProfile;
    Text FirstLibrarySeries;
    DynArray<ProfileRec> DistinctProfiles;  // 1 To k, built by the sketches
    Integer ReferenceProfileIndex = 0;      // the entry of DistinctProfiles that stands for the girder

    RailRec CurrentRail;
    Integer RailIndex = 0;
    Text SteelGradeName;
    Integer SteelGradeIndex = 0;
    Single Epsilon = 0;

    // Never saved; rebuilt by each user right before use.
    Text CombTextULS, CombTextSLS, CombTextFLS;

    // The printed report's text grid (measured again for every copy) and its
    // current print line in lines from the top of the printable area.
    Integer ReportFontSize = 0;
    Integer LinesPerPage = 0;
    Integer CharsPerLine = 0;
    Integer LeftMargin = 0;
    Integer RightMargin = 0;
    DynArray<Integer> ColStops1, ColStops2, ColStops3, ColStops4;  // 1 To 4
    Single PrintPosY = 0;
    Long TitleColor = 0;
    DynArray<Single> LineWidth;   // 1 To 4
    DynArray<Text> UnitStress;    // 1 To 5
};

struct StatusFlags {
    Boolean ResultsValid = kFalse;
    Boolean InputOK = kFalse;
    Text ProjectFileName;
    Text CurrentFilePath;
    Integer PrintScope = 0;  // 1 ULS, 2 ULS+SLS, 3 ULS+SLS+FLS, 4 Compressed
    Integer FileNumber = 0;
};

struct Model {
    ProjectRecord Project;
    TableSet Tables;
    WorkingSet Work;
    StatusFlags Status;
    ResultsRec Results;
    AnalysisState Analysis;
};

// RGB as the platform's colour value: red in the low byte.
inline constexpr Long Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace tavrik
