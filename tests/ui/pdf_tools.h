#pragma once
// Reading printed PDF files back with poppler's command-line tools.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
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

// One page (from 1) of the file as an image of `dpi` dots per inch, through
// pdftoppm; a null image when that fails.
inline QImage PdfPageImage(const QString& file, int page, int dpi = 150) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), file, prefix});
    if (!p.waitForFinished(20000)) return {};
    return QImage(prefix + QStringLiteral(".png"));
}

// The runs of consecutive words of one page that spell the text (its words
// split at blanks), each as one box.
inline std::vector<PdfWordBox> PdfPhrases(const std::vector<PdfWordBox>& words, int page, const QString& text) {
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<PdfWordBox> out;
    if (parts.isEmpty()) return out;
    for (std::size_t i = 0; i + static_cast<std::size_t>(parts.size()) <= words.size(); ++i) {
        bool match = true;
        for (int k = 0; k < parts.size() && match; ++k) {
            const PdfWordBox& w = words[i + static_cast<std::size_t>(k)];
            match = w.page == page && w.text == parts[k];
        }
        if (!match) continue;
        PdfWordBox run = words[i];
        run.text = text;
        for (int k = 1; k < parts.size(); ++k) {
            const PdfWordBox& w = words[i + static_cast<std::size_t>(k)];
            run.left = std::min(run.left, w.left);
            run.top = std::min(run.top, w.top);
            run.right = std::max(run.right, w.right);
            run.bottom = std::max(run.bottom, w.bottom);
        }
        out.push_back(run);
    }
    return out;
}

// Of a word's box (the font's ascent to its descent, 0.905 and 0.212 of the
// size), the band its characters mark: from the top of the capitals (0.73
// above the baseline) to the baseline, in points.
inline QRectF PdfWordBand(const PdfWordBox& w) {
    const double size = (w.bottom - w.top) / (0.905 + 0.212);
    return QRectF(QPointF(w.left, w.top + (0.905 - 0.73) * size), QPointF(w.right, w.bottom - 0.212 * size));
}

// How many pixels of the image inside the box (points; a pixel's worth in
// from every edge, for the smoothing of the lines around it) the test
// finds.
inline int PixelsIn(const QImage& image, const QRectF& points, int dpi, const std::function<bool(QRgb)>& test) {
    const double k = dpi / 72.0;
    int found = 0;
    for (int y = static_cast<int>(std::ceil(points.top() * k)) + 1; y < static_cast<int>(points.bottom() * k) - 1; ++y)
        for (int x = static_cast<int>(std::ceil(points.left() * k)) + 1; x < static_cast<int>(points.right() * k) - 1; ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && test(image.pixel(x, y))) ++found;
    return found;
}

// A pixel of a coloured line (or fill) rather than of black text on white:
// far from grey.
inline bool Coloured(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 80;
}
// A pixel of the beam sketch's blue girder.
inline bool Bluish(QRgb c) { return qBlue(c) - std::max(qRed(c), qGreen(c)) > 80; }

inline int PdfPages(const QString& file) {
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace tavrik::ui::test
