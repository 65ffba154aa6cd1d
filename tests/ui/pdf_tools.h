#pragma once
// Reading printed PDF files back with poppler's command-line tools.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace tavrik::ui::test {

// What a tool writes to its standard output; empty when it does not finish.
inline QString RunTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the file, or of one page (from 1), laid out as printed.
inline QString PdfText(const QString& file, int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return RunTool(QStringLiteral("pdftotext"), args << file << QStringLiteral("-"));
}

// A word of a printed page with its box, in points from the page's top left.
struct PdfWordBox {
    int page;  // from 1
    QString text;
    double left, top, right, bottom;
};

// Every word of the file, page by page, as `pdftotext -bbox` finds them.
inline std::vector<PdfWordBox> PdfWordBoxes(const QString& file) {
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWordBox> out;
    int page = 0;
    for (const QString& part : html.split(QStringLiteral("<page ")).mid(1)) {
        ++page;
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const auto m = it.next();
            out.push_back({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
    }
    return out;
}

// Whether what two words print can meet. A word's box runs from the font's
// ascent to its descent (0.905 and 0.212 of the size); the top 0.175 of the
// size is room for accents above the tallest marks of plain text, into which
// a line set under a larger one may reach.
inline bool WordsMeet(const PdfWordBox& a, const PdfWordBox& b, double slack = 0.01) {
    constexpr double kAccentShare = (0.905 - 0.73) / (0.905 + 0.212);
    const double aTop = a.top + kAccentShare * (a.bottom - a.top), bTop = b.top + kAccentShare * (b.bottom - b.top);
    return a.page == b.page && a.left < b.right - slack && b.left < a.right - slack && aTop < b.bottom - slack &&
           bTop < a.bottom - slack;
}

inline int PdfPages(const QString& file) {
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace tavrik::ui::test
