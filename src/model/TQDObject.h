#pragma once

#include "ClassIdentity.h"
#include "TKXBusinessObject.h"

class KernelCounterpart;
class ProjectContext;
class TQDBuilding;
class TQDBuildingContainer;
class TQDObjectResults;
class TQDVariant;

// Base of every object of the project model. It reports each change to the project context and saves at
// once, knows its counterpart in the calculation kernel and the element identifier the kernel knows it by,
// posts messages to the message list of its variant, checks its subtree against the consistency rules and
// owns its result holder. Never instantiated itself.
class TQDObject : public TKXBusinessObject
{
    Q_OBJECT
public:
    explicit TQDObject(QObject *owner = nullptr);
    ~TQDObject() override;

    ProjectContext *oGetProjectContext() const;

    // The nearest owner (or the object itself) of exactly the variant class; nil outside a variant.
    virtual TQDVariant *oGetVariant() const;
    // Pushes the object's values into the kernel (not while loading or without project context). The flag
    // is for overriding classes.
    virtual void pTransferToKernel(int flag);
    // Re-links GUID references once the whole project is loaded.
    virtual void pResolveLinks() {}
    // The object's consistency rules; raises without a project context.
    virtual bool bCheckConsistency();
    // Suffix that navigation captions show behind the name.
    virtual QString strGetSummary() const { return QString(); }

    TQDObjectResults *oGetObjectResults();
    int iGetImageIndex() const { return m_iImageIndex; }
    void SetiImageIndex(int index) { m_iImageIndex = index; }
    bool bRefBuilding() const { return m_bRefBuilding; }
    void SetbRefBuilding(bool value) { m_bRefBuilding = value; }
    KernelCounterpart *oGetKernelObject() const { return m_kernelObject; }
    void pSetKernelObject(KernelCounterpart *kernelObject) { m_kernelObject = kernelObject; }
    void pReadKernelResults();

    // Posts a message to the list of the object's variant; nothing outside a variant. Kind 0 information,
    // 1 warning, 2 error.
    void pAddEvent(quint8 kind, const QString &header, const QString &message, const QString &code,
                   TQDObject *object);
    bool bIsCertificationMode() const;
    void pNotifyCertificationModeChanged();

    QString strGetElementID() const { return strGUIDToElementID(GetaGUID()); }
    // "id" and the GUID's characters after the opening brace, dashes removed, case kept; empty for empty.
    static QString strGUIDToElementID(const QString &guid);

    bool bCheckConsistencyTree();
    // The nearest owner that is a building container; else the building of the object's variant.
    virtual TQDBuildingContainer *oGetBuildingContainer() const;
    TQDBuilding *oGetBuilding() const;
    TKXDBObject *oGetLastChild() const { return children().isEmpty() ? nullptr : children().last(); }

    void OnNotify(TKXObject *sender, quint8 code) override;
    void pChanged() override;
    bool bConfirmDelete(bool &confirmed) override;
    // The objects that use this one, by the names the user gave them: what a refused deletion names. Empty
    // where the object cannot tell.
    virtual QStringList strUsedBy() const { return {}; }
    void pDelete() override;
    void pSaveToStrings(NameValueList &lines) const override;
    void pLoadFromStrings(const NameValueList &lines) override;
    void SetaName(const QString &value) override;
    bool bApplyUndo(TKXUndoRecord *record) override;

protected:
    void pInit() override;
    void pDone() override;
    void OnBeforeRemoveChild(TKXDBObject *child) override;
    void OnChildRemoved(TKXDBObject *child) override;
    void pAfterRead() override;
    void pAfterCreate() override;

    // The nearest owner (or the object itself) of exactly the class T; nil when none.
    template <class T>
    TKXDBObject *oGetOwnerOfExactly() const
    {
        return nearestExactlyA<T>(const_cast<TKXDBObject *>(static_cast<const TKXDBObject *>(this)), &TKXDBObject::oParent);
    }

private:
    friend class TQDBuildingContainer;

    bool m_bRefBuilding = false;
    int m_iImageIndex = 0;
    KernelCounterpart *m_kernelObject = nullptr;
    TQDObjectResults *m_results = nullptr;
    // The building container whose calculation queue holds the object: told when the object ends.
    TQDBuildingContainer *m_pendingIn = nullptr;
};
