#include "TFrameDozav15ResultsRefBuilding.h"

#include "ProjectContext.h"
#include "ResultTreeFill.h"
#include "TFrameResultCharts.h"
#include "TQDBuilding.h"
#include "TQDRefBuilding.h"

#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

TBADozav15ResultsRefBuilding::TBADozav15ResultsRefBuilding(QObject *owner)
    : ResultPageAdapterOf<TFrameDozav15ResultsRefBuilding>(owner)
{
}

TFrameDozav15ResultsRefBuilding::TFrameDozav15ResultsRefBuilding(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    setObjectName(QStringLiteral("FrameDozav15ResultsRefBuilding"));
    m_tabs = new QTabWidget(oGetPanelMain());
    m_tabs->setObjectName(QStringLiteral("PageControl"));
    auto *tab = new QWidget(m_tabs);
    tab->setObjectName(QStringLiteral("TabSheet_Results"));
    m_tabs->addTab(tab, QStringLiteral("Ergebnisse"));
    auto *layout = new QVBoxLayout(tab);
    // The frame gets no building of its own: its reference is the reference building's own net floor
    // area and volume, which this page applies.
    m_charts = new TFrameResultCharts(tab, adapter);
    layout->addWidget(m_charts);
    oGetPanelLayout()->addWidget(m_tabs, 1);
    pOnUserChoice(m_charts->oGetComboChart(), [this] { pShowChosenResult(); });
    pOnUserChoice(m_charts->oGetComboReference(), [this] { pApplyReference(); });
}

void TFrameDozav15ResultsRefBuilding::pSetStyle(quint8 style)
{
    TFramesNorDesktop::pSetStyle(style);
    m_charts->pSetStyle(style);
}

TQDRefBuilding *TFrameDozav15ResultsRefBuilding::oGetRefBuilding() const
{
    auto *node = qobject_cast<TQDObject *>(oGetBusinessObject());
    if (!node)
        return nullptr;
    if (auto *reference = qobject_cast<TQDRefBuilding *>(node->oParent()))
        return reference;
    TQDBuilding *building = node->oGetBuilding();
    return building ? building->oGetRefBuilding() : nullptr;
}

void TFrameDozav15ResultsRefBuilding::pPrepare()
{
    m_charts->pPrepare();
    ResultTreeFill::pCalculateCurrentVariant(qobject_cast<TQDObject *>(oGetBusinessObject()));
    if (m_charts->oGetComboChart()->currentIndex() < 0)
        m_charts->oGetComboChart()->setCurrentText(QString::fromUtf8("Primärenergie"));
    if (m_charts->oGetComboReference()->currentIndex() < 0)
        m_charts->oGetComboReference()->setCurrentText(QStringLiteral("Absolut"));
}

void TFrameDozav15ResultsRefBuilding::pLoadFromObject()
{
    if (TQDRefBuilding *reference = oGetRefBuilding())
        m_charts->pSetLanguage(reference->oGetLanguage());
    m_charts->SetaUnit(QStringLiteral("kWh"));
    m_charts->SetnMultiplifier(1);
    pShowChosenResult();
}

void TFrameDozav15ResultsRefBuilding::pShowChosenResult()
{
    if (TQDRefBuilding *reference = oGetRefBuilding())
        m_charts->AdvComboBox_Param1Change(reference);
}

void TFrameDozav15ResultsRefBuilding::pApplyReference()
{
    TQDRefBuilding *reference = oGetRefBuilding();
    if (!reference)
        return;
    const auto factorOf = [](qint64 divisor) { return divisor != 0 ? 10000.0 / double(divisor) : 1.0; };
    switch (m_charts->oGetComboReference()->currentIndex()) {
    case 1:
        m_charts->pSetUnitAndMultiplifier(QString::fromUtf8("[kWh/m²mth]"), factorOf(reference->GetnA_NGF().raw()));
        break;
    case 2:
        m_charts->pSetUnitAndMultiplifier(QString::fromUtf8("[kWh/m³mth]"), factorOf(reference->GetnV_e().raw()));
        break;
    default:
        m_charts->pSetUnitAndMultiplifier(QStringLiteral("[kWh/mth]"), 1);
        break;
    }
}

#include "moc_TFrameDozav15ResultsRefBuilding.cpp"
