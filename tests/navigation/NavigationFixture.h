#pragma once

// The hand-written project opened headless through the project tree, with the navigation trees and the
// desktop as recording stand-ins: each tree keeps its nodes as (object class, class of the parent named with
// it) and the order of everything asked of it.

#include "LaterClasses.h"

#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ProjectServices.h"
#include "ScriptedDialogs.h"
#include "TKXBusinessObject.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace navtest {

using Node = QPair<QString, QString>;   // object class, class of the parent named with it ("" for none)
using Nodes = QList<Node>;

inline QString className(const QObject *object)
{
    return object ? ClassRegistry::strShortClassName(object->metaObject()) : QString();
}

class RecordingNavigation : public ProjectNavigation
{
public:
    void pAddVariantNavigation(TKXBusinessObject *variant) override { events.append("tree " + variant->GetaName()); }
    void pRemoveVariantNavigation(TKXBusinessObject *variant) override { events.append("gone " + variant->GetaName()); }
    void pClearNavigation(TKXBusinessObject *variant) override
    {
        events.append("clear " + variant->GetaName());
        nodes[variant].clear();
        objects[variant].clear();
    }
    void pAddNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object, TKXBusinessObject *parent,
                            bool flag) override
    {
        events.append("node " + variant->GetaName() + ' ' + className(object));
        nodes[variant].append({className(object), className(parent)});
        objects[variant].append(object);
        flags.append(flag);
    }
    void pSelectNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object) override
    {
        selected.append(qMakePair(variant, object));
    }
    void pShowInfoAt(TKXBusinessObject *variant, int x, int y) override
    {
        events.append(QString("info %1 %2,%3").arg(variant->GetaName()).arg(x).arg(y));
    }

    // Forgets the nodes recorded so far (the trees keep them).
    void pForgetNodes()
    {
        nodes.clear();
        objects.clear();
    }

    QStringList events;
    QHash<const TKXBusinessObject *, Nodes> nodes;
    QHash<const TKXBusinessObject *, QList<TKXBusinessObject *>> objects;
    QList<bool> flags;
    QList<QPair<TKXBusinessObject *, TKXBusinessObject *>> selected;
};

class RecordingDesktop : public DesktopHost
{
public:
    QObject *oGetMainWindow() override { return nullptr; }
    QObject *oGetArea(const QString &) override { return nullptr; }
    void pHideImportAndReportCommands() override { ++hidden; }
    int hidden = 0;
};

inline QByteArray handWrittenProject()
{
    QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The technic helper of each building with one combined installation, in the building's node.
inline const char *kTechnicHelperNodes = "<TechnicHelper><iID>1</iID><aName>Anlagenassistent</aName>"
                                         "<TechnicHelperHeatingDHW><TechnicHelperHeatingDHW1><iID>1</iID>"
                                         "<aName>Kessel mit Speicher</aName></TechnicHelperHeatingDHW1>"
                                         "</TechnicHelperHeatingDHW></TechnicHelper>";

// The hand-written project of the kind (and assistant kind), with its technic helpers.
inline QByteArray projectOfKind(int kind, int assistant = 0)
{
    QByteArray bytes = handWrittenProject();
    QByteArray kinds = "<eProjectType>" + QByteArray::number(kind) + "</eProjectType>";
    if (assistant)
        kinds += "<eAssistentType>" + QByteArray::number(assistant) + "</eAssistentType>";
    bytes.replace("<eProjectType>4</eProjectType>", kinds);
    bytes.replace("<Zones>", QByteArray(kTechnicHelperNodes) + "<Zones>");
    return bytes;
}

class NavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerLaterClasses();
    }

    void open(const QByteArray &bytes)
    {
        stream.setData(bytes);
        stream.open(QIODevice::ReadWrite);
        ProjectContextOptions options;
        options.navigation = &navigation;
        options.desktop = &desktop;
        opened = OpenedProject::open(&stream, options);
        ASSERT_NE(opened, nullptr);
        context = opened->context;
    }

    TQDVariants *variants() const { return context->variants().oGetVariantsObject(); }
    TKXBusinessObject *variant(int index) const
    {
        VariantRole *role = context->oGetVariants()->oVariantAt(index);
        return role ? role->oVariantObject() : nullptr;
    }
    Nodes nodesOf(int index) const { return navigation.nodes.value(variant(index)); }

    // The first object of exactly the class below the object, depth first.
    static TKXBusinessObject *find(const TKXDBObject *below, const char *name)
    {
        if (!below)
            return nullptr;
        for (TKXDBObject *child : below->children()) {
            if (ClassRegistry::bIsExactly(child, name))
                return qobject_cast<TKXBusinessObject *>(child);
            if (TKXBusinessObject *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    // An object of the project by its node path.
    TKXBusinessObject *atPath(const QString &path) const
    {
        for (TKXDataObject *object : context->objects())
            if (auto *stored = qobject_cast<TKXBusinessObject *>(object); stored && stored->strDBPath() == path)
                return stored;
        return nullptr;
    }

    ScriptedDialogs dialogs;
    RecordingNavigation navigation;
    RecordingDesktop desktop;
    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;
    TQDObjectFactory *context = nullptr;
};

} // namespace navtest
