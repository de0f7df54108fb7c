#pragma once

#include "TestOutput.h"

#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <gtest/gtest.h>

// Keeps a drawing as a square SVG file of that side for a look; xmllint, when installed, checks that the file
// is well-formed (a test program linking Qt's SVG module includes this).
inline void keepSvg(const QPicture &picture, int side, const QString &fileName)
{
    const QString file = keptFilePath(fileName);
    if (file.isEmpty())
        return;
    {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(QSize(side, side));
        svg.setViewBox(QRect(0, 0, side, side));
        QPainter painter(&svg);
        painter.drawPicture(0, 0, picture);
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), file}), 0);
    }
}
