#include "TBAGener62BoilerParameter.h"

#include "PageBinder.h"
#include "PageHelpers.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace TechnicsPages;

namespace {

const PageBinding kBindings[] = {
    {"AdvEdit_bo_ntheta_VA", "nTheta_VA", 2},
    {"AdvEdit_bo_ntheta_RA", "nTheta_RA", 2},
    {"CheckBox_bConstantTemperaturBoilerWithBlender", "bConstrantTemperatureBoilerWithBlender_Boiler"},
    {"CheckBox_bo_bq_A", "bq_A_alternative"},
    {"AdvEdit_bo_nq_A", "nq_A", 3},
    {"AdvComboBox_enmuPumpManagement", "ePumpManagement"},
    {"CheckBox_bo_bQdotN", "bQdotN"},
    {"AdvEdit_bo_nQdotN", "nQdotN", 3},
    {"CheckBox_bo_bq_b70", "bQ_B70"},
    {"AdvEdit_bo_nq_b70", "nQ_B70", 3},
    {"CheckBox_bo_beta_k_100", "bEta_k_100"},
    {"AdvEdit_bo_neta_k_100", "nEta_k_100", 3},
    {"CheckBox_bo_bP_aux_100", "bP_Aux_100"},
    {"AdvEdit_bo_nP_aux_100", "nP_Aux_100", 3},
    {"CheckBox_bo_bP_aux_SB", "bP_Aux_SB"},
    {"AdvEdit_bo_nP_aux_SB", "nP_Aux_SB", 3},
    {"CheckBox_bo_btheta_g_test_100", "bTheta_g_test_100"},
    {"AdvEdit_bo_ntheta_g_test_100", "nTheta_g_test_100", 3},
    {"CheckBox_bo_beta_k_pl", "bEta_k_pl"},
    {"AdvEdit_bo_neta_k_pl", "nEta_k_pl", 3},
    {"CheckBox_bo_btheta_g_test_pl", "bTheta_g_test_pl"},
    {"AdvEdit_bo_ntheta_g_test_pl", "nTheta_g_test_pl", 3},
    {"CheckBox_bo_bbeta_k_pl", "bBeta_k_pl"},
    {"AdvEdit_bo_nbeta_k_pl", "nBeta_k_pl", 3},
    {"CheckBox_bo_bP_aux_pl", "bP_Aux_pl"},
    {"AdvEdit_bo_nP_aux_pl", "nP_Aux_pl", 3},
    {"CheckBox_bo_bElectronicBoilerControl", "bElectricBoilerControl"},
};

const StandardPair kPairs[] = {
    {"CheckBox_bo_bQdotN", {"AdvEdit_bo_nQdotN"}},
    {"CheckBox_bo_bq_b70", {"AdvEdit_bo_nq_b70"}},
    {"CheckBox_bo_beta_k_100", {"AdvEdit_bo_neta_k_100"}},
    {"CheckBox_bo_bP_aux_100", {"AdvEdit_bo_nP_aux_100"}},
    {"CheckBox_bo_bP_aux_SB", {"AdvEdit_bo_nP_aux_SB"}},
    {"CheckBox_bo_btheta_g_test_100", {"AdvEdit_bo_ntheta_g_test_100"}},
    {"CheckBox_bo_beta_k_pl", {"AdvEdit_bo_neta_k_pl"}},
    {"CheckBox_bo_btheta_g_test_pl", {"AdvEdit_bo_ntheta_g_test_pl"}},
    {"CheckBox_bo_bbeta_k_pl", {"AdvEdit_bo_nbeta_k_pl"}},
    {"CheckBox_bo_bP_aux_pl", {"AdvEdit_bo_nP_aux_pl"}},
    {"CheckBox_bo_bq_A", {"AdvEdit_bo_nq_A"}, true},
};

struct PairLine
{
    const char *box;
    const char *boxCaption;
    const char *edit;
    const char *caption;
    const char *unit;
    bool heatingOnly;
};

const PairLine kPairLines[] = {
    {"CheckBox_bo_bQdotN", "Standard Kessel-Nennleistung", "AdvEdit_bo_nQdotN", "Kessel-Nennleistung", "[kW]", false},
    {"CheckBox_bo_bq_b70", "Standard Betriebsbereitschaftsverlust", "AdvEdit_bo_nq_b70", "Betriebsbereitschaftsverlust", "[-]", false},
    {"CheckBox_bo_beta_k_100", "Standard Kesselwirkungsgrad", "AdvEdit_bo_neta_k_100", "Kesselwirkungsgrad", "[-]", false},
    {"CheckBox_bo_bP_aux_100", "Standard Leistungsaufnahme ", "AdvEdit_bo_nP_aux_100", "elektr. Leistungsaufnahme Nennlast", "[kW]", false},
    {"CheckBox_bo_bP_aux_SB", "Standard Leistungsaufnahme Schlummerbetrieb", "AdvEdit_bo_nP_aux_SB",
     "Leistungsaufnahme Schlummerbetrieb", "[kW]", false},
    {"CheckBox_bo_btheta_g_test_100", "Standard Prüftemperatur", "AdvEdit_bo_ntheta_g_test_100",
     "Prüftemperatur bei Nennlast 100 (°C)", "[°C]", true},
    {"CheckBox_bo_beta_k_pl", "Standard Kesselwirkungsgrad Teillast", "AdvEdit_bo_neta_k_pl", "Kesselwirkungsgrad bei Teillast", "[-]", true},
    {"CheckBox_bo_btheta_g_test_pl", "Standard Prüftemperatur Teillast", "AdvEdit_bo_ntheta_g_test_pl",
     "Prüftemperatur bei Teillast Test (°C)", "[°C]", true},
    {"CheckBox_bo_bbeta_k_pl", "Standard Lastbereich Teillast", "AdvEdit_bo_nbeta_k_pl", "Lastbereich Teillast", "[-]", true},
    {"CheckBox_bo_bP_aux_pl", "Standard Leistungsaufnahme Teillast", "AdvEdit_bo_nP_aux_pl", "elektr. Leistungsaufnahme Teillast", "[kW]", true},
};

} // namespace

TBAGener62BoilerParameter::TBAGener62BoilerParameter(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62BoilerParameter::TFrameGener62BoilerParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62Parameter(parent, adapter)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    int row = 0;
    m_kind = oNamed(new QComboBox, "AdvComboBox_bo_enumBoilerType");
    oAddFieldLine(general, row++, QStringLiteral("Art Kessel (nach gewähltem Energieträger)"), m_kind);
    m_subKind = oNamed(new QComboBox, "AdvComboBox_bo_enumBoilerTypeAdditional");
    m_subKindLabel = oNamed(new QLabel, "Label_BoilerTypeAdditional");
    general->addWidget(m_subKindLabel, row, 0);
    general->addWidget(m_subKind, row++, 1);
    m_burner = oNamed(new QComboBox, "AdvComboBox_bo_enumBoilerTypeSpecific");
    oAddFieldLine(general, row++, QStringLiteral("Art"), m_burner);
    m_heatingOnlyLines += oAddFieldLine(general, row++, QStringLiteral("Vorlauftemperatur"), oNamed(new QLineEdit, "AdvEdit_bo_ntheta_VA"));
    m_heatingOnlyLines += oAddFieldLine(general, row++, QStringLiteral("Rücklauftemperatur"), oNamed(new QLineEdit, "AdvEdit_bo_ntheta_RA"));
    m_principle = oNamed(new QComboBox, "AdvComboBox_bo_enumMultiProcessPrinciple");
    m_principleLabel = qobject_cast<QLabel *>(
        oAddFieldLine(general, row++, QStringLiteral("Betriebsweise kombinierte Erzeuger"), m_principle).first());
    // The boiler reads the operating mode of its unit: a choice here would be dropped, so the list only
    // shows it.
    m_principle->setEnabled(false);
    m_blender = oNamed(new QCheckBox(QStringLiteral("Konstanttemperaturkessel mit Mischer")), "CheckBox_bConstantTemperaturBoilerWithBlender");
    general->addWidget(m_blender, row++, 0, 1, 3);
    general->addWidget(oNamed(new QCheckBox(QStringLiteral("Elektrische Kesselregelung vorhanden")), "CheckBox_bo_bElectronicBoilerControl"),
                       row++, 0, 1, 3);
    general->addWidget(oNamed(new QCheckBox(QStringLiteral("Kesselwirkungsgrad aus Abgasverlusten")), "CheckBox_bo_bq_A"), row++, 0, 1, 3);
    oAddFieldLine(general, row++, QStringLiteral("Messwert Abgasverlust"), oNamed(new QLineEdit, "AdvEdit_bo_nq_A"), QStringLiteral("[-]"));
    m_pumpManagement = oNamed(new QComboBox, "AdvComboBox_enmuPumpManagement");
    oAddFieldLine(general, row++, QStringLiteral("Pumpenmanagement"), m_pumpManagement);

    QGridLayout *bounds = oAddGroup("GroupBox_Bounds", QStringLiteral(" Randbedingungen "));
    row = 0;
    for (const PairLine &line : kPairLines) {
        auto *box = oNamed(new QCheckBox(QString::fromUtf8(line.boxCaption)), line.box);
        bounds->addWidget(box, row++, 0, 1, 3);
        QList<QWidget *> widgets = oAddFieldLine(bounds, row++, QString::fromUtf8(line.caption), oNamed(new QLineEdit, line.edit),
                                                 QString::fromUtf8(line.unit));
        if (line.heatingOnly)
            m_heatingOnlyLines += widgets << box;
    }

    m_pairs = new StandardPairs(this, kPairs);
    for (const StandardPair &pair : kPairs)
        connect(findChild<QCheckBox *>(QLatin1String(pair.box)), &QCheckBox::clicked, this, [this] { m_pairs->apply(); });
    pWatchControls();
    // The choice is the whole edit: the kind is stored with it, so editing ends there too.
    connect(m_kind, &QComboBox::activated, this, [this] {
        pBoilerTypeRule();
        pSetEditState(false);
    });
    connect(m_subKind, &QComboBox::activated, this, [this] {
        pWriteSubType();
        pSetEditState(false);
    });
    connect(m_burner, &QComboBox::activated, this, [this] {
        pWriteBurnerType();
        pSetEditState(false);
    });
}

TQDGeneratorTypeBoiler *TFrameGener62BoilerParameter::oGetBoiler() const
{
    return qobject_cast<TQDGeneratorTypeBoiler *>(oGetShown());
}

void TFrameGener62BoilerParameter::pPrepare()
{
    TFrameGener62Parameter::pPrepare();
    if (TQDGeneratorTypeBoiler *boiler = oGetBoiler())
        pSetDHWOnlyLayout(boiler->bIsDHWOnlyGenerator());
}

void TFrameGener62BoilerParameter::pLoadFromObject()
{
    TFrameGener62Parameter::pLoadFromObject();
    pLoadBoiler(oGetBoiler());
}

void TFrameGener62BoilerParameter::pSetDHWOnlyLayout(bool bIsDHWOnlyGenerator)
{
    pSetLineVisible(m_heatingOnlyLines, !bIsDHWOnlyGenerator);
}

void TFrameGener62BoilerParameter::pLoadBoiler(TQDGeneratorTypeBoiler *boiler)
{
    if (!boiler)
        return;
    pSetDHWOnlyLayout(boiler->bIsDHWOnlyGenerator());
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDGeneratorHeat *generator = boiler->oGetGenerator();
    QList<int> kinds = boiler->boilerTypes();
    if (generator && int(generator->GeteGenerationType()) == 12)
        kinds.removeIf([](int kind) { return kind == 6 || kind == 7; });
    pFillEnumCombo(m_kind, oOwnedEnumeration(boiler, "TQDBoilerType"), kinds);
    pSelectOrdinal(m_kind, int(boiler->GeteBoilerType()));
    pBoilerTypeRule();

    const bool combined = generator && generator->GetbHeatingAndDHW();
    if (combined && m_principle->count() == 0)
        pFillEnumComboExcept(m_principle, boiler->GetoMultiProcessPrinciple(), {});
    pSelectOrdinal(m_principle, boiler->GeteMultiProcessPrinciple());
    m_principle->setVisible(combined);
    m_principleLabel->setVisible(combined);

    pFillEnumComboExcept(m_pumpManagement, oOwnedEnumeration(boiler, "TQDPumpManagement"), {});
    oGetBinder()->load(boiler, kBindings);
    m_pairs->apply();
}

void TFrameGener62BoilerParameter::pBoilerTypeRule()
{
    TQDGeneratorTypeBoiler *boiler = oGetBoiler();
    if (!boiler)
        return;
    // Also while filling: a stored kind the list does not offer becomes kind 0.
    boiler->SeteBoilerType(KXEnums::QDBoilerType(m_kind->currentIndex() < 0 ? 0 : m_kind->currentData().toInt()));
    const bool dhwOnly = boiler->bIsDHWOnlyGenerator();
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_subKind->clear();
        m_subKind->setEnabled(false);
        m_burner->clear();
        m_burner->setEnabled(false);
        m_blender->setEnabled(!dhwOnly);
        const char *subClass = nullptr;
        const QList<int> subKinds = boiler->boilerSubTypes(&subClass);
        pFillEnumCombo(m_subKind, subClass ? oOwnedEnumeration(boiler, subClass) : nullptr, subKinds);
        m_subKind->setCurrentIndex(m_subKind->count() > 0 ? 0 : -1);

        const bool burner = boiler->bStandardAuxiliaryPowerAfter1993();
        const int kind = int(boiler->GeteBoilerType());
        switch (kind) {
        case 2:
        case 3: pSelectOrdinal(m_subKind, int(boiler->GeteStandardLowTemperatureBoiler())); break;
        case 4:
            pSelectOrdinal(m_subKind, int(boiler->GeteConsideringBoiler()));
            if (burner) {
                pFillEnumComboExcept(m_burner, oOwnedEnumeration(boiler, "TQDCondensingBurnerType"), {});
                pSelectOrdinal(m_burner, int(boiler->GeteCondensingBurnerType()));
            }
            break;
        case 5:
            pSelectOrdinal(m_subKind, int(boiler->GeteBiomassBoiler()));
            // The model dropped the standard part-load ratio with the change to this kind.
            oGetBinder()->reload(findChild<QWidget *>(QStringLiteral("CheckBox_bo_bbeta_k_pl")));
            oGetBinder()->reload(findChild<QWidget *>(QStringLiteral("AdvEdit_bo_nbeta_k_pl")));
            m_pairs->apply();
            if (burner) {
                pFillEnumComboExcept(m_burner, oOwnedEnumeration(boiler, "TQDBiomassBurnerType"), {});
                pSelectOrdinal(m_burner, int(boiler->GeteBiomassBurnerType()));
            }
            break;
        case 6:
        case 7:
            pSelectOrdinal(m_subKind, int(boiler->GeteCirculatoryWaterHeater()));
            if (kind == 7 && burner) {
                pFillEnumComboExcept(m_burner, oOwnedEnumeration(boiler, "TQDCondensingBurnerType"), {});
                pSelectOrdinal(m_burner, int(boiler->GeteCondensingBurnerType()));
            }
            break;
        default: break;
        }
        m_subKind->setEnabled(kind >= 2 && m_subKind->count() > 0);
        m_burner->setEnabled(m_burner->count() > 0);
    }
    if (m_subKind->isEnabled()) {
        if (m_subKind->currentIndex() < 0)
            m_subKind->setCurrentIndex(0);
        pWriteSubType();
        m_subKindLabel->setText(PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_KindOf"), QStringLiteral("Art %1"))
                                    .arg(m_kind->currentText()));
    } else {
        m_subKind->setCurrentIndex(-1);
        m_subKindLabel->clear();
    }
    if (!bSuppressEvents)
        pSetEditState(true);
}

void TFrameGener62BoilerParameter::pWriteSubType()
{
    TQDGeneratorTypeBoiler *boiler = oGetBoiler();
    if (bSuppressEvents || !boiler || m_subKind->currentIndex() < 0)
        return;
    const int value = m_subKind->currentData().toInt();
    switch (int(boiler->GeteBoilerType())) {
    case 2:
    case 3: boiler->SeteStandardLowTemperatureBoiler(KXEnums::QDStandardLowTemperatureBoiler(value)); break;
    case 4: boiler->SeteConsideringBoiler(KXEnums::QDConsideringBoiler(value)); break;
    case 5: boiler->SeteBiomassBoiler(KXEnums::QDBiomassBoiler(value)); break;
    case 6:
    case 7: boiler->SeteCirculatoryWaterHeater(KXEnums::QDCirculatoryWaterHeater(value)); break;
    default: break;
    }
}

void TFrameGener62BoilerParameter::pWriteBurnerType()
{
    TQDGeneratorTypeBoiler *boiler = oGetBoiler();
    if (bSuppressEvents || !boiler || m_burner->currentIndex() < 0)
        return;
    const int value = m_burner->currentData().toInt();
    const int kind = int(boiler->GeteBoilerType());
    if (kind == 4 || kind == 7)
        boiler->SeteCondensingBurnerType(KXEnums::QDCondensingBurnerType(value));
    else if (kind == 5)
        boiler->SeteBiomassBurnerType(KXEnums::QDBiomassBurnerType(value));
}

#include "moc_TBAGener62BoilerParameter.cpp"
