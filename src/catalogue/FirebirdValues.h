#pragma once

#include <QDateTime>
#include <QString>

// Texts of values as the master database exchanges them with the objects: numbers always with the decimal
// comma, whatever the process locale, because the objects read their Name=Value lines in that one format;
// points in time as day numbers counted from 30 December 1899 with the time of day as the fraction.
namespace FirebirdValues {

// General format: up to 15 significant digits, no thousands separators, no trailing zeros, decimal comma.
QString strNumber(double value);
// A decimal text with a point (as the driver gives exact NUMERIC values) in the same form.
QString strDecimal(const QString &pointText);
// Reads a number written with the decimal comma (no thousands separators, optional exponent). A point is
// no decimal separator here, so "12.5" does not read.
bool bParseNumber(const QString &text, double &value);
bool bParseInteger(const QString &text, qint64 &value);

double dayNumber(const QDateTime &value);
QDateTime dateTimeFromDayNumber(double days);

}
