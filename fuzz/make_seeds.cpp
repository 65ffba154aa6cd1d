// Writes the seed corpus of project_file_fuzz: valid project files made from
// the default project and variants that reach the other branches of the
// reader (monorail, two cranes, short arrays, odd stored values).
// Usage: project_file_seeds DATA_FOLDER OUT_FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "files/project_file.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

bool Write(const std::string& folder, const char* name, const ProjectRecord& p) {
    const std::string bytes = SerializeProject(p);
    ProjectRecord check;
    const FileResult r = ParseProject(bytes, check);
    if (!r.ok) {
        std::fprintf(stderr, "seed %s does not read back: %s\n", name, r.message.c_str());
        return false;
    }
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

ProfileRec Reinforced(ProfileRec p) {
    p.ReinfType = "PL1";
    p.ReinfText = "+PL100x10";
    p.Reinforced = kTrue;
    p.DisplayName = p.Name + p.ReinfText;
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER OUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string out = argv[2];
    Model m;
    const TableLoadResult t = LoadTables(argv[1], m.Tables);
    if (!t.ok) {
        std::fprintf(stderr, "%s\n", t.message.c_str());
        return 1;
    }
    SetDefaultProject(m);
    const ProjectRecord base = m.Project;
    bool ok = Write(out, "default.tvrx", base);

    // Monorail on five spans of mixed sections, Windows-1252 texts.
    ProjectRecord mono = base;
    mono.ProjectName = "Hall \xC5 \xE4ndring";
    mono.CraneType = 2;
    mono.LoadLevel = 4;
    mono.MonorailClass = 5;
    mono.NumSpans = 5;
    for (int i = 1; i <= 5; ++i) mono.SpanLength[i] = 3000 + 500 * i;
    mono.ProfileLibrary.redimPreserve(3);
    mono.ProfileLibrary[3] = Reinforced(base.ProfileLibrary[0]);
    mono.SpanProfile[4] = base.ProfileLibrary[1];
    mono.SpanProfile[5] = mono.ProfileLibrary[3];
    for (int w = 1; w <= 4; ++w) {
        mono.WheelVk[w] = 10.0f * static_cast<float>(w);
        mono.WheelHk[w] = 1.5f;
    }
    mono.WheelSpacing[2] = 800;
    mono.WheelSpacing[3] = 1200;
    mono.MaterialName = "General";
    mono.Fyk = 275;
    mono.LoadFixed = kTrue;
    mono.LoadPosition = 2500;
    ok = Write(out, "monorail.tvrx", mono) && ok;

    // Two cranes working together on thirty spans, every option at its other end
    // and typed C factors that a run accepts.
    ProjectRecord two = base;
    two.NumCranes = 2;
    two.CraneOperation = 2;
    two.CraneClass1 = 9;
    two.CraneClass2 = 0;
    two.ConstantCraneDistance = 1.0f;
    two.MinCraneDistance = 1500;
    two.WheelVk[5] = 50;
    two.WheelVk[6] = 50;
    two.WheelSpacing[4] = 2200;
    two.NumSpans = 30;
    for (int i = 1; i <= 30; ++i) {
        two.SpanLength[i] = 6000;
        two.SpanProfile[i] = base.ProfileLibrary[2];
    }
    two.LTBCurveCase = 2;
    two.RailMounting = 3;
    two.BeamSupport = 2;
    two.LoadLevel = 3;
    two.LoadStartStopOutside = 1;
    two.DefaultCFactors = kFalse;
    two.C1EndPos = 1.13f;
    two.C2EndPos = 0.45f;
    two.C3EndPos = 0.525f;
    two.C1MidPos = 1.13f;
    two.C2MidPos = 0.45f;
    two.C3MidPos = 0.525f;
    two.C1EndNeg = 1.88f;
    two.C3EndNeg = 0.94f;
    two.C1MidNeg = 2.6f;
    two.C3MidNeg = 0.94f;
    ok = Write(out, "two_cranes.tvrx", two) && ok;

    // The smallest file: one library entry, one span element, empty texts.
    ProjectRecord small = base;
    small.ProjectName.clear();
    small.ProjectIdent.clear();
    small.RailName.clear();
    small.MaterialName.clear();
    small.FatigueBlockOverhead = FatigueBlockRec{};
    small.FatigueBlockMonorail = FatigueBlockRec{};
    small.ProfileLibrary.redim(0, 0);
    small.SpanProfile.redim(1, 1);
    small.NumSpans = 0;
    ok = Write(out, "small.tvrx", small) && ok;

    // Reserved bytes, 64-character texts and Booleans that are neither True
    // nor False, empty display names.
    ProjectRecord odd = small;
    odd.Reserved1 = {1, 2, 3, 4};
    odd.Reserved5.fill(0xEE);
    odd.Reserved3 = -7;
    odd.SpansChecked = 0x0101;
    odd.ProfileLibrary[0] = base.ProfileLibrary[0];
    odd.ProfileLibrary[0].DisplayName.clear();
    odd.ProfileLibrary[0].ReservedText2.fill('z');
    odd.ProfileLibrary[0].Reserved8.fill(0x80);
    odd.SpanProfile[1] = base.ProfileLibrary[0];
    odd.SpanProfile[1].UsedInProject = 1;
    ok = Write(out, "reserved.tvrx", odd) && ok;

    // A wheel distance far beyond any girder: the train has no step plan,
    // and Calculate refuses it.
    ProjectRecord far = base;
    far.WheelSpacing[1] = 1e30f;
    ok = Write(out, "train_beyond_any_girder.tvrx", far) && ok;

    // Wheel loads far beyond any crane: the analyses stay finite, but the
    // fatigue ratios do not fit in the 32-bit values the results show, and
    // the run must end with a message instead of showing them.
    ProjectRecord huge = base;
    for (int w = 1; w <= 8; ++w)
        if (huge.WheelVk[w] != 0) huge.WheelVk[w] = 1e15f;
    ok = Write(out, "wheels_beyond_any_crane.tvrx", huge) && ok;

    return ok ? 0 : 1;
}
