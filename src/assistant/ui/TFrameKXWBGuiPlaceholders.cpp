#include "TFrameKXWBGuiPlaceholders.h"

#include <QLayout>

namespace {
void placeIn(QWidget *page, QWidget *parent, const char *name)
{
    page->setObjectName(QLatin1String(name));
    if (parent && parent->layout())
        parent->layout()->addWidget(page);
}
} // namespace

TFrameKXWBGuiConstructionElementsSummarized::TFrameKXWBGuiConstructionElementsSummarized(QWidget *parent,
                                                                                         TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    placeIn(this, parent, "FrameKXWBGuiConstructionElementsSummarized");
}

TFrameKXWBGuiTechnicConfiguration::TFrameKXWBGuiTechnicConfiguration(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    placeIn(this, parent, "FrameKXWBGuiTechnicConfiguration");
}

TKXWBBAConstructionElementsSummarized::TKXWBBAConstructionElementsSummarized(QObject *owner) : PageAdapterOf(owner) {}

TKXWBBATechnicConfiguration::TKXWBBATechnicConfiguration(QObject *owner) : PageAdapterOf(owner) {}

#include "moc_TFrameKXWBGuiPlaceholders.cpp"
