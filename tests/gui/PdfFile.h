// Reads a PDF file the way its reader would: its text through pdftotext and the size of its
// pages through pdfinfo (both of poppler-utils).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace korvela::test {

// The text of the whole document in reading order, or of its page `page` (counted from 1);
// empty when it cannot be read.
inline QString PdfText(const QString& file, bool layout = false, int page = 0) {
    QProcess p;
    QStringList args;
    if (layout) args << QStringLiteral("-layout");
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << file << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The size of every page in points, in order; empty when the file is no PDF.
inline std::vector<QSizeF> PdfPageSizes(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("9999"), file});
    std::vector<QSizeF> sizes;
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return sizes;
    static const QRegularExpression page(
        QStringLiteral("^Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts"),
        QRegularExpression::MultilineOption);
    auto it = page.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

}  // namespace korvela::test
