#pragma once

#include "KXProperty.h"
#include "NamedList.h"
#include "TKXInfos.h"

#include <QByteArray>
#include <QDateTime>

// One info text of a control: the text (Base64 of its rich text), a picture and the time of its last change.
// Stored below InfoBox, page name, control name, with one text and one change date per language; writing it
// touches only the current language's lines.
class TQDInfo : public TKXBusinessObject
{
    Q_OBJECT
    // A change of an entry reports to nobody (business objects do not save on a change): the list
    // writes an entry through bApplyEdit.
    KX_PROPERTY(QString, aInfo)
    // The picture is shown, never written as a line.
    KX_PROPERTY_READONLY(QByteArray, oImage)
    KX_PROPERTY(QDateTime, dDate)
public:
    Q_INVOKABLE explicit TQDInfo(QObject *owner = nullptr);

    void SetoImage(const QByteArray &value) { m_oImage = value; }

    // An edit of the info box: a changed text is stored with the time of the change and saved (which
    // reaches the per-user copy in info-text editing mode). An unchanged or empty text stores nothing.
    bool bApplyEdit(const QString &text, const QDateTime &now);

    // The inherited lines without aInfo, then the current language's text and its change date
    // ("dChangeDate_" + identifier) as a day number with up to 15 significant digits and a decimal comma.
    void pSaveToStrings(NameValueList &lines) const override;

    // Day numbers (days since 30 December 1899, the fraction the time of day) in the German number format.
    static QString strDayNumber(const QDateTime &value);
    static QDateTime dFromDayNumber(const QString &text, bool *ok = nullptr);

private:
    QByteArray m_oImage;
};

inline QByteArray TQDInfo::GetoImage() const
{
    return m_oImage;
}

// The info texts of one page, keyed by control name (without regard to case). Owns its TQDInfo entries.
class TQDInfos : public TKXInfos
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDInfos(QObject *owner = nullptr);

    void SetoAdapter(QObject *adapter) override;
    // Every record (one per control) becomes an entry with the current language's text and change date.
    void pLoadFromStrings(const NameValueList &lines) override;

    int iGetCount() const { return m_infos.count(); }
    TQDInfo *oGetInfo(const QString &componentName) const;
    QStringList componentNames() const;

    // The entry to show when a control is entered: nil for the empty name; the known entry; for another
    // name that does not contain "Frame" (frames embedded in pages get none) a new empty entry, which is
    // saved. A list without a page has no entries at all.
    TQDInfo *oInfoFor(const QString &componentName);

protected:
    void pDone() override;

private:
    TQDInfo *oNewInfo(const QString &componentName);
    void pClearInfos();

    NamedList<TQDInfo> m_infos;
};
