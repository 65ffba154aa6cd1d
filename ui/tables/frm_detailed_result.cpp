// The detailed-results window.
#include "tables/frm_detailed_result.h"

#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "loads/crane_use.h"
#include "shared/ui_services.h"
#include "tables/detailed_results.h"
#include "tables/result_list.h"
#include "tables/window_support.h"
#include "tables/xlsx_export.h"

namespace tavrik::ui {
namespace {

const QString kCalculateFirst = QStringLiteral(" Calculate before results can be presented ");
const QString kNoTableShown = QStringLiteral("No table is shown: choose a table in the tree before exporting it.");

struct Node {
    const char* key;
    const char* text;
    const char* parent;  // key; nullptr at the top
};

const Node kNodes[] = {
    {"root", "Tavrik", nullptr},
    {"Moment", "ULS", "root"},
    {"MyVz", "MyVz max/min", "Moment"},
    {"MzVy", "MzVy max/min", "Moment"},
    {"Reactions", "Reactions", "Moment"},
    {"SLS", "SLS", "root"},
    {"Deflection", "Uz/Uy", "SLS"},
    {"CodeCheck", "Codecheck", "root"},
    {"Stat", "Static", "CodeCheck"},
    {"Fat", "Fatigue", "CodeCheck"},
    {"FLS", "FLS", "root"},
    {"FLS1", "FLS - Crane 1", "FLS"},
    {"FLS2", "FLS - Crane 2", "FLS"},
};

QPointer<FrmDetailedResult> g_window;

}  // namespace

FrmDetailedResult::FrmDetailedResult(Model& model, QWidget* parent) : QWidget(parent, Qt::Window), m_(model) {
    setObjectName(QStringLiteral("frmDetailedResult"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Detailed Results"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(9);
    setFont(f);
    resize(TwipsRect(0, 0, 15810, 6060).size());

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setGeometry(TwipsRect(45, 45, 2265, 4020));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstViewDetailed"));
    list_->setGeometry(TwipsRect(2340, 45, 13425, 5640));
    // No columns and no rows until a node is clicked.
    ShowTable(ResultTable(), *list_);
    export_ = new QPushButton(QStringLiteral("Export to Excel"), this);
    export_->setObjectName(QStringLiteral("cmdDetailedResult"));
    export_->setGeometry(TwipsRect(495, 4725, 1620, 420));
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("cmbOk"));
    close_->setGeometry(TwipsRect(810, 5355, 1050, 360));

    widthRatio_ = static_cast<float>(list_->width()) / static_cast<float>(width());
    heightRatio_ = static_cast<float>(list_->height()) / static_cast<float>(height());
    FillResultTree();

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { NodeClicked(item->text(0)); });
    connect(export_, &QPushButton::clicked, this, &FrmDetailedResult::ExportToExcel);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void FrmDetailedResult::FillResultTree() {
    tree_->clear();
    auto find = [this](const char* key) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree_); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String(key)) return *it;
        return nullptr;
    };
    for (const Node& n : kNodes) {
        if (std::string_view(n.key) == "FLS2" && !RunsCrane2(m_.Project)) continue;
        QTreeWidgetItem* parent = n.parent ? find(n.parent) : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        item->setText(0, QString::fromLatin1(n.text));
        item->setData(0, Qt::UserRole, QString::fromLatin1(n.key));
    }
    // Making the leaves visible opens every node above them.
    for (const char* key : {"Reactions", "Deflection", "Fat", "FLS2", "FLS1"}) {
        QTreeWidgetItem* item = find(key);
        if (!item) continue;
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
        tree_->scrollToItem(item);
    }
}

void FrmDetailedResult::NodeClicked(const QString& text) {
    const std::string node = text.toStdString();
    // A group node has no table: the list shows none rather than the table
    // of the node clicked before, which Export would then write.
    if (!IsDetailedTableNode(node)) {
        ShowTable(ResultTable(), *list_);
        return;
    }
    // A table of a run that no longer matches the input is not shown.
    if (!IsTrue(m_.Status.ResultsValid)) {
        Services().Message(this, kCalculateFirst, MsgIcon::None);
        ShowTable(ResultTable(), *list_);
        return;
    }
    const std::optional<ResultTable> table = DetailedResultTable(m_, node);
    if (table) ShowTable(*table, *list_);
}

void FrmDetailedResult::ExportToExcel() {
    const ResultTable shown = ReadTable(*list_);
    if (shown.ColumnCount() == 0) {
        Services().Message(this, kNoTableShown, MsgIcon::None);
        return;
    }
    ExportToSpreadsheet(shown, this);
}

void FrmDetailedResult::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The list follows the window by the designed ratios; a window narrower
    // than designed would push the list's right part and its scroll bar past
    // the window's edge, so the list then ends at the edge, less the gap it
    // keeps at the top.
    const int w = static_cast<int>(std::lround(static_cast<float>(width()) * widthRatio_));
    const int h = static_cast<int>(std::lround(static_cast<float>(height()) * heightRatio_));
    list_->resize(std::max(0, std::min(w, width() - list_->x() - list_->y())),
                  std::max(0, std::min(h, height() - 2 * list_->y())));
}

FrmDetailedResult* ShowDetailedResults(Model& m) { return ShowSingleWindow(g_window, m); }

}  // namespace tavrik::ui
