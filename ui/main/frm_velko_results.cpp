// The main window's tree of input and results, and the result diagrams and
// summaries it shows when a result node is clicked.
#include "main/frm_velko.h"

#include <QTreeWidget>
#include <string>

#include "shared/picture_box.h"
#include "shared/ui_services.h"

namespace tavrik::ui {
namespace {

// Builds the project tree and answers clicks on it. ShowTreeView rebuilds the tree from scratch
// with input nodes only. ShowTreeViewResults adds the Results, Diagram and Detailed Results
// branches, at most once while they stand, and RemoveResultNodes takes them away again. Nodes are
// matched by their visible text: NodeAvailable uses it to disable nodes whose subsystem or diagram
// is missing, and TreeNodeClicked uses it to open dialogs or draw. Drawing is guarded twice:
// RequireResults refuses the click, and the draw callback checks again on each repaint of picRes_.
const QString kCalculateFirst = QStringLiteral(" Calculate before results can be presented ");

// The summaries and their diagrams are keyed by the node's text.
struct DiagramNode {
    // Must equal the node text ShowTreeViewResults uses, because lookups compare text, not keys.
    const char* text;
    Diagram first;
    // When false, second is ignored; Reactions has a single diagram.
    bool hasSecond;
    Diagram second;
};

// Each FLS node draws a stress and then its range, e.g. "Cr1-Point 1" draws
// FLSStressTopFlangeCrane1 then FLSStressRangeTopFlangeCrane1.
const DiagramNode kFlsNodes[] = {
    {"Cr1-Point 1", Diagram::FLSStressTopFlangeCrane1, true, Diagram::FLSStressRangeTopFlangeCrane1},
    {"Cr1-Point 2", Diagram::FLSStressBottomFlangeCrane1, true,
     Diagram::FLSStressRangeBottomFlangeCrane1},
    {"Cr1-Point 3", Diagram::FLSShearStressWebCrane1, true, Diagram::FLSShearRangeWebCrane1},
    {"Cr2-Point 1", Diagram::FLSStressTopFlangeCrane2, true, Diagram::FLSStressRangeTopFlangeCrane2},
    {"Cr2-Point 2", Diagram::FLSStressBottomFlangeCrane2, true,
     Diagram::FLSStressRangeBottomFlangeCrane2},
    {"Cr2-Point 3", Diagram::FLSShearStressWebCrane2, true, Diagram::FLSShearRangeWebCrane2},
    {"Reactions", Diagram::FLSReactions, false, Diagram::FLSReactions},
};

struct SummaryNode {
    const char* text;
    Summary summary;
};

// A click on one of these texts writes its summary into lstViewDetailed_.
const SummaryNode kSummaryNodes[] = {
    {"ULS", Summary::ULS},
    {"ULS + SLS", Summary::ULSSLS},
    {"ULS + SLS + FLS", Summary::ULSSLSFLS},
    {"Summary", Summary::Governing},
};

}  // namespace

// ---------------------------------------------------------------------------
// Tree

QTreeWidgetItem* FrmVelko::AddNode(QTreeWidgetItem* parent, const QString& key,
                                   const QString& text) {
    // A null parent makes a top-level item. The UserRole key is what RemoveResultNodes and
    // ShowTreeViewResults test, while the text drives availability and clicks. A node whose
    // feature is missing is still added, but disabled.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    if (!NodeAvailable(text)) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    return item;
}

void FrmVelko::ShowTreeView() {
    // Clearing also drops the result nodes, leaving only Tavrik and its Input branch.
    tree_->clear();
    QTreeWidgetItem* root = AddNode(nullptr, QStringLiteral("root"), QStringLiteral("Tavrik"));
    QTreeWidgetItem* input = AddNode(root, QStringLiteral("Input"), QStringLiteral("Input"));
    AddNode(input, QStringLiteral("Setup"), QStringLiteral("Setup"));
    AddNode(input, QStringLiteral("Beam"), QStringLiteral("Beam"));
    AddNode(input, QStringLiteral("Profile"), QStringLiteral("Profile"));
    AddNode(input, QStringLiteral("Rail"), QStringLiteral("Rail"));
    AddNode(input, QStringLiteral("LatTors"), QStringLiteral("Lateral Tors Buckl"));
    AddNode(input, QStringLiteral("Load"), QStringLiteral("Loads"));
    QTreeWidgetItem* fatigue = AddNode(input, QStringLiteral("Fatigue"), QStringLiteral("Fatigue"));
    tree_->scrollToItem(fatigue);
    root->setExpanded(true);
    input->setExpanded(true);
}

// The nodes ShowTreeViewResults adds.
void FrmVelko::RemoveResultNodes() {
    QTreeWidgetItem* root = tree_->topLevelItemCount() > 0 ? tree_->topLevelItem(0) : nullptr;
    if (!root) return;
    // The loop runs backwards so takeChild does not shift children not yet visited. It matches the
    // keys of the three branches ShowTreeViewResults puts under the root.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        const QString key = root->child(i)->data(0, Qt::UserRole).toString();
        if (key == QLatin1String("Result") || key == QLatin1String("Diagram") || key == QLatin1String("Comp"))
            delete root->takeChild(i);
    }
}

void FrmVelko::ShowTreeViewResults() {
    QTreeWidgetItem* root = tree_->topLevelItemCount() > 0 ? tree_->topLevelItem(0) : nullptr;
    if (!root) return;
    // The result nodes of an earlier run are still there: they stay.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("Result")) return;

    // Expands every ancestor and scrolls to the item. It is applied to each branch's last node so
    // the new nodes come into view.
    auto reveal = [this](QTreeWidgetItem* item) {
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
        tree_->scrollToItem(item);
    };
    QTreeWidgetItem* result = AddNode(root, QStringLiteral("Result"), QStringLiteral("Results"));
    AddNode(result, QStringLiteral("Uls"), QStringLiteral("ULS"));
    AddNode(result, QStringLiteral("UlsSLs"), QStringLiteral("ULS + SLS"));
    AddNode(result, QStringLiteral("UlsSlsFls"), QStringLiteral("ULS + SLS + FLS"));
    reveal(AddNode(result, QStringLiteral("Sum"), QStringLiteral("Summary")));
    QTreeWidgetItem* diagram = AddNode(root, QStringLiteral("Diagram"), QStringLiteral("Diagram"));
    QTreeWidgetItem* uls = AddNode(diagram, QStringLiteral("ULS"), QStringLiteral("ULS/SLS"));
    AddNode(uls, QStringLiteral("MyVz"), QStringLiteral("My + Vz"));
    AddNode(uls, QStringLiteral("MzVy"), QStringLiteral("Mz + Vy"));
    reveal(AddNode(uls, QStringLiteral("Uz"), QStringLiteral("Uz + Uy")));
    QTreeWidgetItem* fls = AddNode(diagram, QStringLiteral("FLS"), QStringLiteral("FLS"));
    AddNode(fls, QStringLiteral("Cr1Sp1"), QStringLiteral("Cr1-Point 1"));
    AddNode(fls, QStringLiteral("Cr1Sp2"), QStringLiteral("Cr1-Point 2"));
    reveal(AddNode(fls, QStringLiteral("Cr1Sp3"), QStringLiteral("Cr1-Point 3")));
    // Crane-2 FLS nodes exist only for two cranes; Reactions follows in either case.
    if (m_.Project.NumCranes == 2) {
        AddNode(fls, QStringLiteral("Cr2Sp1"), QStringLiteral("Cr2-Point 1"));
        AddNode(fls, QStringLiteral("Cr2Sp2"), QStringLiteral("Cr2-Point 2"));
        AddNode(fls, QStringLiteral("Cr2Sp3"), QStringLiteral("Cr2-Point 3"));
    }
    reveal(AddNode(fls, QStringLiteral("CrRz"), QStringLiteral("Reactions")));
    AddNode(root, QStringLiteral("Comp"), QStringLiteral("Detailed Results"));
}

// Texts not matched here, the root and the group nodes, fall through to true. Uz + Uy needs both
// diagrams even without y-loads, and an FLS node also needs its second diagram when it has one.
bool FrmVelko::NodeAvailable(const QString& text) const {
    const std::string t = text.toStdString();
    if (t == "Setup") return static_cast<bool>(sub_.setup);
    if (t == "Profile") return static_cast<bool>(sub_.profile);
    if (t == "Beam") return static_cast<bool>(sub_.beam);
    if (t == "Rail") return static_cast<bool>(sub_.rail);
    if (t == "Lateral Tors Buckl") return static_cast<bool>(sub_.buckling);
    if (t == "Loads") return LoadDialogAvailable();
    if (t == "Fatigue") return FatigueDialogAvailable();
    for (const SummaryNode& n : kSummaryNodes)
        if (t == n.text) return static_cast<bool>(sub_.writeSummary);
    if (t == "Detailed Results") return static_cast<bool>(sub_.detailedResults);
    if (t == "My + Vz") return DiagramAvailable(Diagram::ULSMyVz);
    if (t == "Mz + Vy") return DiagramAvailable(Diagram::ULSMzVy);
    if (t == "Uz + Uy") return DiagramAvailable(Diagram::SLSUz) && DiagramAvailable(Diagram::SLSUy);
    for (const DiagramNode& n : kFlsNodes)
        if (t == n.text) return DiagramAvailable(n.first) && (!n.hasSecond || DiagramAvailable(n.second));
    return true;  // the root and the group nodes
}

bool FrmVelko::DiagramAvailable(Diagram d) const {
    // drawDiagram must be set. A missing diagramBuilt means every diagram counts as built.
    return sub_.drawDiagram && (!sub_.diagramBuilt || sub_.diagramBuilt(d));
}

// A missing diagramReady means every diagram counts as ready. It asks about the current model's
// results, while DiagramAvailable depends only on the callbacks.
bool FrmVelko::DiagramReady(Diagram d) const { return !sub_.diagramReady || sub_.diagramReady(m_, d); }

bool FrmVelko::RequireResults(std::initializer_list<Diagram> diagrams) {
    // With no diagrams listed, only ResultsValid decides; summaries rely on this. Every refusal
    // gives the same calculate-first message, whatever failed.
    bool ready = IsTrue(m_.Status.ResultsValid);
    for (Diagram d : diagrams) ready = ready && DiagramReady(d);
    if (ready) return true;
    Services().Message(this, kCalculateFirst, MsgIcon::None);
    return false;
}

void FrmVelko::DrawDiagram(Diagram d) {
    picRes_->Draw([this, d](DrawSurface& s) {
        // Drawn again at a new size, the picture shows only results that
        // still hold (not those of a run under way or of changed input).
        if (!IsTrue(m_.Status.ResultsValid) || m_.Analysis.Running || !DiagramReady(d)) return;
        sub_.drawDiagram(m_, d, s);
    });
}

void FrmVelko::WriteSummary(Summary s) { sub_.writeSummary(m_, s, *lstViewDetailed_); }

void FrmVelko::TreeNodeClicked(const QString& text) {
    // Disabled nodes and clicks during a run do nothing. Setup goes through RunInputDialog here,
    // though the Setup command calls sub_.setup directly. Profile calls the dialog without the
    // library copy the menu does first.
    if (running_ || !NodeAvailable(text)) return;
    ProjectRecord& p = m_.Project;
    const std::string t = text.toStdString();

    if (t == "Setup") {
        RunInputDialog(sub_.setup);
    } else if (t == "Profile") {
        sub_.profile(*this);
    } else if (t == "Beam") {
        RunInputDialog(sub_.beam);
    } else if (t == "Rail") {
        OpenRailDialog(QStringLiteral("Rail not available for Monorails"));
    } else if (t == "Lateral Tors Buckl") {
        RunInputDialog(sub_.buckling);
    } else if (t == "Loads") {
        OpenLoadDialog();
    } else if (t == "Fatigue") {
        OpenFatigueDialog();
    } else if (t == "Detailed Results") {
        sub_.detailedResults(*this);
    } else if (t == "My + Vz") {
        if (RequireResults({Diagram::ULSMyVz})) DrawDiagram(Diagram::ULSMyVz);
    } else if (t == "Mz + Vy") {
        // Without y-loads, a notice is shown instead of the results check.
        if (!IsTrue(p.LoadsInY)) Services().Message(this, QStringLiteral(" No loads in y-direction"), MsgIcon::None);
        else if (RequireResults({Diagram::ULSMzVy})) DrawDiagram(Diagram::ULSMzVy);
    } else if (t == "Uz + Uy") {
        const bool inY = IsTrue(p.LoadsInY);
        // Without y-loads only Uz is required and drawn. picRes_ is cleared once before the one or
        // two draws.
        if (inY ? RequireResults({Diagram::SLSUz, Diagram::SLSUy}) : RequireResults({Diagram::SLSUz})) {
            picRes_->Clear();
            DrawDiagram(Diagram::SLSUz);
            if (inY) DrawDiagram(Diagram::SLSUy);
        }
    } else {
        for (const SummaryNode& n : kSummaryNodes) {
            if (t == n.text) {
                // Summaries of a run that no longer matches the input are refused
                // as the diagrams are.
                if (RequireResults()) WriteSummary(n.summary);
                // Returns before the WritefrmInput at the end, because a summary changes no input.
                return;
            }
        }
        for (const DiagramNode& n : kFlsNodes) {
            if (t == n.text) {
                if (n.hasSecond ? RequireResults({n.first, n.second}) : RequireResults({n.first})) {
                    DrawDiagram(n.first);
                    if (n.hasSecond) DrawDiagram(n.second);
                }
                return;
            }
        }
        return;  // group nodes do nothing
    }
    // Reached after the input dialogs, Detailed Results and the My, Mz and Uz nodes; summary, FLS
    // and group nodes have returned earlier.
    if (!running_ && isVisible()) WritefrmInput();
}

}  // namespace tavrik::ui
