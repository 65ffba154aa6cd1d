// The lateral-torsional buckling dialog.
#include "checks/frm_vipping.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "checks/check_pictures.h"
#include "checks/ltb_factors.h"
#include "shared/drawing_box.h"
#include "shared/dialog_host.h"
#include "shared/input_box.h"

namespace tavrik::ui {
namespace {

using P = ProjectRecord;

// The ten boxes in their Enter order (a closed ring): the span-moment grid
// column by column, then the support-moment grid. Arrow targets by index;
// an end-span box moves right, an inner-span box left.
struct CBox {
    // Object name of the box and its place in the ring.
    const char* name;
    Single P::*field;
    // Indices into kBoxes for the down, up and side arrow moves. Up and down wrap inside a grid:
    // from txtC1EndPos, up goes to index 5 (txtC3MidPos), the last box of the inner column.
    int down, up, side;
    // True puts the side target on the right-arrow move, false on the left-arrow move.
    bool sideIsRight;
};
const CBox kBoxes[] = {
    {"txtC1EndPos", &P::C1EndPos, 1, 5, 3, true},  {"txtC2EndPos", &P::C2EndPos, 2, 0, 4, true},
    {"txtC3EndPos", &P::C3EndPos, 3, 1, 5, true},  {"txtC1MidPos", &P::C1MidPos, 4, 2, 0, false},
    {"txtC2MidPos", &P::C2MidPos, 5, 3, 1, false}, {"txtC3MidPos", &P::C3MidPos, 0, 4, 2, false},
    {"txtC1EndNeg", &P::C1EndNeg, 7, 9, 8, true},  {"txtC3EndNeg", &P::C3EndNeg, 8, 6, 9, true},
    {"txtC1MidNeg", &P::C1MidNeg, 9, 7, 6, false}, {"txtC3MidNeg", &P::C3MidNeg, 6, 8, 7, false},
};
// Ten boxes: six span-moment and four support-moment factors.
constexpr std::size_t kCount = std::size(kBoxes);
// The end span's lateral-load boxes, the only ones a girder of one span uses.
constexpr std::size_t kOneSpanBoxes = 3;

DrawingBox* Picture(QWidget* parent, const char* name, QSize size, PictureDrawing drawing) {
    auto* box = new DrawingBox(size, std::move(drawing), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The flags are captured by value, so the drawing stays valid after this call returns.
DrawingBox* ColumnSketch(QWidget* parent, const char* name, bool endSpan, bool spanMoment) {
    return Picture(parent, name, kColumnSketchSize, [endSpan, spanMoment](QPainter& p, const QRectF& r) {
        DrawColumnSketch(p, r, endSpan, spanMoment);
    });
}

}  // namespace

FrmVipping::FrmVipping(DialogHost& host, QWidget* owner)
    : FactorDialog(host, owner, "frmvipping", QStringLiteral("Lateral Torsional Buckling parameters"), true) {
    NumericBox* box[kCount] = {};
    // All ten C factors use the three-decimal pattern.
    for (std::size_t i = 0; i < kCount; ++i) box[i] = FactorBox(this, kBoxes[i].name, kBoxes[i].field, "0.000");
    for (std::size_t i = 0; i < kCount; ++i) {
        const CBox& b = kBoxes[i];
        QWidget* side = box[static_cast<std::size_t>(b.side)];
        // The side target goes into exactly one of the two side moves; the other is null.
        box[i]->SetArrowMoves(box[static_cast<std::size_t>(b.up)], box[static_cast<std::size_t>(b.down)],
                              b.sideIsRight ? nullptr : side, b.sideIsRight ? side : nullptr);
        // Enter skips the boxes DefaultsClicked disabled and moves to the next enabled one in ring
        // order.
        box[i]->SetEnterHandler([this, i] {
            FocusNextEnabled(i);
            return false;
        });
    }

    auto* curves = Frame(this, "frLateralCase", "Lateral torsional buckling curves (ref ch 6.3.2.2/6.3.2.3)");
    optCurve2_ = new QRadioButton(QStringLiteral("General Case (conservative, ch 6.3.2.2)"), curves);
    optCurve2_->setObjectName(QStringLiteral("optCurve2"));
    optCurve2_->setToolTip(QStringLiteral(" Deeper slender beams "));
    optCurve3_ = new QRadioButton(QStringLiteral("Rolled or welded I-sections (ch 6.3.2.3)"), curves);
    optCurve3_->setObjectName(QStringLiteral("optCurve3"));
    auto* lc = new QVBoxLayout(curves);
    lc->addWidget(optCurve2_);
    lc->addWidget(optCurve3_);
    // Only the button that turns on writes the curve case; the other one's off toggle changes
    // nothing.
    connect(optCurve2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.Project.LTBCurveCase = 2;
    });
    connect(optCurve3_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.Project.LTBCurveCase = 3;
    });

    auto* frmbd = Frame(this, "frmbd", "Lateral torsional bending/buckling capacity ");
    chkDefaultCfactor_ = new QCheckBox(QStringLiteral("Default C-factor Values"), frmbd);
    chkDefaultCfactor_->setObjectName(QStringLiteral("chkDefaultCfactor"));
    connect(chkDefaultCfactor_, &QCheckBox::toggled, this, [this](bool on) { DefaultsClicked(on); });

    // A factor frame: its reference picture over a grid of row labels and
    // an end-span and an inner-span column, each under its moment sketch.
    struct Row {
        const char* label;
        const char* labelName;
        std::size_t end, inner;
    };
    // Pictures are created without a parent and boxes with the dialog as parent; this moves them
    // under the frame so that the layouts own and place them.
    auto factorFrame = [&](const char* name, const char* caption, DrawingBox* reference, DrawingBox* endSketch,
                           DrawingBox* innerSketch, std::initializer_list<Row> rows) {
        auto* f = Frame(frmbd, name, caption);
        reference->setParent(f);
        auto* grid = new QFrame(f);
        endSketch->setParent(grid);
        innerSketch->setParent(grid);
        auto* lg = new QGridLayout(grid);
        lg->setContentsMargins(0, 0, 0, 0);
        lg->addWidget(endSketch, 0, 1, Qt::AlignHCenter);
        lg->addWidget(innerSketch, 0, 2, Qt::AlignHCenter);
        int r = 1;
        for (const Row& row : rows) {
            lg->addWidget(Label(grid, row.label, row.labelName), r, 0, Qt::AlignRight);
            box[row.end]->setParent(grid);
            box[row.inner]->setParent(grid);
            lg->addWidget(box[row.end], r, 1, Qt::AlignHCenter);
            lg->addWidget(box[row.inner], r, 2, Qt::AlignHCenter);
            ++r;
        }
        lg->setColumnStretch(3, 1);
        auto* lf = new QVBoxLayout(f);
        lf->addWidget(reference, 0, Qt::AlignHCenter);
        lf->addWidget(grid);
        lf->addStretch(1);
        return f;
    };
    // Lateral-load rows: C1, C2 and C3 use indices 0, 1, 2 for the end span and 3, 4, 5 for the
    // inner span.
    auto* frame1 = factorFrame(
        "Frame1", "Lateral load", Picture(nullptr, "Picture2", kLateralLoadTableSize, DrawLateralLoadTable),
        ColumnSketch(nullptr, "EndSpanPod", true, true), ColumnSketch(nullptr, "MidSpanPos", false, true),
        {{"C1 =", "Label10", 0, 3}, {"C2 =", "Label14", 1, 4}, {"C3 =", "Label15", 2, 5}});
    // End-moment rows: C1 uses indices 6 and 8, C3 uses indices 7 and 9.
    auto* frame2 = factorFrame(
        "Frame2", "End moment", Picture(nullptr, "Picture1", kEndMomentTableSize, DrawEndMomentTable),
        ColumnSketch(nullptr, "Picture4", true, false), ColumnSketch(nullptr, "Picture3", false, false),
        {{"C1 =", "Label1", 6, 8}, {"C3 =", "Label3", 7, 9}});

    auto* lb = new QGridLayout(frmbd);
    lb->addWidget(chkDefaultCfactor_, 0, 0, 1, 2);
    lb->addWidget(frame1, 1, 0);
    lb->addWidget(frame2, 1, 1);

    auto* ok = CloseButton("ok", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* top = new QVBoxLayout(this);
    top->addWidget(curves);
    top->addWidget(frmbd);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(optCurve2_, optCurve3_);
    setTabOrder(optCurve3_, chkDefaultCfactor_);
    // Tab runs from the options and the check box into the ten boxes, then to Close.
    setTabOrder(chkDefaultCfactor_, box[0]);
    for (std::size_t i = 0; i + 1 < kCount; ++i) setTabOrder(box[i], box[i + 1]);
    setTabOrder(box[kCount - 1], ok);

    // Called last, since its option and check-box changes fire handlers that need every box to
    // exist.
    Load();
}

void FrmVipping::Load() {
    ShowCFactors();
    // Selecting an option or ticking the box from here runs its handler, so
    // a curve rule other than 2 becomes 3 and the defaults are written.
    if (m_.Project.LTBCurveCase == 2) optCurve2_->setChecked(true);
    else optCurve3_->setChecked(true);
    // A false stored flag fires no toggle, because the check box starts unticked.
    if (IsTrue(m_.Project.DefaultCFactors)) chkDefaultCfactor_->setChecked(true);
}

void FrmVipping::ShowCFactors() {
    for (const CBox& b : kBoxes) BoxOf(b.field)->ShowValue(m_.Project.*b.field);
}

// Ticking writes the default C factors into the model and disables all ten boxes. Unticking
// enables all of them, or only the first three when there is at most one span: NumSpans 1 leaves
// indices 0 to 2 editable.
void FrmVipping::DefaultsClicked(bool ticked) {
    ProjectRecord& p = m_.Project;
    if (ticked) {
        SetDefaultCFactors(m_);
        p.DefaultCFactors = kTrue;
        for (const CBox& b : kBoxes) BoxOf(b.field)->setEnabled(false);
    } else {
        p.DefaultCFactors = kFalse;
        const bool oneSpan = p.NumSpans <= 1;
        for (std::size_t i = 0; i < kCount; ++i) BoxOf(kBoxes[i].field)->setEnabled(!oneSpan || i < kOneSpanBoxes);
    }
    // Refreshes the boxes, which matters after the defaults were written.
    ShowCFactors();
}

// Searches the other nine boxes in ring order. With one span and Enter on index 2, indices 3 to 9
// are disabled, so k = 8 reaches (2 + 8) % 10 = 0. If no other box is enabled, the focus does not
// move.
void FrmVipping::FocusNextEnabled(std::size_t from) {
    for (std::size_t k = 1; k < kCount; ++k) {
        NumericBox* next = BoxOf(kBoxes[(from + k) % kCount].field);
        if (next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// closeEvent keeps the dialog open while this returns a rule.
const FactorRule* FrmVipping::FirstRefused() const { return FirstCFactorOutOfRange(m_.Project); }

// One modal run on the stack. The dialog was built with a tree rebuild, so closing also refreshes
// the main tree.
void ShowBucklingDialog(DialogHost& host, QWidget* owner) {
    FrmVipping dlg(host, owner);
    dlg.exec();
}

}  // namespace tavrik::ui
