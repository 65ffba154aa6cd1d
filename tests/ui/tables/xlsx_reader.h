/*
 * ReadSheet reads the whole file into memory and takes the worksheet, the styles and, if present,
 * the shared strings out of it through ZipPart; each part is then parsed with a streaming XML
 * reader. Shared strings become a vector indexed by a cell's value, and cell formats become a
 * vector indexed by a cell's s attribute. The worksheet pass joins both onto each cell. Le
 * supplies the little-endian integers that the zip walk reads. Nothing is kept between calls, so
 * each ReadSheet reads the file afresh.
 */
#pragma once
// Reads back what the tests need of a written .xlsx workbook: the first
// sheet's cells (shared strings resolved), each cell's horizontal
// alignment, and the column widths. A .xlsx file is a zip archive of XML
// parts; the parts are found through the archive's central directory and
// inflated with zlib.
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrik::ui::test {

// Assembles an unsigned little-endian integer of 1 to 4 bytes, starting from the highest byte. For
// example, bytes 0x34 0x12 at position at with bytes = 2 give 0x1234.
inline std::uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The uncompressed content of one part of a zip archive.
inline std::optional<QByteArray> ZipPart(const QByteArray& zip, const QString& name) {
    // The end record cannot start later than 22 bytes before the end of the file, so the backward
    // scan starts there and steps over any archive comment that follows the record.
    qsizetype end = zip.size() - 22;
    while (end >= 0 && Le(zip, end, 4) != 0x06054b50u) --end;
    // If no signature is found, the data is not read as an archive and no part is returned.
    if (end < 0) return std::nullopt;
    const std::uint32_t entries = Le(zip, end + 10, 2);
    qsizetype at = Le(zip, end + 16, 4);
    for (std::uint32_t e = 0; e < entries; ++e) {
        // Each central entry must begin with its own signature. A mismatch stops the walk rather
        // than reading fields out of step.
        if (Le(zip, at, 4) != 0x02014b50u) return std::nullopt;
        const std::uint32_t method = Le(zip, at + 10, 2);
        const std::uint32_t packed = Le(zip, at + 20, 4), size = Le(zip, at + 24, 4);
        const std::uint32_t nameLen = Le(zip, at + 28, 2), extra = Le(zip, at + 30, 2), comment = Le(zip, at + 32, 2);
        const std::uint32_t local = Le(zip, at + 42, 4);
        const QString entry = QString::fromUtf8(zip.mid(at + 46, nameLen));
        // Advances to the next central entry before the name is compared, so a skipped entry still
        // moves the cursor by its full variable length.
        at += 46 + nameLen + extra + comment;
        if (entry != name) continue;
        // The file data starts after the local header, whose own name and extra lengths are read
        // here. They may differ from the central entry's lengths, so the central ones cannot be
        // reused.
        const qsizetype data = local + 30 + Le(zip, local + 26, 2) + Le(zip, local + 28, 2);
        const QByteArray raw = zip.mid(data, packed);
        // Method 0 is stored data, which is returned as it stands with no inflation.
        if (method == 0) return raw;
        QByteArray out(static_cast<qsizetype>(size), '\0');
        z_stream s{};
        // A negative window size asks zlib for a raw deflate stream with no header or checksum,
        // which is how zip stores its parts.
        if (inflateInit2(&s, -MAX_WBITS) != Z_OK) return std::nullopt;
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
        s.avail_in = static_cast<uInt>(raw.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = static_cast<uInt>(out.size());
        // One call with Z_FINISH into a buffer of the recorded uncompressed size. Anything short
        // of Z_STREAM_END, such as output that does not fit, yields no part.
        const int r = inflate(&s, Z_FINISH);
        inflateEnd(&s);
        if (r != Z_STREAM_END) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

struct SheetCell {
    QString text;        // shared or inline string, or the number as written
    // True when the cell has no t attribute or its t attribute is n.
    bool number = false;
    QString alignment;   // horizontal alignment of the cell's style
    QString numFormat;   // its number format code, empty for the general one
};

struct Sheet {
    // Set only after the worksheet XML has been read without a parse error.
    bool ok = false;
    std::map<QString, SheetCell> cells;     // by reference, e.g. "A1"
    std::map<int, double> widths;           // by column from 1
    std::map<int, QString> columnAlignment; // of the column's own style
};

inline Sheet ReadSheet(const QString& path) {
    Sheet sheet;
    QFile f(path);
    // An unreadable file, or an archive lacking either the first sheet or the styles, returns a
    // Sheet with ok still false and no cells.
    if (!f.open(QIODevice::ReadOnly)) return sheet;
    const QByteArray zip = f.readAll();
    const auto xml = ZipPart(zip, QStringLiteral("xl/worksheets/sheet1.xml"));
    const auto styles = ZipPart(zip, QStringLiteral("xl/styles.xml"));
    if (!xml || !styles) return sheet;

    std::vector<QString> strings;
    if (const auto shared = ZipPart(zip, QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader r(*shared);
        while (!r.atEnd()) {
            r.readNext();
            // Each si element starts a new string, and every t inside it is appended, so split
            // runs join into one text. A t seen before any si is ignored.
            if (r.isStartElement() && r.name() == QLatin1String("si")) strings.emplace_back();
            else if (r.isStartElement() && r.name() == QLatin1String("t") && !strings.empty())
                strings.back() += r.readElementText();
        }
    }
    // Styles: number formats by id, and the cell formats (xf) in order.
    std::map<int, QString> numFormats;
    // Indexed in document order, so position n is the format that a cell with s="n" refers to.
    std::vector<std::pair<QString, int>> xfs;  // alignment, numFmtId
    {
        QXmlStreamReader r(*styles);
        bool inCellXfs = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("numFmt"))
                numFormats[r.attributes().value(QLatin1String("numFmtId")).toInt()] =
                    r.attributes().value(QLatin1String("formatCode")).toString();
            // This is checked on both the start and the end tag, so inCellXfs is true only between
            // them. xf elements of other lists, such as cellStyleXfs, are not collected.
            if (r.name() == QLatin1String("cellXfs")) inCellXfs = r.isStartElement();
            if (inCellXfs && r.isStartElement() && r.name() == QLatin1String("xf"))
                xfs.emplace_back(QString(), r.attributes().value(QLatin1String("numFmtId")).toInt());
            // An alignment child belongs to the most recent xf, which is why it overwrites that
            // entry's first member.
            if (inCellXfs && r.isStartElement() && r.name() == QLatin1String("alignment") && !xfs.empty())
                xfs.back().first = r.attributes().value(QLatin1String("horizontal")).toString();
        }
    }
    // A style id outside the list gives an empty alignment and number format id 0.
    auto style = [&](int s) { return s >= 0 && s < static_cast<int>(xfs.size()) ? xfs[s] : std::pair<QString, int>{}; };

    QXmlStreamReader r(*xml);
    QString ref, type;
    int cellStyle = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const auto a = r.attributes();
        // A col element covers columns min to max inclusive. For example, min=2, max=4, width=30
        // sets widths 2, 3 and 4 to 30, each with the same style alignment.
        if (r.name() == QLatin1String("col")) {
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c) {
                sheet.widths[c] = a.value(QLatin1String("width")).toDouble();
                sheet.columnAlignment[c] = style(a.value(QLatin1String("style")).toInt()).first;
            }
        } else if (r.name() == QLatin1String("c")) {
            // ref, type and cellStyle outlive this element, so the v or t that follows is stored
            // on this cell.
            ref = a.value(QLatin1String("r")).toString();
            type = a.value(QLatin1String("t")).toString();
            cellStyle = a.value(QLatin1String("s")).toInt();
            // The entry is created here even when the cell has no value, so a styled empty cell
            // still appears in cells.
            SheetCell& c = sheet.cells[ref];
            c.alignment = style(cellStyle).first;
            // Only format ids listed in numFmt elements have codes. Any other id, such as 0,
            // leaves numFormat empty.
            c.numFormat = numFormats.count(style(cellStyle).second) ? numFormats[style(cellStyle).second] : QString();
            c.number = type.isEmpty() || type == QLatin1String("n");
        } else if (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) {
            const QString v = r.readElementText();
            SheetCell& c = sheet.cells[ref];
            // For shared-string cells, the value is an index into strings. Any other type keeps
            // the value text as written.
            if (type == QLatin1String("s")) c.text = strings.at(static_cast<std::size_t>(v.toInt()));
            else c.text = v;
        }
    }
    // Only errors in the worksheet XML count here. The shared strings and styles passes do not
    // affect ok.
    sheet.ok = !r.hasError();
    return sheet;
}

}  // namespace tavrik::ui::test
