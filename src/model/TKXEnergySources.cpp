#include "TKXEnergySources.h"

#include "TKXDBInterface.h"
#include "TKXEnergySource.h"
#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "MessageDialogs.h"

TKXEnergySources::TKXEnergySources(QObject *owner) : TQDObject(owner) {}

void TKXEnergySources::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TKXBAEnergySources"));
    SetbCreating(false);
}

void TKXEnergySources::pDone()
{
    // The entries belong to the project context, which frees them; only the list goes.
    m_master.clear();
    TQDObject::pDone();
}

void TKXEnergySources::pSetMasterDataInterface(TKXDBInterface *masterData)
{
    m_masterData = masterData;
    pLoadMasterData();
}

bool TKXEnergySources::bReadingMasterData() const
{
    return m_masterData && oDBInterface() == m_masterData.data();
}

void TKXEnergySources::pLoadMasterData()
{
    if (!m_masterData)
        return;
    // The list reads through the master-data interface for once; its own interface comes back also when
    // the read fails.
    TKXDBInterface *own = oDBInterface();
    const QString ownPath = strDBPath();
    SetoDBInterface(m_masterData);
    pSetDBPath(QString());
    try {
        m_masterData->pReadObject(this);
    } catch (...) {
        SetoDBInterface(own);
        pSetDBPath(ownPath);
        throw;
    }
    SetoDBInterface(own);
    pSetDBPath(ownPath);
}

TKXEnergySource *TKXEnergySources::oCreateEntry(TKXDBInterface *dbInterface, TKXDBObject *parent)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    auto *source = factory->oCreate<TKXEnergySource>(QString(), parent);
    if (!source)
        return nullptr;
    source->SetoDBInterface(dbInterface);
    if (parent == this)
        pCreateKernelCounterpart(source);
    return source;
}

void TKXEnergySources::pLoadFromStrings(const NameValueList &lines)
{
    TQDObject::pLoadFromStrings(lines);
    const bool master = bReadingMasterData();
    if (master) {
        m_master.clear();
    } else {
        for (TKXDBObject *child : QList<TKXDBObject *>(children()))
            pRemoveChild(child);
    }
    TKXDBInterface *dbInterface = oDBInterface();
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        TKXEnergySource *source = oCreateEntry(dbInterface, nullptr);
        if (!source)
            continue;
        source->SetbLoading(true);
        source->pLoadFromStrings(*line.list);
        source->SetbLoading(false);
        if (master)
            m_master.append(source);
        else {
            pAddChild(source);
            pCreateKernelCounterpart(source);
        }
    }
}

// The kernel counterpart is made only for an entry that stands in the project's list, which an entry does
// only once it is made: without a counterpart the kernel counts the carrier's energy with f_p = 0 (a
// project read from its file, a carrier copied from the master data).
void TKXEnergySources::pCreateKernelCounterpart(TKXEnergySource *source)
{
    if (!source || source->oGetKernelObject() || !children().contains(source))
        return;
    if (ProjectContext *context = oGetProjectContext()) {
        context->pCreateKernelObject(source);
        source->pTransferToKernel(0);
    }
}

TKXEnergySource *TKXEnergySources::oAddNewEnergySource()
{
    TKXEnergySource *source = oCreateEntry(m_masterData, nullptr);
    if (!source)
        return nullptr;
    source->SetbLoading(true);
    source->SeteEnergySourceCalculation(KXEnums::KXEnergySourceCalculation::DemandAndConsumption);
    source->SetiID(-1);
    source->SetbLoading(false);
    source->pSetDefaultName();
    m_master.append(source);
    return source;
}

QList<TKXEnergySource *> TKXEnergySources::masterList() const
{
    QList<TKXEnergySource *> list;
    for (const QPointer<TKXEnergySource> &source : m_master)
        if (source)
            list.append(source.data());
    return list;
}

QList<TKXEnergySource *> TKXEnergySources::projectList() const
{
    QList<TKXEnergySource *> list;
    for (TKXDBObject *child : children())
        if (auto *source = qobject_cast<TKXEnergySource *>(child))
            list.append(source);
    return list;
}

TKXEnergySource *TKXEnergySources::oGetEnergySourceByGUID(const QString &guid) const
{
    if (guid.isEmpty())
        return nullptr;
    // Every match replaces the one before: project entries come last and win.
    TKXEnergySource *found = nullptr;
    for (const auto &list : {masterList(), projectList()})
        for (TKXEnergySource *source : list)
            if (source->GetaGUID() == guid)
                found = source;
    return found;
}

TKXEnergySource *TKXEnergySources::oGetEnergySourceByKernelID(const QString &kernelID) const
{
    if (kernelID.isEmpty())
        return nullptr;
    for (const auto &list : {projectList(), masterList()}) {
        TKXEnergySource *found = nullptr;
        for (TKXEnergySource *source : list)
            if (source->GetaKernelID() == kernelID)
                found = source;
        if (found)
            return found;
    }
    return nullptr;
}

void TKXEnergySources::pFilter(EntryList &list, const int *category, const QSet<int> &calculations, bool master) const
{
    for (TKXEnergySource *source : master ? masterList() : projectList()) {
        if (source->metaObject() != &TKXEnergySource::staticMetaObject)
            continue;
        const int calculation = source->iCalculation();
        if (calculation < 0 || calculation > 7 || !calculations.contains(calculation))
            continue;
        if (category && source->iCategory() != *category)
            continue;
        list.append({source->GetaName(), source});
    }
}

void TKXEnergySources::pGetEnergySourcesFiltered(EntryList &list, int category, const QSet<int> &calculations,
                                                 bool master) const
{
    pFilter(list, &category, calculations, master);
}

void TKXEnergySources::pGetEnergySourcesByCalculation(EntryList &list, const QSet<int> &calculations, bool master) const
{
    pFilter(list, nullptr, calculations, master);
}

bool TKXEnergySources::bSameEnergySource(const TKXEnergySource *a, const TKXEnergySource *b)
{
    return a && b && a->GeteEnergySourceCategory() == b->GeteEnergySourceCategory()
        && a->GeteTypeOfPrimaryEnergyFactor() == b->GeteTypeOfPrimaryEnergyFactor()
        && a->GeteEnergySourceCalculation() == b->GeteEnergySourceCalculation() && a->GetaName() == b->GetaName()
        && a->GetnF_p_Total() == b->GetnF_p_Total() && a->GetnF_p_notRenewable() == b->GetnF_p_notRenewable()
        && a->GetnF_p() == b->GetnF_p() && a->GetnF_HS_HI() == b->GetnF_HS_HI() && a->GetnF_U() == b->GetnF_U()
        && a->GetnF_p_multiplied_ff_U() == b->GetnF_p_multiplied_ff_U() && a->GetnHi() == b->GetnHi()
        && a->GetnHs() == b->GetnHs() && a->GetnUnitPrice() == b->GetnUnitPrice()
        && a->GetnBasicPrice() == b->GetnBasicPrice();
}

TKXEnergySource *TKXEnergySources::oGetProjectCopy(TKXEnergySource *source)
{
    if (!source)
        return nullptr;
    for (TKXEnergySource *entry : projectList())
        if (bSameEnergySource(entry, source))
            return entry;
    TKXEnergySource *copy = oCreateEntry(oDBInterface(), this);
    if (!copy)
        return nullptr;
    // The copy takes every value but keeps its own identity, and remembers where it came from.
    NameValueList lines;
    source->pSaveToStrings(lines);
    copy->pRemoveIdentityValues(lines);
    // The record number under its second name would renumber the copy.
    for (int index = lines.indexOfName(QStringLiteral("iNewID")); index >= 0;
         index = lines.indexOfName(QStringLiteral("iNewID")))
        lines.removeAt(index);
    lines.appendNameValue(QStringLiteral("aName"), source->GetaName());
    copy->SetbLoading(true);
    copy->pLoadFromStrings(lines);
    copy->SetbLoading(false);
    copy->SetaGUID_DB(source->GetaGUID());
    copy->pSave();
    return copy;
}

namespace {

// The properties through which generators and units name the carrier they use.
const char *const kCarrierProperties[] = {"aEnergySourceID", "aEnergySource", "aEnergySource_SteamMoistener"};

bool namesCarrier(const TKXDBObject *object, const QString &guid)
{
    for (TKXDBObject *child : object->children()) {
        const QMetaObject *meta = child->metaObject();
        for (const char *name : kCarrierProperties)
            if (meta->indexOfProperty(name) >= 0 && child->property(name).toString() == guid)
                return true;
        if (namesCarrier(child, guid))
            return true;
    }
    return false;
}

} // namespace

bool TKXEnergySources::bIsEnergySourceUsed(const TKXEnergySource *source) const
{
    const TKXDBObject *building = oParent();
    if (!source || !building || source->GetaGUID().isEmpty())
        return false;
    return namesCarrier(building, source->GetaGUID());
}

void TKXEnergySources::pDeleteEnergySource(TKXEnergySource *source, bool &deleted)
{
    deleted = false;
    if (!source)
        return;
    if (source->oParent() == this) {
        // Deleted, the carrier would leave its generator a key that names nothing.
        if (bIsEnergySourceUsed(source)) {
            pShowInfoDialog(QStringLiteral("Halvek18599"), QStringLiteral("Energieträger löschen"),
                            QStringLiteral("Der Energieträger wird noch verwendet."));
            return;
        }
        source->pDeleteConfirmed(this, deleted);
        return;
    }
    if (source->oParent())
        return;
    const QPointer<TKXEnergySource> guard(source);
    source->pDeleteConfirmed(this, deleted);
    if (deleted)
        m_master.removeAll(guard);
    m_master.removeAll(QPointer<TKXEnergySource>());
}

#include "moc_TKXEnergySources.cpp"
