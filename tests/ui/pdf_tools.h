#pragma once
// Reading printed PDF files back with poppler's command-line tools.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

inline int PdfPages(const QString& file) {
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace tavrik::ui::test
