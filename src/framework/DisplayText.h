#pragma once

#include <QString>

// Texts of the project shown in tabs, trees and captions are cut to this many characters for display: a
// name of megabytes (a damaged or forged file) would otherwise keep the text layout busy for minutes. What
// is stored stays as it is.
constexpr qsizetype kMaxDisplayChars = 256;

// The text as shown: unchanged up to kMaxDisplayChars, otherwise its beginning with "…".
QString strDisplayBounded(const QString &text);
