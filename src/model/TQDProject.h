#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"

#include <QDateTime>

#include <utility>

class TQDObjectFactory;

// A record of the project list in the master database: the summary of one stored project, filled from the
// open project when the user stores it there.
class TQDProject : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY(QString, aStreet)
    KX_PROPERTY(QString, aPostCode)
    KX_PROPERTY(QString, aCity)
    KX_PROPERTY(QString, mProject)
    KX_PROPERTY(QDateTime, dDateLastChanged)
    KX_PROPERTY(qint32, eProjectType)
    KX_PROPERTY(TKXCurrency, rQ_p)
    KX_PROPERTY(TKXCurrency, rQ_WE_E__Q_HE_E)
    KX_PROPERTY(TKXCurrency, nEnEV_QpMax)
public:
    Q_INVOKABLE explicit TQDProject(QObject *owner = nullptr);

    // A record's values are written directly: filling it is no change of the project list.
    template <class T, class V> void pSetValue(T &field, V &&value) { field = std::forward<V>(value); }

    // Saves the open project, takes over its identity, name, address, date and kind, and calculates all
    // variants. Nothing without a project. The residential key values come from a calculation this program
    // does not have: they keep what they hold.
    void pFillFromProject(TQDObjectFactory *context);
};
