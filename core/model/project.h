/*
 * Holds the saved inputs as plain records. Detail records and text-and-value parameters nest in a
 * fatigue block, and the project record carries one such block per crane type beside its span,
 * crane, load, profile, rail, buckling, material and safety-factor inputs. Fixed-bound arrays
 * throw std::out_of_range outside their declared bounds, while the two profile lists are resized
 * at run time.
 */
#pragma once
// The project record: every input that is saved, in project-file order.
#include "model/profile.h"
#include "model/vb_types.h"

namespace tavrik {

struct FatigueDetailRec {
    Boolean Check = kFalse;
    Integer Cat1 = 0;
    Integer Cat2 = 0;
    Single Value1 = 0;
    Single Value2 = 0;
    bool operator==(const FatigueDetailRec&) const = default;
};

struct FatigueParamRec {
    tavrik::Text Text;  // weld type "FW"/"FP", or a thickness held as text
    Single Value = 0;
    bool operator==(const FatigueParamRec&) const = default;
};

struct FatigueBlockRec {
    FatigueDetailRec Detail1, Detail2, Detail3, Detail4;
    Boolean Detail5Check = kFalse;
    Integer Detail5Cat = 0;
    BoundedArray<Boolean, 1, 10> SpliceOn{};
    BoundedArray<Single, 1, 10> SpliceSpan{};
    BoundedArray<Single, 1, 10> SpliceDist{};
    BoundedArray<Single, 1, 10> SpliceSpare{};
    FatigueDetailRec Detail6;
    FatigueParamRec Param1, Param2, Param3, Param4, Param5, Param6, Param7;
    bool operator==(const FatigueBlockRec&) const = default;
};

struct ProjectRecord {
    Text ProjectName;
    Text ProjectIdent;
    BoundedArray<Long, 1, 30> SpanLength{};
    Single BeamLength = 0;
    Integer NumSpans = 0;
    Boolean SpansChecked = kFalse;
    // Reserved bytes take part in the defaulted comparison, so two records that differ only there
    // compare unequal.
    ReservedBytes<4> Reserved1{};
    Single MinCraneDistance = 0;
    Single GangwayLoad = 0;
    Integer NumCranes = 0;
    Single LoadPosition = 0;
    Boolean LoadFixed = kFalse;
    // The report prints "Acting Independently" for 1 and "Acting Simultaneously" for any other
    // value, and only when NumCranes is 2.
    Integer CraneOperation = 0;
    ReservedBytes<4> Reserved2{};
    Integer ClassIndexBoth = 0;
    Integer CraneClass1 = 0, CraneClass2 = 0, MonorailClass = 0;
    Single Psi1V = 0, Psi1H = 0, Psi2V = 0, Psi2H = 0;
    BoundedArray<Single, 1, 8> WheelVk{};
    BoundedArray<Single, 1, 8> WheelHk{};
    BoundedArray<Single, 1, 6> WheelSpacing{};
    DynArray<ProfileRec> ProfileLibrary;  // lower bound 0
    DynArray<ProfileRec> SpanProfile;     // 1 To 30
    Boolean IncludeBeamDeadLoad = kFalse;
    Integer Reserved3 = 0;
    Boolean LoadsInY = kFalse;
    Integer CraneType = 0;     // 1 overhead crane, 2 monorail
    Integer BeamSupport = 0;   // 1 non-rigid end post, 2 rigid end post
    Integer LoadLevel = 0;     // 1 top of rail .. 4 lower flange
    Text RailName;
    Integer RailMounting = 0;  // 1 rigid, 2 not rigid, 3 elastomeric pad
    Boolean IncludeRailDeadLoad = kFalse;
    Integer LTBCurveCase = 0;  // 2 general case, 3 rolled or welded I-sections
    Boolean DefaultCFactors = kFalse;
    Single C1EndPos = 0, C2EndPos = 0, C3EndPos = 0;
    Single C1MidPos = 0, C2MidPos = 0, C3MidPos = 0;
    Single C1EndNeg = 0, C2EndNeg = 0, C3EndNeg = 0;
    Single C1MidNeg = 0, C2MidNeg = 0, C3MidNeg = 0;
    Single MonorailWheelN = 0;
    // Both blocks are kept whatever CraneType is. The report's fatigue-details block reads the
    // overhead block or the monorail block, and the same detail number names a different place in
    // each.
    FatigueBlockRec FatigueBlockOverhead;
    FatigueBlockRec FatigueBlockMonorail;
    Text MaterialName;
    Single Fyk = 0;
    Single EtaShear = 0;
    Single LambdaLT0Rolled = 0, LambdaLT0Welded = 0;
    Single BetaRolled = 0, BetaWelded = 0;
    Single GammaM0 = 0, GammaM1 = 0, GammaFf = 0, GammaMf = 0;
    Single DeflLimitY = 0, DeflLimitZ = 0;
    Single GammaULS = 0, GammaSLS = 0;
    ReservedBytes<4> Reserved4{};
    Single Wheelbase1 = 0, Wheelbase2 = 0, TrainLength = 0;
    // Held as a Single but read as a flag: the report prints the constant-distance option only
    // when the value equals exactly 1.0.
    Single ConstantCraneDistance = 0;
    ReservedBytes<32> Reserved5{};
    Integer LoadStartStopOutside = 0;  // 1 when the train starts and stops outside
    ReservedBytes<20> Reserved6{};

    // Floats are compared by value, so a record holding a NaN in any Single is unequal even to a
    // copy of itself.
    bool operator==(const ProjectRecord&) const = default;
};

}  // namespace tavrik
