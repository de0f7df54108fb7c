#pragma once

#include "TKXCurrency.h"

#include <QString>

// Rounding and messages shared by every body of the building constructor.
namespace GeometryMath {

// The fixed-point value of an intermediate result, rounded to four decimals (halves to even). A value that
// is not finite (a zero normal, a division by zero) becomes 0: the fixed-point type would clamp an infinity
// to its limit, which would then spread through areas and volumes as a huge number.
TKXCurrency fixed(double value);

double degrees(double radians);
double radians(double degrees);

// Where the constructor's information messages go. Rebuilds run on every keystroke, so the geometry never
// opens a dialog; the program log takes the messages unless a sink is installed (tests record them).
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void post(const QString &message) = 0;
};

// Installs a sink (not owned); nullptr restores the log. Answers the one it replaced.
MessageSink *installMessageSink(MessageSink *sink);
void postMessage(const QString &message);

} // namespace GeometryMath
