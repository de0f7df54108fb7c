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

#include <span>
#include <vector>

using namespace TechnicsPages;

namespace {

// " Allgemein ". The kind, the burner and the operating mode are the page's own: the page writes the kind's
// choices itself and only shows the unit's operating mode.
constexpr PageBinding kBoilerType{.control = "AdvComboBox_bo_enumBoilerType", .property = nullptr,
    .caption = "Art Kessel (nach gewähltem Energieträger)", .kind = FieldKind::List};
constexpr PageBinding kBurnerType{.control = "AdvComboBox_bo_enumBoilerTypeSpecific", .property = nullptr,
    .caption = "Art", .kind = FieldKind::List};
constexpr PageBinding kSupplyTemperature{.control = "AdvEdit_bo_ntheta_VA", .property = "nTheta_VA", .decimals = 2,
    .caption = "Vorlauftemperatur", .unit = ""};
constexpr PageBinding kReturnTemperature{.control = "AdvEdit_bo_ntheta_RA", .property = "nTheta_RA", .decimals = 2,
    .caption = "Rücklauftemperatur", .unit = ""};
constexpr PageBinding kPrinciple{.control = "AdvComboBox_bo_enumMultiProcessPrinciple", .property = nullptr,
    .caption = "Betriebsweise kombinierte Erzeuger", .kind = FieldKind::List};
constexpr PageBinding kBlender{.control = "CheckBox_bConstantTemperaturBoilerWithBlender",
    .property = "bConstrantTemperatureBoilerWithBlender_Boiler", .caption = "Konstanttemperaturkessel mit Mischer",
    .kind = FieldKind::Box};
constexpr PageBinding kElectronicControl{.control = "CheckBox_bo_bElectronicBoilerControl",
    .property = "bElectricBoilerControl", .caption = "Elektrische Kesselregelung vorhanden", .kind = FieldKind::Box};
constexpr PageBinding kFlueGasLossKnown{.control = "CheckBox_bo_bq_A", .property = "bq_A_alternative",
    .caption = "Kesselwirkungsgrad aus Abgasverlusten", .kind = FieldKind::Box};
constexpr PageBinding kFlueGasLoss{.control = "AdvEdit_bo_nq_A", .property = "nq_A", .decimals = 3,
    .caption = "Messwert Abgasverlust", .unit = "[-]"};
constexpr PageBinding kPumpManagement{.control = "AdvComboBox_enmuPumpManagement", .property = "ePumpManagement",
    .caption = "Pumpenmanagement", .kind = FieldKind::List};

// " Randbedingungen ": each standard box above its own value's line; some lines only for heating.
struct PairLine
{
    PageBinding box;
    PageBinding edit;
    bool heatingOnly;
};

constexpr PairLine kPairLines[] = {
    {{.control = "CheckBox_bo_bQdotN", .property = "bQdotN", .caption = "Standard Kessel-Nennleistung", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_nQdotN", .property = "nQdotN", .decimals = 3, .caption = "Kessel-Nennleistung", .unit = "[kW]"},
     false},
    {{.control = "CheckBox_bo_bq_b70", .property = "bQ_B70", .caption = "Standard Betriebsbereitschaftsverlust", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_nq_b70", .property = "nQ_B70", .decimals = 3, .caption = "Betriebsbereitschaftsverlust", .unit = "[-]"},
     false},
    {{.control = "CheckBox_bo_beta_k_100", .property = "bEta_k_100", .caption = "Standard Kesselwirkungsgrad", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_neta_k_100", .property = "nEta_k_100", .decimals = 3, .caption = "Kesselwirkungsgrad", .unit = "[-]"},
     false},
    {{.control = "CheckBox_bo_bP_aux_100", .property = "bP_Aux_100", .caption = "Standard Leistungsaufnahme ", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_nP_aux_100", .property = "nP_Aux_100", .decimals = 3, .caption = "elektr. Leistungsaufnahme Nennlast", .unit = "[kW]"},
     false},
    {{.control = "CheckBox_bo_bP_aux_SB", .property = "bP_Aux_SB", .caption = "Standard Leistungsaufnahme Schlummerbetrieb", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_nP_aux_SB", .property = "nP_Aux_SB", .decimals = 3, .caption = "Leistungsaufnahme Schlummerbetrieb", .unit = "[kW]"},
     false},
    {{.control = "CheckBox_bo_btheta_g_test_100", .property = "bTheta_g_test_100", .caption = "Standard Prüftemperatur", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_ntheta_g_test_100", .property = "nTheta_g_test_100", .decimals = 3, .caption = "Prüftemperatur bei Nennlast 100 (°C)", .unit = "[°C]"},
     true},
    {{.control = "CheckBox_bo_beta_k_pl", .property = "bEta_k_pl", .caption = "Standard Kesselwirkungsgrad Teillast", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_neta_k_pl", .property = "nEta_k_pl", .decimals = 3, .caption = "Kesselwirkungsgrad bei Teillast", .unit = "[-]"},
     true},
    {{.control = "CheckBox_bo_btheta_g_test_pl", .property = "bTheta_g_test_pl", .caption = "Standard Prüftemperatur Teillast", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_ntheta_g_test_pl", .property = "nTheta_g_test_pl", .decimals = 3, .caption = "Prüftemperatur bei Teillast Test (°C)", .unit = "[°C]"},
     true},
    {{.control = "CheckBox_bo_bbeta_k_pl", .property = "bBeta_k_pl", .caption = "Standard Lastbereich Teillast", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_nbeta_k_pl", .property = "nBeta_k_pl", .decimals = 3, .caption = "Lastbereich Teillast", .unit = "[-]"},
     true},
    {{.control = "CheckBox_bo_bP_aux_pl", .property = "bP_Aux_pl", .caption = "Standard Leistungsaufnahme Teillast", .kind = FieldKind::Box},
     {.control = "AdvEdit_bo_nP_aux_pl", .property = "nP_Aux_pl", .decimals = 3, .caption = "elektr. Leistungsaufnahme Teillast", .unit = "[kW]"},
     true},
};
// The part-load ratio's pair, which the biomass boiler's rule loads again.
constexpr const PairLine &kPartLoadRatio = kPairLines[8];

// The boiler's table: the general fields, the pairs and the boiler control last.
const std::vector<PageBinding> kBindings = [] {
    std::vector<PageBinding> table{kSupplyTemperature, kReturnTemperature, kBlender, kFlueGasLossKnown, kFlueGasLoss,
                                   kPumpManagement};
    for (const PairLine &line : kPairLines)
        table.insert(table.end(), {line.box, line.edit});
    table.push_back(kElectronicControl);
    return table;
}();

const StandardPair kPairs[] = {
    {kPairLines[0].box.control, {kPairLines[0].edit.control}},
    {kPairLines[1].box.control, {kPairLines[1].edit.control}},
    {kPairLines[2].box.control, {kPairLines[2].edit.control}},
    {kPairLines[3].box.control, {kPairLines[3].edit.control}},
    {kPairLines[4].box.control, {kPairLines[4].edit.control}},
    {kPairLines[5].box.control, {kPairLines[5].edit.control}},
    {kPairLines[6].box.control, {kPairLines[6].edit.control}},
    {kPairLines[7].box.control, {kPairLines[7].edit.control}},
    {kPairLines[8].box.control, {kPairLines[8].edit.control}},
    {kPairLines[9].box.control, {kPairLines[9].edit.control}},
    {kFlueGasLossKnown.control, {kFlueGasLoss.control}, true},
};

} // namespace

TBAGener62BoilerParameter::TBAGener62BoilerParameter(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62BoilerParameter::TFrameGener62BoilerParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62Parameter(parent, adapter)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    int row = 0;
    m_kind = oAddFieldLine(general, row++, kBoilerType).list();
    m_subKind = oNamed(new QComboBox, "AdvComboBox_bo_enumBoilerTypeAdditional");
    m_subKindLabel = oNamed(new QLabel, "Label_BoilerTypeAdditional");
    general->addWidget(m_subKindLabel, row, 0);
    general->addWidget(m_subKind, row++, 1);
    m_burner = oAddFieldLine(general, row++, kBurnerType).list();
    m_heatingOnlyLines += oAddFieldLine(general, row++, kSupplyTemperature).widgets();
    m_heatingOnlyLines += oAddFieldLine(general, row++, kReturnTemperature).widgets();
    const FieldLine principle = oAddFieldLine(general, row++, kPrinciple);
    m_principle = principle.list();
    m_principleLabel = principle.caption;
    // The boiler reads the operating mode of its unit: a choice here would be dropped, so the list only
    // shows it.
    m_principle->setEnabled(false);
    m_blender = oAddFieldLine(general, row++, kBlender).box();
    for (const PageBinding &field : {kElectronicControl, kFlueGasLossKnown, kFlueGasLoss})
        oAddFieldLine(general, row++, field);
    m_pumpManagement = oAddFieldLine(general, row++, kPumpManagement).list();

    QGridLayout *bounds = oAddGroup("GroupBox_Bounds", QStringLiteral(" Randbedingungen "));
    row = 0;
    for (const PairLine &line : kPairLines) {
        QWidget *box = oAddFieldLine(bounds, row++, line.box).control;
        QList<QWidget *> widgets = oAddFieldLine(bounds, row++, line.edit).widgets();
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
    oGetBinder()->load(boiler, std::span<const PageBinding>(kBindings));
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
            oGetBinder()->reload(oControlOf<QWidget>(this, kPartLoadRatio.box));
            oGetBinder()->reload(oControlOf<QWidget>(this, kPartLoadRatio.edit));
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
