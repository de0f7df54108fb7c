#include "TFrameDozav15Results.h"

#include "TSkala.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

TBADozav15Results::TBADozav15Results(QObject *owner) : PageAdapterOf<TFrameDozav15Results>(owner) {}

TFrameDozav15Results::TFrameDozav15Results(QWidget *parent, TKXBAObject *adapter) : TFramesNorDesktop(parent, adapter)
{
    setObjectName(QStringLiteral("FrameDozav15Results"));
    QVBoxLayout *layout = oGetPanelLayout();
    layout->addWidget(new QLabel(QStringLiteral("Ergebnisübersicht"), oGetPanelMain()));
    m_overview = new QTableWidget(oGetPanelMain());
    m_overview->setObjectName(QStringLiteral("Grid_Overview"));
    layout->addWidget(m_overview, 1);
    layout->addWidget(new QLabel(QStringLiteral("Normverbrauch: Jährlicher Energiebedarf in kWh/(m²a)"), oGetPanelMain()));
    m_consumption = new QTableWidget(oGetPanelMain());
    m_consumption->setObjectName(QStringLiteral("Grid_Consumption"));
    layout->addWidget(m_consumption, 1);
    layout->addWidget(new QLabel(QStringLiteral("Bandtacho Primärenergie"), oGetPanelMain()));
    m_scale = new TSkala(oGetPanelMain());
    m_scale->setObjectName(QStringLiteral("Skala"));
    m_scale->setMinimumHeight(110);
    layout->addWidget(m_scale);
}

#include "moc_TFrameDozav15Results.cpp"
