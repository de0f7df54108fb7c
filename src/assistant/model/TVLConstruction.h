#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TQDObject.h"

#include <QPointer>

class TQDBuilding;
class TVLBuildingPart;

// The construction groups of the assistant, by ordinal: the rules compare ordinals, never display texts,
// which differ between language databases.
namespace AssistantGroup {
enum : qint32 { Roof = 1, TopFloorCeiling, ExternalWall, AgainstGround, Window, RollerShutterBox, ExternalDoor,
                DormerSideWall, DormerRoof, Count = DormerRoof };
// The German text that documents of older builds carry for the groups 1 to 7, and that a folder shows when
// the language database has no text; empty for others.
QString strGermanText(qint32 group);
// The simple construction type a new construction of the group gets.
qint32 iDefaultType(qint32 group);
}

// The building an assistant object works on: its own variant's, else the project context's current one.
TQDBuilding *assistantBuildingOf(const TQDObject *object);

// One construction of the assistant: its U value comes from a table by type and building-age class, from a
// linked project construction, or from direct input, optionally improved by added insulation. A folder of
// the container is a construction named "IgnoreFolder" whose children are the group's constructions.
class TVLConstruction : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY_SETTER_DEFAULT(qint32, eConstructionType, 9)
    Q_PROPERTY(QObject *oConstructionType READ GetoConstructionType STORED false)
    KX_PROPERTY(QString, aConstructionTypeSimple)
    Q_PROPERTY(QObject *oConstructionGroupType READ GetoConstructionGroupType STORED false)
    KX_PROPERTY_SETTER(qint32, eConstructionGroupType)
    KX_PROPERTY_SETTER(qint32, eApproachType)
    KX_PROPERTY_SETTER(qint32, eDesign)
    KX_PROPERTY(qint32, eInsulationType)
    KX_PROPERTY_SETTER(QString, aConstructionGUID)
    KX_PROPERTY_SETTER(QString, aTransparentConstructionGUID)
    Q_PROPERTY(TKXCurrency nU READ GetnU WRITE SetnU)
    KX_PROPERTY(qint32, eInsulationKind)
    KX_PROPERTY_SETTER(TKXCurrency, nInsulationThickness)
    Q_PROPERTY(TKXCurrency nUTotal READ GetnUTotal WRITE SetnUTotal)
    KX_PROPERTY_SETTER_DEFAULT(qint32, eBuildingAgeClass, 6)
    KX_PROPERTY_READONLY(QString, aBuildingAgeClass)
    KX_PROPERTY_SETTER_DEFAULT(qint32, iBuildingAge, 1985)
public:
    Q_INVOKABLE explicit TVLConstruction(QObject *owner = nullptr);

    QObject *GetoConstructionType() const;
    QObject *GetoConstructionGroupType() const;
    // By approach: 0 the table value, 1 the linked project construction's (the transparent one's when
    // linked), 2 the entered value.
    TKXCurrency GetnU() const;
    void SetnU(const TKXCurrency &value);
    // With insulation d cm: 1 / (1/U + d/4); 0 when U is 0. A written value is not used.
    TKXCurrency GetnUTotal() const;
    void SetnUTotal(const TKXCurrency &value);

    // Table value of a simple construction type in a building-age class; 0 outside the table.
    static TKXCurrency nTableU(qint32 type, qint32 ageClass);
    // The age class of a year: below 1918 0, ..., 1995 and later 7.
    static qint32 iAgeClassOfYear(qint32 year);

    void pSetAgeClassFromYear(qint32 year);
    // Passes name and total U value to the linked project constructions and marks their elements for the
    // kernel; the owning part counts as changed.
    void pUpdateProjectConstruction();

    // The building whose project constructions it links: its own, else the context's current one.
    TQDBuilding *oGetCurrentBuilding() const;
    TKXDBObject *oGetProjectConstruction() const;
    TKXDBObject *oGetProjectTransparentConstruction() const;
    void pSetProjectConstruction(TKXDBObject *construction);
    void pSetProjectTransparentConstruction(TKXDBObject *construction);

    bool bIsFolder() const { return GetaName() == QLatin1String("IgnoreFolder"); }
    TVLBuildingPart *oGetOwningPart() const;

    void SetaName(const QString &value) override;
    // After the delete, the part's surfaces (its dormers' too) that used it take the first construction
    // left in its folder.
    void pDelete() override;

protected:
    void OnLanguageSet() override;
    void pAfterRead() override;

private:
    bool bQuiet() const;
    // A value the U value depends on: stored, then passed on to the linked project constructions.
    template <class T> void pSetAndUpdate(T &field, const T &value)
    {
        if (field == value)
            return;
        pSetValue(field, value);
        pUpdateProjectConstruction();
    }
    // A link by GUID: the kept object is looked up again; the part counts as changed.
    void pSetLink(QString &guid, QPointer<TKXDBObject> &kept, const QString &value);
    // The window of the first row falls back to the usual window where the table has no value for it.
    void pApplyWindowFallback();

    TKXCurrency m_nU;
    OwnedEnumerations m_enumerations;
    mutable QPointer<TKXDBObject> m_projectConstruction;
    mutable QPointer<TKXDBObject> m_projectTransparentConstruction;
};

// The constructions of one building part: one folder per construction group, the first construction of a
// folder being the group's default.
class TVLConstructionContainer : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLConstructionContainer(QObject *owner = nullptr);

    // Without a folder (sender): the missing default folders, each with one construction. With a folder:
    // a new construction in it.
    void OnAddChild(QObject *sender) override;
    void pAddDefaultFolders();
    TVLConstruction *oAddConstruction(TVLConstruction *folder);

    TVLConstruction *oGetFolderOfGroup(qint32 group) const;
    TVLConstruction *oGetConstructionOfGroup(qint32 group) const;
    TVLConstruction *oGetConstructionByTypeName(const QString &groupText) const;
    // The construction of that GUID in any folder; nullptr when none.
    TVLConstruction *oFindConstruction(const QString &guid) const;
    // Every construction of every folder.
    QList<TVLConstruction *> constructions() const;
    // The display text of a group in the current language, the German text where the language has none.
    QString strGroupText(qint32 group) const;
    void pSetDefaultName() override { pStoreName(QStringLiteral("Ignore")); }

protected:
    void OnLanguageSet() override;

private:
    OwnedEnumerations m_enumerations;
};
