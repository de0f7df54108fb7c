#include "TQDConsumptionArea.h"

#include "NameValueList.h"
#include "ProjectContext.h"
#include "TQDConsumptionLists.h"
#include "TQDConsumptionSurvey.h"

TQDBuldingTypeBWZK::TQDBuldingTypeBWZK(QObject *owner) : TQDObject(owner) {}

TQDBuldingTypeBWZKs::TQDBuldingTypeBWZKs(QObject *owner) : TQDBuldingTypeBWZK(owner) {}

TQDBuldingTypeBWZK *TQDBuldingTypeBWZKs::oFindByID(qint32 id) const
{
    for (TKXDBObject *child : children())
        if (auto *type = qobject_cast<TQDBuldingTypeBWZK *>(child); type && type->GetiID() == id)
            return type;
    return nullptr;
}

TQDBuldingTypeBWZK *TQDBuldingTypeBWZKs::oFindByBWZK(qint32 bwzk) const
{
    for (TKXDBObject *child : children())
        if (auto *type = qobject_cast<TQDBuldingTypeBWZK *>(child); type && type->GetiBWZK_ID() == bwzk)
            return type;
    return nullptr;
}

void TQDBuldingTypeBWZKs::pAddChildFromList(const NameValueList &lines)
{
    auto *type = kxCreate<TQDBuldingTypeBWZK>(this);
    type->pLoadFromStrings(lines);
    pAddChild(type);
}

TQDConsumptionArea::TQDConsumptionArea(QObject *owner) : TQDObject(owner) {}

qint32 TQDConsumptionArea::GetiBWZK_ID() const
{
    if (m_type)
        return m_type->GetiBWZK_ID();
    return m_storedBWZK > 0 ? m_storedBWZK : -1;
}

void TQDConsumptionArea::SetoBuildingType(QObject *type)
{
    m_type = qobject_cast<TQDBuldingTypeBWZK *>(type);
}

void TQDConsumptionArea::pSetBuildingType(TQDBuldingTypeBWZK *type)
{
    if (m_type.data() == type)
        return;
    m_type = type;
    m_iBWZK_iID = type ? type->GetiID() : 0;
    pChanged();
    pConvertArea();
}

TKXCurrency TQDConsumptionArea::nGetAreaFactor() const
{
    switch (m_eAreaScale) {
    case 1: return m_type ? m_type->GetnBGF() : TKXCurrency(1.0);
    case 2: return m_type ? m_type->GetnHNF() : TKXCurrency(1.0);
    case 3: return m_type ? m_type->GetnNF() : TKXCurrency(1.0);
    case 4: return TKXCurrency(1.2);
    case 5: return TKXCurrency(1.35);
    default: return TKXCurrency(1.0);
    }
}

void TQDConsumptionArea::pConvertArea()
{
    SetnA_NGF(TKXCurrency(nGetAreaFactor().toDouble() * m_nA_X.toDouble()));
}

void TQDConsumptionArea::SeteAreaScale(const qint32 &value)
{
    pSetValue(m_eAreaScale, value);
    pConvertArea();
}

void TQDConsumptionArea::SetnA_X(const TKXCurrency &value)
{
    pSetValue(m_nA_X, value);
    pConvertArea();
}

void TQDConsumptionArea::SetnA_NGF(const TKXCurrency &value)
{
    if (m_nA_NGF == value)
        return;
    m_nA_NGF = value;
    if (!bLoading() && !bReading()) {
        if (auto *list = qobject_cast<TQDConsumptionAreas *>(oParent()))
            list->pCalcComparisonValues();
        else if (auto *survey = qobject_cast<TQDConsumptionSurvey *>(oParent()))
            survey->pRecalculate();
    }
    pChanged();
}

void TQDConsumptionArea::SetnVacancy(const TKXCurrency &value)
{
    if (m_nVacancy == value)
        return;
    m_nVacancy = value;
    pChanged();
    if (bLoading() || bReading())
        return;
    if (auto *survey = qobject_cast<TQDConsumptionSurvey *>(oParent()))
        survey->pRecalculate();
}

TKXCurrency TQDConsumptionArea::GetnRealA_NGF() const
{
    return TKXCurrency(m_nA_NGF.toDouble() * (1.0 - m_nVacancy.toDouble() / 100.0));
}

void TQDConsumptionArea::pAfterRead()
{
    TQDObject::pAfterRead();
    if (m_storedBWZK > 0) {
        TQDConsumptionSurvey *survey = nullptr;
        for (TKXDBObject *node = oParent(); node && !survey; node = node->oParent())
            survey = qobject_cast<TQDConsumptionSurvey *>(node);
        TQDBuldingTypeBWZKs *types = survey ? survey->oGetBuildingTypes() : nullptr;
        if (types && m_iBWZK_iID > 0)
            m_type = types->oFindByID(m_iBWZK_iID);
        if (types && !m_type)
            m_type = types->oFindByBWZK(m_storedBWZK);
    } else {
        // A private type that converts nothing and counts nowhere.
        auto *type = kxCreate<TQDBuldingTypeBWZK>(this);
        type->SetnNGF(TKXCurrency(1.0));
        type->SetnBGF(TKXCurrency(1.0));
        type->SetnHNF(TKXCurrency(1.0));
        type->SetnNF(TKXCurrency(1.0));
        type->SetaBuildingType(QStringLiteral("unbestimmt"));
        m_type = type;
    }
    m_nA_NGF = TKXCurrency(nGetAreaFactor().toDouble() * m_nA_X.toDouble());
}

void TQDConsumptionArea::pCalcComparisonValues()
{
    const ProjectContext *context = ProjectContext::of(this);
    const int kind = context ? context->iGetProjectType() : 0;
    if (kind >= 1 && kind <= 3)
        return;
    SetnA_NGF(TKXCurrency());
    double heating = 0, electricity = 0;
    TKXCurrency total;
    const TQDConsumptionArea *main = nullptr;
    QStringList names;
    for (TKXDBObject *child : children()) {
        const auto *entry = qobject_cast<const TQDConsumptionArea *>(child);
        const TQDBuldingTypeBWZK *type = entry ? entry->oGetBuildingType() : nullptr;
        if (!type || type->GetiBWZK_ID() == 0)
            continue;
        if (!main || entry->GetnA_NGF() > main->GetnA_NGF())
            main = entry;
        total += entry->GetnA_NGF();
        electricity = TKXCurrency(electricity + type->GetnRefValueElectricity().toDouble() * entry->GetnA_NGF().toDouble()).toDouble();
        heating = TKXCurrency(heating + type->GetnRefValueHeating().toDouble() * entry->GetnA_NGF().toDouble()).toDouble();
        names.append(type->GetaBuildingType());
    }
    SetnA_NGF(total);
    if (total == TKXCurrency() || !m_type)
        return;
    m_type->SetnRefValueHeating(TKXCurrency(heating / total.toDouble()));
    m_type->SetnRefValueElectricity(TKXCurrency(electricity / total.toDouble()));
    // The misspelling is the text users know from their certificates.
    m_type->SetaBuildingType(children().size() < 2
                                 ? main->oGetBuildingType()->GetaBuildingType()
                                 : QStringLiteral("fächengewichtet (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

TQDConsumptionAreas::TQDConsumptionAreas(QObject *owner) : TQDConsumptionArea(owner) {}

void TQDConsumptionAreas::OnAddChild(QObject *sender)
{
    TQDConsumptionArea::OnAddChild(sender);
    oAddNamedChild(this, &TQDConsumptionArea::staticMetaObject, QStringLiteral("Gebäudefläche"));
}
