#pragma once

#include "EKXException.h"
#include "NameValueList.h"
#include "PageView.h"
#include "TKXBAFormObject.h"
#include "TKXBAFrameObject.h"
#include "TKXBusinessObject.h"
#include "TKXDBInterface.h"

#include <QHash>

// What ran, in order: the hooks of the test classes below append here.
QStringList &hookLog();

// Database interface on a table in memory: path -> Name=Value lines. Counts writes and deletions.
class MemoryInterface : public TKXDBInterface
{
    Q_OBJECT
public:
    explicit MemoryInterface(QObject *owner = nullptr) : TKXDBInterface(nullptr, owner) {}
    QHash<QString, NameValueList> records;
    QStringList writtenPaths;
    QStringList deletedPaths;

protected:
    void pDoReadObject(TKXDBConnectionObject *object) override;
    void pDoWriteObject(TKXDBConnectionObject *object) override;
    void pDoDeleteObject(TKXDBConnectionObject *object) override;
    void pAssignDBPath(TKXDBConnectionObject *object) override;
    void pDoReadByGUID(TKXDBConnectionObject *, const QString &) override {}
};

class TestZone : public TKXBusinessObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 iFloors READ GetiFloors WRITE SetiFloors)
    Q_PROPERTY(QString aNote READ GetaNote WRITE SetaNote)
public:
    Q_INVOKABLE explicit TestZone(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
    qint32 GetiFloors() const { return m_iFloors; }
    void SetiFloors(qint32 value) { pSetValue(m_iFloors, value); }
    QString GetaNote() const { return m_aNote; }
    void SetaNote(const QString &value) { pSetString(m_aNote, value); }

    void pLoad() override;
    void pSetDefaultName() override;

    // The state the object was in when pAfterCreate ran.
    struct Seen
    {
        bool creating = false;
        QString name;
        bool attached = false;
        bool hasAdapter = false;
    } seenInAfterCreate;

protected:
    void pInit() override;
    void OnParentChanged() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;
    void OnDBPathChanged() override;
    void OnAdapterSet() override;
    void pAfterCreate() override;

private:
    qint32 m_iFloors = 0;
    QString m_aNote;
};

// A list of zones: its adapter derives from the zone's, which the exact-class look-up must pass over.
class TestZones : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestZones(QObject *owner = nullptr) : TKXBusinessObject(owner) {}

protected:
    void pInit() override;
};

// Creates its first zone while it is still being created, as buildings create their parts.
// A kind of zone without a caption of its own in the language.
class TestOfficeZone : public TestZone
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestOfficeZone(QObject *owner = nullptr) : TestZone(owner) {}
};

class TestBuilding : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestBuilding(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
    QList<TKXBusinessObject *> announced;   // children passed to OnChildCreated

protected:
    void pAfterCreate() override;
    void OnChildCreated(TKXBusinessObject *child) override { announced.append(child); }
};

// A zone whose copies go below the building's zone list.
class TestListedZone : public TestZone
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestListedZone(QObject *owner = nullptr) : TestZone(owner) {}

protected:
    void pInit() override;
};

// Fails at a chosen step of its creation or tear-down.
class FailingZone : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit FailingZone(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
    static inline QString failAt;   // "factory", "afterCreate" or "done"

protected:
    void OnFactorySet() override;
    void pAfterCreate() override;
    void pDone() override;
};

// A page that records every call the adapter makes on it.
class FakePage : public QObject, public PageView
{
    Q_OBJECT
public:
    FakePage(QObject *parent, TKXBAObject *adapter);
    ~FakePage() override;
    static inline int created = 0;
    static inline int alive = 0;
    static inline int modalAnswer = 1;
    static void reset() { created = 0; alive = 0; modalAnswer = 1; }

    TKXBAObject *adapter;
    QStringList calls;
    QList<TKXObject *> loadedObjects;
    QList<TKXObject *> leftObjects;
    bool visible = false;

    QObject *pageObject() override { return this; }
    void pPrepare() override { calls << "prepare"; }
    void pLoadFromObject() override;
    void pLeave() override;
    void pCommit() override;
    void pSetStyle(quint8 style) override { calls << QString("style:%1").arg(style); }
    void pSetReadOnly(bool readOnly) override { calls << QString("readOnly:%1").arg(readOnly); }
    void pSetVisible(bool value) override { visible = value; calls << QString("visible:%1").arg(value); }
    int iShowModal() override { calls << "modal"; return modalAnswer; }
    void pClose() override { calls << "close"; visible = false; }
};
PageView *makeFakePage(QObject *parent, TKXBAObject *adapter);

class TestZoneAdapter : public TKXBAFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestZoneAdapter(QObject *owner = nullptr) : TKXBAFrameObject(owner) {}

protected:
    void pInit() override
    {
        TKXBAFrameObject::pInit();
        SetPageClass(&makeFakePage);
    }
};

class TestZonesAdapter : public TestZoneAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestZonesAdapter(QObject *owner = nullptr) : TestZoneAdapter(owner) {}
};

// Tool-window adapter: the fake window answers its scripted modal result, nothing waits.
class TestToolAdapter : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestToolAdapter(QObject *owner = nullptr) : TKXBAFormObject(owner) {}

protected:
    void pInit() override
    {
        TKXBAFormObject::pInit();
        SetPageClass(&makeFakePage);
    }
};

// Tells what it was told.
class Listener : public TKXObject
{
    Q_OBJECT
public:
    QList<QPair<TKXObject *, int>> told;
    void OnNotify(TKXObject *sender, quint8 code) override { told.append({sender, code}); }
};
