/*
 * Starts as a bare object; the adapter class name and image index are fixed after the base
 * initialisation.
 */
#include "TKXWBTechnicConfiguration.h"

TKXWBTechnicConfiguration::TKXWBTechnicConfiguration(QObject *owner) : TQDObject(owner) {}

void TKXWBTechnicConfiguration::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TKXWBBATechnicConfiguration"));
    SetiImageIndex(1);
}

#include "moc_TKXWBTechnicConfiguration.cpp"
