#pragma once

// Small helpers of the report window tests: paragraphs for a document, and controls found by name.
#include "ReportDocument.h"

#include <QAbstractButton>
#include <QObject>

#include <gtest/gtest.h>

inline ReportParagraph *addText(ReportParagraph &parent, const QString &text, const QString &name = {})
{
    ReportParagraph *paragraph = parent.appendChild();
    paragraph->name = name;
    if (!text.isEmpty())
        paragraph->inlines.append({ReportInline::Kind::Text, text, {}, {}, {}, {}, {}});
    return paragraph;
}

template <typename T> T *child(const QObject &owner, const char *name)
{
    T *found = owner.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void click(const QObject &owner, const char *name)
{
    if (auto *button = child<QAbstractButton>(owner, name))
        button->click();
}
