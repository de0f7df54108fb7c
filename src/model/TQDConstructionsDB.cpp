#include "TQDConstructionsDB.h"

TQDConstructionsDB::TQDConstructionsDB(QObject *owner) : TQDObject(owner) {}

void TQDConstructionsDB::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAProje11Constructions"));
    SetiImageIndex(0);
}

TQDTransparentConstructionsDB::TQDTransparentConstructionsDB(QObject *owner) : TQDObject(owner) {}

void TQDTransparentConstructionsDB::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAUsedTransparentConstructions"));
    SetiImageIndex(0);
}

TQDWindowsDB::TQDWindowsDB(QObject *owner) : TQDObject(owner) {}

void TQDWindowsDB::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAProje11Constructions"));
    SetiImageIndex(0);
}

TQDSunProtectionsDB::TQDSunProtectionsDB(QObject *owner) : TQDObject(owner) {}

void TQDSunProtectionsDB::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAProje11Constructions"));
    SetiImageIndex(0);
}

#include "moc_TQDConstructionsDB.cpp"
