#include "TQDZoneResults.h"

#include "TKXLanguageObject.h"

TQDZoneResults::TQDZoneResults(QObject *owner) : TQDZonePart(owner) {}

void TQDZoneResults::pInit()
{
    TQDZonePart::pInit();
    SetAdapterClass(QStringLiteral("TBAZones43Results"));
    SetiImageIndex(1);
}

void TQDZoneResults::pAfterRead()
{
    TQDZonePart::pAfterRead();
    if (TKXLanguageObject *language = oGetLanguage()) {
        const QString constant = language->strGetConstant(QString::fromLatin1(metaObject()->className()));
        if (!constant.isEmpty())
            pStoreName(constant);
    }
}

#include "moc_TQDZoneResults.cpp"
