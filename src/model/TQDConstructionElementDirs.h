#pragma once

#include "TKXLinkedObject.h"
#include "TQDBuildingPart.h"

#include <QPointer>
#include <QStringList>

class TQDConstructionElement;
class TQDElementList;

// The GUIDs of the elements that bound a lighting domain, in order, each once. It is stored as one
// "Element<n>" line per entry after its own values. Removing an element from the list never deletes it.
class TQDElementList : public TQDZonePart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDElementList(QObject *owner = nullptr);

    const QStringList &guids() const { return m_guids; }
    int iCount() const { return int(m_guids.size()); }
    bool bContainsGUID(const QString &guid) const { return !guid.isEmpty() && m_guids.contains(guid); }

    // A new top-level element of the building, listed here; nil outside a building.
    TQDConstructionElement *oAddNewElement();
    // The element at the index; nil outside the list or when the building has no such element.
    TQDConstructionElement *oGetElement(int index) const;
    void pAddElement(const TQDConstructionElement *element);
    void pAddGUID(const QString &guid);
    void pRemoveElement(const TQDConstructionElement *element);
    void pMoveElement(TQDElementList *other, TQDConstructionElement *element);
    // Copies the element with all its child elements (at every depth) into this list's domain.
    TQDConstructionElement *pCopyElement(const TQDElementList *source, const TQDConstructionElement *element);
    void pClear();

    void pSaveToStrings(NameValueList &lines) const override;
    void pLoadFromStrings(const NameValueList &lines) override;

private:
    QStringList m_guids;
};

// One folder of elements of a lighting domain ("Bauteil erfassen" adds an element to the building).
class TQDConstructionElementDir : public TQDZonePart
{
    Q_OBJECT
    KX_PROPERTY(bool, bVisible)
public:
    Q_INVOKABLE explicit TQDConstructionElementDir(QObject *owner = nullptr);

    TQDElementList *oGetElementList() const;
    // A new top-level element whose other side is the folder's zone; the list is left as it is.
    void OnAddChild(QObject *sender) override;
    void OnNotify(TKXObject *sender, quint8 code) override;
    // The domain's entries, a separator when there are any, then "Bauteil erfassen".
    void pFillPopupMenu(KXPopupMenu &menu) override;
    // Called by the input page and the navigation's copy command; a folder has nothing to move or copy.
    void pMoveOrCopyDir() {}

protected:
    void pInit() override;
    void OnFactorySet() override;
    void OnCopied(const TKXDBObject *source) override;
};

// The folder node of a lighting domain.
class TQDConstructionElementDirs : public TQDZonePart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDConstructionElementDirs(QObject *owner = nullptr);

    TQDConstructionElementDir *oGetFirstDir() const;
    QList<TQDConstructionElementDir *> dirs() const;
    void OnAddChild(QObject *sender) override;
    void OnNotify(TKXObject *sender, quint8 code) override;
    // The domain's entries.
    void pFillPopupMenu(KXPopupMenu &menu) override;

protected:
    void pInit() override;
    void OnCopied(const TKXDBObject *source) override;
};

// Link entries that place elements by GUID.
class TQDLinkedConstructionElements : public TKXLinkedObjects
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDLinkedConstructionElements(QObject *owner = nullptr);

    // The parent's entries.
    void pFillPopupMenu(KXPopupMenu &menu) override;

protected:
    void pAfterWrite(bool rewrite) override;
};

// A link to a construction element of the building; adding a child inserts a window into that element.
class TQDLinkedConstructionElement : public TKXLinkedObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDLinkedConstructionElement(QObject *owner = nullptr);

    TQDConstructionElement *oGetLinkedElement() const;
    // A new window element inserted into the linked element, with a link to it below this link.
    void OnAddChild(QObject *sender) override;
    TQDObject *oGetZone() const { return m_zone; }
    // A window or door offers its folder's entries, another element its parent's and "Fenster erfassen";
    // a resolved link adds choosing and editing the element's construction.
    void pFillPopupMenu(KXPopupMenu &menu) override;

protected:
    void pInit() override;
    void pResolveLink() override;
    void OnLinkChanged() override;
    void pAfterCopy(TKXBusinessObject *) override {}

private:
    QPointer<TQDObject> m_zone;
};
