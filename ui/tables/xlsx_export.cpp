/*
 * Writes a ResultTable into an .xlsx workbook with libxlsxwriter and hands the file to the
 * desktop. WriteWorkbook drives a small Workbook wrapper. Each caption and cell goes through Cell,
 * which turns plain decimals into number cells with a matching number format and writes other
 * non-empty text as strings. The longest character count in each column then sets that column's
 * width. The wrapper owns the writer's handle and keeps one format per decimal count and
 * alignment. ExportToSpreadsheet makes a uniquely named file in the temporary folder, lets
 * WriteWorkbook fill it and then opens it, reporting each failure in a message box.
 */
#include "tables/xlsx_export.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "files/codepage.h"
#include "shared/ui_services.h"

namespace tavrik::ui {
namespace {

// Columns A to H are fitted to their texts; further columns keep the
// spreadsheet's default width.
constexpr int kFittedColumns = 8;

// A plain decimal number as the tables write them ("12", "-3.5", "0.740"):
// its value and its number of decimals. Anything else stays text.
bool PlainDecimal(const std::string& s, double& value, int& decimals) {
    // For "-3.5", the scan skips the sign, stops at '.' with one integer digit, and counts one
    // decimal. An empty text, "-", ".5", "12." and "1e5" all return false.
    std::size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    const std::size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == intStart) return false;
    decimals = 0;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        decimals = static_cast<int>(i - fracStart);
        if (decimals == 0) return false;
    }
    if (i != s.size()) return false;
    // Only the sign, digits and at most one inner point reach this call, so the text parses in
    // full.
    return std::from_chars(s.data(), s.data() + s.size(), value).ec == std::errc();
}

std::size_t Characters(const std::string& utf8) {
    // Each byte that is not a UTF-8 continuation byte starts a character, so "é" (two bytes)
    // counts as one.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

class Workbook {
public:
    explicit Workbook(const std::string& path) : book_(workbook_new(path.c_str())) {
        if (!book_) return;
        sheet_ = workbook_add_worksheet(book_, nullptr);
        // Decimals -1 means no number format: this is the centred general format used for column
        // A's texts and its column default.
        centred_ = Format(-1, true);
    }
    ~Workbook() {
        // A workbook that was never closed is still written here. Close sets book_ to null, so the
        // file is not closed twice.
        if (book_) workbook_close(book_);
    }
    bool ok() const { return book_ && sheet_ && centred_; }

    void Cell(int row, int col, const std::string& utf8) {
        double value = 0;
        int decimals = 0;
        const auto r = static_cast<lxw_row_t>(row);
        const auto c = static_cast<lxw_col_t>(col);
        // Column A is centred for numbers and for texts alike. An empty text writes no cell.
        if (PlainDecimal(utf8, value, decimals)) {
            worksheet_write_number(sheet_, r, c, value, Format(decimals, col == 0));
        } else if (!utf8.empty()) {
            worksheet_write_string(sheet_, r, c, utf8.c_str(), col == 0 ? centred_ : nullptr);
        }
    }
    void Column(int col, double width) {
        worksheet_set_column(sheet_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width,
                             col == 0 ? centred_ : nullptr);
    }
    // Writes the file; the error of the writer, if any.
    lxw_error Close() {
        const lxw_error e = workbook_close(book_);
        book_ = nullptr;
        return e;
    }

private:
    // A number format showing `decimals` decimals (none: the general
    // format), centred or not; made once per kind.
    lxw_format* Format(int decimals, bool centred) {
        // operator[] inserts a null entry first. If adding the format fails, that null stays, and
        // the next call tries again.
        auto& f = formats_[{decimals, centred}];
        if (f) return f;
        f = workbook_add_format(book_);
        if (!f) return f;
        if (centred) format_set_align(f, LXW_ALIGN_CENTER);
        if (decimals >= 0) {
            // A value of 3 gives "0.000", so "0.740" keeps showing its trailing zero.
            const std::string pattern = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
            format_set_num_format(f, pattern.c_str());
        }
        return f;
    }

    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* centred_ = nullptr;
    std::map<std::pair<int, bool>, lxw_format*> formats_;
};

}  // namespace

QString WriteWorkbook(const ResultTable& table, const QString& path) {
    Workbook book(QFile::encodeName(path).toStdString());
    if (!book.ok()) return QStringLiteral("the spreadsheet writer could not start");

    const int columns = table.ColumnCount();
    std::vector<std::size_t> longest(static_cast<std::size_t>(columns), 0);
    auto put = [&](int row, int col, const Text& text) {
        const std::string utf8 = Cp1252ToUtf8(text);
        book.Cell(row, col, utf8);
        // Captions count towards the longest text as well as the cells do.
        auto& l = longest[static_cast<std::size_t>(col)];
        l = std::max(l, Characters(utf8));
    };
    for (int c = 0; c < columns; ++c) put(0, c, table.Column(c).caption);
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < columns; ++c) put(r + 1, c, table.TextAt(r, c));
    for (int c = 0; c < std::min(columns, kFittedColumns); ++c) {
        const std::size_t l = longest[static_cast<std::size_t>(c)];
        // For example, a longest text of 10 characters gives a width of 12. A column A with no
        // text still gets the default width, so its centred format applies.
        if (l > 0) book.Column(c, static_cast<double>(std::min<std::size_t>(l + 2, 255)));
        else if (c == 0) book.Column(c, LXW_DEF_COL_WIDTH);
    }
    // With no columns the loop above sets nothing, so column A gets its default width and centring
    // here.
    if (columns == 0) book.Column(0, LXW_DEF_COL_WIDTH);

    const lxw_error e = book.Close();
    if (e != LXW_NO_ERROR) return QString::fromUtf8(lxw_strerror(e));
    return {};
}

QString ExportToSpreadsheet(const ResultTable& table, QWidget* parent) {
    // The temporary folder of a setting that names no folder comes back
    // empty; a file name without a folder would land in the working folder.
    const QString folder = QDir::tempPath();
    // QTemporaryFile replaces the X's with characters that make the name unique.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("Tavrik EC XXXXXX.xlsx")));
    // The file must outlive this object, because the desktop program opens it after the function
    // returns.
    file.setAutoRemove(false);
    if (folder.isEmpty() || !QDir(folder).exists() || !file.open()) {
        const QString where = folder.isEmpty() ? QStringLiteral("the temporary folder (it does not exist)")
                                               : QStringLiteral("the temporary folder ") +
                                                     QDir::toNativeSeparators(folder);
        Services().Message(parent,
                           QStringLiteral("The table could not be exported: no new file can be made in %1.")
                               .arg(where),
                           MsgIcon::Exclamation);
        return {};
    }
    const QString path = file.fileName();
    // Only the name is kept. The handle is closed so that the writer alone has the file open when
    // it writes to it.
    file.close();

    const QString error = WriteWorkbook(table, path);
    if (!error.isEmpty()) {
        QFile::remove(path);
        Services().Message(parent,
                           QStringLiteral("The table could not be exported to %1: %2.")
                               .arg(QDir::toNativeSeparators(path), error),
                           MsgIcon::Exclamation);
        return {};
    }
    // Success here means only that the file was handed over; whether the program then reads it is
    // not checked.
    if (!Services().OpenUrl(QUrl::fromLocalFile(path))) {
        Services().Message(parent,
                           QStringLiteral("The table was exported to %1, but no program to open .xlsx files "
                                          "could be started.")
                               .arg(QDir::toNativeSeparators(path)),
                           MsgIcon::Exclamation);
        return {};
    }
    return path;
}

}  // namespace tavrik::ui
