#include "TFrameKXWBGuiPlaceholders.h"

TFrameKXWBGuiConstructionElementsSummarized::TFrameKXWBGuiConstructionElementsSummarized(QWidget *parent,
                                                                                         TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    pOpenInParent(parent, "FrameKXWBGuiConstructionElementsSummarized");
}

TFrameKXWBGuiTechnicConfiguration::TFrameKXWBGuiTechnicConfiguration(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    pOpenInParent(parent, "FrameKXWBGuiTechnicConfiguration");
}

TKXWBBAConstructionElementsSummarized::TKXWBBAConstructionElementsSummarized(QObject *owner) : PageAdapterOf(owner) {}

TKXWBBATechnicConfiguration::TKXWBBATechnicConfiguration(QObject *owner) : PageAdapterOf(owner) {}

#include "moc_TFrameKXWBGuiPlaceholders.cpp"
