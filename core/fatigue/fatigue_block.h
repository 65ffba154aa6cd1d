#pragma once
// The fatigue details of one crane type as the assessment reads them. The
// project keeps both blocks in one generic record (six detail records, the
// splice arrays and seven parameter records); these views give its fields
// the names of the details they belong to.
#include "model/project.h"

namespace tavrik {

// A weld of a fatigue detail: only the exact text "FW" is a fillet weld;
// anything else counts as a full-penetration weld.
struct FatigueWeld {
    const FatigueParamRec& rec;
    bool Fillet() const { return rec.Text == "FW"; }
    Single Throat() const { return rec.Value; }
};

// A beam splice k = 1..4 of detail 5.
struct FatigueSplice {
    bool on = false;
    Single span = 0;  // whole span number held as a float
    Single dist = 0;  // mm from the span's left support
};

inline FatigueSplice SpliceOf(const FatigueBlockRec& b, int k) {
    return {IsTrue(b.SpliceOn[k]), b.SpliceSpan[k], b.SpliceDist[k]};
}

// The stiffener (overhead crane) or support plate (monorail) thickness is
// held as text; its value is read back with the locale-independent reader,
// which takes "." and "," alike.
Single StoredThickness(const FatigueBlockRec& b);

// The overhead crane's block.
struct OverheadFatigueBlock {
    const FatigueBlockRec& b;
    bool Check(int detail) const;
    Integer Fat1Cat() const { return b.Detail1.Cat1; }
    Integer Fat2Cat() const { return b.Detail2.Cat1; }
    Integer Fat3CatSigma() const { return b.Detail3.Cat1; }
    Integer Fat3CatTau() const { return b.Detail3.Cat2; }
    Integer Fat4CatTau() const { return b.Detail4.Cat1; }
    Integer Fat5Cat() const { return b.Detail5Cat; }
    Integer Fat6Cat() const { return b.Detail6.Cat1; }
    Single Fat6BearingLength() const { return b.Detail6.Value1; }
    FatigueWeld W1() const { return {b.Param1}; }  // top flange to web
    FatigueWeld W2() const { return {b.Param2}; }  // bottom flange to web
    FatigueWeld W3() const { return {b.Param3}; }  // at the support stiffener
    Single StiffenerThickness() const { return StoredThickness(b); }
};

// The monorail's block.
struct MonorailFatigueBlock {
    const FatigueBlockRec& b;
    bool Check(int detail) const;
    Integer FatR1Cat() const { return b.Detail1.Cat1; }
    Integer FatR2Cat() const { return b.Detail2.Cat1; }
    Integer FatR3CatSigma() const { return b.Detail3.Cat1; }
    Integer FatR3CatTau() const { return b.Detail3.Cat2; }
    Integer FatR4CatTau() const { return b.Detail4.Cat1; }
    Integer FatR5Cat() const { return b.Detail5Cat; }
    Integer FatR6CatSigma() const { return b.Detail6.Cat1; }
    Integer FatR6CatTau() const { return b.Detail6.Cat2; }
    FatigueWeld RW1() const { return {b.Param1}; }  // at the support
    FatigueWeld RW2() const { return {b.Param2}; }  // top flange to web at the support
    FatigueWeld RW3() const { return {b.Param3}; }  // top flange to web
    FatigueWeld RW4() const { return {b.Param4}; }  // bottom flange to web
    Single RWBearingLength() const { return b.Param6.Value; }
    Single RWStiffenerThickness() const { return StoredThickness(b); }
};

// The selection flag of detail 1..6 (detail 5 has a field of its own);
// nullptr for any other number.
inline const Boolean* DetailFlagOf(const FatigueBlockRec& b, int detail) {
    switch (detail) {
        case 1: return &b.Detail1.Check;
        case 2: return &b.Detail2.Check;
        case 3: return &b.Detail3.Check;
        case 4: return &b.Detail4.Check;
        case 5: return &b.Detail5Check;
        case 6: return &b.Detail6.Check;
        default: return nullptr;
    }
}

// Detail 1..6 selected.
inline bool DetailChecked(const FatigueBlockRec& b, int detail) {
    const Boolean* flag = DetailFlagOf(b, detail);
    return flag && IsTrue(*flag);
}

inline bool OverheadFatigueBlock::Check(int detail) const { return DetailChecked(b, detail); }
inline bool MonorailFatigueBlock::Check(int detail) const { return DetailChecked(b, detail); }

}  // namespace tavrik
