/*
 * Reads, writes and checks the binary project file. The Visit functions list the fields once, in
 * file order. Running them with a Writer serializes a record, and running them with a Reader
 * parses one. The byte layout is therefore exactly the sequence of io calls: little-endian
 * numbers, texts with a two-byte length, fixed arrays without a count, and two profile arrays with
 * a dimension, count and lower-bound header. Checker finds the first value outside its rules, both
 * before saving and after parsing. SaveProjectFile and OpenProjectFile wrap these steps with
 * file-system checks and messages.
 */
#include "files/project_file.h"

#include "files/regular_file.h"
#include "files/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>
#include <utility>

namespace tavrik {
namespace {

namespace fs = std::filesystem;

// A profile element whose six texts are all empty; every element takes at
// least this many bytes, which bounds what an element count may claim.
constexpr std::size_t kMinProfileBytes = 736;
// The longest text a two-byte length field can carry. Writer cuts longer texts to this length, and
// Checker reports them before any save.
constexpr std::size_t kMaxTextBytes = 0xFFFF;
// The bounds the span-profile list must have. ParseProject widens a shorter list up to the upper
// bound.
constexpr int kSpanProfileLower = 1;
constexpr int kSpanProfileUpper = 30;

// Picks the bound rules and the name that Reader::profiles uses in its messages; Writer ignores
// it.
enum class ArrayKind { Library, Spans };

// ---------------------------------------------------------------------------
// The layout, written once for both directions. IO is Writer or Reader; Rec is
// the record, const for writing.

template <class IO, class D>
void VisitDetail(IO& io, D& d) {
    // Each io call reads or writes the next field, so the order of these calls is the file layout.
    // Moving, adding or removing a call shifts every later byte and stops existing files from
    // reading.
    io(d.Check);
    io(d.Cat1);
    io(d.Cat2);
    io(d.Value1);
    io(d.Value2);
}

template <class IO, class P>
void VisitParam(IO& io, P& p) {
    io(p.Text);
    io(p.Value);
}

template <class IO, class B>
void VisitBlock(IO& io, B& b) {
    VisitDetail(io, b.Detail1);
    VisitDetail(io, b.Detail2);
    VisitDetail(io, b.Detail3);
    VisitDetail(io, b.Detail4);
    // Detail 5 is stored as a check and a category only, between Detail4 and the splice fields.
    io(b.Detail5Check);
    io(b.Detail5Cat);
    io(b.SpliceOn);
    io(b.SpliceSpan);
    io(b.SpliceDist);
    io(b.SpliceSpare);
    VisitDetail(io, b.Detail6);
    VisitParam(io, b.Param1);
    VisitParam(io, b.Param2);
    VisitParam(io, b.Param3);
    VisitParam(io, b.Param4);
    VisitParam(io, b.Param5);
    VisitParam(io, b.Param6);
    VisitParam(io, b.Param7);
}

template <class IO, class P>
void VisitProfile(IO& io, P& p) {
    io(p.Series);
    io(p.Fab);
    io(p.Name);
    io(p.TableIndex);
    io(p.CType);
    // Reserved fields are still visited so that later fields keep their offsets and the stored
    // bytes are written back as they were read.
    io(p.Reserved1);
    io(p.ReinfType);
    io(p.ReinfText);
    io(p.Reinforced);
    io(p.DisplayName);
    io(p.UsedInProject);
    io(p.H);
    io(p.B1);
    io(p.B2);
    io(p.Tw);
    io(p.Tf1);
    io(p.Tf2);
    io(p.R);
    io(p.Reserved2);
    io(p.PlateH);
    io(p.PlateB);
    io(p.PlateT);
    io(p.TfMax);
    io(p.Reserved3);
    io(p.Reserved4);
    io(p.A);
    io(p.It);
    io(p.Iy);
    io(p.Iz);
    io(p.IzLoadedFlange);
    io(p.IzTopFlange);
    io(p.IzBottomFlange);
    io(p.Iw);
    io(p.Reserved5);
    io(p.GIt);
    io(p.EIw);
    io(p.Mass);
    io(p.EzEl);
    io(p.EzEffPos);
    io(p.EzEffNeg);
    io(p.EzPl);
    io(p.RolledFlag);
    io(p.Hw);
    io(p.D);
    io(p.CTop);
    io(p.CBottom);
    io(p.FlangeClassTop);
    io(p.FlangeClassBottom);
    io(p.WebFatigueClass);
    io(p.WebClassPos);
    io(p.WebClassNeg);
    io(p.ClassPos);
    io(p.ClassNeg);
    io(p.Av);
    io(p.WyPos);
    io(p.WyNeg);
    io(p.WelY1);
    io(p.WelY2);
    io(p.WelYMin);
    io(p.WplY);
    io(p.WelZ);
    io(p.Reserved6);
    io(p.WplZTopFlange);
    io(p.WplZBottomFlange);
    io(p.WeffPos1);
    io(p.WeffPos2);
    io(p.WeffNeg1);
    io(p.WeffNeg2);
    io(p.VzRd);
    io(p.VplzRd);
    io(p.MyRdPos);
    io(p.MyRdPosTop);
    io(p.MyRdPosBottom);
    io(p.MyRdNeg);
    io(p.MyRdNegTop);
    io(p.MyRdNegBottom);
    io(p.Reserved7);
    io(p.MzRd);
    io(p.LtbLength);
    io(p.Reserved8);
    io(p.Mcr);
    io(p.Reserved9);
    io(p.ChiLT);
    io(p.Kc);
    io(p.Zs);
    io(p.Zg);
    io(p.ZjPos);
    io(p.ZjNeg);
    io(p.MyEdLtb);
    io(p.MzEdLtb);
    io(p.C1Used);
    io(p.DistinctProfileNo);
    io(p.Reserved10);
    io(p.ReservedText1);
    io(p.ReservedText2);
    io(p.ReservedText3);
    io(p.ReservedText4);
    io(p.ReservedText5);
}

template <class IO, class R>
void VisitProject(IO& io, R& p) {
    io(p.ProjectName);
    io(p.ProjectIdent);
    io(p.SpanLength);
    io(p.BeamLength);
    io(p.NumSpans);
    io(p.SpansChecked);
    io(p.Reserved1);
    io(p.MinCraneDistance);
    io(p.GangwayLoad);
    io(p.NumCranes);
    io(p.LoadPosition);
    io(p.LoadFixed);
    io(p.CraneOperation);
    io(p.Reserved2);
    io(p.ClassIndexBoth);
    io(p.CraneClass1);
    io(p.CraneClass2);
    io(p.MonorailClass);
    io(p.Psi1V);
    io(p.Psi1H);
    io(p.Psi2V);
    io(p.Psi2H);
    io(p.WheelVk);
    io(p.WheelHk);
    io(p.WheelSpacing);
    // The two profile arrays carry their own size header, so the offset of every later field
    // depends on how many sections the file holds.
    io.profiles(p.ProfileLibrary, ArrayKind::Library);
    io.profiles(p.SpanProfile, ArrayKind::Spans);
    io(p.IncludeBeamDeadLoad);
    io(p.Reserved3);
    io(p.LoadsInY);
    io(p.CraneType);
    io(p.BeamSupport);
    io(p.LoadLevel);
    io(p.RailName);
    io(p.RailMounting);
    io(p.IncludeRailDeadLoad);
    io(p.LTBCurveCase);
    io(p.DefaultCFactors);
    io(p.C1EndPos);
    io(p.C2EndPos);
    io(p.C3EndPos);
    io(p.C1MidPos);
    io(p.C2MidPos);
    io(p.C3MidPos);
    io(p.C1EndNeg);
    io(p.C2EndNeg);
    io(p.C3EndNeg);
    io(p.C1MidNeg);
    io(p.C2MidNeg);
    io(p.C3MidNeg);
    io(p.MonorailWheelN);
    // The overhead and monorail blocks share one layout.
    VisitBlock(io, p.FatigueBlockOverhead);
    VisitBlock(io, p.FatigueBlockMonorail);
    io(p.MaterialName);
    io(p.Fyk);
    io(p.EtaShear);
    io(p.LambdaLT0Rolled);
    io(p.LambdaLT0Welded);
    io(p.BetaRolled);
    io(p.BetaWelded);
    io(p.GammaM0);
    io(p.GammaM1);
    io(p.GammaFf);
    io(p.GammaMf);
    io(p.DeflLimitY);
    io(p.DeflLimitZ);
    io(p.GammaULS);
    io(p.GammaSLS);
    io(p.Reserved4);
    io(p.Wheelbase1);
    io(p.Wheelbase2);
    io(p.TrainLength);
    io(p.ConstantCraneDistance);
    io(p.Reserved5);
    io(p.LoadStartStopOutside);
    io(p.Reserved6);
}

// ---------------------------------------------------------------------------
// Writing.

class Writer {
public:
    // Appends to the caller's string, which must outlive the Writer.
    explicit Writer(std::string& out) : out_(out) {}

    // A signed value goes out as its two's-complement bit pattern, so -1 becomes FF FF.
    void operator()(std::int16_t v) { putLE(static_cast<std::uint16_t>(v), 2); }
    void operator()(std::int32_t v) { putLE(static_cast<std::uint32_t>(v), 4); }
    // A float is written as its 32-bit pattern, unchanged.
    void operator()(float v) { putLE(std::bit_cast<std::uint32_t>(v), 4); }
    void operator()(const std::string& text) {
        // A longer text is cut to 65535 bytes, so the length written always matches the bytes that
        // follow it.
        const std::size_t n = text.size() < kMaxTextBytes ? text.size() : kMaxTextBytes;
        putLE(static_cast<std::uint32_t>(n), 2);
        out_.append(text, 0, n);
    }
    // A fixed-width text is written as exactly size() bytes, with no length.
    void operator()(const Text64& t) { out_.append(t.data(), t.size()); }
    template <std::size_t N>
    void operator()(const ReservedBytes<N>& bytes) {
        for (std::uint8_t b : bytes) out_.push_back(static_cast<char>(b));
    }
    template <class T, int Lo, int Hi>
    void operator()(const BoundedArray<T, Lo, Hi>& a) {
        // Writes every element from Lo to Hi in order, with no count, so the reader must use the
        // same bounds.
        for (const T& x : a.items) (*this)(x);
    }
    // Writes a header of one dimension, the element count and the lower bound, then each element.
    // Reader::profiles checks these three values before reading any element.
    void profiles(const DynArray<ProfileRec>& a, ArrayKind) {
        (*this)(static_cast<std::int16_t>(1));
        (*this)(static_cast<std::int32_t>(a.count()));
        (*this)(static_cast<std::int32_t>(a.lbound()));
        for (const ProfileRec& p : a.raw()) VisitProfile(*this, p);
    }

private:
    // Little-endian: byte i carries bits 8i to 8i+7, so 0x1234 written in two bytes gives 34 12.
    void putLE(std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
    }
    std::string& out_;
};

// ---------------------------------------------------------------------------
// Reading. Every count and length is checked against the bytes left before
// anything is allocated for it.

struct EndOfData {};
// Thrown for a header the layout cannot accept. `why` becomes the message that ParseProject
// returns.
struct Damaged {
    std::string why;
};

class Reader {
public:
    // Views the caller's bytes without copying them, so they must stay alive while reading.
    explicit Reader(std::string_view data) : data_(data) {}

    // The narrowing cast restores the sign, so FF FF reads as -1.
    void operator()(std::int16_t& v) { v = static_cast<std::int16_t>(getLE(2)); }
    void operator()(std::int32_t& v) { v = static_cast<std::int32_t>(getLE(4)); }
    void operator()(float& v) { v = std::bit_cast<float>(getLE(4)); }
    void operator()(std::string& text) {
        // The length is read first and checked against the bytes left before any text is assigned.
        const std::size_t n = getLE(2);
        need(n);
        text.assign(data_.data() + pos_, n);
        pos_ += n;
    }
    void operator()(Text64& t) {
        need(t.size());
        std::memcpy(t.data(), data_.data() + pos_, t.size());
        pos_ += t.size();
    }
    template <std::size_t N>
    void operator()(ReservedBytes<N>& bytes) {
        need(N);
        std::memcpy(bytes.data(), data_.data() + pos_, N);
        pos_ += N;
    }
    template <class T, int Lo, int Hi>
    void operator()(BoundedArray<T, Lo, Hi>& a) {
        for (T& x : a.items) (*this)(x);
    }
    void profiles(DynArray<ProfileRec>& a, ArrayKind kind) {
        std::int16_t dims = 0;
        std::int32_t count = 0, lower = 0;
        (*this)(dims);
        (*this)(count);
        (*this)(lower);
        const char* what = kind == ArrayKind::Library ? "the profile library" : "the span-profile list";
        // Built before the checks so that every rejection reports what the header held.
        const std::string found = " (found " + std::to_string(dims) + " dimension(s), " +
                                  std::to_string(count) + " element(s) from index " +
                                  std::to_string(lower) + ")";
        if (dims != 1) throw Damaged{std::string(what) + " is not a one-dimensional list" + found};
        if (kind == ArrayKind::Library) {
            // The library is indexed from 0.
            if (lower != 0 || count < 1)
                throw Damaged{std::string(what) + " must start at index 0 and hold at least one "
                              "section" + found};
        } else {
            if (lower != kSpanProfileLower || count < 1 || count > kSpanProfileUpper)
                throw Damaged{std::string(what) + " must start at index 1 and hold 1 to 30 "
                              "sections" + found};
        }
        // Every element takes at least kMinProfileBytes, so a count above what the remaining bytes
        // allow is rejected before redim allocates anything. For example, with 7360 bytes left at
        // most 10 sections pass. count is at least 1 here, so the cast cannot wrap.
        if (static_cast<std::size_t>(count) > left() / kMinProfileBytes) throw EndOfData{};
        // The new bounds run from lower to lower + count - 1, so a span list of 5 starting at 1
        // becomes 1 To 5.
        a.redim(lower, lower + count - 1);
        for (ProfileRec& p : a.raw()) VisitProfile(*this, p);
    }

private:
    // pos_ only advances after need() has passed, so it never passes the end and this subtraction
    // never wraps.
    std::size_t left() const { return data_.size() - pos_; }
    void need(std::size_t n) const {
        if (n > left()) throw EndOfData{};
    }
    // Reads at most four bytes; each caller narrows the result to its own type.
    std::uint32_t getLE(int bytes) {
        need(static_cast<std::size_t>(bytes));
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[pos_ + static_cast<std::size_t>(i)]))
                 << (8 * i);
        pos_ += static_cast<std::size_t>(bytes);
        return v;
    }
    std::string_view data_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// Validation.

class Checker {
public:
    // Once an error is held, every later check returns at once, so the message names the first
    // failing field in call order.
    void range(const char* name, Integer v, int lo, int hi) {
        if (!error.empty() || (v >= lo && v <= hi)) return;
        error = std::string(name) + " is " + std::to_string(v) + " (allowed " + std::to_string(lo) +
                " to " + std::to_string(hi) + ")";
    }
    void finite(const std::string& name, Single v) {
        if (!error.empty() || std::isfinite(v)) return;
        error = name + " is not a finite number";
    }
    template <int Lo, int Hi>
    void finite(const char* name, const BoundedArray<Single, Lo, Hi>& a) {
        // Names each element with its index, for example WheelVk(3).
        for (int i = Lo; i <= Hi; ++i) finite(std::string(name) + "(" + std::to_string(i) + ")", a[i]);
    }
    void text(const std::string& name, const Text& t) {
        // A text this long would be cut by Writer when saving.
        if (!error.empty() || t.size() <= kMaxTextBytes) return;
        error = name + " is longer than " + std::to_string(kMaxTextBytes) + " characters";
    }
    std::string error;
};

// The numbers a section contributes to a calculation; everything else in the
// record is derived again before use, or never read.
void CheckProfile(Checker& c, const std::string& name, const ProfileRec& p) {
    // Only the section's input dimensions must be finite.
    const std::pair<const char*, Single> inputs[] = {
        {"H", p.H},   {"B1", p.B1}, {"B2", p.B2},         {"Tw", p.Tw},
        {"Tf1", p.Tf1}, {"Tf2", p.Tf2}, {"R", p.R}, {"PlateH", p.PlateH}, {"PlateT", p.PlateT},
    };
    for (const auto& [field, value] : inputs) c.finite(name + "." + field, value);
    const std::pair<const char*, const Text*> texts[] = {
        {"Series", &p.Series},     {"Fab", &p.Fab},           {"Name", &p.Name},
        {"ReinfType", &p.ReinfType}, {"ReinfText", &p.ReinfText}, {"DisplayName", &p.DisplayName},
    };
    for (const auto& [field, t] : texts) c.text(name + "." + field, *t);
}

void CheckBlock(Checker& c, const std::string& name, const FatigueBlockRec& b) {
    const std::pair<const char*, const FatigueDetailRec*> details[] = {
        {"Detail1", &b.Detail1}, {"Detail2", &b.Detail2}, {"Detail3", &b.Detail3},
        {"Detail4", &b.Detail4}, {"Detail6", &b.Detail6},
    };
    // Of the five full details only Value1 is checked, and Detail5 has no value field.
    for (const auto& [field, d] : details) c.finite(name + "." + field + ".Value1", d->Value1);
    // Covers splice entries 1 to 10.
    for (int k = 1; k <= 10; ++k) {
        c.finite(name + ".SpliceSpan(" + std::to_string(k) + ")", b.SpliceSpan[k]);
        c.finite(name + ".SpliceDist(" + std::to_string(k) + ")", b.SpliceDist[k]);
    }
    const FatigueParamRec* params[] = {&b.Param1, &b.Param2, &b.Param3, &b.Param4,
                                       &b.Param5, &b.Param6, &b.Param7};
    for (int k = 0; k < 7; ++k) {
        const std::string field = name + ".Param" + std::to_string(k + 1);
        c.finite(field + ".Value", params[k]->Value);
        c.text(field + ".Text", params[k]->Text);
    }
}

}  // namespace

std::string FindInvalidProjectValue(const ProjectRecord& p) {
    Checker c;
    // Returns at once with the same bound rules that Reader::profiles applies, so a record built
    // in memory is held to the same shape as one read from a file.
    if (p.ProfileLibrary.lbound() != 0 || p.ProfileLibrary.count() < 1)
        return "the profile library must start at index 0 and hold at least one section";
    if (p.SpanProfile.lbound() != kSpanProfileLower || p.SpanProfile.count() < 1 ||
        p.SpanProfile.count() > kSpanProfileUpper)
        return "the span-profile list must start at index 1 and hold 1 to 30 sections";

    // The choice fields. Each failure message gives the value found and the allowed range.
    c.range("NumSpans", p.NumSpans, 0, 30);
    c.range("NumCranes", p.NumCranes, 1, 2);
    c.range("CraneOperation", p.CraneOperation, 1, 2);
    c.range("CraneClass1", p.CraneClass1, 0, 9);
    c.range("CraneClass2", p.CraneClass2, 0, 9);
    c.range("MonorailClass", p.MonorailClass, 0, 9);
    c.range("CraneType", p.CraneType, 1, 2);
    c.range("BeamSupport", p.BeamSupport, 1, 2);
    c.range("LoadLevel", p.LoadLevel, 1, 4);
    c.range("RailMounting", p.RailMounting, 1, 3);
    c.range("LTBCurveCase", p.LTBCurveCase, 2, 3);

    c.text("ProjectName", p.ProjectName);
    c.text("ProjectIdent", p.ProjectIdent);
    c.text("RailName", p.RailName);
    c.text("MaterialName", p.MaterialName);

    // The scalars that must be finite, listed in the order in which their failures are reported.
    const std::pair<const char*, Single> numbers[] = {
        {"BeamLength", p.BeamLength},
        {"MinCraneDistance", p.MinCraneDistance},
        {"GangwayLoad", p.GangwayLoad},
        {"LoadPosition", p.LoadPosition},
        {"Psi1V", p.Psi1V},
        {"Psi1H", p.Psi1H},
        {"Psi2V", p.Psi2V},
        {"Psi2H", p.Psi2H},
        // C2EndNeg and C2MidNeg are kept but never used.
        {"C1EndPos", p.C1EndPos},
        {"C2EndPos", p.C2EndPos},
        {"C3EndPos", p.C3EndPos},
        {"C1MidPos", p.C1MidPos},
        {"C2MidPos", p.C2MidPos},
        {"C3MidPos", p.C3MidPos},
        {"C1EndNeg", p.C1EndNeg},
        {"C3EndNeg", p.C3EndNeg},
        {"C1MidNeg", p.C1MidNeg},
        {"C3MidNeg", p.C3MidNeg},
        {"MonorailWheelN", p.MonorailWheelN},
        {"Fyk", p.Fyk},
        {"EtaShear", p.EtaShear},
        {"LambdaLT0Rolled", p.LambdaLT0Rolled},
        {"LambdaLT0Welded", p.LambdaLT0Welded},
        {"BetaRolled", p.BetaRolled},
        {"BetaWelded", p.BetaWelded},
        {"GammaM0", p.GammaM0},
        {"GammaM1", p.GammaM1},
        {"GammaFf", p.GammaFf},
        {"GammaMf", p.GammaMf},
        {"DeflLimitY", p.DeflLimitY},
        {"DeflLimitZ", p.DeflLimitZ},
        {"GammaULS", p.GammaULS},
        {"GammaSLS", p.GammaSLS},
        {"Wheelbase1", p.Wheelbase1},
        {"Wheelbase2", p.Wheelbase2},
        {"TrainLength", p.TrainLength},
        {"ConstantCraneDistance", p.ConstantCraneDistance},
    };
    for (const auto& [name, value] : numbers) c.finite(name, value);
    c.finite("WheelVk", p.WheelVk);
    c.finite("WheelHk", p.WheelHk);
    c.finite("WheelSpacing", p.WheelSpacing);
    CheckBlock(c, "FatigueBlockOverhead", p.FatigueBlockOverhead);
    CheckBlock(c, "FatigueBlockMonorail", p.FatigueBlockMonorail);
    // Checks every element of both arrays, named with its index, for example SpanProfile(4).
    for (int i = p.ProfileLibrary.lbound(); i <= p.ProfileLibrary.ubound(); ++i)
        CheckProfile(c, "ProfileLibrary(" + std::to_string(i) + ")", p.ProfileLibrary[i]);
    for (int i = p.SpanProfile.lbound(); i <= p.SpanProfile.ubound(); ++i)
        CheckProfile(c, "SpanProfile(" + std::to_string(i) + ")", p.SpanProfile[i]);
    // Empty when every check passed.
    return c.error;
}

std::string SerializeProject(const ProjectRecord& project) {
    std::string out;
    // Only a starting capacity; the string grows beyond it when needed.
    out.reserve(1008 + 800 * static_cast<std::size_t>(project.ProfileLibrary.count() +
                                                      project.SpanProfile.count()));
    Writer w(out);
    VisitProject(w, project);
    return out;
}

FileResult ParseProject(const std::string& bytes, ProjectRecord& out) {
    // Parses into a fresh record, so `out` stays untouched on any failure.
    ProjectRecord p;
    try {
        Reader r(bytes);
        VisitProject(r, p);
    } catch (const EndOfData&) {
        // A file that ends early gets the fixed end-of-file message, which OpenProjectFile passes
        // on unchanged.
        return {false, kEndOfFilePassedMessage};
    } catch (const Damaged& d) {
        return {false, d.why};
    } catch (const std::bad_alloc&) {
        // An allocation failure while reading is returned as a message instead of escaping as an
        // exception.
        return {false, "there is not enough memory to read it"};
    }

    // Every other part of the program relies on spans 1 To 30.
    if (p.SpanProfile.ubound() < kSpanProfileUpper) p.SpanProfile.redimPreserve(kSpanProfileUpper);

    // Checked after the widening, so a list read with 12 sections is judged as 1 To 30, with its
    // 12 sections kept.
    if (std::string why = FindInvalidProjectValue(p); !why.empty()) return {false, why};

    // A section without a display name takes its name as the display name.
    for (ProfileRec& s : p.SpanProfile.raw())
        if (s.DisplayName.empty()) s.DisplayName = s.Name;
    for (ProfileRec& s : p.ProfileLibrary.raw())
        if (s.DisplayName.empty()) s.DisplayName = s.Name;

    // Only a fully read and valid record replaces the caller's record.
    out = std::move(p);
    return {};
}

// ---------------------------------------------------------------------------
// Files.

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The system's message for an errno value.
std::string ErrnoText(int err) { return std::strerror(err); }

// Writes all of `data` to `fd`, going on after partial writes and interrupts.
bool WriteAll(int fd, const std::string& data) {
    // Moves past each partial write until every byte is out.
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // An interrupted write is retried. Any other error stops the loop and leaves errno for
            // the caller's message.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileResult SaveProjectFile(const std::string& path, const ProjectRecord& project) {
    // An empty path fails at once.
    if (path.empty()) return {false, "No file name was given."};
    // The same check that ParseProject applies, so a project that would fail it on opening is
    // never written.
    if (std::string why = FindInvalidProjectValue(project); !why.empty())
        return {false, "The project cannot be saved: " + why + "."};
    const std::string bytes = SerializeProject(project);
    // The same limit that OpenProjectFile reads with. The shift by 20 shows sizes in whole MB,
    // rounded down.
    if (bytes.size() > kMaxProjectFileBytes)
        return {false, "The project cannot be saved: it would take " + std::to_string(bytes.size() >> 20) +
                           " MB, more than the " + std::to_string(kMaxProjectFileBytes >> 20) +
                           " MB a project file can be opened with."};

    std::error_code ec;
    fs::path target(path);
    // Saving through a link replaces the file it points at, not the link.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        // If the link cannot be resolved, the link's own path is kept.
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    // A bare file name means the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // On an error is_directory gives false, so the save stops here.
    if (!fs::is_directory(folder, ec)) return {false, "The folder does not exist."};
    if (fs::is_directory(target, ec)) return {false, "A folder of that name exists."};

    // A read-only file stays as it is, as it would for any other program
    // that writes it.
    struct stat st {};
    // If stat fails because no file exists yet, the test is skipped. An existing file with no
    // write bit for anyone, or one this process may not write, is refused.
    if (::stat(target.c_str(), &st) == 0 &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
        return {false, "The file is read-only."};

    // The bytes go to a staged file first and replace the target only after Create, the write and
    // Finish have all succeeded. Each failing step returns with its own message.
    StagedFile staged;
    if (!staged.Create(target.string()))
        return {false, "A temporary file cannot be created in the folder: " + staged.ErrorText() + "."};
    // errno is read straight after WriteAll has failed.
    if (!WriteAll(staged.fd(), bytes)) return {false, "Writing the file failed: " + WriteErrorText(errno) + "."};
    if (!staged.Finish()) return {false, "Writing the file to disk failed: " + staged.ErrorText() + "."};
    if (staged.Place(target.string(), true) != StagedFile::Commit::Done)
        return {false, "The finished file cannot replace the old one: " + staged.ErrorText() + "."};
    return {};
}

FileResult OpenProjectFile(const std::string& path, Model& m) {
    // An empty name is reported the same way as a file that cannot be found.
    if (path.empty()) return {false, kCantFindFileMessage};
    const std::string cannotRead = "The project file " + Quoted(path) + " cannot be read";
    const fs::path file(path);
    // The folder is checked first so that a missing folder and a missing file get different
    // messages.
    if (file.has_parent_path()) {
        struct stat folder {};
        if (::stat(file.parent_path().c_str(), &folder) != 0) {
            // A folder on the way that may not be entered is not a missing one.
            const int err = errno;
            if (err == EACCES) return {false, cannotRead + ": " + ErrnoText(err) + "."};
            return {false, kPathNotFoundMessage};
        }
        // A path whose parent is not a folder counts as a missing path.
        if (!S_ISDIR(folder.st_mode)) return {false, kPathNotFoundMessage};
    }

    std::string bytes;
    // Reads at most the project size limit; anything larger comes back as TooLarge.
    const FileReadResult got = ReadRegularFile(path, kMaxProjectFileBytes, bytes);
    switch (got.status) {
        case FileReadStatus::Read:
            break;
        case FileReadStatus::NotFound:
            return {false, kCantFindFileMessage};
        case FileReadStatus::Folder:
            return {false, Quoted(path) + " is a folder, not a project file."};
        case FileReadStatus::NotRegular:
            return {false, Quoted(path) + " is " + got.kind + ", not a project file."};
        case FileReadStatus::TooLarge:
            return {false, Quoted(path) + " is larger than any project file can be (more than " +
                               std::to_string(kMaxProjectFileBytes >> 20) + " MB); it was not read."};
        case FileReadStatus::NoAccess:
        case FileReadStatus::Failed:
            // An allocation failure is reported as a size problem, not as a read error.
            if (got.error == ENOMEM)
                return {false, "The project file " + Quoted(path) + " is too large to be read."};
            return {false, cannotRead + (got.error != 0 ? ": " + ErrnoText(got.error) : std::string()) + "."};
    }

    ProjectRecord read;
    FileResult r = ParseProject(bytes, read);
    if (!r.ok) {
        // The end-of-file message is already complete. Any other reason is wrapped with the file
        // name.
        if (r.message == kEndOfFilePassedMessage) return r;
        return {false, "The project file " + Quoted(path) + " is damaged: " + r.message + "."};
    }

    // The project is replaced only after a successful parse. Epsilon then follows the new fyk; for
    // example, 355 gives sqrt(235/355) ≈ 0.814.
    m.Project = std::move(read);
    // A grade-less fyk of 0 or below has no epsilon; the previous one stays,
    // as when such a value is typed.
    if (m.Project.Fyk > 0)
        m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / static_cast<double>(m.Project.Fyk)));
    return {};
}

}  // namespace tavrik
