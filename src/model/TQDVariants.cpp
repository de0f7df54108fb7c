#include "TQDVariants.h"

#include "ClassRegistry.h"
#include "NameValueList.h"
#include "ProjectCalculation.h"
#include "ProjectServices.h"
#include "TKXBAObject.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDEnergyResults.h"
#include "TQDObjectResults.h"
#include "TQDVariant.h"

namespace {

ResultViews *resultViewsOf(const TKXBusinessObject *object)
{
    const ProjectCalculation *calculation = ProjectCalculation::of(object);
    return calculation ? calculation->oGetResultViews() : nullptr;
}

} // namespace

TQDVariants::TQDVariants(QObject *owner) : TQDObject(owner) {}

void TQDVariants::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(ClassRegistry::instance().adapterOf(metaObject()));
    m_current = 0;
    m_calculatingAll = false;
}

QString TQDVariants::GetaMainVariant() const
{
    if (bHasChildren() && !oGetChildByGUID(m_aMainVariant))
        m_aMainVariant = oGetChild(0)->GetaGUID();
    return m_aMainVariant;
}

void TQDVariants::pSetMainVariant()
{
    TQDVariant *variant = oGetCurrentVariant();
    if (!variant)
        return;
    SetaMainVariant(variant->GetaGUID());
    pSave();
}

TQDVariant *TQDVariants::oGetVariant(int index) const
{
    return qobject_cast<TQDVariant *>(oGetChild(index));
}

TQDVariant *TQDVariants::oGetCurrentVariant() const
{
    return oGetVariant(m_current);
}

VariantRole *TQDVariants::oVariantAt(int index)
{
    // Asked for every value a project reads (through the current building): the program's own variants
    // are known by their meta-object, without the cross-cast.
    TKXDBObject *child = oGetChild(index);
    if (auto *variant = qobject_cast<TQDVariant *>(child))
        return variant;
    return dynamic_cast<VariantRole *>(child);
}

bool TQDVariants::bPagerHas(const char *signature) const
{
    TKXBAObject *pager = oGetAdapter();
    return pager && pager->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

void TQDVariants::pCallPager(const char *method, TKXBusinessObject *variant) const
{
    if (bPagerHas((QByteArray(method) + "(TKXBusinessObject*)").constData()))
        QMetaObject::invokeMethod(oGetAdapter(), method, Qt::DirectConnection, Q_ARG(TKXBusinessObject *, variant));
}

void TQDVariants::pCallPager(const char *method, int index) const
{
    if (bPagerHas((QByteArray(method) + "(int)").constData()))
        QMetaObject::invokeMethod(oGetAdapter(), method, Qt::DirectConnection, Q_ARG(int, index));
}

void TQDVariants::pSetCurrentVariant(int index)
{
    TQDVariant *next = oGetVariant(index);
    // While all variants are calculated, and when the variant is on show already (the pager reports the tab
    // that a new or removed variant made active), only the index moves.
    if (m_calculatingAll || (next && next == m_active)) {
        m_current = index;
        return;
    }
    if (m_active)
        m_active->pDeactivate();
    m_current = index;
    m_active = next;
    if (!next)
        return;
    next->pActivate();
    if (m_onVariantChanged)
        m_onVariantChanged(next);
    // While the project is read each variant becomes current in turn; the views, which show every variant,
    // follow once when the trees are built after the reading, not once per variant (a project of 2,000
    // variants drew its variant chart 2,000 times while it opened).
    TKXObjectFactory *factory = oGetFactory();
    if (ResultViews *views = resultViewsOf(this); views && !(factory && factory->bBuildingTree())) {
        views->pShowResultObjects(next->resultObjects());
        views->pRefreshResultDiagram();
    }
}

void TQDVariants::pNoteCurrentVariant()
{
    // A project of one variant has no choice to keep: its file stays as it was.
    const TQDVariant *current = iChildCount() > 1 ? oGetCurrentVariant() : nullptr;
    if (!current)
        return;
    m_notedVariant = current->GetaGUID();
    pSave();
}

const QString TQDVariants::kNotedVariant = QStringLiteral("aCurrentVariant");

void TQDVariants::pSaveToStrings(NameValueList &lines) const
{
    TQDObject::pSaveToStrings(lines);
    if (iChildCount() > 1 && !m_notedVariant.isEmpty())
        lines.appendNameValue(kNotedVariant, m_notedVariant);
}

void TQDVariants::pLoadFromStrings(const NameValueList &lines)
{
    TQDObject::pLoadFromStrings(lines);
    const int index = lines.indexOfName(kNotedVariant);
    m_notedVariant = index >= 0 ? lines.valueFromIndex(index).trimmed() : QString();
}

void TQDVariants::pShowNotedVariant()
{
    const TKXDBObject *noted = m_notedVariant.isEmpty() ? nullptr : oGetChildByGUID(m_notedVariant);
    const int index = noted ? iIndexOfChild(noted) : -1;
    // A project saved before the note was kept, or whose noted variant is gone, opens as it always did.
    if (index < 0 || index == m_current)
        return;
    // The pager's tab makes the variant current as a click on it does; without a pager the variant is made
    // current here.
    if (bPagerHas("pSetActivePage(int)"))
        pCallPager("pSetActivePage", index);
    if (m_current != index)
        pSetCurrentVariant(index);
}

void TQDVariants::pRegisterResultObject(TKXBusinessObject *object)
{
    if (!object)
        return;
    if (TQDVariant *variant = oGetCurrentVariant())
        variant->pAddResultObject(object);
    if (ResultViews *views = resultViewsOf(this))
        views->pRefreshResultInspector();
}

void TQDVariants::pSetResultViewsOutdated(bool outdated)
{
    if (ResultViews *views = resultViewsOf(this))
        views->pSetResultViewsOutdated(outdated);
}

void TQDVariants::pRenameVariantPage(TQDVariant *variant)
{
    if (variant)
        pCallPager("pRenameVariantPage", variant);
}

void TQDVariants::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_yearResults.isEmpty())
        return;
    m_yearResults = {TQDYearResult::Create<TQDNetEnergy>(QStringLiteral("Nutzenergie"), 0),
                     TQDYearResult::Create<TQDFinalEnergy>(QStringLiteral("Endenergie"), 0),
                     TQDYearResult::Create<TQDPrimaryEnergy>(QStringLiteral("Primärenergie"), 0),
                     TQDYearResult::Create<TQDEnergySourcesResult>(QStringLiteral("Energieträger"), 0)};
    TQDObjectResults *holder = oGetObjectResults();
    for (TQDYearResult *result : std::as_const(m_yearResults)) {
        result->pSetLanguage(language);
        holder->pAddChild(result);
    }
}

void TQDVariants::pDone()
{
    m_comparison.clear();
    for (TQDYearResult *result : std::as_const(m_yearResults))
        kxFree(result);
    m_yearResults.clear();
    TQDObject::pDone();
}

TQDYearResult *TQDVariants::oGetYearResultOf(const QMetaObject *resultClass) const
{
    for (TQDYearResult *result : m_yearResults)
        if (result->metaObject() == resultClass)
            return result;
    return nullptr;
}

TQDYearResult *TQDVariants::oGetYearResult(const char *className) const
{
    return className ? oGetYearResultOf(ClassRegistry::instance().find(QString::fromLatin1(className))) : nullptr;
}

void TQDVariants::pClearComparison(const char *className)
{
    if (const TQDYearResult *own = oGetYearResult(className))
        m_comparison[own].clear();
}

void TQDVariants::pAppendComparison(const char *className, TKXBusinessObject *yearResult)
{
    const TQDYearResult *own = oGetYearResult(className);
    if (own && yearResult)
        m_comparison[own].append(yearResult);
}

QList<TKXBusinessObject *> TQDVariants::comparison(const QMetaObject *resultClass) const
{
    QList<TKXBusinessObject *> list;
    const TQDYearResult *own = oGetYearResultOf(resultClass);
    for (const auto &entry : m_comparison.value(own))
        if (entry)
            list.append(entry.data());
    return list;
}

QList<TKXBusinessObject *> TQDVariants::comparison(const char *className) const
{
    const TQDYearResult *own = oGetYearResult(className);
    return own ? comparison(own->metaObject()) : QList<TKXBusinessObject *>();
}

void TQDVariants::OnChildAdded(TKXDBObject *child)
{
    TQDObject::OnChildAdded(child);
    auto *variant = qobject_cast<TQDVariant *>(child);
    if (!variant)
        return;
    if (m_aMainVariant.isEmpty())
        SetaMainVariant(variant->GetaGUID());
    // The pager makes the new tab active, which makes the variant current; without a pager the project
    // context does so as soon as the variant is made.
    pCallPager("pAddVariantPage", variant);
}

void TQDVariants::OnBeforeRemoveChild(TKXDBObject *child)
{
    TQDObject::OnBeforeRemoveChild(child);
    const int index = iIndexOfChild(child);
    if (!qobject_cast<TQDVariant *>(child) || index < 0)
        return;
    // The variant that stays first is shown from now on; once the variant is gone it sits at index 0.
    pSetCurrentVariant(index != 0 ? 0 : 1);
    pCallPager("pRemoveVariantPage", index);
}

void TQDVariants::OnChildRemoved(TKXDBObject *child)
{
    TQDObject::OnChildRemoved(child);
    if (qobject_cast<TQDVariant *>(child)) {
        pSetCurrentVariant(0);
        pCallPager("pSetActivePage", 0);
        if (m_aMainVariant == child->GetaGUID())
            SetaMainVariant(bHasChildren() ? oGetChild(0)->GetaGUID() : QString());
    }
    pSave();
}

#include "moc_TQDVariants.cpp"
