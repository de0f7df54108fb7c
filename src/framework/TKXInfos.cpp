#include "TKXInfos.h"

TKXInfos::TKXInfos(QObject *owner)
    : TKXBusinessObject(owner)
{
}

void TKXInfos::SetoAdapter(QObject *adapter)
{
    m_adapter = adapter;
    if (!adapter)
        return;
    // The path follows the adapter: a list that is given another page reads that page's texts.
    pSetDBPath(QString());
    pLoad();
}

QString TKXInfos::strGetPageName() const
{
    QString name;
    if (m_adapter)
        QMetaObject::invokeMethod(m_adapter.data(), "strGetGUIName", Qt::DirectConnection,
                                  Q_RETURN_ARG(QString, name));
    return name;
}

void TKXInfos::pDBWrite(bool)
{
}

void TKXInfos::pDBDelete()
{
}

#include "moc_TKXInfos.cpp"
