#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"

#include <QObject>
#include <QString>

class TQDBCHorizontalLevel;

// One directed edge of a level's outline, from (x1, y1) to (x2, y2), in metres. Made by its level, which
// owns it; not persistent.
class TQDBCVector : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("TQDBCHorizontalLevel.h")
    KX_PROPERTY(QString, aName)
    KX_PROPERTY_READONLY(TQDBCHorizontalLevel *, oParentLevel)
    KX_PROPERTY(TKXCurrency, x2)
    KX_PROPERTY(TKXCurrency, y2)
    KX_PROPERTY(TKXCurrency, x1)
    KX_PROPERTY(TKXCurrency, y1)
    // Kept for the assistant; the constructor never computes it.
    KX_PROPERTY(qint32, eOrientation)
public:
    // Appends the vector to the level's vector list; the level frees it.
    explicit TQDBCVector(TQDBCHorizontalLevel *level);

    TKXCurrency nGetDx() const { return m_x2 - m_x1; }
    TKXCurrency nGetDy() const { return m_y2 - m_y1; }
    TKXCurrency nGetLength() const;
    // Degrees clockwise from north: east 90, north 0, west 270, south 180.
    TKXCurrency nGetDirection() const;
    // A vector whose end equals its start (a ridge shrunk to a point).
    bool bIsDegenerate() const { return m_x1 == m_x2 && m_y1 == m_y2; }
    // The height of its level; 0 without one.
    TKXCurrency nGetHeight() const;

private:
    template <class T, class V> void pSetValue(T &field, V &&value) { field = std::forward<V>(value); }

    TQDBCHorizontalLevel *m_level = nullptr;
};
