/*
 * Tests the project file's byte form and the open and save calls built on it. SerializeProject and
 * ParseProject convert a ProjectRecord to and from little-endian numbers, texts prefixed by a
 * 2-byte length, and two profile arrays, each opened by a 10-byte descriptor. OpenProjectFile and
 * SaveProjectFile add checks on the file's kind, size and permissions. The fixture loads the
 * tables, sets the default project and makes a private temporary folder. OpenExpectingFailure
 * asserts that every refused open leaves the project, file name and epsilon untouched. Saves must
 * replace the target whole or leave it and the folder as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "files/project_file.h"
#include "pipe_guard.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;
namespace fs = std::filesystem;

namespace {

// Fixed widths of the file, counted from the record layout: 952 bytes of
// numbers, 18 text lengths of 2 bytes and two array descriptors of 10 bytes;
// a profile element is 724 bytes of fixed fields and six text lengths.
constexpr std::size_t kFixedProjectBytes = 952 + 18 * 2 + 2 * 10;
// 724 + 12 = 736 bytes per profile element, before its six texts.
constexpr std::size_t kFixedProfileBytes = 724 + 6 * 2;
// Pins both widths so a changed constant fails at compile time, not as unexplained offsets below.
static_assert(kFixedProjectBytes == 1008 && kFixedProfileBytes == 736);

// The variable part of one profile element; with kFixedProfileBytes it gives that element's full
// width.
std::size_t ProfileTextBytes(const ProfileRec& p) {
    return p.Series.size() + p.Fab.size() + p.Name.size() + p.ReinfType.size() +
           p.ReinfText.size() + p.DisplayName.size();
}

// The seven parameter texts of one fatigue block. With the four project texts, the two blocks give
// 4 + 14 = 18 texts, matching the 18 lengths in kFixedProjectBytes.
std::size_t BlockTextBytes(const FatigueBlockRec& b) {
    return b.Param1.Text.size() + b.Param2.Text.size() + b.Param3.Text.size() +
           b.Param4.Text.size() + b.Param5.Text.size() + b.Param6.Text.size() +
           b.Param7.Text.size();
}

// Computes the expected file size independently of the serializer: the fixed bytes, each text's
// bytes, and the fixed and text bytes of every element in both arrays.
std::size_t ExpectedFileSize(const ProjectRecord& p) {
    std::size_t n = kFixedProjectBytes + p.ProjectName.size() + p.ProjectIdent.size() +
                    p.RailName.size() + p.MaterialName.size() +
                    BlockTextBytes(p.FatigueBlockOverhead) + BlockTextBytes(p.FatigueBlockMonorail);
    for (const ProfileRec& e : p.ProfileLibrary.raw()) n += kFixedProfileBytes + ProfileTextBytes(e);
    for (const ProfileRec& e : p.SpanProfile.raw()) n += kFixedProfileBytes + ProfileTextBytes(e);
    return n;
}

// Reads a little-endian unsigned value of 1 to 4 bytes; b.at throws on an offset past the end, so
// a wrong offset fails the test instead of reading stray memory.
std::uint32_t U(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i))))
             << (8 * i);
    return v;
}
// Reinterprets the unsigned bits as signed, so 0xFFFF reads as -1.
std::int16_t I16(const std::string& b, std::size_t at) { return static_cast<std::int16_t>(U(b, at, 2)); }
std::int32_t I32(const std::string& b, std::size_t at) { return static_cast<std::int32_t>(U(b, at, 4)); }
// Copies the bit pattern with memcpy, so NaN payloads and -0.0 come through unchanged.
float F32(const std::string& b, std::size_t at) {
    std::uint32_t u = U(b, at, 4);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
// Little-endian writers used to damage descriptors and lengths in place.
void PutI32(std::string& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.at(at + static_cast<std::size_t>(i)) = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}
void PutI16(std::string& b, std::size_t at, std::int16_t v) {
    b.at(at) = static_cast<char>(static_cast<std::uint16_t>(v) & 0xFF);
    b.at(at + 1) = static_cast<char>(static_cast<std::uint16_t>(v) >> 8);
}

// Reads the whole file in binary mode; a file that cannot be opened yields an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Truncates first, so a shorter content leaves no old tail.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Non-finite floats used both as values that must be kept and as values that must be refused.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class ProjectFile : public ::testing::Test {
protected:
    // Each test starts from freshly loaded tables and the default project; the folder name joins a
    // random number and the process id, so parallel test processes do not share a folder.
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
        std::random_device rd;
        dir = fs::temp_directory_path() /
              ("tavrik_project_file_" + std::to_string(rd()) + "_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    // Owner permissions are added back to the folder and its subfolders first, because a test
    // removes search permission and remove_all could not empty such a folder. The error_code
    // overloads keep teardown from throwing.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
            if (e.is_directory(ec)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    // Opens `path` into the fixture's model and checks that a failure leaves
    // the project, its file name and epsilon exactly as they were.
    FileResult OpenExpectingFailure(const std::string& path) {
        // Copies are taken before the open, so any partial fill of the model by a failed read
        // shows as a difference.
        const ProjectRecord before = m.Project;
        const Single epsilon = m.Work.Epsilon;
        const Text fileName = m.Status.ProjectFileName;
        FileResult r = OpenProjectFile(path, m);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(m.Project == before) << "project changed by a failed open of " << path;
        EXPECT_EQ(m.Work.Epsilon, epsilon);
        EXPECT_EQ(m.Status.ProjectFileName, fileName);
        return r;
    }

    // Every damaged file is named bad.tvrx, so tests can check that the message names the file.
    FileResult OpenBytesExpectingFailure(const std::string& bytes) {
        const fs::path file = dir / "bad.tvrx";
        WriteFile(file, bytes);
        return OpenExpectingFailure(file.string());
    }

    // Used to prove that no temporary file is left beside the target after a save.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }

    // The fixture's model; SetUp gives it the default project.
    Model m;
    fs::path dir;
};

// ---------------------------------------------------------------------------
// Byte form

TEST_F(ProjectFile, DefaultProjectRoundTripsFieldByField) {
    // Serializes the default project and parses it into an empty record.
    const std::string bytes = SerializeProject(m.Project);
    ProjectRecord read;
    FileResult r = ParseProject(bytes, read);
    ASSERT_TRUE(r.ok) << r.message;

    // The library runs 0..2 (three profiles) and the spans run 1..30, whatever the project's span
    // count.
    ASSERT_EQ(read.ProfileLibrary.lbound(), 0);
    ASSERT_EQ(read.ProfileLibrary.ubound(), 2);
    ASSERT_EQ(read.SpanProfile.lbound(), 1);
    ASSERT_EQ(read.SpanProfile.ubound(), 30);
    EXPECT_EQ(read.ProjectName, "TestProjekt");
    EXPECT_EQ(read.RailName, "Pl 50x30");
    EXPECT_EQ(read.MaterialName, "S355");
    EXPECT_EQ(read.ProfileLibrary[2].DisplayName, "Iu 700x300x200x15x25x25");
    EXPECT_EQ(read.SpanProfile[3].Name, "HEA 300");
    EXPECT_EQ(read.FatigueBlockMonorail.Param6.Text, "15");
    EXPECT_FLOAT_EQ(read.FatigueBlockMonorail.Param6.Value, 150);
    EXPECT_EQ(read.DefaultCFactors, kTrue);
    // Every remaining field, the profile elements included.
    EXPECT_TRUE(read == m.Project);
    // Serializing the parsed record gives the same bytes again, so parse then serialize loses
    // nothing.
    EXPECT_EQ(SerializeProject(read), bytes);
}

TEST_F(ProjectFile, SizeOfTheDefaultFileFollowsTheLayout) {
    // Texts: name 11, ident 11, rail 8, grade 4; fatigue texts 8 and 10; the
    // library's HEA 300 (3+1+7+7), Is (2+1+16), Iu (2+1+23); three spans of
    // HEA 300 and 27 empty ones.
    const std::size_t byHand = 1008 + (11 + 11 + 8 + 4) + (8 + 10) + (3 * 736 + 18 + 19 + 26) +
                               (30 * 736 + 3 * 18);
    // 1008 + 34 + 18 + (2208 + 63) + (22080 + 54) = 25465.
    EXPECT_EQ(byHand, 25465u);
    EXPECT_EQ(ExpectedFileSize(m.Project), byHand);
    EXPECT_EQ(SerializeProject(m.Project).size(), byHand);

    const fs::path file = dir / "default.tvrx";
    ASSERT_TRUE(SaveProjectFile(file.string(), m.Project).ok);
    EXPECT_EQ(fs::file_size(file), byHand);

    // A profile with every text empty takes exactly the fixed width.
    ProjectRecord p = m.Project;
    // Adds library element 3 with every text empty, which must add exactly 736 bytes.
    p.ProfileLibrary.redimPreserve(3);
    const std::size_t grown = SerializeProject(p).size();
    EXPECT_EQ(grown, byHand + 736);
    EXPECT_EQ(ExpectedFileSize(p), grown);
}

// Each offset below is chained from the previous anchor, so one wrong field width shifts every
// later check.
TEST_F(ProjectFile, FieldsSitAtTheirLayoutOffsets) {
    ProjectRecord& p = m.Project;
    p.BeamLength = 15000;
    p.Reserved1 = {0xA1, 0xA2, 0xA3, 0xA4};
    p.MinCraneDistance = 2500;
    p.NumCranes = 2;
    p.LoadFixed = kTrue;
    p.CraneOperation = 2;
    p.WheelVk[8] = 77.5f;
    p.WheelSpacing[6] = 3100;
    p.LoadStartStopOutside = 1;
    p.ConstantCraneDistance = 1.0f;
    p.Reserved6[19] = 0x5A;
    const std::string b = SerializeProject(p);

    // Texts of 11 bytes each open the file.
    EXPECT_EQ(I16(b, 0), 11);
    EXPECT_EQ(b.substr(2, 11), "TestProjekt");
    EXPECT_EQ(I16(b, 13), 11);
    EXPECT_EQ(b.substr(15, 11), "TestTravers");
    // 26 = 2 + 11 + 2 + 11 after the two texts; the span lengths are thirty 4-byte integers, hence
    // span + 120 for BeamLength.
    const std::size_t span = 26;
    EXPECT_EQ(I32(b, span), 4000);
    EXPECT_EQ(I32(b, span + 4), 5000);
    EXPECT_EQ(I32(b, span + 8), 6000);
    const std::size_t beamLength = span + 120;
    EXPECT_EQ(F32(b, beamLength), 15000.0f);
    EXPECT_EQ(I16(b, beamLength + 4), 3);                       // NumSpans
    EXPECT_EQ(U(b, beamLength + 8, 4), 0xA4A3A2A1u);            // Reserved1
    EXPECT_EQ(F32(b, beamLength + 12), 2500.0f);                // MinCraneDistance
    const std::size_t numCranes = beamLength + 20;
    EXPECT_EQ(I16(b, numCranes), 2);
    // A stored True is the 16-bit -1, 0xFFFF.
    EXPECT_EQ(U(b, numCranes + 6, 2), 0xFFFFu);                 // LoadFixed, True
    EXPECT_EQ(I16(b, numCranes + 8), 2);                        // CraneOperation
    const std::size_t classes = numCranes + 14;
    EXPECT_EQ(I16(b, classes + 2), 3);                          // CraneClass1
    EXPECT_EQ(I16(b, classes + 4), 1);                          // CraneClass2
    const std::size_t psi = classes + 8;
    EXPECT_EQ(F32(b, psi), 1.1f);
    const std::size_t wheelVk = psi + 16;
    EXPECT_EQ(F32(b, wheelVk), 30.0f);
    EXPECT_EQ(F32(b, wheelVk + 28), 77.5f);                     // WheelVk(8)
    EXPECT_EQ(F32(b, wheelVk + 32), 3.0f);                      // WheelHk(1)
    EXPECT_EQ(F32(b, wheelVk + 64 + 20), 3100.0f);              // WheelSpacing(6)
    // 146 + 20 + 14 + 8 + 16 + 64 + 24 = 292: eight WheelVk and eight WheelHk Singles, then six
    // WheelSpacing.
    const std::size_t library = wheelVk + 64 + 24;
    EXPECT_EQ(library, 292u);
    // The descriptor holds 1 dimension, a count of 3 and a lower bound of 0; the first element
    // then opens with Series' length 3 and "HEA".
    EXPECT_EQ(I16(b, library), 1);
    EXPECT_EQ(I32(b, library + 2), 3);
    EXPECT_EQ(I32(b, library + 6), 0);
    EXPECT_EQ(I16(b, library + 10), 3);
    EXPECT_EQ(b.substr(library + 12, 3), "HEA");
    // The library's descriptor plus three elements of 736 fixed bytes and 18, 19 and 26 text
    // bytes.
    const std::size_t spans = library + 10 + 3 * 736 + 18 + 19 + 26;
    EXPECT_EQ(I16(b, spans), 1);
    EXPECT_EQ(I32(b, spans + 2), 30);
    EXPECT_EQ(I32(b, spans + 6), 1);
    // Thirty span elements, of which the three HEA 300 spans hold 18 text bytes each.
    const std::size_t afterSpans = spans + 10 + 30 * 736 + 3 * 18;
    EXPECT_EQ(U(b, afterSpans, 2), 0xFFFFu);                    // IncludeBeamDeadLoad
    EXPECT_EQ(I16(b, afterSpans + 6), 1);                       // CraneType
    EXPECT_EQ(I16(b, afterSpans + 12), 8);                      // RailName length
    EXPECT_EQ(b.substr(afterSpans + 14, 8), "Pl 50x30");

    // From the end: Reserved6 (20), LoadStartStopOutside, Reserved5 (32), four
    // Singles, Reserved4, fourteen Singles starting with Fyk, MaterialName.
    const std::size_t end = b.size();
    EXPECT_EQ(static_cast<unsigned char>(b[end - 1]), 0x5A);
    EXPECT_EQ(I16(b, end - 22), 1);
    // end - 22 - 32 - 4 = end - 58, the last of the four Singles; a 4-byte Reserved4 lies between
    // them and the fourteen Singles that end at end - 74.
    EXPECT_EQ(F32(b, end - 58), 1.0f);                          // ConstantCraneDistance
    EXPECT_EQ(F32(b, end - 78), 1.0f);                          // GammaSLS
    EXPECT_EQ(F32(b, end - 82), 1.35f);                         // GammaULS
    EXPECT_EQ(F32(b, end - 130), 355.0f);                       // Fyk
    EXPECT_EQ(b.substr(end - 134, 4), "S355");
    EXPECT_EQ(I16(b, end - 136), 4);
}

// On read an empty DisplayName is filled from Name; a welded library profile has no Name, so it
// stays empty, as does an unused span.
TEST_F(ProjectFile, EmptyDisplayNameTakesTheName) {
    ProjectRecord& p = m.Project;
    p.SpanProfile[1].DisplayName.clear();
    p.SpanProfile[2].DisplayName = "HEA 300+PL100x10";
    p.ProfileLibrary[0].DisplayName.clear();
    p.ProfileLibrary[1].DisplayName.clear();  // welded: no Name either
    ProjectRecord read;
    ASSERT_TRUE(ParseProject(SerializeProject(p), read).ok);
    EXPECT_EQ(read.SpanProfile[1].DisplayName, "HEA 300");
    EXPECT_EQ(read.SpanProfile[2].DisplayName, "HEA 300+PL100x10");
    EXPECT_EQ(read.SpanProfile[4].DisplayName, "");
    EXPECT_EQ(read.ProfileLibrary[0].DisplayName, "HEA 300");
    EXPECT_EQ(read.ProfileLibrary[1].DisplayName, "");
}

TEST_F(ProjectFile, ReservedFieldsOddBooleansAndRawTextsSurvive) {
    ProjectRecord& p = m.Project;
    // Byte i becomes seed + 37 i modulo 256, so each reserved field gets its own varied, non-zero
    // pattern.
    auto pattern = [](auto& bytes, int seed) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(seed + 37 * static_cast<int>(i));
    };
    pattern(p.Reserved1, 1);
    pattern(p.Reserved2, 2);
    pattern(p.Reserved4, 4);
    pattern(p.Reserved5, 5);
    pattern(p.Reserved6, 6);
    p.Reserved3 = -12345;
    p.SpansChecked = 0x1234;  // neither True nor False, kept as stored
    p.LoadsInY = 1;
    p.C2EndNeg = kNaN;        // kept, never used
    p.FatigueBlockOverhead.SpliceSpare[10] = -7.25f;
    p.FatigueBlockMonorail.Detail2.Value2 = 1e30f;
    p.ProjectName = "Kranbana hall \xC4\xD6 \x80 \xFF";  // Windows-1252 bytes
    ProfileRec& s = p.SpanProfile[2];
    pattern(s.Reserved1, 11);
    pattern(s.Reserved2, 12);
    pattern(s.Reserved5, 15);
    pattern(s.Reserved6, 16);
    pattern(s.Reserved7, 17);
    pattern(s.Reserved8, 18);
    pattern(s.Reserved9, 19);
    pattern(s.Reserved10, 20);
    s.Reserved3 = kInf;
    s.Reserved4 = -0.0f;
    s.UsedInProject = -2;
    for (std::size_t i = 0; i < 64; ++i) {
        s.ReservedText1[i] = static_cast<char>(i * 4);
        s.ReservedText5[i] = static_cast<char>(255 - i);
    }
    p.ProfileLibrary[2].ReservedText3.fill('x');

    const fs::path file = dir / "reserved.tvrx";
    ASSERT_TRUE(SaveProjectFile(file.string(), p).ok);
    const std::string written = ReadFile(file);
    // Reserved1 sits at BeamLength + 8, as in the offsets test, shifted here by the longer project
    // name.
    const std::size_t reserved1 = 2 + p.ProjectName.size() + 2 + 11 + 120 + 4 + 2 + 2;
    // Seed 1 gives bytes 1, 38, 75 and 112, read little-endian.
    EXPECT_EQ(U(written, reserved1, 4), 0x704B2601u);  // bytes 1, 38, 75, 112

    // Opening into a separate model means no value left in the fixture's project can hide a field
    // that failed to load.
    Model other;
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, other.Tables).ok);
    SetDefaultProject(other);
    ASSERT_TRUE(OpenProjectFile(file.string(), other).ok);
    const ProjectRecord& r = other.Project;
    EXPECT_EQ(r.Reserved5, p.Reserved5);
    EXPECT_EQ(r.Reserved3, -12345);
    EXPECT_EQ(r.SpansChecked, 0x1234);
    EXPECT_EQ(r.LoadsInY, 1);
    EXPECT_TRUE(std::isnan(r.C2EndNeg));
    EXPECT_EQ(r.ProjectName, p.ProjectName);
    EXPECT_EQ(r.SpanProfile[2].Reserved8, s.Reserved8);
    EXPECT_EQ(r.SpanProfile[2].ReservedText1, s.ReservedText1);
    EXPECT_EQ(r.SpanProfile[2].ReservedText5, s.ReservedText5);
    EXPECT_EQ(r.SpanProfile[2].UsedInProject, -2);
    // -0.0 compares equal to 0.0, so its sign bit is tested directly.
    EXPECT_TRUE(std::signbit(r.SpanProfile[2].Reserved4));
    EXPECT_EQ(r.ProfileLibrary[2].ReservedText3, p.ProfileLibrary[2].ReservedText3);

    // Saved again, the file is the same byte for byte.
    const fs::path again = dir / "again.tvrx";
    // Saving the reopened record reproduces the file byte for byte, so reserved and odd values
    // pass both ways unchanged.
    ASSERT_TRUE(SaveProjectFile(again.string(), r).ok);
    EXPECT_EQ(ReadFile(again), written);
}

// A span array of only three elements is read and padded out to 30 default elements.
TEST_F(ProjectFile, ShortSpanArrayIsExtendedToThirtySpans) {
    m.Project.SpanProfile.redimPreserve(3);
    ProjectRecord read;
    FileResult r = ParseProject(SerializeProject(m.Project), read);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(read.SpanProfile.lbound(), 1);
    EXPECT_EQ(read.SpanProfile.ubound(), 30);
    EXPECT_EQ(read.SpanProfile[3].Name, "HEA 300");
    EXPECT_TRUE(read.SpanProfile[30] == ProfileRec{});
}

TEST_F(ProjectFile, BytesAfterTheRecordAreIgnored) {
    const std::string bytes = SerializeProject(m.Project);
    ProjectRecord read;
    // 5000 bytes appended after a complete record must neither fail the parse nor change what is
    // read.
    ASSERT_TRUE(ParseProject(bytes + std::string(5000, '\x7F'), read).ok);
    EXPECT_TRUE(read == m.Project);
}

// ---------------------------------------------------------------------------
// Open

TEST_F(ProjectFile, OpenReplacesTheProjectAndSetsEpsilon) {
    // NumSpans 0 and a name of one blank are both accepted on open.
    ProjectRecord saved = m.Project;
    saved.Fyk = 420;
    saved.NumSpans = 0;  // a project whose spans were never counted opens
    saved.ProjectName = " ";
    const fs::path file = dir / "fyk420.tvrx";
    ASSERT_TRUE(SaveProjectFile(file.string(), saved).ok);

    FileResult r = OpenProjectFile(file.string(), m);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(m.Project == saved);
    // sqrt(235 / 420) = sqrt(0.5595238) = 0.7480133
    EXPECT_NEAR(m.Work.Epsilon, 0.7480133, 1e-6);

    // fyk 0 has no epsilon: the file opens and epsilon stays.
    saved.Fyk = 0;
    ASSERT_TRUE(SaveProjectFile(file.string(), saved).ok);
    ASSERT_TRUE(OpenProjectFile(file.string(), m).ok);
    // Fyk 0 itself is kept in the project; only epsilon keeps its previous value.
    EXPECT_EQ(m.Project.Fyk, 0.0f);
    EXPECT_NEAR(m.Work.Epsilon, 0.7480133, 1e-6);
}

// Missing files and missing folders give distinct messages, each with a leading and a trailing
// blank; an empty path counts as a missing file, and a folder's message names its path.
TEST_F(ProjectFile, MissingFileOrFolderGiveTheirMessages) {
    EXPECT_EQ(OpenExpectingFailure((dir / "none.tvrx").string()).message, " Can't find file ");
    EXPECT_EQ(OpenExpectingFailure((dir / "no folder" / "none.tvrx").string()).message,
              " Path not found ");
    EXPECT_EQ(OpenExpectingFailure("").message, " Can't find file ");
    FileResult folder = OpenExpectingFailure(dir.string());
    EXPECT_NE(folder.message.find(dir.string()), std::string::npos) << folder.message;
}

// A pipe with no writer would block the window for good, a device like
// /dev/zero never ends: both are refused by their kind before any read.
TEST_F(ProjectFile, NamedPipeIsRefusedAtOnce) {
    // The one-second bound and the fired check together show the kind check comes before any
    // attempt to read.
    tavrik::testing::PipeGuard pipe((dir / "pipe.tvrx").string());
    ASSERT_TRUE(pipe.made());
    const auto start = std::chrono::steady_clock::now();
    const FileResult r = OpenExpectingFailure(pipe.path());
    EXPECT_FALSE(pipe.fired()) << "the open blocked on the pipe";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(r.message, "\"" + pipe.path() + "\" is a named pipe, not a project file.");
}

TEST_F(ProjectFile, DeviceIsRefusedUnread) {
    // Skipped only where no such device exists.
    if (!fs::is_character_file("/dev/zero")) GTEST_SKIP() << "this machine has no /dev/zero";
    EXPECT_EQ(OpenExpectingFailure("/dev/zero").message, "\"/dev/zero\" is a device, not a project file.");
}

TEST_F(ProjectFile, FileLargerThanAnyProjectIsRefusedUnread) {
    // A valid project followed by zeros up to the limit opens (bytes after
    // the record are ignored); one byte more and it is refused by its size
    // alone, although reading it would have given a valid project.
    const fs::path file = dir / "padded.tvrx";
    ProjectRecord padded = m.Project;
    padded.ProjectName = "Padded";
    ASSERT_TRUE(SaveProjectFile(file.string(), padded).ok);
    // resize_file pads with zero bytes to exactly the limit, which must still open.
    fs::resize_file(file, kMaxProjectFileBytes);
    ASSERT_TRUE(OpenProjectFile(file.string(), m).ok);
    EXPECT_EQ(m.Project.ProjectName, "Padded");

    // The name is changed so that the failed open below can be seen to leave the current project
    // alone.
    m.Project.ProjectName = "Current";
    fs::resize_file(file, kMaxProjectFileBytes + 1);
    EXPECT_EQ(OpenExpectingFailure(file.string()).message,
              "\"" + file.string() + "\" is larger than any project file can be (more than 64 MB); "
              "it was not read.");
}

TEST_F(ProjectFile, ProjectTooLargeToOpenAgainIsNotSaved) {
    // Sections with names as long as the file allows, more than the limit
    // in all: saving it would write a file that cannot be opened again.
    const fs::path file = dir / "kept.tvrx";
    WriteFile(file, "old contents");
    ProjectRecord p = m.Project;
    ProfileRec wide = p.ProfileLibrary[0];
    for (Text* t : {&wide.Series, &wide.Fab, &wide.Name, &wide.ReinfType, &wide.ReinfText, &wide.DisplayName})
        t->assign(65535, 'n');
    // The integer quotient plus one is the smallest count of these widest elements whose bytes
    // alone pass the limit.
    const int count = static_cast<int>(kMaxProjectFileBytes / (736 + 6 * 65535)) + 1;
    p.ProfileLibrary.redim(0, count - 1);
    for (ProfileRec& e : p.ProfileLibrary.raw()) e = wide;
    const FileResult r = SaveProjectFile(file.string(), p);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("64 MB"), std::string::npos) << r.message;
    // A save refused for size never touches the existing file.
    EXPECT_EQ(ReadFile(file), "old contents");
}

// A file in a folder the user may not enter exists all the same: the
// message names the permission error, as for a file the user may not read.
TEST_F(ProjectFile, PermissionErrorsAreNamed) {
    // Root skips the test, since no permission error could arise.
    if (::geteuid() == 0)
        GTEST_SKIP() << "runs as root, whom file and folder permissions do not stop, so no "
                        "permission error can arise";
    const fs::path locked = dir / "locked";
    fs::create_directories(locked / "inner");
    const fs::path unreadable = dir / "unreadable.tvrx";
    // All three files are saved before any permission is removed, so they exist when opened.
    for (const fs::path& f : {locked / "p.tvrx", locked / "inner" / "p.tvrx", unreadable})
        ASSERT_TRUE(SaveProjectFile(f.string(), m.Project).ok);
    fs::permissions(unreadable, fs::perms::none);
    // Read and write, but no search permission: its entries cannot be reached.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    // A changed name lets OpenExpectingFailure show that each refused open keeps the current
    // project.
    m.Project.ProjectName = "Current";
    for (const fs::path& f : {locked / "p.tvrx", locked / "inner" / "p.tvrx", unreadable}) {
        EXPECT_EQ(OpenExpectingFailure(f.string()).message,
                  "The project file \"" + f.string() + "\" cannot be read: " + std::strerror(EACCES) + ".");
    }
    // Search permission is restored here as well as in TearDown.
    fs::permissions(locked, fs::perms::owner_all);
}

// Every prefix shorter than the full record must fail with the end-of-file message and leave the
// output record exactly as given, so the parse may not fill it part way.
TEST_F(ProjectFile, FileCutAnywhereIsRefusedAndChangesNothing) {
    const std::string bytes = SerializeProject(m.Project);
    ProjectRecord untouched = m.Project;
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        ProjectRecord out = untouched;
        FileResult r = ParseProject(bytes.substr(0, cut), out);
        ASSERT_FALSE(r.ok) << "cut at " << cut;
        ASSERT_EQ(r.message, " End of file passed ") << "cut at " << cut;
        ASSERT_TRUE(out == untouched) << "cut at " << cut;
    }
    // Cuts at 0 (empty file), inside the first length, inside the library descriptor at 297,
    // inside a library element, inside LoadStartStopOutside at size - 21, and before the last
    // reserved byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{297}, std::size_t{2000},
                            bytes.size() - 21, bytes.size() - 1}) {
        EXPECT_EQ(OpenBytesExpectingFailure(bytes.substr(0, cut)).message, " End of file passed ")
            << "cut at " << cut;
    }
}

// endOfData marks damage that asks for more bytes than remain, such as a huge count or length; the
// other cases are refused by their range and reported as a damaged file.
TEST_F(ProjectFile, DamagedArrayDescriptorsAndCountsAreRefused) {
    const std::string good = SerializeProject(m.Project);
    const std::size_t library = 292;
    const std::size_t spans = library + 10 + 3 * 736 + 18 + 19 + 26;
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        bool endOfData;  // reported as the file ending early
    };
    // A count of 35 needs 35 × 736 bytes, more than the whole file; -1 written as the name length
    // reads as 65535.
    const Case cases[] = {
        {"library count huge", [&](std::string& b) { PutI32(b, library + 2, 0x7FFFFFFF); }, true},
        {"library count just beyond the data", [&](std::string& b) { PutI32(b, library + 2, 35); }, true},
        {"library count negative", [&](std::string& b) { PutI32(b, library + 2, -1); }, false},
        {"library count 0", [&](std::string& b) { PutI32(b, library + 2, 0); }, false},
        {"library of two dimensions", [&](std::string& b) { PutI16(b, library, 2); }, false},
        {"library from index 1", [&](std::string& b) { PutI32(b, library + 6, 1); }, false},
        {"library from index -2147483648",
         [&](std::string& b) { PutI32(b, library + 6, std::numeric_limits<std::int32_t>::min()); }, false},
        {"span count 31", [&](std::string& b) { PutI32(b, spans + 2, 31); }, false},
        {"span count 0", [&](std::string& b) { PutI32(b, spans + 2, 0); }, false},
        {"spans from index 0", [&](std::string& b) { PutI32(b, spans + 6, 0); }, false},
        {"span count huge", [&](std::string& b) { PutI32(b, spans + 2, 0x40000000); }, false},
        {"project name of 65535 bytes", [&](std::string& b) { PutI16(b, 0, -1); }, true},
        {"first profile text longer than the file",
         [&](std::string& b) { PutI16(b, library + 10, 0x7FFF); }, true},
    };
    for (const Case& c : cases) {
        std::string b = good;
        c.damage(b);
        FileResult r = OpenBytesExpectingFailure(b);
        if (c.endOfData) {
            EXPECT_EQ(r.message, " End of file passed ") << c.what;
        } else {
            EXPECT_NE(r.message.find("bad.tvrx"), std::string::npos) << c.what << ": " << r.message;
            EXPECT_NE(r.message.find("damaged"), std::string::npos) << c.what << ": " << r.message;
        }
    }
}

// Each field must parse at both bounds and be refused one below, one above and at -32768; the
// message must name both the field and the file.
TEST_F(ProjectFile, EnumerationsOutsideTheirRangesAreRefused) {
    struct Case {
        const char* field;
        Integer ProjectRecord::*member;
        int lo, hi;
    };
    const Case cases[] = {
        {"NumSpans", &ProjectRecord::NumSpans, 0, 30},
        {"NumCranes", &ProjectRecord::NumCranes, 1, 2},
        {"CraneOperation", &ProjectRecord::CraneOperation, 1, 2},
        {"CraneClass1", &ProjectRecord::CraneClass1, 0, 9},
        {"CraneClass2", &ProjectRecord::CraneClass2, 0, 9},
        {"MonorailClass", &ProjectRecord::MonorailClass, 0, 9},
        {"CraneType", &ProjectRecord::CraneType, 1, 2},
        {"BeamSupport", &ProjectRecord::BeamSupport, 1, 2},
        {"LoadLevel", &ProjectRecord::LoadLevel, 1, 4},
        {"RailMounting", &ProjectRecord::RailMounting, 1, 3},
        {"LTBCurveCase", &ProjectRecord::LTBCurveCase, 2, 3},
    };
    const ProjectRecord base = m.Project;
    for (const Case& c : cases) {
        for (int v : {c.lo, c.hi}) {
            ProjectRecord p = base;
            p.*c.member = static_cast<Integer>(v);
            ProjectRecord read;
            FileResult r = ParseProject(SerializeProject(p), read);
            EXPECT_TRUE(r.ok) << c.field << " = " << v << ": " << r.message;
        }
        for (int v : {c.lo - 1, c.hi + 1, -32768}) {
            ProjectRecord p = base;
            p.*c.member = static_cast<Integer>(v);
            FileResult r = OpenBytesExpectingFailure(SerializeProject(p));
            EXPECT_NE(r.message.find(c.field), std::string::npos) << c.field << " = " << v << ": " << r.message;
            EXPECT_NE(r.message.find("bad.tvrx"), std::string::npos) << r.message;
        }
    }
}

// The check is per field: C2EndNeg = NaN opens in an earlier test, while C1MidNeg = NaN is refused
// here. Messages name array fields with their index in parentheses.
TEST_F(ProjectFile, NumbersThatAreNotFiniteAreRefused) {
    struct Case {
        const char* field;
        std::function<void(ProjectRecord&)> set;
    };
    const Case cases[] = {
        {"WheelVk(3)", [](ProjectRecord& p) { p.WheelVk[3] = kNaN; }},
        {"WheelSpacing(1)", [](ProjectRecord& p) { p.WheelSpacing[1] = -kInf; }},
        {"Fyk", [](ProjectRecord& p) { p.Fyk = kInf; }},
        {"GammaM0", [](ProjectRecord& p) { p.GammaM0 = kNaN; }},
        {"C1MidNeg", [](ProjectRecord& p) { p.C1MidNeg = kNaN; }},
        {"SpanProfile(2).H", [](ProjectRecord& p) { p.SpanProfile[2].H = kNaN; }},
        {"SpanProfile(30).PlateT", [](ProjectRecord& p) { p.SpanProfile[30].PlateT = kInf; }},
        {"ProfileLibrary(1).Tw", [](ProjectRecord& p) { p.ProfileLibrary[1].Tw = -kInf; }},
        {"FatigueBlockOverhead.SpliceDist(2)",
         [](ProjectRecord& p) { p.FatigueBlockOverhead.SpliceDist[2] = kNaN; }},
        {"FatigueBlockMonorail.Param6.Value",
         [](ProjectRecord& p) { p.FatigueBlockMonorail.Param6.Value = kInf; }},
    };
    for (const Case& c : cases) {
        ProjectRecord p = m.Project;
        c.set(p);
        FileResult r = OpenBytesExpectingFailure(SerializeProject(p));
        EXPECT_NE(r.message.find(c.field), std::string::npos) << c.field << ": " << r.message;
    }
}

// ---------------------------------------------------------------------------
// Save

TEST_F(ProjectFile, SavingAShorterProjectLeavesNoTail) {
    // The file first holds a larger project with 21 library elements and a 3000-byte ident.
    const fs::path file = dir / "p.tvrx";
    ProjectRecord big = m.Project;
    big.ProfileLibrary.redimPreserve(20);
    big.ProjectIdent = std::string(3000, 'i');
    ASSERT_TRUE(SaveProjectFile(file.string(), big).ok);
    ASSERT_EQ(fs::file_size(file), ExpectedFileSize(big));

    // The smaller project must replace the file whole, leaving no tail of the larger one and no
    // temporary file.
    ASSERT_TRUE(SaveProjectFile(file.string(), m.Project).ok);
    EXPECT_EQ(fs::file_size(file), ExpectedFileSize(m.Project));
    EXPECT_EQ(ReadFile(file), SerializeProject(m.Project));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"p.tvrx"});
}

// The working folder is restored before any assertion, because a failing ASSERT would return at
// once and leave it inside the folder TearDown removes.
TEST_F(ProjectFile, BareFileNameMeansTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const FileResult saved = SaveProjectFile("test.tvrx", m.Project);
    m.Project.ProjectName = "changed";
    const FileResult opened = OpenProjectFile("test.tvrx", m);
    fs::current_path(before);
    ASSERT_TRUE(saved.ok) << saved.message;
    ASSERT_TRUE(opened.ok) << opened.message;
    EXPECT_EQ(m.Project.ProjectName, "TestProjekt");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.tvrx"});
}

// Each refused save below must leave kept.tvrx's old contents and add no file to the folder.
TEST_F(ProjectFile, FailedSaveLeavesTheTargetAsItWasAndNoTemporaryFile) {
    const fs::path file = dir / "kept.tvrx";
    const std::string old = "old contents";
    WriteFile(file, old);

    // A project that could not be opened again is not written.
    ProjectRecord p = m.Project;
    p.WheelHk[2] = kNaN;
    FileResult r = SaveProjectFile(file.string(), p);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("WheelHk(2)"), std::string::npos) << r.message;
    p = m.Project;
    // An empty library is refused, as a library count of 0 is refused on open.
    p.ProfileLibrary.erase();
    EXPECT_FALSE(SaveProjectFile(file.string(), p).ok);
    p = m.Project;
    // 70000 bytes exceed what a 2-byte text length can hold.
    p.RailName = std::string(70000, 'r');
    EXPECT_FALSE(SaveProjectFile(file.string(), p).ok);

    // A read-only file is not replaced.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    r = SaveProjectFile(file.string(), m.Project);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
    // Write permission is added back before the remaining cases.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);

    // A folder in the way of the rename.
    const fs::path folderTarget = dir / "folder.tvrx";
    fs::create_directory(folderTarget);
    fs::create_directory(folderTarget / "inside");
    EXPECT_FALSE(SaveProjectFile(folderTarget.string(), m.Project).ok);
    // A folder standing at the target's name is left in place with its contents.
    EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));

    // A folder that does not exist.
    r = SaveProjectFile((dir / "missing" / "x.tvrx").string(), m.Project);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
    EXPECT_FALSE(SaveProjectFile("", m.Project).ok);

    EXPECT_EQ(ReadFile(file), old);
    std::vector<std::string> names = FolderEntries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.tvrx", "kept.tvrx"}));
}

// A disk that stops taking the file part-way (here the process's file size
// limit, which binds root as well): the saved project stays as it was, no
// part of the new one is left, and the message says why in plain words.
TEST_F(ProjectFile, SaveThatTheDiskStopsKeepsTheOldFileAndSaysWhy) {
    const fs::path file = dir / "kept.tvrx";
    WriteFile(file, "old contents");
    ASSERT_GT(ExpectedFileSize(m.Project), 8000U);
    FileResult r;
    {
        // The 4000-byte limit is scoped to this block; the default file is over 8000 bytes, so the
        // write must stop part way, and the limit is lifted before the file is read back.
        tavrik::testing::FileSizeLimit full(4000);
        if (!full.set()) GTEST_SKIP() << "the file size limit cannot be set";
        r = SaveProjectFile(file.string(), m.Project);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Writing the file failed: the file would be larger than the system allows.");
    EXPECT_EQ(ReadFile(file), "old contents");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kept.tvrx"});
}

TEST_F(ProjectFile, SaveKeepsThePermissionsOfTheReplacedFile) {
    const fs::path file = dir / "shared.tvrx";
    WriteFile(file, "x");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The permissions of the replaced file, owner read and write plus group read, must carry over
    // to the new file.
    ASSERT_TRUE(SaveProjectFile(file.string(), m.Project).ok);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadFile(file), SerializeProject(m.Project));
}

}  // namespace
