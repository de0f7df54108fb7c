#include "TQDEnEVAusweis.h"

#include "DenaDataFile.h"
#include "DenaEnvironment.h"

TQDEnEVAusweis::TQDEnEVAusweis(QObject *owner) : TQDObject(owner) {}

void TQDEnEVAusweis::pInit()
{
    TQDObject::pInit();
    m_dGueltig = QDateTime(DenaEnvironment::today().addYears(10), QTime(0, 0));
}

void TQDEnEVAusweis::pExportDena()
{
    DenaDataFile::pExport(this);
}

#include "moc_TQDEnEVAusweis.cpp"
