/*
 * Transfers the values of a small XML data file into an opened project and checks what arrives in
 * project data, owner and generator installations. The fixture opens a skeleton project from one
 * memory buffer and reads the data file from another, and TUTHXMLInterface connects the two. Each
 * test loads the data once and then runs the transfer twice, first in a state where little or
 * nothing may happen and then for real. Both buffers must outlive the objects that were opened on
 * them.
 */
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "NameValueList.h"
#include "TQDBuilding.h"
#include "TQDContact.h"
#include "TStructContact.h"
#include "TQDObject.h"
#include "TQDObjectFactory.h"
#include "TQDProjectData.h"
#include "TQDProjectTree.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "TUTHXMLInterface.h"
#include "TXMLDataBase.h"
#include "TXMLProjectDB18599.h"
#include "SkeletonDocument.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

class DataFileTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerFrameworkClasses(ClassRegistry::instance());
        registerModelClasses(ClassRegistry::instance());
        // The order matters: a QBuffer ignores setData once it is open.
        m_project.setData(skeletonDocument());
        m_project.open(QIODevice::ReadWrite);
        m_opened = OpenedProject::open(&m_project, {});
        ASSERT_NE(context()->oGetCurrentBuilding(), nullptr);
    }
    // The project goes before its buffer. The data base has no parent and is therefore released by
    // hand.
    void TearDown() override
    {
        m_opened.reset();
        kxFree(m_data);
    }

    TQDObjectFactory *context() const { return m_opened->context; }
    TQDProjectData *projectData() const { return qobject_cast<TQDProjectData *>(context()->oGetProjectData()); }
    // Call it once per test and use m_data afterwards, as TearDown frees only the object made
    // last.
    TXMLDataBase *data(const QByteArray &xml)
    {
        m_source.setData(xml);
        m_data = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Solvana_AT"), &m_source);
        return m_data;
    }

    QBuffer m_project;
    // Declared after m_project, so it is destroyed first even if TearDown did not run to its end.
    std::unique_ptr<OpenedProject> m_opened;
    QBuffer m_source;
    TXMLDataBase *m_data = nullptr;
};

// The object data have no Name1 and the owner has no City, which are the two fields the first test
// expects to be emptied. Only the second unit has a storage volume.
const QByteArray kFile = "<Solvana_AT><ProjectFile>x.halvek18599</ProjectFile><ProjectName>Rathaus</ProjectName>"
                         "<Owner><Name1>Gemeinde</Name1><Name3>Bauamt</Name3><ZIP>12345</ZIP><TelOffice>01</TelOffice>"
                         "<FaxPrivate>02</FaxPrivate><EMail>a@b.de</EMail></Owner>"
                         "<ObjectData><Name2>Nordflügel</Name2><Street>Markt 1</Street><City>Lübben</City></ObjectData>"
                         "<Generators><Unit><TechnicType>1</TechnicType><Type>Brennwert</Type></Unit>"
                         "<Unit><TechnicType>2</TechnicType><StorageVolume>300</StorageVolume></Unit></Generators>"
                         "</Solvana_AT>";

TEST_F(DataFileTransfer, WritesTheValuesThroughTheSettersAndEmptiesWhatTheFileLacks)
{
    TQDProjectData *target = projectData();
    ASSERT_NE(target, nullptr);
    // Both fields get a marker that the file does not replace with a value of its own, so an empty
    // text afterwards proves that the missing element was transferred as empty.
    target->SetaObjectName1("vorher");
    target->oGetOwner()->SetaCity("vorher");

    TUTHXMLInterface(data(kFile)).TransferProjectData(nullptr);   // no project: nothing happens
    EXPECT_EQ(target->GetaObjectName1(), "vorher");

    // The data base loaded above is read a second time, now with a project to write to.
    TUTHXMLInterface(m_data).TransferProjectData(context());
    EXPECT_EQ(target->GetaProjectName(), "Rathaus");
    EXPECT_EQ(target->GetaObjectName1(), "");
    EXPECT_EQ(target->GetaObjectName2(), "Nordflügel");
    EXPECT_EQ(target->GetaObjectStreet(), "Markt 1");
    EXPECT_EQ(target->GetaObjectCity(), "Lübben");
    TQDOwner *owner = target->oGetOwner();
    EXPECT_EQ(owner->GetaName1(), "Gemeinde");
    EXPECT_EQ(owner->GetaName3(), "Bauamt");
    // Looks at the contact behind the owner, to show that the owner's setter passes the third name
    // on to it.
    EXPECT_EQ(owner->oGetContact()->property("aName3").toString(), "Bauamt");
    EXPECT_EQ(owner->GetaPostCode(), "12345");
    EXPECT_EQ(owner->GetaCity(), "");
    EXPECT_EQ(owner->GetaTelOffice(), "01");
    EXPECT_EQ(owner->GetaFaxPrivate(), "02");
    EXPECT_EQ(owner->GetaEmail(), "a@b.de");
}

TEST_F(DataFileTransfer, GeneratorRecordsBecomeInstallationsOfTheBuildingsTechnicHelper)
{
    TQDBuilding *building = context()->oGetCurrentBuilding();
    auto *helper = building->oGetChildOfClass<TQDTechnicHelper>(true);
    ASSERT_NE(helper, nullptr);

    // Without a helper the records are not read and nothing else fails.
    building->pRemoveChild(helper);
    TUTHXMLInterface(data(kFile)).TransferProjectData(context());
    EXPECT_EQ(projectData()->GetaProjectName(), "Rathaus");
    EXPECT_EQ(helper->oGetChildOfClass<TQDTechnicHelperGUsHeatingDHW>(true), nullptr);

    // With the helper back in the building, the same data must now produce the installations that
    // the first run left out.
    building->pAddChild(helper);
    TUTHXMLInterface(m_data).TransferProjectData(context());
    auto *installations = helper->oGetChildOfClass<TQDTechnicHelperGUsHeatingDHW>(true);
    ASSERT_NE(installations, nullptr);
    // One installation for each unit, in file order. Exactly two also shows that the run without a
    // helper left nothing behind.
    ASSERT_EQ(installations->iChildCount(), 2);
    auto *first = qobject_cast<TQDTechnicHelperGUHeatingDHW *>(installations->oGetChild(0));
    auto *second = qobject_cast<TQDTechnicHelperGUHeatingDHW *>(installations->oGetChild(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GeteInstallationType(), 1);
    EXPECT_EQ(first->GetaBoilerType(), "Brennwert");
    // No flag for the storage stands in the file: it follows from the volume, so the first unit
    // has none and the second, with 300, has one.
    EXPECT_FALSE(first->GetbStorageAvailable());
    EXPECT_EQ(second->GeteInstallationType(), 2);
    EXPECT_TRUE(second->GetbStorageAvailable());
    EXPECT_EQ(second->GetnSorageVolume(), TKXCurrency(300.0));
    // The file gives no emission factors, so both installations are expected to have 50 for
    // heating and for hot water.
    for (TQDTechnicHelperGUHeatingDHW *installation : {first, second}) {
        EXPECT_EQ(installation->GetnEmissionFactorHeating(), TKXCurrency(50.0));
        EXPECT_EQ(installation->GetnEmissionFactorDHW(), TKXCurrency(50.0));
    }
}

} // namespace

