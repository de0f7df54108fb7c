// The words of a PDF with their pages and boxes, as pdftotext -bbox reads them back.
#pragma once

#include "TestOutput.h"

#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <optional>

struct PdfWord
{
    int page = 0;   // from 1
    QString text;
    QRectF box;     // from the page's top left corner, in the caller's units
};

// Every word of the PDF in reading order, its box in points times unitsPerPoint; nothing without pdftotext.
inline std::optional<QList<PdfWord>> pdfWords(const QString &pdf, double unitsPerPoint)
{
    const auto xhtml = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!xhtml)
        return std::nullopt;
    static const QRegularExpression item(QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = item.globalMatch(*xhtml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const QPointF from(match.captured(1).toDouble() * unitsPerPoint, match.captured(2).toDouble() * unitsPerPoint);
        const QPointF to(match.captured(3).toDouble() * unitsPerPoint, match.captured(4).toDouble() * unitsPerPoint);
        words.append({page, QTextDocumentFragment::fromHtml(match.captured(5)).toPlainText(), QRectF(from, to)});
    }
    return words;
}
