#pragma once

#include "TKXDBInterface.h"
#include "TQDObject.h"

#include <QList>
#include <QPointer>
#include <QSet>

class TKXEnergySource;

// The energy sources of one building: the program-wide carriers of the master database (the master list,
// read through the master-data interface; the entries belong to the project context) and the project's own
// copies, which are the list's children and stored below its node, so a project keeps its factors when the
// master data change.
class TKXEnergySources : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXEnergySources(QObject *owner = nullptr);

    // A name list with the carriers as objects, in list order.
    struct Entry
    {
        QString name;
        TKXEnergySource *source = nullptr;
    };
    using EntryList = QList<Entry>;

    // Stores the master-data interface and reads the master list through it.
    void pSetMasterDataInterface(TKXDBInterface *masterData);
    TKXDBInterface *oGetMasterDataInterface() const { return m_masterData.data(); }
    void pLoadMasterData();

    // Records of carriers: into the master list while the list reads through the master-data interface,
    // into the children otherwise.
    void pLoadFromStrings(const NameValueList &lines) override;

    // A new master-data carrier (calculation kind 2, default name, not yet numbered).
    TKXEnergySource *oAddNewEnergySource();

    QList<TKXEnergySource *> masterList() const;
    QList<TKXEnergySource *> projectList() const;

    // nil for an empty GUID; a project entry wins over a master entry with the same GUID.
    TKXEnergySource *oGetEnergySourceByGUID(const QString &guid) const;
    // nil for an empty identifier; project entries first, the master list only when none matched.
    TKXEnergySource *oGetEnergySourceByKernelID(const QString &kernelID) const;
    // Entries of exactly the carrier class whose calculation kind is in the set (only kinds 0 to 7 can
    // match) and, for the first, whose category is the given one.
    void pGetEnergySourcesFiltered(EntryList &list, int category, const QSet<int> &calculations, bool master) const;
    void pGetEnergySourcesByCalculation(EntryList &list, const QSet<int> &calculations, bool master) const;

    // The project's entry for the carrier: the first child equal to it, or a new saved copy that records
    // the carrier's GUID in aGUID_DB.
    TKXEnergySource *oGetProjectCopy(TKXEnergySource *source);
    // Equal in kinds, name, factors, calorific values and prices; GUIDs are not compared.
    static bool bSameEnergySource(const TKXEnergySource *a, const TKXEnergySource *b);

    // A generator or unit of the list's building names the carrier's GUID.
    bool bIsEnergySourceUsed(const TKXEnergySource *source) const;
    // A child still in use is refused with an information.
    // A child or a master entry is deleted after the user's confirmation; one of another parent is left alone.
    void pDeleteEnergySource(TKXEnergySource *source, bool &deleted);

protected:
    void pInit() override;
    void pDone() override;

private:
    bool bReadingMasterData() const;
    TKXEnergySource *oCreateEntry(TKXDBInterface *dbInterface, TKXDBObject *parent);
    void pCreateKernelCounterpart(TKXEnergySource *source);
    void pFilter(EntryList &list, const int *category, const QSet<int> &calculations, bool master) const;

    QPointer<TKXDBInterface> m_masterData;
    QList<QPointer<TKXEnergySource>> m_master;
};
