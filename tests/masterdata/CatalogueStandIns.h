/*
 * Objects that take the rows of a catalogue load and keep them in public fields, where a test can
 * compare them. The test sets a list's filter fields or a record's ID, has the object loaded, then
 * reads names, rows or properties. Lists share CatalogueList, while records leave plain lines to
 * TKXDBConnectionObject. TKXBPConstruction and TQDEERenewal accept two shapes of input and tell
 * them apart by the first line. registerStandIns pairs fourteen of the classes with the global
 * ones and has to run before they can count as those.
 */
#pragma once

#include "CatalogueListFilter.h"
#include "ClassIdentity.h"
#include "TKXBPConstruction.h"
#include "TKXBPConstructions.h"
#include "TKXBPMaterial.h"
#include "TKXBPMaterials.h"
#include "TKXBPWindow.h"
#include "TKXBPWindows.h"
#include "TKXDBConnectionObject.h"

#include <QStringList>

// Stand-ins for the catalogue classes that other parts of the program bring. The catalogue interface
// knows them by their class name only, so these carry the real names inside a namespace of their own.
namespace standin {

// A list: its filter, and the names of the rows it received, in order.
class CatalogueList : public TKXDBConnectionObject, public CatalogueListFilter
{
    Q_OBJECT
public:
    explicit CatalogueList(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    // The four filter getters return public fields unchanged, so a test chooses the filter by
    // assigning the fields before it starts the load.
    qint64 iFilterType() const override { return type; }
    qint64 iFilterCatalogue() const override { return catalogue; }
    QString strFilterText() const override { return text; }
    qint32 iFilterUpgradingArea() const override { return area; }
    void pLoadFromStrings(const NameValueList &lines) override
    {
        // Counted before anything is looked at: a load without lines still raises the count and
        // leaves both lists empty, which tells an empty result from a load that did not happen.
        ++loads;
        // Both lists start afresh, so a second load replaces the first one's rows instead of
        // adding to them.
        names.clear();
        rows.clear();
        for (const NameValueList::Line &line : lines.lines()) {
            // A row arrives as a line with a nested list. Plain name and value lines are passed
            // over here, so three rows and one plain line give three names.
            if (line.list) {
                names.append(line.list->value(QStringLiteral("aName")));
                // Copied in the same step as the name, so names and rows have equal length and the
                // same index means the same row in both.
                rows.append(*line.list);
            }
        }
    }

    qint64 type = 0;
    qint64 catalogue = 0;
    QString text;
    // Starts at -1 where the other numeric filters start at 0, so a test that leaves it alone
    // passes -1 on.
    qint32 area = -1;
    int loads = 0;
    QStringList names;
    QList<NameValueList> rows;
};

// The list classes add no behaviour to CatalogueList. They exist for their type: Q_OBJECT gives
// each a meta-object of its own, and without it className() would report the base class.
class TKXBPMaterials : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPMaterials(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPConstructions : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPConstructions(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPRenewals : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPRenewals(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TQDContacts : public CatalogueList
{
    Q_OBJECT
public:
    explicit TQDContacts(QObject *owner = nullptr) : CatalogueList(owner) {}
};


// The MEMBER properties let code that knows just a column name read and write the fields through
// the meta-object, so a property has to be spelled like its column. iNewID has no field of its
// own: it goes through GetiID and SetiID to the object's ID, and STORED false marks it as not to
// be kept as a value.
class TKXBPMaterial : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 iNewID READ GetiID WRITE SetiID STORED false)
    Q_PROPERTY(QString aName MEMBER m_aName)
    Q_PROPERTY(qint32 iMaterialType_ID MEMBER m_iMaterialType_ID)
    Q_PROPERTY(bool bReadOnly MEMBER m_bReadOnly)
public:
    explicit TKXBPMaterial(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString m_aName;
    qint32 m_iMaterialType_ID = 0;
    bool m_bReadOnly = false;
};

// Not the class itself: gets no statement.
class TKXBPMaterialVariant : public TKXBPMaterial
{
    Q_OBJECT
public:
    // Fields and properties come from the base, so a cast to TKXBPMaterial succeeds. What differs
    // is the exact class, and registerStandIns does not list this one.
    explicit TKXBPMaterialVariant(QObject *owner = nullptr) : TKXBPMaterial(owner) {}
};

// The construction's row comes as plain lines, its layers as one line per row.
class TKXBPConstruction : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 iNewID READ GetiID WRITE SetiID STORED false)
    Q_PROPERTY(QString aName MEMBER m_aName)
public:
    explicit TKXBPConstruction(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    void pLoadFromStrings(const NameValueList &lines) override
    {
        // The emptiness test comes first so that at(0) is not reached without a line. The first
        // line decides for the whole input.
        const bool isList = !lines.isEmpty() && lines.at(0).list;
        if (!isList) {
            // Leaves the layers as they are, as the list branch leaves the name, so the row and
            // its layers can arrive in two calls on one object. An empty input also comes this way
            // and does not clear the layers.
            TKXDBConnectionObject::pLoadFromStrings(lines);
            return;
        }
        // Two rows named Putz and Beton give the layers Putz, Beton in that order, whatever an
        // earlier load left here.
        layers.clear();
        for (const NameValueList::Line &line : lines.lines())
            layers.append(line.list->value(QStringLiteral("aName")));
    }
    QString m_aName;
    QStringList layers;
};

class TKXBPSunProtection : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    // Names for the first three kinds only: a stored 3 must come back all the same.
    enum ShadingType { stNone = 0, stInside = 1, stOutside = 2 };
    // Makes the enum known to the meta-object, so the property can be set and read by type. The
    // enumerators 0 to 2 need two bits, which gives the enum the range 0 to 3: a 3 fits although
    // it has no name.
    Q_ENUM(ShadingType)
private:
    Q_PROPERTY(qint32 iNewID READ GetiID WRITE SetiID STORED false)
    Q_PROPERTY(QString aName MEMBER m_aName)
    Q_PROPERTY(ShadingType eShadingType MEMBER m_eShadingType)
public:
    explicit TKXBPSunProtection(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString m_aName;
    ShadingType m_eShadingType = stNone;
};

class TQDEERenewal : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    // Powers of two, so that several areas fit in one number: roof and window are 1 + 4 = 5, all
    // six together 63.
    enum UpgradingArea {
        uaRoof = 1, uaWall = 2, uaWindow = 4, uaFloor = 8, uaHeating = 16, uaVentilation = 32
    };
    // The property has the flags type rather than the enum type, since a combination such as 5 is
    // not an enumerator.
    Q_DECLARE_FLAGS(UpgradingAreas, UpgradingArea)
    Q_FLAG(UpgradingAreas)
private:
    Q_PROPERTY(QString aName MEMBER m_aName)
    Q_PROPERTY(qint32 iCatalogID MEMBER m_iCatalogID)
    Q_PROPERTY(UpgradingAreas eEEUpgradingArea READ GeteEEUpgradingArea WRITE SeteEEUpgradingArea)
public:
    explicit TQDEERenewal(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    UpgradingAreas GeteEEUpgradingArea() const { return m_eEEUpgradingArea; }
    void SeteEEUpgradingArea(UpgradingAreas value) { m_eEEUpgradingArea = value; }
    void pLoadFromStrings(const NameValueList &lines) override
    {
        // The same distinction as in TKXBPConstruction: rows with nested lists are the members,
        // anything else is the renewal's own record. An empty input counts as the record and keeps
        // earlier members.
        if (!lines.isEmpty() && lines.at(0).list) {
            members.clear();
            for (const NameValueList::Line &line : lines.lines())
                members.append(line.list->value(QStringLiteral("aName")));
            // Returns before the base class sees the rows, so name, catalogue and areas stay as
            // the record's load set them.
            return;
        }
        TKXDBConnectionObject::pLoadFromStrings(lines);
    }
    QString m_aName;
    qint32 m_iCatalogID = 0;
    UpgradingAreas m_eEEUpgradingArea;
    QStringList members;
};

class TQDContact : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(QString aName MEMBER m_aName)
public:
    explicit TQDContact(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString m_aName;
};


// The remaining lists and records, each under its own class name.
class TKXBPCatalogs : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPCatalogs(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPMaterialsTypes : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPMaterialsTypes(QObject *owner = nullptr) : CatalogueList(owner) {}
};

// A CatalogueList in spite of the singular name: what it receives is recorded as names and rows,
// not as properties. The same holds for TKXBPConstructionType.
class TKXBPMaterialsType : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPMaterialsType(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPConstructionTypes : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPConstructionTypes(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPConstructionType : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPConstructionType(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPConstructionCatalogs : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPConstructionCatalogs(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPWindows : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPWindows(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPSunProtections : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPSunProtections(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPRenewalsCatalogs : public CatalogueList
{
    Q_OBJECT
public:
    explicit TKXBPRenewalsCatalogs(QObject *owner = nullptr) : CatalogueList(owner) {}
};

// Not paired in registerStandIns, and neither are TQDProject, the contacts and the renewals: the
// pairs there cover the master data's own catalogue classes.
class TQDProjects : public CatalogueList
{
    Q_OBJECT
public:
    explicit TQDProjects(QObject *owner = nullptr) : CatalogueList(owner) {}
};

class TKXBPWindow : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 iNewID READ GetiID WRITE SetiID STORED false)
    Q_PROPERTY(QString aName MEMBER m_aName)
public:
    explicit TKXBPWindow(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString m_aName;
};

// A layer as a record with its own ID, whereas TKXBPConstruction keeps just the names of its
// layers.
class TKXBPConstructionLayer : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 iNewID READ GetiID WRITE SetiID STORED false)
    Q_PROPERTY(QString aName MEMBER m_aName)
public:
    explicit TKXBPConstructionLayer(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString m_aName;
};

class TQDProject : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 iNewID READ GetiID WRITE SetiID STORED false)
    Q_PROPERTY(QString aName MEMBER m_aName)
public:
    explicit TQDProject(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString m_aName;
};

// The stand-ins of the master data's own catalogue classes count as exactly those classes, which the catalogue
// interface tells by type.
inline void registerStandIns()
{
    ::registerStandIn<TKXBPCatalogs, ::TKXBPCatalogs>();
    ::registerStandIn<TKXBPMaterials, ::TKXBPMaterials>();
    ::registerStandIn<TKXBPMaterial, ::TKXBPMaterial>();
    ::registerStandIn<TKXBPMaterialsTypes, ::TKXBPMaterialsTypes>();
    ::registerStandIn<TKXBPMaterialsType, ::TKXBPMaterialsType>();
    ::registerStandIn<TKXBPConstructionTypes, ::TKXBPConstructionTypes>();
    ::registerStandIn<TKXBPConstructionType, ::TKXBPConstructionType>();
    ::registerStandIn<TKXBPConstructions, ::TKXBPConstructions>();
    ::registerStandIn<TKXBPConstructionCatalogs, ::TKXBPConstructionCatalogs>();
    ::registerStandIn<TKXBPConstruction, ::TKXBPConstruction>();
    ::registerStandIn<TKXBPWindows, ::TKXBPWindows>();
    ::registerStandIn<TKXBPWindow, ::TKXBPWindow>();
    ::registerStandIn<TKXBPSunProtections, ::TKXBPSunProtections>();
    ::registerStandIn<TKXBPSunProtection, ::TKXBPSunProtection>();
}

}
