/*
 * Moves result tables into and out of QTreeWidget lists used as report grids. ShowTable prepares
 * the list with a grid delegate, no tree decoration, no editing and fixed header sections, sets
 * the captions and column widths taken from ListWidth, and adds one top-level item per row with
 * its texts, bold fonts and foreground colours. ReadTable walks the same items back into a
 * ResultTable, turning the pixel widths back into fractions of ListWidth. Texts pass through Shown
 * and Stored between the tables' stored text and QString. SummaryTable picks a summary writer by
 * kind, and WriteSummaryList shows its result.
 */
#include "tables/result_list.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "files/codepage.h"
#include "tables/summaries.h"

namespace tavrik::ui {
namespace {

// Draws the cell grid of a report list under each item.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The item is painted first, so the grid lines lie on top of it. Only the right and bottom
    // edges are drawn; the neighbouring cells supply the others, so no line is drawn twice.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }
};

// ReadTable stores texts with Stored, so they come back in the same encoding that Shown read them
// from.
QString Shown(const Text& t) { return QString::fromStdString(Cp1252ToUtf8(t)); }
Text Stored(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// The low byte is red, the next byte green and the one after it blue.
QColor ToColour(Long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Long FromColour(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

void PrepareList(QTreeWidget& list) {
    // The check keeps repeated ShowTable calls from creating a new delegate each time. Each
    // delegate is parented to the list and would last as long as the list.
    if (!dynamic_cast<GridDelegate*>(list.itemDelegate())) list.setItemDelegate(new GridDelegate(&list));
    list.setRootIsDecorated(false);
    list.setItemsExpandable(false);
    list.setUniformRowHeights(true);
    list.setAlternatingRowColors(false);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setAllColumnsShowFocus(true);
    list.header()->setStretchLastSection(false);
    list.header()->setSectionsMovable(false);
    list.header()->setSectionResizeMode(QHeaderView::Interactive);
}

}  // namespace

// The width inside the frame, less a vertical scroll bar's: a long table
// then needs no horizontal scroll bar besides.
int ListWidth(const QTreeWidget& list) {
    // For example, a viewport 800 wide with a scroll bar extent of, say, 17 gives 783. A list
    // whose vertical policy is always-off keeps all 800.
    int w = list.maximumViewportSize().width();
    if (list.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        w -= list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return std::max(w, 0);
}

void ShowTable(const ResultTable& table, QTreeWidget& list) {
    list.clear();
    PrepareList(list);
    const double w = ListWidth(list);
    const int columns = table.ColumnCount();
    list.setColumnCount(columns);
    // A table with no columns hides the header, and ReadTable then reads zero columns.
    list.setHeaderHidden(columns == 0);
    QStringList captions;
    for (int c = 0; c < columns; ++c) captions << Shown(table.Column(c).caption);
    list.setHeaderLabels(captions);
    for (int c = 0; c < columns; ++c)
        list.setColumnWidth(c, static_cast<int>(std::lround(table.Column(c).Width(w))));

    QFont bold = list.font();
    bold.setBold(true);
    QList<QTreeWidgetItem*> items;
    items.reserve(table.RowCount());
    for (int r = 0; r < table.RowCount(); ++r) {
        auto* item = new QTreeWidgetItem();
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // A row may have fewer cells than the table has columns; the cells past CellCount stay
        // blank, and empty texts are never set.
        for (int c = 0; c < table.CellCount(r); ++c) {
            const TableCell& cell = table.Cell(r, c);
            if (!cell.text.empty()) item->setText(c, Shown(cell.text));
            if (cell.bold) item->setFont(c, bold);
            // A foreground is only set for colours other than kNormalColour, so ReadTable can tell
            // a set colour by its brush style.
            if (cell.colour != kNormalColour) item->setForeground(c, ToColour(cell.colour));
        }
        items << item;
    }
    list.addTopLevelItems(items);
}

ResultTable ReadTable(const QTreeWidget& list) {
    ResultTable t;
    // The fallback of 1 avoids dividing by zero. For example, a 300-pixel column in a W of 600 is
    // read back as 0.5.
    const double w = ListWidth(list) > 0 ? ListWidth(list) : 1;
    const int columns = list.isHeaderHidden() ? 0 : list.columnCount();
    for (int c = 0; c < columns; ++c)
        t.AddColumn(Stored(list.headerItem()->text(c)), list.columnWidth(c) / w);
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = list.topLevelItem(r);
        // Column 0 becomes the row's own text and bold flag; columns from 1 on become sub-items.
        const int row = t.AddRow(Stored(item->text(0)));
        if (item->font(0).bold()) t.SetRowBold(row);
        for (int c = 1; c < columns; ++c) {
            t.SetSubItem(row, c, Stored(item->text(c)));
            if (item->font(c).bold()) t.SetSubItemBold(row, c);
            const QBrush fg = item->foreground(c);
            if (fg.style() != Qt::NoBrush) t.SetSubItemColour(row, c, FromColour(fg.color()));
        }
    }
    return t;
}

ResultTable SummaryTable(const Model& m, Summary s) {
    switch (s) {
        case Summary::ULS: return WriteSummaryULS(m);
        case Summary::ULSSLS: return WriteSummaryULSSLS(m);
        case Summary::ULSSLSFLS: return WriteSummaryULSSLSFLS(m);
        // Governing, and any value not listed above, ends in the governing summary.
        case Summary::Governing: break;
    }
    return WriteSummaryGoverning(m);
}

void WriteSummaryList(Model& m, Summary s, QTreeWidget& list) { ShowTable(SummaryTable(m, s), list); }

}  // namespace tavrik::ui
