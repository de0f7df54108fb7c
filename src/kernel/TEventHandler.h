#pragma once

#include "ProjectContextPointer.h"

#include <QPointer>

class TQDVariant;

namespace din18599 {
class KernelEventSource;
struct KernelMessage;
enum class EventKind : int;
} // namespace din18599

// The listener the kernel factory connects to the kernel's event source: turns each warning or error of
// the kernel into a message of the project's current variant, attached to the model object the event names.
class TEventHandler
{
public:
    explicit TEventHandler(ProjectContext *context = nullptr);

    void pSetProject(ProjectContext *context) { m_context = context; }
    ProjectContext *oGetProject() const { return m_context.data(); }
    // While a variant is calculated its messages go to it, whichever variant is current; nil: the current.
    void pSetCalculatedVariant(TQDVariant *variant) { m_calculated = variant; }
    // Connects to the source and answers the cookie that disconnects it.
    int connectTo(din18599::KernelEventSource &source);

    // What the kernel dispatches: 1 warning, 2 error; anything else (information, unknown identifiers) is
    // ignored.
    void Invoke(int dispatchId, const din18599::KernelMessage &message);
    // Message kinds of the variant's list: 3 counts with the warnings, 4 with the errors.
    void OnKernelMessage(const din18599::KernelMessage &message, int kind);

private:
    ProjectContextPointer m_context;
    QPointer<TQDVariant> m_calculated;
};
