#pragma once

#include "TKXDataObject.h"

#include <functional>

class TKXBAObject;
class TKXObjectFactory;
class TKXUndoRecord;

// Handler that a property's editor calls from its calculator button; empty for none.
using PropertyEvent = std::function<void(QObject *sender)>;

// Named model object created by the object factory and shown and hidden through the page adapter of its
// class: the base of every domain, result, info and catalogue object.
class TKXBusinessObject : public TKXDataObject
{
    Q_OBJECT
    // Written by hand: both accessors are virtual (subclasses derive the name or pass it to the kernel).
    Q_PROPERTY(QString aName READ GetaName WRITE SetaName)
public:
    Q_INVOKABLE explicit TKXBusinessObject(QObject *owner = nullptr);

    virtual QString GetaName() const { return m_aName; }
    virtual void SetaName(const QString &value);

    void pSetFactory(TKXObjectFactory *factory);
    TKXObjectFactory *oGetFactory() const;
    void pSetAdapter(TKXBAObject *adapter);
    TKXBAObject *oGetAdapter() const;

    // The class name of the page adapter that shows objects of this class: the adapter its registration
    // names (ClassFacts::adapter, inherited along the class chain), unless the object was given another.
    // Adapter classes live in the widget libraries, so the model names them instead of linking them.
    QString strAdapterClass() const;
    void SetAdapterClass(const QString &className) { m_adapterClass = className; }
    // When set, copies go below the child of exactly this class of the copy target.
    const QMetaObject *oGetContainerClass() const { return m_containerClass; }
    void SetContainerClass(const QMetaObject *meta) { m_containerClass = meta; }

    // The adapter in the list whose class is exactly the adapter class becomes the object's adapter.
    virtual void pFindAdapter(const QList<TKXBAObject *> &adapters);
    virtual void pShow();
    void pHide();

    // A child of the class, created through the factory below this object; nil when that fails.
    TKXBusinessObject *oCreateChild(const QMetaObject *meta);
    template <class T> T *oCreateChild() { return qobject_cast<T *>(oCreateChild(&T::staticMetaObject)); }
    // A copy of this object below the target (or its container child), with its own GUID and ID.
    virtual void oCopyTo(TKXDBObject *target);
    // Copies of every child below a target of exactly this class.
    void pCopyChildrenTo(TKXDBObject *target);

    // Class caption of the current language, a blank and the ID; stored without reporting a change.
    virtual void pSetDefaultName();
    virtual void pSetDBInterfaceRecursive(TKXDBInterface *dbInterface);
    virtual bool bApplyUndo(TKXUndoRecord *record);
    virtual PropertyEvent GetPropertyEvent(const QString &propertyName) const;

    // A confirmed deletion first takes the object off its page.
    bool bConfirmDelete(bool &confirmed) override;

    void pTranslate() override {}
    void pAddChildFromList(const NameValueList &) override {}

protected:
    void pInit() override;
    void OnChildRemoved(TKXDBObject *child) override;

    virtual void OnFactorySet() {}
    virtual void OnAdapterSet() {}
    virtual void OnNameChanged() {}
    virtual void OnChildCreated(TKXBusinessObject *child) {}
    virtual void pBeforeShow() {}
    virtual void pAfterShow() {}
    // Saves a modified object before its page goes.
    virtual void pBeforeHide();
    // Saves the copy.
    virtual void pAfterCopy(TKXBusinessObject *copy);

    // For subclasses whose accessors keep the name elsewhere.
    void pStoreName(const QString &value) { m_aName = value; }

private:
    QPointer<TKXObjectFactory> m_factory;
    const QMetaObject *m_containerClass = nullptr;
    QString m_aName;
    QPointer<TKXBAObject> m_adapter;
    QString m_adapterClass;
};
