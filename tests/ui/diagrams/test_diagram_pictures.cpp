// The beam sketch and the ULS diagram of the default project on the main
// window's pictures after a real run: checked for ink where the pictures
// put their elements, not pixel by pixel. Set TAVRIK_PICTURE_DIR to keep
// the pictures as PNG files.
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../window_fixture.h"
#include "case_names.h"
#include "diagrams/recording_surface.h"
#include "files/number_format.h"
#include "files/project_file.h"
#include "main/program_parts.h"
#include "model/default_project.h"
#include "shared/picture_box.h"

namespace tavrik::ui::test {
namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// The share of pixels in a band of the picture (drawing units of a picture
// 1000 wide and `height` high) that are not the white background.
double Ink(const QImage& img, double height, double x1, double y1, double x2, double y2) {
    const double sx = img.width() / 1000.0, sy = img.height() / height;
    int inked = 0, all = 0;
    for (int y = static_cast<int>(y1 * sy); y < static_cast<int>(y2 * sy) && y < img.height(); ++y) {
        for (int x = static_cast<int>(x1 * sx); x < static_cast<int>(x2 * sx) && x < img.width(); ++x) {
            ++all;
            if (img.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
        }
    }
    return all ? static_cast<double>(inked) / all : 0;
}

// Pixels of a colour close to the one given.
int Coloured(const QImage& img, QColor c) {
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40)
                ++count;
        }
    return count;
}

void Keep(const QImage& img, const char* name) {
    const QByteArray dir = qgetenv("TAVRIK_PICTURE_DIR");
    if (!dir.isEmpty()) img.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

class DiagramPictures : public WindowTest {};

TEST_F(DiagramPictures, DefaultProjectSketchAndUlsDiagramAfterARun) {
    Open(ProgramParts());
    w->resize(1024, 741);
    Settle();
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);

    const QImage sketch = w->picBalk().Image();
    const QImage uls = w->picRes().Image();
    Keep(sketch, "beam_sketch.png");
    Keep(uls, "uls_my_vz.png");
    ASSERT_GT(sketch.width(), 300);
    ASSERT_GT(uls.width(), 300);

    // Sketch (100 units high): the title at the top left, the blue girder
    // line at 70 with the supports below it, the wheels and loads above it,
    // the span dimension at the bottom; nothing right of the girder's end
    // below the title line.
    EXPECT_GT(Ink(sketch, 100, 2, 2, 150, 12), 0.05) << "title";
    EXPECT_GT(Ink(sketch, 100, 60, 68, 940, 72), 0.3) << "girder";
    EXPECT_GT(Ink(sketch, 100, 40, 72, 960, 82), 0.02) << "supports and span labels";
    EXPECT_GT(Ink(sketch, 100, 90, 35, 250, 66), 0.02) << "wheels, loads and crane body";
    EXPECT_GT(Ink(sketch, 100, 50, 92, 950, 94), 0.3) << "span dimension";
    EXPECT_EQ(Ink(sketch, 100, 975, 20, 1000, 100), 0.0) << "right margin";
    EXPECT_GT(Coloured(sketch, QColor(0, 0, 255)), 100) << "blue girder";
    EXPECT_GT(Coloured(sketch, QColor(128, 255, 128)), 50) << "green crane body";

    // ULS diagram (200 units high): the title, the moment band around 45,
    // the reaction labels at 95, the shear band around 150; empty margins.
    EXPECT_GT(Ink(uls, 200, 2, 2, 150, 14), 0.05) << "title";
    EXPECT_GT(Ink(uls, 200, 50, 44, 950, 46), 0.3) << "moment axis";
    EXPECT_GT(Ink(uls, 200, 60, 46, 940, 85), 0.02) << "sagging moments";
    EXPECT_GT(Ink(uls, 200, 20, 95, 980, 110), 0.02) << "reactions";
    EXPECT_GT(Ink(uls, 200, 50, 149, 950, 151), 0.3) << "shear axis";
    EXPECT_GT(Ink(uls, 200, 60, 110, 940, 190), 0.02) << "shear curves";
    EXPECT_GT(Coloured(uls, QColor(255, 0, 0)), 100) << "red curves";
    EXPECT_GT(Coloured(uls, QColor(0, 0, 255)), 100) << "blue curves";

    // A new size draws both pictures again at that size.
    w->resize(1200, 800);
    Settle();
    const QImage wider = w->picRes().Image();
    EXPECT_GT(wider.width(), uls.width());
    EXPECT_GT(Ink(wider, 200, 50, 149, 950, 151), 0.3) << "shear axis";
    EXPECT_GT(Ink(w->picBalk().Image(), 100, 60, 68, 940, 72), 0.3) << "girder";
}

// A run that ends while the window is minimised draws into pictures that
// keep their scale (the first picture of the diagram box has none yet): once
// the window is shown again they show the sketch and the diagram at their size.
TEST_F(DiagramPictures, ARunEndingWhileMinimisedIsShownRightWhenTheWindowComesBack) {
    Open(ProgramParts());
    w->resize(1024, 741);
    Settle();
    w->showMinimized();
    Settle();
    ASSERT_TRUE(w->isMinimized());
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);
    w->showNormal();
    Settle();
    ASSERT_FALSE(w->isMinimized());
    w->grab();  // the pictures are painted as they come back
    const QImage uls = w->picRes().Image();
    Keep(uls, "uls_after_minimised.png");
    EXPECT_GT(Ink(uls, 200, 50, 44, 950, 46), 0.3) << "moment axis";
    EXPECT_GT(Ink(uls, 200, 50, 149, 950, 151), 0.3) << "shear axis";
    EXPECT_GT(Ink(w->picBalk().Image(), 100, 60, 68, 940, 72), 0.3) << "girder";
}

bool Blank(const QImage& img) { return Ink(img, 100, 0, 0, 1000, 100) == 0.0; }

// Blue pixels in a horizontal band of the sketch: where its girder lies.
double GirderAt(const QImage& img, double y) {
    const QImage band = img.copy(0, static_cast<int>((y - 2) * img.height() / 100.0), img.width(),
                                 static_cast<int>(4 * img.height() / 100.0));
    return Coloured(band, QColor(0, 0, 255));
}

class DiagramNodes : public WindowTest {
protected:
    void Run() {
        Open(ProgramParts());
        w->Execute(FrmVelko::Command::ButtonCalculate);
        Settle();
        ASSERT_EQ(m.Status.ResultsValid, kTrue);
    }
    bool Enabled(const char* node) {
        QTreeWidgetItem* item = Find(QString::fromLatin1(node));
        EXPECT_NE(item, nullptr) << node;
        return item && (item->flags() & Qt::ItemIsEnabled);
    }
};

TEST_F(DiagramNodes, OnlyTheDiagramsTheProgramDrawsCanBeChosen) {
    m.Project.NumCranes = 2;
    m.Project.WheelVk[5] = m.Project.WheelVk[6] = 30;
    m.Project.WheelSpacing[4] = 1900;
    m.Project.MinCraneDistance = 1000;
    Run();
    for (const char* node : {"My + Vz", "Mz + Vy", "Uz + Uy", "Cr1-Point 1", "Cr1-Point 2", "Cr1-Point 3",
                             "Cr2-Point 1", "Cr2-Point 2", "Cr2-Point 3", "Reactions"})
        EXPECT_TRUE(Enabled(node)) << node;
}

// Every diagram node after a run of two independent cranes, on the picture
// of the window's own size: ink where each diagram puts its parts (drawing
// units of the 1000 by 200 picture), nothing where it puts none.
struct NodePictureCase {
    const char* name;
    const char* node;
    const char* file;
    struct Band {
        const char* what;
        double x1, y1, x2, y2, least;
    };
    std::vector<Band> inked;
    std::vector<Band> blank;
};

class NodePictures : public DiagramNodes, public ::testing::WithParamInterface<NodePictureCase> {};

TEST_P(NodePictures, EachNodeDrawsItsDiagramsInTheirBands) {
    const NodePictureCase& c = GetParam();
    ProjectRecord& p = m.Project;
    p.NumCranes = 2;
    p.CraneOperation = 2;
    p.WheelVk[5] = p.WheelVk[6] = 55;
    p.WheelHk[5] = 2;
    p.WheelSpacing[4] = 1500;
    p.MinCraneDistance = 1000;
    p.CraneClass2 = 5;
    Open(ProgramParts());
    w->resize(1024, 741);
    Settle();
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);
    services.messages.clear();
    w->TreeNodeClicked(QString::fromLatin1(c.node));
    Settle();
    EXPECT_TRUE(services.messages.empty());
    const QImage img = w->picRes().Image();
    Keep(img, c.file);
    ASSERT_GT(img.width(), 300);
    for (const auto& b : c.inked) EXPECT_GT(Ink(img, 200, b.x1, b.y1, b.x2, b.y2), b.least) << b.what;
    for (const auto& b : c.blank) EXPECT_EQ(Ink(img, 200, b.x1, b.y1, b.x2, b.y2), 0.0) << b.what;
    EXPECT_GT(Coloured(img, QColor(0, 0, 255)), 100) << "blue";
}

using B = NodePictureCase::Band;

INSTANTIATE_TEST_SUITE_P(
    Nodes, NodePictures,
    ::testing::Values(
        NodePictureCase{"Deflections", "Uz + Uy", "sls_uz_uy.png",
                        {B{"Uz title", 2, 20, 120, 34, 0.05}, B{"Uz axis", 50, 39, 950, 41, 0.3},
                         B{"Uz curve", 60, 41, 940, 80, 0.02}, B{"Uz labels", 100, 80, 900, 92, 0.005},
                         B{"Uy title", 2, 100, 120, 114, 0.05}, B{"Uy axis", 50, 119, 950, 121, 0.3},
                         B{"Uy curve", 60, 121, 940, 160, 0.01}, B{"Uy labels", 100, 160, 900, 172, 0.005}},
                        {B{"above the Uz title", 0, 0, 1000, 15, 0}, B{"right margin", 975, 30, 1000, 200, 0}}},
        NodePictureCase{"HorizontalBending", "Mz + Vy", "uls_mz_vy.png",
                        {B{"title", 2, 2, 150, 14, 0.05}, B{"moment axis", 50, 44, 950, 46, 0.3},
                         B{"moments", 60, 46, 940, 85, 0.01}, B{"reactions", 20, 95, 980, 110, 0.02},
                         B{"shear axis", 50, 149, 950, 151, 0.3}, B{"shears", 60, 110, 940, 190, 0.02}},
                        {}},
        NodePictureCase{"TopFlangeCrane1", "Cr1-Point 1", "fls_top_flange_crane1.png",
                        {B{"title", 2, 2, 150, 14, 0.05}, B{"axis", 50, 69, 950, 71, 0.3},
                         B{"below the axis", 60, 71, 940, 110, 0.01}, B{"range title", 5, 125, 150, 138, 0.05},
                         B{"range axis", 50, 139, 950, 141, 0.3}, B{"ranges", 60, 141, 940, 195, 0.02}},
                        {}},
        NodePictureCase{"WebCrane1", "Cr1-Point 3", "fls_web_crane1.png",
                        {B{"title", 2, 2, 150, 14, 0.05}, B{"axis", 50, 69, 950, 71, 0.3},
                         B{"above the axis", 60, 30, 940, 69, 0.01}, B{"below the axis", 60, 71, 940, 110, 0.01},
                         B{"range axis", 50, 139, 950, 141, 0.3}, B{"ranges", 60, 141, 940, 195, 0.02}},
                        {}},
        NodePictureCase{"TopFlangeCrane2", "Cr2-Point 1", "fls_top_flange_crane2.png",
                        {B{"title", 2, 2, 150, 14, 0.05}, B{"axis", 50, 69, 950, 71, 0.3},
                         B{"range axis", 50, 139, 950, 141, 0.3}, B{"ranges", 60, 141, 940, 195, 0.02}},
                        {}},
        NodePictureCase{"WebCrane2", "Cr2-Point 3", "fls_web_crane2.png",
                        {B{"title", 2, 2, 150, 14, 0.05}, B{"axis", 50, 69, 950, 71, 0.3},
                         B{"range axis", 50, 139, 950, 141, 0.3}, B{"ranges", 60, 141, 940, 195, 0.02}},
                        {}},
        NodePictureCase{"Reactions", "Reactions", "fls_reactions.png",
                        {B{"title", 2, 2, 150, 14, 0.05}, B{"axis", 50, 39, 950, 41, 0.5},
                         B{"supports", 40, 42, 960, 70, 0.005}, B{"row 1", 5, 72, 990, 84, 0.02},
                         B{"row 2", 5, 87, 990, 99, 0.02}, B{"row 3", 5, 102, 990, 114, 0.02}},
                        {B{"below the rows", 0, 120, 1000, 200, 0}}}),
    CaseName{});

// Without horizontal wheel loads "Uz + Uy" shows the vertical deflections
// alone on the cleared picture and "Mz + Vy" says there are none; results
// that no longer hold are refused with the program's message.
TEST_F(DiagramNodes, WithoutHorizontalLoadsOnlyTheVerticalDeflections) {
    m.Project.WheelHk.fill(0);
    m.Project.LoadsInY = kFalse;
    Run();
    services.messages.clear();
    w->TreeNodeClicked(QStringLiteral("Uz + Uy"));
    Settle();
    EXPECT_TRUE(services.messages.empty());
    const QImage uz = w->picRes().Image();
    Keep(uz, "sls_uz_only.png");
    EXPECT_GT(Ink(uz, 200, 50, 39, 950, 41), 0.3) << "Uz axis";
    EXPECT_GT(Ink(uz, 200, 60, 41, 940, 80), 0.01) << "Uz curve";
    EXPECT_EQ(Ink(uz, 200, 0, 95, 1000, 200), 0.0) << "no Uy diagram, nothing of the ULS diagram";

    w->TreeNodeClicked(QStringLiteral("Mz + Vy"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" No loads in y-direction"));
    EXPECT_EQ(w->picRes().Image(), uz);

    services.messages.clear();
    m.Results.SlsUzMaxSpan = DynArray2D<Single>{};  // as a run that stopped before the SLS analysis
    w->TreeNodeClicked(QStringLiteral("Uz + Uy"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" Calculate before results can be presented "));
    EXPECT_EQ(w->picRes().Image(), uz);
}

TEST_F(DiagramNodes, BottomFlangeWithoutFatigueResultsIsRefusedThenDrawnWithThem) {
    Run();
    const QImage uls = w->picRes().Image();
    services.messages.clear();
    m.Results.Fls1 = FatigueStressSet{};  // as a run without the fatigue assessment leaves them
    w->TreeNodeClicked(QStringLiteral("Cr1-Point 2"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" Calculate before results can be presented "));
    EXPECT_EQ(w->picRes().Image(), uls);

    // Stresses of set 1 as the fatigue assessment dimensions them.
    FatigueStressSet& f = m.Results.Fls1;
    const int rows = 20 * m.Project.NumSpans + 1;
    for (auto* a : {&f.FlsSigBotMaxEnv, &f.FlsSigBotMinEnv, &f.FlsSigBotRangeEnv}) a->redim(1, rows, 1, 21, 1, 3);
    for (auto* a : {&f.FlsSigBotMaxSpan, &f.FlsSigBotMinSpan, &f.FlsSigBotRangeSpan}) a->redim(1, rows, 1, 6);
    for (int i = 1; i <= m.Project.NumSpans; ++i) {
        for (int j = 1; j <= 21; ++j) {
            const auto v = static_cast<Single>(20 * std::sin(3.14159 * (j - 1) / 20));
            f.FlsSigBotMaxEnv(i, j, 1) = v;
            f.FlsSigBotMinEnv(i, j, 1) = -v / 2;
            f.FlsSigBotRangeEnv(i, j, 1) = 1.5f * v;
        }
        const auto middle = static_cast<Single>(m.Project.SpanLength[i] / 2);
        f.FlsSigBotMaxSpan(i, 1) = 20;
        f.FlsSigBotMaxSpan(i, 2) = middle;
        f.FlsSigBotMinSpan(i, 1) = -10;
        f.FlsSigBotMinSpan(i, 2) = middle;
        f.FlsSigBotRangeSpan(i, 1) = 30;
        f.FlsSigBotRangeSpan(i, 2) = middle;
    }
    services.messages.clear();
    w->TreeNodeClicked(QStringLiteral("Cr1-Point 2"));
    EXPECT_TRUE(services.messages.empty());
    const QImage fls = w->picRes().Image();
    Keep(fls, "fls_bottom_flange.png");
    // Stresses around 70, the range below 140.
    EXPECT_GT(Ink(fls, 200, 60, 45, 940, 69), 0.02) << "maxima";
    EXPECT_GT(Ink(fls, 200, 50, 139, 950, 141), 0.3) << "range axis";
    EXPECT_GT(Ink(fls, 200, 60, 142, 940, 175), 0.02) << "ranges";
    EXPECT_EQ(Ink(fls, 200, 50, 80, 950, 100) > 0, true) << "minima";
}

// After real runs (the fatigue assessment included) the bottom-flange nodes
// draw at once: crane 1's node its own stresses, crane 2's node, there only
// with two cranes, crane 2's. What each node drew is also recorded on a
// list surface, so its titles and labels can be read back.
struct FlsRunCase {
    const char* name;
    int craneType;
    int cranes;
};

class FlsNodesAfterARun : public DiagramNodes, public ::testing::WithParamInterface<FlsRunCase> {};

TEST_P(FlsNodesAfterARun, BottomFlangeNodesDrawTheirOwnCranesSet) {
    const FlsRunCase& c = GetParam();
    ProjectRecord& p = m.Project;
    p.CraneType = static_cast<Integer>(c.craneType);
    if (c.cranes == 2) {
        p.NumCranes = 2;
        p.WheelVk[5] = p.WheelVk[6] = 55;
        p.WheelSpacing[4] = 1500;
        p.MinCraneDistance = 1000;
        p.CraneClass2 = 5;
    }
    Subsystems parts = ProgramParts();
    std::vector<std::vector<std::string>> drawn;
    parts.drawDiagram = [draw = parts.drawDiagram, &drawn](Model& model, Diagram d, DrawSurface& s) {
        draw(model, d, s);
        RecordingSurface list(1000, 200);
        draw(model, d, list);
        drawn.push_back(list.Texts());
    };
    Open(std::move(parts));
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);
    EXPECT_EQ(Find(QStringLiteral("Cr2-Point 2")) != nullptr, c.cranes == 2);

    for (int crane = 1; crane <= c.cranes; ++crane) {
        SCOPED_TRACE(crane);
        const FatigueStressSet& set = m.Results.FlsSet(crane);
        drawn.clear();
        services.messages.clear();
        w->TreeNodeClicked(QStringLiteral("Cr%1-Point 2").arg(crane));
        Settle();
        EXPECT_TRUE(services.messages.empty());
        const QImage fls = w->picRes().Image();
        EXPECT_GT(Ink(fls, 200, 60, 20, 940, 69), 0.02) << "largest stresses";
        EXPECT_GT(Ink(fls, 200, 60, 142, 940, 185), 0.02) << "ranges";
        // The stresses, then the range below them, with the span extremes of
        // this crane's set.
        ASSERT_EQ(drawn.size(), 2u);
        const std::string title = "FLS - Crane " + std::to_string(crane) + " - Stress in bottom flange (MPa)";
        EXPECT_EQ(drawn[0].front(), title);
        auto has = [](const std::vector<std::string>& texts, const std::string& t) {
            return std::find(texts.begin(), texts.end(), t) != texts.end();
        };
        for (int i = 1; i <= p.NumSpans; ++i) {
            EXPECT_TRUE(has(drawn[0], "Sig= " + FormatNumber(set.FlsSigBotMaxSpan(i, 1), "0.0") + ", x=" +
                                          FormatNumber(set.FlsSigBotMaxSpan(i, 2), "0")))
                << i;
            EXPECT_TRUE(has(drawn[1], "dSig=" + FormatNumber(set.FlsSigBotRangeSpan(i, 1), "0.0") + ", x=" +
                                          FormatNumber(set.FlsSigBotRangeSpan(i, 2), "0")))
                << i;
        }
    }
    if (c.cranes == 2) {
        // The two sets differ, so the nodes cannot have drawn the same one.
        EXPECT_NE(m.Results.Fls1.FlsSigBotMaxSpan(1, 1), m.Results.Fls2.FlsSigBotMaxSpan(1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Cranes, FlsNodesAfterARun,
                         ::testing::Values(FlsRunCase{"OneOverheadCrane", 1, 1}, FlsRunCase{"TwoCranes", 1, 2},
                                           FlsRunCase{"Monorail", 2, 1}),
                         CaseName{});

TEST_F(DiagramNodes, NoStalePictureAfterNewOpenOrAnotherCraneType) {
    // A four-span monorail project on file.
    Model other;
    other.Tables = m.Tables;
    SetDefaultProject(other);
    other.Project.NumSpans = 4;
    other.Project.SpanLength[4] = 5000;
    other.Project.SpanProfile[4] = other.Project.ProfileLibrary[1];
    other.Project.CraneType = 2;
    const QString path = dir.filePath(QStringLiteral("four.tvrx"));
    ASSERT_TRUE(SaveProjectFile(path.toStdString(), other.Project).ok);

    Run();
    ASSERT_FALSE(Blank(w->picRes().Image()));
    const QImage sketch = w->picBalk().Image();
    EXPECT_EQ(Ink(sketch, 100, 780, 0, 1000, 30), 0.0);  // no profile legend with three spans

    services.openChoice = path;
    w->Execute(FrmVelko::Command::FileOpen);
    Settle();
    EXPECT_TRUE(Blank(w->picRes().Image()));
    const QImage opened = w->picBalk().Image();
    Keep(opened, "monorail_four_spans.png");
    EXPECT_GT(GirderAt(opened, 40), 100) << "monorail girder";
    EXPECT_EQ(GirderAt(opened, 70), 0) << "no overhead girder left";
    EXPECT_GT(Ink(opened, 100, 850, 35, 1000, 80), 0.01) << "profile legend";

    // The other crane type draws its own sketch, with the legend of four spans.
    Child<QRadioButton>("OptOverH")->click();
    Settle();
    EXPECT_GT(GirderAt(w->picBalk().Image(), 70), 100);
    EXPECT_EQ(GirderAt(w->picBalk().Image(), 40), 0);
    EXPECT_GT(Ink(w->picBalk().Image(), 100, 780, 0, 1000, 30), 0.01);

    services.answers = {Answer::No};
    w->Execute(FrmVelko::Command::FileNew);
    Settle();
    EXPECT_TRUE(Blank(w->picRes().Image()));
    EXPECT_EQ(Ink(w->picBalk().Image(), 100, 780, 0, 1000, 30), 0.0);  // three spans again
    EXPECT_GT(GirderAt(w->picBalk().Image(), 70), 100);
}

// The profile dialog changes input the results depend on (end posts, load
// level): closed, from its button or from its tree node, it leaves no
// diagram of the earlier run behind, as every other input dialog does.
TEST_F(DiagramNodes, ClosingTheProfileDialogLeavesNoDiagramOfTheEarlierRun) {
    for (bool fromTree : {false, true}) {
        SCOPED_TRACE(fromTree);
        if (fromTree) {
            w->EnableCalculate(true);
            w->Execute(FrmVelko::Command::ButtonCalculate);
            Settle();
            ASSERT_EQ(m.Status.ResultsValid, kTrue);
        } else {
            Run();
        }
        ASSERT_FALSE(Blank(w->picRes().Image()));
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                shown = d->objectName() == QLatin1String("frmProfile");
                d->close();
            }
        });
        if (fromTree) w->TreeNodeClicked(QStringLiteral("Profile"));
        else w->Execute(FrmVelko::Command::ButtonProfile);
        Settle();
        ASSERT_TRUE(shown);
        EXPECT_EQ(m.Status.ResultsValid, kFalse);
        EXPECT_TRUE(Blank(w->picRes().Image()));
        EXPECT_FALSE(Blank(w->picBalk().Image()));
    }
}

TEST_F(DiagramNodes, ADiagramDrawnAgainShowsOnlyResultsThatStillHold) {
    Run();
    ChooseGrade(QStringLiteral("S235"));  // the results no longer match the input
    ASSERT_EQ(m.Status.ResultsValid, kFalse);
    w->resize(w->width() + 60, w->height() + 40);
    Settle();
    EXPECT_TRUE(Blank(w->picRes().Image()));
    EXPECT_FALSE(Blank(w->picBalk().Image()));
}

}  // namespace
}  // namespace tavrik::ui::test
