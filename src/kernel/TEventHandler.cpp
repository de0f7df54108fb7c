#include "TEventHandler.h"

#include "KernelEvents.h"
#include "TQDVariant.h"

TEventHandler::TEventHandler(ProjectContext *context) : m_context(context) {}

int TEventHandler::connectTo(din18599::KernelEventSource &source)
{
    return source.connect([this](din18599::EventKind kind, const din18599::KernelMessage &message) {
        Invoke(static_cast<int>(kind), message);
    });
}

void TEventHandler::Invoke(int dispatchId, const din18599::KernelMessage &message)
{
    if (dispatchId == static_cast<int>(din18599::EventKind::Warning))
        OnKernelMessage(message, 3);
    else if (dispatchId == static_cast<int>(din18599::EventKind::Error))
        OnKernelMessage(message, 4);
}

void TEventHandler::OnKernelMessage(const din18599::KernelMessage &message, int kind)
{
    if (!m_context)
        return;
    TQDVariant *variant = m_calculated ? m_calculated.data() : m_context->oGetCurrentVariant();
    if (!variant)
        return;
    variant->RouteKernelMessage(quint8(kind), QString::fromStdString(message.header),
                                QString::fromStdString(message.message), QString::fromStdString(message.code),
                                QString::fromStdString(message.objectName), QString::fromStdString(message.elementId),
                                message.number);
}
