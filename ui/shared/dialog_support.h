#pragma once
// Small helpers shared by the section, span, rail and load dialogs: text
// conversion at the Qt boundary, number patterns that end in a blank, the
// report lists with grid lines, and message boxes shown once the current
// event has ended.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <string_view>

#include "model/vb_types.h"
#include "shared/ui_services.h"

class QTreeWidget;

namespace tavrik::ui {

QString FromText(const Text& t);
Text ToText(const QString& s);

// FormatNumber with the pattern's trailing blanks kept ("0.0 " gives "12.5 ").
QString Formatted(double value, std::string_view pattern);
// A 32-bit field rounds from its own shortest form, as its box shows it when
// it is left (12.45f gives "12.5", where the double of it gives "12.4").
QString Formatted(float value, std::string_view pattern);

// A list in report view: no tree lines, grid lines, the given headers.
void SetupReportList(QTreeWidget* list, const QStringList& headers);
// Adds a row; `bold` sets the first column bold (a bold text alone in its
// row may run over the other columns).
void AddReportRow(QTreeWidget* list, const QStringList& columns, bool bold = false);
// Column widths as fractions of the list's inner width (less its frame and
// room for a vertical scroll bar); the list's width must be set already.
void SetColumnFractions(QTreeWidget* list, std::initializer_list<double> fractions);

// Message boxes of a dialog's handlers, shown once the event that raised
// them has ended. A text already waiting, or one that an input box has just
// shown for its own refusal, is not repeated.
class MessageQueue : public QObject {
    Q_OBJECT
public:
    explicit MessageQueue(QWidget* parent) : QObject(parent), parent_(parent) {}
    void Later(const QString& text, MsgIcon icon = MsgIcon::Exclamation);
    // An input box refused a value with this rule in the current event.
    void NoteBoxRefusal(const QString& text);

private:
    void Flush();
    QWidget* parent_;
    QStringList pending_;
    QList<MsgIcon> icons_;
    QStringList shownByBox_;
    bool scheduled_ = false;
};

}  // namespace tavrik::ui
