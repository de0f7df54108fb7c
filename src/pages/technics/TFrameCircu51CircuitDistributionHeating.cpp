#include "TFrameCircu51CircuitDistributionHeating.h"

#include "ClassIdentity.h"
#include "NameValueCodec.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "PageListTab.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "TQDCircuitPipe.h"
#include "TQDCircuitPump.h"
#include "TechnicsPageHelpers.h"
#include "enums/KXEnumClassesCircuit.h"
#include "enums/KXEnumClassesGeneration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace TechnicsPages;

namespace {

// Ambient type 4 is not offered for pipe sections.
constexpr int AmbientNotOffered = 4;

const StandardPair kDistributionPairs[] = {
    {"CheckBox_bZ", {"AdvEdit_nz"}},
};

const StandardPair kPipePairs[] = {
    {"CheckBox_bU", {"AdvEdit_nU"}},
    {"CheckBox_bn_Decentral", {"AdvEdit_in_Decentral"}},
    {"CheckBox_bL", {"AdvEdit_nL_pipe"}},
    {"CheckBox_bAdoptGeometry", {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"}},
};

const char *const kDistributionCombos[] = {"AdvComboBox_enumNetworktype", "AdvComboBox_enumDistributionType",
                                           "AdvComboBox_enumCirculation", "AdvComboBox_enumDHWSystemType"};
const char *const kPipeCombos[] = {"AdvComboBox_enumPipeType", "AdvComboBox_enumPositionType",
                                   "AdvComboBox_enumDHWDecentralType", "AdvComboBox_enumPipeIsolation",
                                   "AdvComboBox_enumAmbientType"};
const char *const kPipeBoxes[] = {"CheckBox_bSharedInstallation", "CheckBox_bU", "CheckBox_bn_Decentral", "CheckBox_bL",
                                  "CheckBox_bAdoptGeometry"};
const char *const kPipePairedEdits[] = {"AdvEdit_nU", "AdvEdit_in_Decentral", "AdvEdit_nL_pipe", "AdvEdit_nL",
                                        "AdvEdit_nB",  "AdvEdit_nh_G",        "AdvEdit_in_G"};
const char *const kGeometryEdits[] = {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"};

// The pump's standard boxes close their figures while ticked; the overflow valve opens its ratio instead.
const StandardPair kPumpPairs[] = {
    {"CheckBox_bP_Pump", {"AdvEdit_np_pump"}},
    {"CheckBox_bdelta_p_WE", {"AdvEdit_ndelta_p_we"}},
    {"CheckBox_bdeltatheta_z", {"AdvEdit_ndeltatheta_z"}},
    {"CheckBox_bdelta_p_App", {"AdvEdit_ndelta_p_app"}},
    {"CheckBox_bL_max", {"AdvEdit_nl_max"}},
    {"CheckBox_bf_P_A", {"AdvEdit_nf_p_a"}},
    {"CheckBox_bAdoptGeometryPump", {"AdvEdit_nL_pump", "AdvEdit_nB_pump", "AdvEdit_nh_g_Pump", "AdvEdit_in_G_Pump"}},
    {"CheckBox_bOverflowValve", {"AdvEdit_nRatioVdot_z"}, true},
};

const char *const kPumpCombos[] = {"AdvComboBox_PumpControlDHW", "AdvComboBox_enumPumpControl",
                                   "AdvComboBox_enumDimensioningPump"};
const char *const kPumpBoxes[] = {"CheckBox_bOverflowValve",  "CheckBox_bHydraulicBalance",  "CheckBox_bWaterContentLess150ml",
                                  "CheckBox_bIntermittendOperation", "CheckBox_bP_Pump", "CheckBox_bdelta_p_WE",
                                  "CheckBox_bdeltatheta_z",   "CheckBox_bdelta_p_App",      "CheckBox_bL_max",
                                  "CheckBox_bf_P_A",          "CheckBox_bAdoptGeometryPump"};
const char *const kPumpEdits[] = {"AdvEdit_nRatioVdot_z", "AdvEdit_nMassflowrateratio", "AdvEdit_np_pump",
                                  "AdvEdit_ndelta_p_we",  "AdvEdit_ndeltatheta_z",      "AdvEdit_ndelta_p_app",
                                  "AdvEdit_nl_max",       "AdvEdit_nf_p_a",             "AdvEdit_nL_pump",
                                  "AdvEdit_nB_pump",      "AdvEdit_nh_g_Pump",          "AdvEdit_in_G_Pump"};
const char *const kPumpGeometryEdits[] = {"AdvEdit_nL_pump", "AdvEdit_nB_pump", "AdvEdit_nh_g_Pump", "AdvEdit_in_G_Pump"};

QGroupBox *newGroup(QWidget *tab, const char *name, const QString &caption)
{
    auto *group = new QGroupBox(caption);
    group->setObjectName(QLatin1String(name));
    new QGridLayout(group);
    tab->layout()->addWidget(group);
    return group;
}

QGridLayout *gridOf(QWidget *group)
{
    return qobject_cast<QGridLayout *>(group->layout());
}

template <class T> T *enumOf(const QObject *owner)
{
    return owner ? owner->findChild<T *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

template <class T> QString strEnumText(const QObject *owner, int ordinal)
{
    const T *enumObject = enumOf<T>(owner);
    return enumObject ? enumObject->strGetText(ordinal) : QString();
}

} // namespace

TFrameCircu51CircuitDistributionHeating::TFrameCircu51CircuitDistributionHeating(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitDistribution(parent, adapter)
{
    // "Allgemein": the distribution's kind below its name.
    QGridLayout *general = gridOf(findChild<QGroupBox *>(QStringLiteral("GroupBox_DistributionGeneral")));
    m_networkLine = pAddLine(general, QStringLiteral("Art des Rohrnetzes"), newCombo("AdvComboBox_enumNetworktype"));
    m_dhwLines = pAddLine(general, QStringLiteral("Art der Trinkwarmwasser - Verteilung"),
                         newCombo("AdvComboBox_enumDistributionType"));
    m_dhwLines += pAddLine(general, QStringLiteral("Art der Zirkulation"), newCombo("AdvComboBox_enumCirculation"));
    m_dhwLines += pAddLine(general, QStringLiteral("System Trinkwassererwärmer"), newCombo("AdvComboBox_enumDHWSystemType"));
    m_runningTime << pAddBoxLine(general, "CheckBox_bZ", QStringLiteral("Standard Laufzeit Zirkulationspumpe"));
    m_runningTime += pAddLine(general, QStringLiteral("Laufzeit Zirkulationspumpe"), newEdit("AdvEdit_nz"),
                             QStringLiteral("[h/d]"));
    m_dhwLines += m_runningTime;

    // "Rohrabschnitte": four groups below the list.
    QWidget *pipes = oGetTab(Level::Pipe);
    QGridLayout *pipeGeneral = gridOf(findChild<QGroupBox *>(QStringLiteral("GroupBox_PipeGeneral")));
    pAddLine(pipeGeneral, QStringLiteral("Rohrnetzbereich"), newCombo("AdvComboBox_enumPipeType"));
    pAddLine(pipeGeneral, QStringLiteral("Leitungsführung"), newCombo("AdvComboBox_enumPositionType"));
    m_decentralKind = pAddLine(pipeGeneral, QStringLiteral("Art der dezentralen Verteilung"),
                              newCombo("AdvComboBox_enumDHWDecentralType"));
    pAddLine(pipeGeneral, QStringLiteral("Baualterklasse/ Dämmung Rohrleitungen"), newCombo("AdvComboBox_enumPipeIsolation"));
    m_dhwLines << pAddBoxLine(pipeGeneral, "CheckBox_bSharedInstallation", QStringLiteral("Übergabe in angrenzenden Räumen"));
    m_decentralDevices << pAddBoxLine(pipeGeneral, "CheckBox_bn_Decentral", QStringLiteral("Standard Geräteanzahl"));
    m_decentralDevices += pAddLine(pipeGeneral, QStringLiteral("Anzahl Geräte"), newEdit("AdvEdit_in_Decentral"),
                                  QStringLiteral("[-]"));

    QGridLayout *bounds = gridOf(newGroup(pipes, "GroupBox_PipeBoundaries", QStringLiteral("Randbedingungen")));
    pAddLine(bounds, QStringLiteral("U-Wert längenbezogen"), newEdit("AdvEdit_nU"), QStringLiteral("[W/(mK)]"));
    pAddBoxLine(bounds, "CheckBox_bU", QStringLiteral("Standard U-Wert"));
    pAddLine(bounds, QStringLiteral("Länge Rohrabschnitt"), newEdit("AdvEdit_nL_pipe"), QStringLiteral("[m]"));
    pAddBoxLine(bounds, "CheckBox_bL", QStringLiteral("Standard Leitungslänge"));

    QGridLayout *ambient = gridOf(newGroup(pipes, "GroupBox_PipeAmbient", QStringLiteral("Umgebung")));
    pAddLine(ambient, QStringLiteral("Umgebung Lage Rohrabschnitt"), newCombo("AdvComboBox_enumAmbientType"));
    m_annualLine = pAddLine(ambient, QStringLiteral("Jahreswert"), newEdit("AdvEdit_nthetaUserDefinedAnual"),
                           QStringLiteral("[°C]"));
    m_zones = new QListWidget;
    oNamed(m_zones, "CheckListBox_ZoneSelection");
    m_zoneLine = pAddLine(ambient, QStringLiteral("Zonenauswahl Umgebung"), m_zones);

    QGridLayout *geometry = gridOf(newGroup(pipes, "GroupBox_PipeGeometry", QStringLiteral("Geometrie")));
    pAddBoxLine(geometry, "CheckBox_bAdoptGeometry", QStringLiteral("Geometrieangaben aus Kreis"));
    pAddLine(geometry, QStringLiteral("Länge"), newEdit("AdvEdit_nL"), QStringLiteral("[m]"));
    pAddLine(geometry, QStringLiteral("Breite"), newEdit("AdvEdit_nB"), QStringLiteral("[m]"));
    pAddLine(geometry, QStringLiteral("Geschosshöhe"), newEdit("AdvEdit_nh_G"), QStringLiteral("[m]"));
    pAddLine(geometry, QStringLiteral("Geschosse"), newEdit("AdvEdit_in_G"), QStringLiteral("[-]"));

    pBuildPumpTab();

    // Everything starts hidden and closed: the layout and the selected objects open what applies.
    for (QWidget *line : m_networkLine + m_dhwLines + m_decentralDevices + m_annualLine + m_zoneLine)
        line->setVisible(false);
    for (QWidget *control : findChildren<QWidget *>())
        if (control->objectName().startsWith(QLatin1String("AdvComboBox_"))
            || control->objectName().startsWith(QLatin1String("CheckBox_"))
            || (control->objectName().startsWith(QLatin1String("AdvEdit_")) && !control->objectName().startsWith(QLatin1String("AdvEdit_aBezeichnung"))))
            control->setEnabled(false);
    m_zones->setEnabled(false);

    m_distributionPairs = new StandardPairs(this, kDistributionPairs);
    m_pipePairs = new StandardPairs(this, kPipePairs);
    m_pumpPairs = new StandardPairs(this, kPumpPairs);

    // What marks which list: the distribution's fields and the pipes' decentral kind mark the
    // distributions, the other pipe fields the pipe sections.
    ListDetailController *distributions = oGetList(Level::Distribution);
    ListDetailController *pipeList = oGetList(Level::Pipe);
    for (const char *name : kDistributionCombos)
        distributions->pWatchDetail(findChild<QWidget *>(QLatin1String(name)));
    distributions->pWatchDetail(findChild<QWidget *>(QStringLiteral("CheckBox_bZ")));
    distributions->pWatchDetail(findChild<QWidget *>(QStringLiteral("AdvEdit_nz")));
    for (const char *name : kPipeCombos)
        (qstrcmp(name, "AdvComboBox_enumDHWDecentralType") == 0 ? distributions : pipeList)
            ->pWatchDetail(findChild<QWidget *>(QLatin1String(name)));
    for (const char *name : kPipeBoxes)
        pipeList->pWatchDetail(findChild<QWidget *>(QLatin1String(name)));
    for (const char *name : kPipePairedEdits)
        pipeList->pWatchDetail(findChild<QWidget *>(QLatin1String(name)));
    pipeList->pWatchDetail(findChild<QWidget *>(QStringLiteral("AdvEdit_nthetaUserDefinedAnual")));
    connect(m_zones, &QListWidget::itemChanged, this, [this, pipeList] {
        if (!bSuppressEvents && oSelected(Level::Pipe))
            pipeList->pSetEditing(true);
    });
    pOnFieldExit(m_zones, [this] { pWriteZones(); });
    ListDetailController *pumpList = oGetList(Level::Pump);
    for (const char *name : kPumpCombos)
        pumpList->pWatchDetail(findChild<QWidget *>(QLatin1String(name)));
    for (const char *name : kPumpBoxes)
        pumpList->pWatchDetail(findChild<QWidget *>(QLatin1String(name)));
    for (const char *name : kPumpEdits)
        pumpList->pWatchDetail(findChild<QWidget *>(QLatin1String(name)));
}

void TFrameCircu51CircuitDistributionHeating::pBuildPumpTab()
{
    QWidget *tab = oGetTab(Level::Pump);
    QGridLayout *general = gridOf(findChild<QGroupBox *>(QStringLiteral("GroupBox_PumpGeneral")));
    m_pumpControlDHW = pAddLine(general, QStringLiteral("Pumpenregelung"), newCombo("AdvComboBox_PumpControlDHW"));
    m_pumpControl = pAddLine(general, QStringLiteral("Pumpenregelung"), newCombo("AdvComboBox_enumPumpControl"));
    m_pumpHeatingLines << pAddBoxLine(general, "CheckBox_bOverflowValve", QStringLiteral("Überströmventil vorhanden"));
    m_pumpHeatingLines += pAddLine(general, QStringLiteral("Überströmung"), newEdit("AdvEdit_nRatioVdot_z"),
                                  QStringLiteral("[-]"));
    m_massFlowRatio = pAddLine(general, QStringLiteral("anteiliger Körpermassenstrom Einrohrnetz"),
                              newEdit("AdvEdit_nMassflowrateratio"), QStringLiteral("[-]"));
    m_pumpHeatingLines << pAddBoxLine(general, "CheckBox_bHydraulicBalance", QStringLiteral("hydraulischer Abgleich"));
    m_pumpHeatingLines << pAddBoxLine(general, "CheckBox_bIntermittendOperation",
                                 QStringLiteral("intermittierende Betriebsweise"));
    m_waterContent << pAddBoxLine(general, "CheckBox_bWaterContentLess150ml", QStringLiteral("Wasserinhalt kleiner als 150ml"));
    m_standardSizingLines = pAddLine(general, QStringLiteral("Auslegung Heizungspumpe"),
                                    newCombo("AdvComboBox_enumDimensioningPump"));

    QGridLayout *figures = gridOf(newGroup(tab, "GroupBox_PumpParameter", QStringLiteral("Kennwerte")));
    pAddLine(figures, QStringLiteral("Dimensionierung Heizungspumpe"), newEdit("AdvEdit_np_pump"), QStringLiteral("[W]"));
    pAddBoxLine(figures, "CheckBox_bP_Pump", QStringLiteral("Standard Dimensionierung Pumpe"));
    m_generatorPressure = pAddLine(figures, QStringLiteral("Differenzdruck Wärmeerzeuger"), newEdit("AdvEdit_ndelta_p_we"),
                                  QStringLiteral("[kPa]"));
    m_generatorPressure << pAddBoxLine(figures, "CheckBox_bdelta_p_WE", QStringLiteral("Standard Differenzdruck WE"));
    m_pumpDHWLines = pAddLine(figures, QStringLiteral("Auslegungstemperaturspreizung Zirkulationskreis"),
                             newEdit("AdvEdit_ndeltatheta_z"), QStringLiteral("[kPa]"));
    m_pumpDHWLines << pAddBoxLine(figures, "CheckBox_bdeltatheta_z", QStringLiteral("Standard Temperaturspreizung"));
    m_pumpDHWLines += pAddLine(figures, QStringLiteral("Druckdifferenz Trinkwassererwärmer"),
                              newEdit("AdvEdit_ndelta_p_app"), QStringLiteral("[kPa]"));
    m_pumpDHWLines << pAddBoxLine(figures, "CheckBox_bdelta_p_App", QStringLiteral("Standard Druckdifferenz"));
    m_standardSizingLines += pAddLine(figures, QStringLiteral("maximale Rohrleitungslänge"), newEdit("AdvEdit_nl_max"),
                                     QStringLiteral("[m]"));
    m_standardSizingLines << pAddBoxLine(figures, "CheckBox_bL_max", QStringLiteral("Standard maximale Rohrlänge"));
    pAddLine(figures, QStringLiteral("Korrekturfaktor Absenkung/Abschaltung Pumpe"), newEdit("AdvEdit_nf_p_a"),
            QStringLiteral("[-]"));
    pAddBoxLine(figures, "CheckBox_bf_P_A", QStringLiteral("Standard Korrekturfaktor Absenkung"));

    QGridLayout *geometry = gridOf(newGroup(tab, "GroupBox_PumpGeometry", QStringLiteral("Geometrie")));
    m_pumpGeometry << pAddBoxLine(geometry, "CheckBox_bAdoptGeometryPump", QStringLiteral("Geometrieangaben aus Kreis"));
    m_pumpGeometry += pAddLine(geometry, QStringLiteral("Länge"), newEdit("AdvEdit_nL_pump"), QStringLiteral("[m]"));
    m_pumpGeometry += pAddLine(geometry, QStringLiteral("Breite "), newEdit("AdvEdit_nB_pump"), QStringLiteral("[m]"));
    m_pumpGeometry += pAddLine(geometry, QStringLiteral("Geschosshöhe"), newEdit("AdvEdit_nh_g_Pump"), QStringLiteral("[m]"));
    // The storeys' unit stays where it is whatever the geometry shows.
    m_pumpGeometry += pAddLine(geometry, QStringLiteral("Geschosse"), newEdit("AdvEdit_in_G_Pump"));
    auto *storeysUnit = new QLabel(QStringLiteral("[-]"));
    storeysUnit->setObjectName(QStringLiteral("Unit_AdvEdit_in_G_Pump"));
    geometry->addWidget(storeysUnit, geometry->rowCount() - 1, 2);
    static_cast<QVBoxLayout *>(tab->layout())->addStretch();
    // The standard boxes hide these lines while the user goes on down the form: they keep their room, so that
    // nothing below them moves up under the pointer. The lines of the pump control and of the hot-water
    // figures keep theirs in the layout that shows them (pSetDHWLayout).
    pKeepRoomWhenHidden(m_generatorPressure + m_standardSizingLines + m_pumpGeometry);
}

void TFrameCircu51CircuitDistributionHeating::pAddBindings(Level level, std::vector<PageBinding> &table) const
{
    TFrameCircu51CircuitDistribution::pAddBindings(level, table);
    if (level == Level::Distribution)
        table.insert(table.end(), {{"AdvComboBox_enumNetworktype", "eNetworkType"},
                                   {"AdvComboBox_enumDistributionType", "eDistributionType"},
                                   {"AdvComboBox_enumCirculation", "eCircilation"},
                                   {"AdvComboBox_enumDHWSystemType", "eDHWSystemType"},
                                   {"CheckBox_bZ", "bZ"},
                                   {"AdvEdit_nz", "nZ", 1}});
    else if (level == Level::Pipe)
        table.insert(table.end(), {{"AdvComboBox_enumPipeType", "ePipeType"},
                                   {"AdvComboBox_enumPositionType", "ePositionType"},
                                   {"AdvComboBox_enumDHWDecentralType", "eDHWDecentralType"},
                                   {"AdvComboBox_enumPipeIsolation", "ePipeInsulation"},
                                   {"CheckBox_bSharedInstallation", "bSharedinstallation"},
                                   {"CheckBox_bn_Decentral", "bn_Decentral"},
                                   {"AdvEdit_in_Decentral", "in_Decentral"},
                                   {"AdvEdit_nU", "nU", 2},
                                   {"CheckBox_bU", "bU"},
                                   {"AdvEdit_nL_pipe", "nL_Pipe", 2},
                                   {"CheckBox_bL", "bL"},
                                   {"AdvComboBox_enumAmbientType", "eAmbientType"},
                                   {"AdvEdit_nthetaUserDefinedAnual", "nTheta_i_Annual", 1},
                                   {"CheckBox_bAdoptGeometry", "bAdoptGeometry"},
                                   {"AdvEdit_nL", "nL", 2},
                                   {"AdvEdit_nB", "nB", 2},
                                   {"AdvEdit_nh_G", "nh_G", 2},
                                   {"AdvEdit_in_G", "in_G"}});
    else if (level == Level::Pump)
        table.insert(table.end(), {{"AdvComboBox_enumDimensioningPump", "eDimensioningPump"},
                                   {"AdvComboBox_enumPumpControl", "ePumpControl"},
                                   {"AdvComboBox_PumpControlDHW", "ePumpControlDHW"},
                                   {"CheckBox_bOverflowValve", "bOverflowValue"},
                                   {"AdvEdit_nRatioVdot_z", "nRatioVdot_Z", 2},
                                   {"CheckBox_bHydraulicBalance", "bHydraulicBalance"},
                                   {"AdvEdit_nMassflowrateratio", "nMassFlowRateRatio", 2},
                                   {"CheckBox_bWaterContentLess150ml", "bWaterContentLess150mL"},
                                   {"CheckBox_bIntermittendOperation", "bIntermittendOperation"},
                                   {"CheckBox_bP_Pump", "bP_Pump"},
                                   {"AdvEdit_np_pump", "nP_Pump", 2},
                                   {"CheckBox_bdelta_p_WE", "bDelta_p_WE"},
                                   {"AdvEdit_ndelta_p_we", "nDelta_p_WE", 2},
                                   {"CheckBox_bdeltatheta_z", "bDeltaTheta_z"},
                                   {"AdvEdit_ndeltatheta_z", "nDeltaTheta_z", 2},
                                   {"CheckBox_bdelta_p_App", "bDelta_p_App"},
                                   {"AdvEdit_ndelta_p_app", "nDelta_p_App", 2},
                                   {"CheckBox_bL_max", "bL_Max"},
                                   {"AdvEdit_nl_max", "nL_Max", 2},
                                   {"CheckBox_bf_P_A", "bf_P_A"},
                                   {"AdvEdit_nf_p_a", "nf_P_A", 2},
                                   {"CheckBox_bAdoptGeometryPump", "bAdoptGeometry"},
                                   {"AdvEdit_nL_pump", "nL", 2},
                                   {"AdvEdit_nB_pump", "nB", 2},
                                   {"AdvEdit_nh_g_Pump", "nh_G", 2},
                                   {"AdvEdit_in_G_Pump", "in_G"}});
}

bool TFrameCircu51CircuitDistributionHeating::bBelowDHWCircuit() const
{
    return bIsExactlyA<TQDCircuitDHW>(oCircuit());
}

void TFrameCircu51CircuitDistributionHeating::pPrepare()
{
    TFrameCircu51CircuitDistribution::pPrepare();
    const QObject *circuit = oCircuit();
    if (bIsExactlyA<TQDCircuitDHW>(circuit))
        pSetDHWLayout(true);
    else if (bIsExactlyA<TQDCircuitHeat>(circuit) || bIsExactlyA<TQDCircuitHeatWaterAC>(circuit)
             || bIsExactlyA<TQDCircuitHeatWaterChiller>(circuit))
        pSetDHWLayout(false);

    const QScopedValueRollback quiet(bSuppressEvents, true);
    pFillObjectCheckList(m_zones, oBuildingZones(oGetDistributions()));
}

void TFrameCircu51CircuitDistributionHeating::pSetDHWLayout(bool dhw)
{
    m_dhw = dhw;
    // A line the circuit's kind leaves out gives its room back; one the standard sizing hides keeps it.
    pKeepRoomWhenHidden(m_pumpDHWLines + m_pumpControlDHW, dhw);
    pKeepRoomWhenHidden(m_pumpControl + m_waterContent, !dhw);
    pSetLineVisible(m_dhwLines, dhw);
    pSetLineVisible(m_networkLine, !dhw);
    pSetLineVisible(m_pumpDHWLines + m_pumpControlDHW, dhw);
    pSetLineVisible(m_pumpHeatingLines + m_pumpControl + m_waterContent, !dhw);
    pShowDistributionKind();
}

void TFrameCircu51CircuitDistributionHeating::AdvStringGridVerteilungClick()
{
    TFrameCircu51CircuitDistribution::AdvStringGridVerteilungClick();
}

void TFrameCircu51CircuitDistributionHeating::pDefineGridColumns(QTableWidget *grid)
{
    TFrameCircu51CircuitDistribution::pDefineGridColumns(grid);
    if (grid == oGetGrid(Level::Distribution))
        oGetList(Level::Distribution)
            ->pSetColumns({QStringLiteral("3"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"),
                           bBelowDHWCircuit() ? QStringLiteral("Art der Verteilung=120")
                                              : QStringLiteral("Art des Rohrnetzes=120")});
    else if (grid == oGetGrid(Level::Pipe))
        oGetList(Level::Pipe)->pSetColumns({QStringLiteral("5"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"),
                                            QStringLiteral("Art=100"), QStringLiteral("U [W/(mK)]=70"),
                                            QStringLiteral("L [m]=70")});
}

void TFrameCircu51CircuitDistributionHeating::pFillGridRow(QTableWidget *grid, int row, TKXObject *object)
{
    if (auto *distribution = qobject_cast<TQDCircuitDistributionHeatDHW *>(object); distribution && grid == oGetGrid(Level::Distribution)) {
        const QString text = bBelowDHWCircuit()
                                 ? strEnumText<TQDDistributionType>(distribution, distribution->GeteDistributionType())
                                 : strEnumText<TQDNetworkType>(distribution, distribution->GeteNetworkType());
        PageHelpers::pSetGridCell(grid, row, 2, text);
    } else if (auto *pipe = qobject_cast<TQDCircuitPipeHeatDHW *>(object); pipe && grid == oGetGrid(Level::Pipe)) {
        PageHelpers::pSetGridCell(grid, row, 2, strEnumText<TQDPipeType>(pipe, pipe->GetePipeType()));
        PageHelpers::pSetGridCell(grid, row, 3, NameValueCodec::strFormatFixed(pipe->GetnU().raw(), 2));
        PageHelpers::pSetGridCell(grid, row, 4, NameValueCodec::strFormatFixed(pipe->GetnL_Pipe().raw(), 2));
    }
}

void TFrameCircu51CircuitDistributionHeating::pShowDistribution(TKXObject *distribution)
{
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        auto *networkType = findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumNetworktype"));
        // The lists are filled from the first distribution shown and kept for every later one.
        if (networkType->count() == 0 && distribution) {
            pFillEnumComboExcept(networkType, enumOf<TQDNetworkType>(distribution), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumDistributionType")),
                                 enumOf<TQDDistributionType>(distribution), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumCirculation")),
                                 enumOf<TQDCirculation>(distribution), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumDHWSystemType")),
                                 enumOf<TQDDHWSystemType>(distribution), {});
        }
    }
    TFrameCircu51CircuitDistribution::pShowDistribution(distribution);
    pShowDistributionKind();
}

void TFrameCircu51CircuitDistributionHeating::pShowDistributionKind()
{
    const auto *distribution = qobject_cast<TQDCircuitDistributionHeatDHW *>(oSelected(Level::Distribution));
    const int type = distribution ? distribution->GeteDistributionType() : 0;
    const int circulation = distribution ? distribution->GeteCircilation() : 0;
    // Without circulation in a central hot-water distribution there is neither pump nor running time.
    const bool pumped = !(m_dhw && type == 0 && circulation == 1);
    PageHelpers::pSetTabShown(oGetPager(), oGetTab(Level::Pump), pumped);
    if (m_dhw)
        pSetLineVisible(m_runningTime, pumped);
    pSetLineVisible(m_decentralKind, m_dhw && type != 0);
    pSetLineVisible(m_decentralDevices, m_dhw && type == 1);
    pShowMassFlowRatio();
}

void TFrameCircu51CircuitDistributionHeating::pShowMassFlowRatio()
{
    // Hot-water distributions keep a network type of their own that the page does not show: it must not
    // bring the heating field into their pump tab.
    const auto *distribution = qobject_cast<TQDCircuitDistributionHeatDHW *>(oSelected(Level::Distribution));
    pSetLineVisible(m_massFlowRatio, !m_dhw && (!distribution || distribution->GeteNetworkType() == 0));
}

void TFrameCircu51CircuitDistributionHeating::pShowStandardPumpSizing(bool standard)
{
    pSetLineVisible(m_generatorPressure, standard);
    findChild<QWidget *>(QStringLiteral("AdvEdit_np_pump"))->setEnabled(!standard && oSelected(Level::Pump));
    if (bBelowDHWCircuit())
        pSetLineVisible(m_pumpDHWLines + m_pumpControlDHW, standard);
    else
        pSetLineVisible(m_pumpControl, standard);
    pSetLineVisible(m_standardSizingLines, standard);
    // The water content belongs to heating pumps; the hot-water layout never shows it.
    pSetLineVisible(m_waterContent, standard && !m_dhw);
}

void TFrameCircu51CircuitDistributionHeating::pShowPumpGeometry(bool visible)
{
    pSetLineVisible(m_pumpGeometry, visible);
}

void TFrameCircu51CircuitDistributionHeating::pShowPipe(TKXObject *pipe)
{
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        auto *pipeType = findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumPipeType"));
        if (pipeType->count() == 0 && pipe) {
            pFillEnumComboExcept(pipeType, enumOf<TQDPipeType>(pipe), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumPositionType")),
                                 enumOf<TQDPipePositionType>(pipe), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumPipeIsolation")),
                                 enumOf<TQDPipeInsulation>(pipe), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumDHWDecentralType")),
                                 enumOf<TQDDHWDecentralType>(pipe), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumAmbientType")),
                                 enumOf<TQDAmbientType>(pipe), {AmbientNotOffered});
        }
    }
    TFrameCircu51CircuitDistribution::pShowPipe(pipe);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (const auto *heatPipe = qobject_cast<TQDCircuitPipeHeatDHW *>(pipe))
        pCheckObjectGuids(m_zones, heatPipe->ambientZones());
    pApplyAmbientType();
}

void TFrameCircu51CircuitDistributionHeating::pApplyAmbientType()
{
    const auto *pipe = qobject_cast<TQDCircuitPipeHeatDHW *>(oSelected(Level::Pipe));
    auto *annual = findChild<QLineEdit *>(QStringLiteral("AdvEdit_nthetaUserDefinedAnual"));
    const int type = pipe ? pipe->GeteAmbientType() : -1;
    const bool known = type >= 0 && type <= 3;
    pApplyAmbientRule(type, annual, m_zones, pipe ? pipe->GetnTheta_i_Annual().raw() : 0, 1);
    // Other types show neither the annual value nor the zones; only type 3 opens the annual field.
    pSetLineVisible(m_annualLine, known && type != 2);
    pSetLineVisible(m_zoneLine, type == 2);
    annual->setEnabled(pipe && type == 3);
}

void TFrameCircu51CircuitDistributionHeating::pWriteZones()
{
    auto *pipe = qobject_cast<TQDCircuitPipeHeatDHW *>(oSelected(Level::Pipe));
    if (bSuppressEvents || !pipe)
        return;
    pipe->SetaAmbientZones(strCheckedObjectGuids(m_zones));
    oGetList(Level::Pipe)->pSetEditing(false);
}

void TFrameCircu51CircuitDistributionHeating::pShowPump(TKXObject *pump)
{
    auto *heatPump = qobject_cast<TQDCircuitPumpHeatDHW *>(pump);
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        auto *design = findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumDimensioningPump"));
        // The lists are filled from the first pump shown and kept for every later one.
        if (design->count() == 0 && heatPump && heatPump->GetoDimensioningPump()) {
            pFillEnumComboExcept(design, heatPump->GetoDimensioningPump(), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumPumpControl")),
                                 heatPump->GetoPumpControl(), {});
            pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_PumpControlDHW")),
                                 heatPump->GetoPumpControlDHW(), {});
        }
    }
    TFrameCircu51CircuitDistribution::pShowPump(pump);
    pShowStandardPumpSizing(findChild<QCheckBox *>(QStringLiteral("CheckBox_bP_Pump"))->isChecked());
    pShowPumpGeometry(findChild<QCheckBox *>(QStringLiteral("CheckBox_bL_max"))->isChecked());
}

void TFrameCircu51CircuitDistributionHeating::pEnableDistribution(bool enabled)
{
    TFrameCircu51CircuitDistribution::pEnableDistribution(enabled);
    for (const char *name : kDistributionCombos)
        findChild<QWidget *>(QLatin1String(name))->setEnabled(enabled);
    findChild<QWidget *>(QStringLiteral("CheckBox_bZ"))->setEnabled(enabled);
    if (enabled)
        m_distributionPairs->apply();
    else
        findChild<QWidget *>(QStringLiteral("AdvEdit_nz"))->setEnabled(false);
}

void TFrameCircu51CircuitDistributionHeating::pEnablePipe(bool enabled)
{
    TFrameCircu51CircuitDistribution::pEnablePipe(enabled);
    for (const char *name : kPipeCombos)
        findChild<QWidget *>(QLatin1String(name))->setEnabled(enabled);
    for (const char *name : kPipeBoxes)
        findChild<QWidget *>(QLatin1String(name))->setEnabled(enabled);
    m_zones->setEnabled(enabled);
    if (enabled) {
        m_pipePairs->apply();
    } else {
        for (const char *name : kPipePairedEdits)
            findChild<QWidget *>(QLatin1String(name))->setEnabled(false);
    }
    // The annual field is open for a stored annual temperature only.
    if (enabled)
        pApplyAmbientType();
    else
        findChild<QWidget *>(QStringLiteral("AdvEdit_nthetaUserDefinedAnual"))->setEnabled(false);
}

void TFrameCircu51CircuitDistributionHeating::pEnablePump(bool enabled)
{
    TFrameCircu51CircuitDistribution::pEnablePump(enabled);
    for (const char *name : kPumpCombos)
        findChild<QWidget *>(QLatin1String(name))->setEnabled(enabled);
    for (const char *name : kPumpBoxes)
        findChild<QWidget *>(QLatin1String(name))->setEnabled(enabled);
    findChild<QWidget *>(QStringLiteral("AdvEdit_nMassflowrateratio"))->setEnabled(enabled);
    // The paired figures follow their boxes; without a pump nothing is open.
    if (enabled) {
        m_pumpPairs->apply();
    } else {
        for (const char *name : kPumpEdits)
            findChild<QWidget *>(QLatin1String(name))->setEnabled(false);
    }
}

void TFrameCircu51CircuitDistributionHeating::pOnWritten(Level level, QWidget *control)
{
    const QString name = control ? control->objectName() : QString();
    if (level == Level::Distribution) {
        pShowDistributionKind();
        if (name == QLatin1String("CheckBox_bZ"))
            m_distributionPairs->apply();
    } else if (level == Level::Pipe) {
        if (name == QLatin1String("AdvComboBox_enumAmbientType")) {
            pApplyAmbientType();
            const auto *pipe = qobject_cast<TQDCircuitPipeHeatDHW *>(oSelected(Level::Pipe));
            if (pipe && pipe->GeteAmbientType() == 2) {
                const QScopedValueRollback quiet(bSuppressEvents, true);
                pCheckObjectGuids(m_zones, pipe->ambientZones());
            }
        } else if (name == QLatin1String("CheckBox_bAdoptGeometry")) {
            // Ticked, the fields show the circuit's geometry; unticked, the section's own.
            for (const char *edit : kGeometryEdits)
                oGetBinder(Level::Pipe)->reload(findChild<QWidget *>(QLatin1String(edit)));
            m_pipePairs->apply();
        } else if (name.startsWith(QLatin1String("CheckBox_"))) {
            m_pipePairs->apply();
        }
    } else if (level == Level::Pump) {
        const auto *box = qobject_cast<QCheckBox *>(control);
        if (name == QLatin1String("CheckBox_bP_Pump")) {
            pShowStandardPumpSizing(box->isChecked());
        } else if (name == QLatin1String("CheckBox_bL_max")) {
            pShowPumpGeometry(box->isChecked());
        } else if (name == QLatin1String("CheckBox_bAdoptGeometryPump")) {
            // Ticked, the fields show the circuit's geometry; unticked, the pump's own.
            for (const char *edit : kPumpGeometryEdits)
                oGetBinder(Level::Pump)->reload(findChild<QWidget *>(QLatin1String(edit)));
        }
        if (box)
            m_pumpPairs->apply();
    }
}

// ---- adapter ---------------------------------------------------------------------------------------------

TBACircu51CircuitHeatDistribution::TBACircu51CircuitHeatDistribution(QObject *owner) : TBACircu51Distribution(owner) {}

void TBACircu51CircuitHeatDistribution::pInit()
{
    TBACircu51Distribution::pInit();
    SetPageClass(pageClassOf<TFrameCircu51CircuitDistributionHeating>());
}

#include "moc_TFrameCircu51CircuitDistributionHeating.cpp"
