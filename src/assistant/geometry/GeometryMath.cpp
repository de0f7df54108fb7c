#include "GeometryMath.h"

#include <QLoggingCategory>

#include <cmath>
#include <numbers>

Q_LOGGING_CATEGORY(lcGeometry, "kx.assistant.geometry")

namespace GeometryMath {

namespace {
MessageSink *g_sink = nullptr;
}

TKXCurrency fixed(double value)
{
    return std::isfinite(value) ? TKXCurrency(value) : TKXCurrency();
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

MessageSink *installMessageSink(MessageSink *sink)
{
    MessageSink *previous = g_sink;
    g_sink = sink;
    return previous;
}

void postMessage(const QString &message)
{
    if (g_sink)
        g_sink->post(message);
    else
        qCInfo(lcGeometry).noquote() << message;
}

} // namespace GeometryMath
