#pragma once

#include "KXProperty.h"
#include "NameValueList.h"
#include "OwnedEnumerations.h"
#include "TKXEnergySources.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesTechnicHelper.h"

#include <QList>

class TKXEnergySource;
class ProjectEnergySources;
class ProjectGuidIndex;

// The simplified entry of a dwelling's building services by the table method: below each building one
// root, below it one list per kind of unit (combined heating/hot-water installations, heating, hot-water,
// cooling and ventilation units). The root remembers the choices for the next installation made from its
// page and imports installations from data-file records.
class TQDTechnicHelper : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY_SETTER(qint16, eInstallationType)
    // A new generator type brings its default energy source.
    KX_PROPERTY_SETTER(qint16, eGeneratorType)
    // The project keeps its own copy of the chosen energy source.
    KX_PROPERTY_SETTER(QString, aEnergySourceID)
public:
    Q_INVOKABLE explicit TQDTechnicHelper(QObject *owner = nullptr);

    void pSetDefaultEnergySource();
    TKXEnergySource *oGetEnergySource() const;
    // Appends the energy sources offered for a generator type, from the master data or from the project's
    // own entries; nothing for a nil list or a type above 11.
    void pGetEnergySourcesForGeneratorType(int generatorType, TKXEnergySources::EntryList *list, bool master) const;

    // A new unit of the unit class in the root's list of the list class (the list is made on first use),
    // selected in the navigation; nil for a root outside a variant.
    TKXBusinessObject *oAddUnit(const QMetaObject *listClass, const QMetaObject *unitClass);
    template <class List, class Unit> Unit *oAddUnit()
    {
        return qobject_cast<Unit *>(oAddUnit(&List::staticMetaObject, &Unit::staticMetaObject));
    }
    // A combined installation with the root's installation type, generator type and energy source.
    TKXBusinessObject *pAddUnitFromDefaults();
    void OnAddUnitHeatingDHW();
    void OnAddUnitACS();

    // One combined installation per record (Name=Value lines), in list order, sharing the heating and the
    // hot-water demand equally; the building's first zone is served.
    Q_INVOKABLE void pImportGenerationUnits(const QList<NameValueList> &records);
    // The same from a list whose lines carry the records; lines without a record are skipped.
    void pImportGenerationUnits(const NameValueList &records);

    void pFillPopupMenu(KXPopupMenu &menu) override;
    void pSetDefaultName() override;

    TQDTHInstallationType *oInstallationTypes() const;
    TQDTHGeneratorType *oGeneratorTypes() const;

    // The categories of the energy sources offered for a generator type, in order (the root's table).
    static QList<int> categoriesForGeneratorType(int generatorType);
    // The category of a generator type's default energy source; -1 for none. With the type 11 rule of the
    // combined installation or without it.
    static int iDefaultCategory(int generatorType, bool withType11);
    // The GUID of the default energy source of a generator type: first the master entries of its category,
    // then the project's; type 8 skips the first of several. Empty when there is none.
    static QString strDefaultEnergySource(const ProjectEnergySources *sources, int generatorType, bool withType11);
    // Appends the sources of the categories in order (calculation kinds 0 and 2).
    static void pAppendSources(const ProjectEnergySources *sources, const QList<int> &categories,
                               TKXEnergySources::EntryList *list, bool master);
    // The zone of the current building with this GUID; null for none or an empty GUID.
    static TQDObject *oZoneByGUID(const ProjectGuidIndex *index, const QString &guid);

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;

private:
    TKXBusinessObject *pImportRecord(const NameValueList &record, TKXBusinessObject *zone, TKXCurrency share);

    OwnedEnumerations m_enumerations;
};

// Base of the technic helper's unit lists: each holds units of one class, which "Neue Erzeugereinheit"
// adds.
class TQDTechnicHelperGUsBasic : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUsBasic(QObject *owner = nullptr);

    // The class of the list's units; nil for the base.
    virtual const QMetaObject *oUnitClass() const { return nullptr; }
    void OnAddChild(QObject *sender) override;
    void pFillPopupMenu(KXPopupMenu &menu) override;
    void pSetDefaultName() override;

protected:
    void pInit() override;
};

class TQDTechnicHelperGUsHeatingDHW : public TQDTechnicHelperGUsBasic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUsHeatingDHW(QObject *owner = nullptr);
    const QMetaObject *oUnitClass() const override;
};

class TQDTechnicHelperGUsHeating : public TQDTechnicHelperGUsBasic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUsHeating(QObject *owner = nullptr);
    const QMetaObject *oUnitClass() const override;
};

class TQDTechnicHelperGUsDHW : public TQDTechnicHelperGUsBasic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUsDHW(QObject *owner = nullptr);
    const QMetaObject *oUnitClass() const override;
};

class TQDTechnicHelperGUsCooling : public TQDTechnicHelperGUsBasic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUsCooling(QObject *owner = nullptr);
    const QMetaObject *oUnitClass() const override;
};

class TQDTechnicHelperGUsACS : public TQDTechnicHelperGUsBasic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUsACS(QObject *owner = nullptr);
    const QMetaObject *oUnitClass() const override;
};
