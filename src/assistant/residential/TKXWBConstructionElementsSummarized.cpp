/*
 * Sets its adapter class name and image index after the base class has initialised, and adds no
 * further behaviour.
 */
#include "TKXWBConstructionElementsSummarized.h"

TKXWBConstructionElementsSummarized::TKXWBConstructionElementsSummarized(QObject *owner) : TQDObject(owner) {}

void TKXWBConstructionElementsSummarized::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TKXWBBAConstructionElementsSummarized"));
    SetiImageIndex(1);
}

#include "moc_TKXWBConstructionElementsSummarized.cpp"
