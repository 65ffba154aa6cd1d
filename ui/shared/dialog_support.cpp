/*
 * Converts text between the program's Cp1252 Text and Qt strings, formats numbers while keeping a
 * pattern's trailing blanks, and sets up QTreeWidget report lists with a grid delegate and
 * proportional column widths. MessageQueue gathers the texts a dialog's handlers raise during one
 * event and shows them from a zero-delay single-shot timer, so they appear only after that event
 * returns to the event loop. The scheduled_ flag keeps one timer per batch, and shownByBox_ holds
 * texts an input box has already shown until the next flush.
 */
#include "shared/dialog_support.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "files/codepage.h"
#include "files/number_format.h"

namespace tavrik::ui {
namespace {

// Draws the cell borders that a report list with grid lines shows.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The default painting goes first so that the grid lines stay on top of the cell's text
        // and selection.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QColor(208, 208, 208));
        const QRect r = option.rect;
        // Each cell draws only its bottom and right edges; the neighbouring cells supply the rest,
        // so no grid line is drawn twice.
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

}  // namespace

// Both directions pass through a UTF-8 std::string, which is what QString::fromStdString and
// toStdString use.
QString FromText(const Text& t) { return QString::fromStdString(Cp1252ToUtf8(t)); }
Text ToText(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

namespace {

// The value keeps its own type, float or double, when it reaches FormatNumber.
template <class T>
QString FormattedAs(T value, std::string_view pattern) {
    // Example: the pattern "0.0 " gives end = 3, so FormatNumber sees "0.0". One blank (4 - 3) is
    // then appended to the result.
    std::size_t end = pattern.size();
    while (end > 0 && pattern[end - 1] == ' ') --end;
    QString text = QString::fromStdString(FormatNumber(value, pattern.substr(0, end)));
    text += QString(static_cast<int>(pattern.size() - end), QLatin1Char(' '));
    return text;
}

}  // namespace

QString Formatted(double value, std::string_view pattern) { return FormattedAs(value, pattern); }
QString Formatted(float value, std::string_view pattern) { return FormattedAs(value, pattern); }

void SetupReportList(QTreeWidget* list, const QStringList& headers) {
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemsExpandable(false);
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHeaderLabels(headers);
    // The delegate is parented to the list, so the list deletes it.
    list->setItemDelegate(new GridDelegate(list));
    // Without stretching, the widths that SetColumnFractions sets stay as given.
    list->header()->setStretchLastSection(false);
}

void AddReportRow(QTreeWidget* list, const QStringList& columns, bool bold) {
    // Constructing the item with the list as its parent appends it as the last row.
    auto* item = new QTreeWidgetItem(list, columns);
    if (bold) {
        QFont f = item->font(0);
        f.setBold(true);
        item->setFont(0, f);
        bool alone = true;
        // The row spans only when every other column is empty; a row with a single column always
        // spans.
        for (int i = 1; i < columns.size(); ++i) alone = alone && columns[i].isEmpty();
        item->setFirstColumnSpanned(alone);
    }
}

void SetColumnFractions(QTreeWidget* list, std::initializer_list<double> fractions) {
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // Example: a width of 400, a frame of 1 and a scroll bar of 17 give 400 - 2 - 17 = 381. A
    // fraction of 0.25 then gives 95, because the result is truncated. The widths may therefore
    // sum to a few pixels less than the inner width.
    const int inner = std::max(0, list->width() - 2 * list->frameWidth() - scrollBar);
    int column = 0;
    for (double f : fractions) list->setColumnWidth(column++, static_cast<int>(inner * f));
}

void MessageQueue::Later(const QString& text, MsgIcon icon) {
    // A text is dropped when it is already waiting or an input box has shown it in this event.
    if (pending_.contains(text) || shownByBox_.contains(text)) return;
    pending_ << text;
    icons_ << icon;
    if (!scheduled_) {
        scheduled_ = true;
        // The timer uses this queue as its context, so it does not fire once the queue is
        // destroyed.
        QTimer::singleShot(0, this, [this] { Flush(); });
    }
}

void MessageQueue::NoteBoxRefusal(const QString& text) {
    shownByBox_ << text;
    // The flush is scheduled here too, so that shownByBox_ is emptied at the end of the event even
    // when nothing is queued.
    if (!scheduled_) {
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { Flush(); });
    }
}

void MessageQueue::Flush() {
    // The lists are copied and emptied before any box is shown, so a Later call made while a box
    // is open starts a new batch.
    const QStringList texts = pending_;
    const QList<MsgIcon> icons = icons_;
    pending_.clear();
    icons_.clear();
    shownByBox_.clear();
    scheduled_ = false;
    // texts and icons share an index because Later always appends to both together.
    for (int i = 0; i < texts.size(); ++i) Services().Message(parent_, texts[i], icons[i]);
}

}  // namespace tavrik::ui
