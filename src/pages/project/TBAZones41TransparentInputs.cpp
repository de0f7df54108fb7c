// The inputs of windows, roof lights and lighting domains on the construction-elements page, with the
// geometry of a window (sill, lintel, width and area kept consistent) and the area and share of a domain.

#include "TBAZones41ConstructionElements.h"
#include "TBAZones41InputLines.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "TQDConstructionElement.h"
#include "TQDKernelProfile.h"
#include "TQDLighteningDomain.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <span>

using namespace ConstructionElementInputs;

namespace {

using Type = KXEnums::QDConstructionType;

const PageBinding kWindowBindings[] = {
    {"AdvEdit_aNameTransparent", "aName"},
    {"AdvComboBox_eInclinesTransparent", "eInclines"},
    {"AdvComboBox_eOrientationTransparent", "eOrientation"},
    {"AdvComboBox_eConstructionConsiderAs", "eConstructionConsiderAs", -1, WriteOn::Leave},
    {"AdvEdit_nOrigin_fh", "nOrigin_fh", 3},
    {"AdvEdit_nOrigin_y", "nOrigin_y", 3},
    {"AdvEdit_nfw", "nfw", 3},
    {"AdvEdit_nA_Transparent", "nArea", 3},
    {"AdvEdit_iQuantity", "iQuantity"},
    {"AdvEdit_nU_Transparent", "nU_Transparent", 2},
    {"CheckBox_bUseWhichObstruction", "bUseWhichObstruction"},
    {"AdvEdit_ngamma_V_hA_trans", "ngamma_V_hA", 2},
    {"AdvEdit_ngamma_V_vA_left_trans", "ngamma_V_vA_left", 2},
    {"AdvEdit_ngamma_V_vA_right_trans", "ngamma_V_vA_right", 2},
    {"AdvEdit_ngamma_V_lV_trans", "ngamma_V_lV", 2},
};

// The four shading angles of a window, the last lines of its table: the enclosing element's properties of
// the same names are taken over while the box is ticked.
const std::span<const PageBinding> kWindowAngles = std::span<const PageBinding>(kWindowBindings).last(4);

// Both kinds of roof light: the tab of the other kind is hidden, so its controls are never edited.
const PageBinding kRoofLightBindings[] = {
    {"AdvEdit_aNameRoofLight", "aName"},
    {"AdvEdit_nRoofArea", "nArea", 2},
    {"AdvEdit_QuantityRoofLights", "iQuantityRoofLights"},
    {"AdvEdit_nkObl1", "nkObl1", 2},
    {"AdvEdit_nkObl2", "nKobl2", 2},
    {"AdvEdit_nkObl3", "nKobl3", 2},
    {"AdvEdit_RoofLichtLengthDown", "na_RB", 2},
    {"AdvEdit_RoofLichtWidthDown", "nb_RB", 2},
    {"AdvEdit_RoofLichtLengthUp", "na_s", 2},
    {"AdvEdit_RoofLichtWidthUp", "nb_S", 2},
    {"AdvEdit_RoofLichtCrownHeight", "nh_S", 2},
    {"AdvEdit_RoofLightSlope", "ngamma_W", 2},
    {"AdvComboBox_eRoofLightDomeRefValue", "eRoofLightDomeRefValue", -1, WriteOn::Change},
    {"AdvComboBox_OrientationShed", "eOrientation"},
    {"AdvEdit_RoofShedWidth", "nb_RB", 2},
    {"AdvEdit_RoofShedHeight", "nh_G", 2},
    {"AdvEdit_RoofShedSlopeOpaque", "ngamma_W", 2},
    {"AdvEdit_RoofShedSlopeTransparent", "ngamma_f", 2},
    {"AdvEdit_RoofShedHeightTransparent", "nh_W", 2},
};

// The values whose change alters a roof light's area: the tree and the area field follow them.
const char *const kRoofLightAreaInputs[] = {"AdvEdit_QuantityRoofLights", "AdvEdit_RoofShedWidth",
                                            "AdvEdit_RoofShedHeight", "AdvEdit_RoofShedSlopeOpaque",
                                            "AdvEdit_RoofShedSlopeTransparent", "AdvEdit_RoofShedHeightTransparent"};

const PageBinding kDomainBindings[] = {
    {"AdvEdit_aNameLightingDomain", "aName"},
};

QLineEdit *shown(QLineEdit *edit)
{
    display(edit)->setReadOnly(true);
    return edit;
}

QLineEdit *withText(const char *text)
{
    auto *edit = new QLineEdit;
    edit->setText(QString::fromUtf8(text));
    return edit;
}

bool bIsOneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names)
        if (name == QLatin1String(candidate))
            return true;
    return false;
}

// The fixed-point value a page field holds; 0 for a text that reads as no number.
TKXCurrency fieldValue(const QLineEdit *edit)
{
    qint64 raw = 0;
    if (!edit || !NameValueCodec::bParseFixed(edit->text(), raw, NameValueCodec::NumberSyntax::Field))
        return {};
    return TKXCurrency::fromRaw(raw);
}

} // namespace

// ---- building the tabs ----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::buildTransparentTabs()
{
    QGridLayout *grid = oGetTabGrid(control<QWidget>("AdvOfficePage_AllgemeinDomain"));
    addInput(grid, "AdvEdit_aNameLightingDomain", new QLineEdit, QStringLiteral("Bezeichnung Beleuchtungsbereich"));
    addInput(grid, "AdvComboBox_eUserProfile", new QComboBox, QStringLiteral("Nutzungsprofil"));
    if (auto *label = control<QLabel>("Label_AdvComboBox_eUserProfile"))
        label->setObjectName(QStringLiteral("Label_DomainProfil"));
    addInput(grid, "AdvEdit_nAreaLightingDomain", new QLineEdit, QStringLiteral("Fläche"), QStringLiteral("[m²]"));
    addInput(grid, "AdvEdit_nPartZoneArea", new QLineEdit, QStringLiteral("Anteil an der Zonenfläche"), QStringLiteral("[%]"));

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_TransAllgemein"));
    addInput(grid, "AdvEdit_aNameTransparent", new QLineEdit, QStringLiteral("Bezeichnung Bauteil"));
    addInput(grid, "AdvComboBox_eInclinesTransparent", new QComboBox, QStringLiteral("Neigung"), QStringLiteral("[°]"))->setEnabled(false);
    addInput(grid, "AdvComboBox_eOrientationTransparent", new QComboBox, QStringLiteral("Ausrichtung"))->setEnabled(false);
    addInput(grid, "AdvComboBox_eConstructionConsiderAs", new QComboBox, QStringLiteral("Berücks. bei Beleuchtung"));
    addInput(grid, "AdvEdit_nOrigin_fh", shown(new QLineEdit), QStringLiteral("Sturzhöhe"), QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_nOrigin_y", new QLineEdit, QStringLiteral("Brüstungshöhe"), QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_nWindowHeight", new QLineEdit, QStringLiteral("Fensterhöhe"), QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_nfw", new QLineEdit, QStringLiteral("Fensterbreite"), QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_nA_Transparent", shown(new QLineEdit), QStringLiteral("Fensterfläche: "), QStringLiteral("[m²]"));
    addInput(grid, "AdvEdit_iQuantity", new QLineEdit, QStringLiteral("Anzahl: "));
    addInput(grid, "AdvEdit_GeneralArea", shown(new QLineEdit), QStringLiteral("Gesamtfläche: "), QStringLiteral("[m²]"));
    addInput(grid, "AdvEdit_nU_Transparent", shown(new QLineEdit), QStringLiteral("U-Wert"), QStringLiteral("[W/m²K]"));
    addInput(grid, "AdvEdit_nG_tot", shown(new QLineEdit), QStringLiteral("g-total"));
    addInput(grid, "AdvEdit_nG_Perpendicular", shown(new QLineEdit), QStringLiteral("g-senkrecht"));
    addInput(grid, "AdvComboBox_enumGlazing", new QComboBox, QStringLiteral("Verglasung"))->setEnabled(false);

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_TransVerschattung"));
    auto *note = new QLabel(QStringLiteral("Die Verschattung des Shed-Fensters wird bei der lichttechnischen Berechnung "
                                           "nicht berücksichtigt"));
    note->setObjectName(QStringLiteral("Label_ShedObstruction"));
    note->setWordWrap(true);
    grid->addWidget(note, grid->rowCount(), 0, 1, 3);
    addInput(grid, "CheckBox_bUseWhichObstruction", new QCheckBox,
         QStringLiteral("Verschattungsparameter aus umgebenden Bauteil verwenden"));
    addInput(grid, "AdvEdit_ngamma_V_hA_trans", new QLineEdit, QStringLiteral("horizontale Auskragung"), QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_ngamma_V_vA_left_trans", new QLineEdit, QStringLiteral("vertikale Auskragung links"), QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_ngamma_V_vA_right_trans", new QLineEdit, QStringLiteral("vertikale Auskragung rechts"),
         QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_ngamma_V_lV_trans", new QLineEdit, QStringLiteral("linearer Verbauungshöhenwinkel"), QStringLiteral("[°]"));

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_General_RoofLight"));
    addInput(grid, "AdvEdit_aNameRoofLight", new QLineEdit, QStringLiteral("Bezeichnung Bauteil"));
    addInput(grid, "AdvEdit_nRoofArea", new QLineEdit, QStringLiteral("Dachoberlichtfläche"), QStringLiteral("[m²]"));
    addInput(grid, "AdvEdit_QuantityRoofLights", new QLineEdit, QStringLiteral("Anzahl Dachoberlichter"), QStringLiteral("[-]"));
    addInput(grid, "AdvEdit_nkObl1", new QLineEdit, QStringLiteral("Minderungsfaktor für Versprossung"), QStringLiteral("[-]"));
    addInput(grid, "AdvEdit_nkObl2", new QLineEdit, QStringLiteral("Minderungsfaktor für nicht senkrechten Lichteinfall"),
         QStringLiteral("[-]"));
    addInput(grid, "AdvEdit_nkObl3", new QLineEdit, QStringLiteral("Minderungsfaktor für Verschmutzung"), QStringLiteral("[-]"));

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_Construction_Domelight"));
    addInput(grid, "AdvEdit_RoofLichtLengthDown", withText("2,00"), QStringLiteral("Länge Dachöffnung, ohne Aufsetzkranz"),
         QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_RoofLichtWidthDown", withText("1,00"), QStringLiteral("Breite Dachöffnung, ohne Aufsetzkranz"),
         QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_RoofLichtLengthUp", withText("1,50"), QStringLiteral("Länge obere Öffnung, mit Aufsetzkranz"),
         QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_RoofLichtWidthUp", withText("1,00"), QStringLiteral("Breite obere Dachöffnung, mit Aufsetzkranz"),
         QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_RoofLichtCrownHeight", withText("2,00"), QStringLiteral("Höhe Aufsetzkranz"), QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_RoofLightSlope", withText("90,00"), QStringLiteral("Neigungswinkel Aufsetzkranz"), QStringLiteral("[°]"));
    addInput(grid, "AdvComboBox_eRoofLightDomeRefValue", new QComboBox, QStringLiteral("Aufbau, Werkstoffe, Einfärbung"));

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_Construction_Shed"));
    addInput(grid, "AdvComboBox_OrientationShed", new QComboBox, QStringLiteral("Orientierung des Shedoberlichts"));
    addInput(grid, "AdvEdit_RoofShedWidth", withText("10,00"), QStringLiteral("Breite der Lichteintrittsöffnung"), QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_RoofShedHeight", withText("1,00"), QStringLiteral("Höhe der Lichteintrittsöffnung"), QStringLiteral("[m]"));
    addInput(grid, "AdvEdit_RoofShedSlopeOpaque", withText("30,00"), QStringLiteral("Neigungswinkel geschlossener Shedschenkel "),
         QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_RoofShedSlopeTransparent", withText("60,00"),
         QStringLiteral("Neigungswinkel transparenter Shedschenkel "), QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_RoofShedHeightTransparent", withText("1,00"), QStringLiteral("Höhe des transparenten Shedschenkels"),
         QStringLiteral("[m]"));

    m_windowBinder = new PageBinder(this, &bSuppressEvents);
    m_roofBinder = new PageBinder(this, &bSuppressEvents);
    m_domainBinder = new PageBinder(this, &bSuppressEvents);
    for (PageBinder *binder : {m_windowBinder, m_roofBinder, m_domainBinder})
        connect(binder, &PageBinder::written, this, &TFrameZones41ConstructionElements::OnTransparentWritten);
    // The fields that are no property of their own run their rules on exit.
    const auto onExit = [this](const char *name, void (TFrameZones41ConstructionElements::*rule)()) {
        connect(control<QLineEdit>(name), &QLineEdit::editingFinished, this, [this, rule] {
            if (!bSuppressEvents)
                (this->*rule)();
        });
    };
    onExit("AdvEdit_nWindowHeight", &TFrameZones41ConstructionElements::AdvEdit_nWindowHeightExit);
    onExit("AdvEdit_nAreaLightingDomain", &TFrameZones41ConstructionElements::AdvEdit_nAreaLightingDomainExit);
    onExit("AdvEdit_nPartZoneArea", &TFrameZones41ConstructionElements::AdvEdit_nPartZoneAreaExit);
    connect(control<QComboBox>("AdvComboBox_eUserProfile"), &QComboBox::activated, this, [this] {
        auto *combo = control<QComboBox>("AdvComboBox_eUserProfile");
        auto *profile = qobject_cast<TQDKernelProfile *>(combo->currentData().value<QObject *>());
        if (bSuppressEvents || !m_domain || !profile)
            return;
        m_domain->SetaProfileGUID(profile->GetaGUID());
        pClearInfo();
    });
}

// ---- windows --------------------------------------------------------------------------------------------

TKXCurrency TFrameZones41ConstructionElements::nShownNumber(const char *name) const
{
    return fieldValue(control<QLineEdit>(name));
}

void TFrameZones41ConstructionElements::pShowWindowHeight()
{
    if (!m_window)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const TKXCurrency height = m_window->GetnOrigin_fh() - m_window->GetnOrigin_y();
    control<QLineEdit>("AdvEdit_nWindowHeight")->setText(NameValueCodec::strFormatFixed(height.raw(), 3));
    m_windowBinder->reload(control<QWidget>("AdvEdit_nOrigin_fh"));
    m_windowBinder->reload(control<QWidget>("AdvEdit_nOrigin_y"));
    m_windowBinder->reload(control<QWidget>("AdvEdit_nfw"));
}

void TFrameZones41ConstructionElements::pWindowAreaRule()
{
    TQDConstructionElement *window = m_window;
    if (!window)
        return;
    TKXCurrency area = (window->GetnOrigin_fh() - window->GetnOrigin_y()) * window->Getnfw().toDouble();
    if (area < TKXCurrency())
        area = TKXCurrency();
    window->SetnArea(area);
    pShowWindowTotal();
}

void TFrameZones41ConstructionElements::pShowWindowTotal()
{
    TQDConstructionElement *window = m_window;
    if (!window)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_windowBinder->reload(control<QWidget>("AdvEdit_nA_Transparent"));
    const qint64 total = window->GetnArea().raw() * window->GetiQuantity();
    control<QLineEdit>("AdvEdit_GeneralArea")->setText(NameValueCodec::strFormatFixed(total, 2));
    pRepaintSelected();
}

void TFrameZones41ConstructionElements::pLoadWindow(TQDConstructionElement *window)
{
    if (!window)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_window = window;
    auto *inclines = control<QComboBox>("AdvComboBox_eInclinesTransparent");
    if (inclines->count() == 0) {
        PageHelpers::pFillComboFromEnum(inclines, window->oGetEnumeration("eInclines"));
        PageHelpers::pFillComboFromEnum(control<QComboBox>("AdvComboBox_eOrientationTransparent"), window->GetoOrientation());
        PageHelpers::pFillComboFromEnum(control<QComboBox>("AdvComboBox_eConstructionConsiderAs"),
                                        window->oGetEnumeration("eConstructionConsiderAs"));
    }
    pShowDetailTabs(WindowDetails, window);
    control<QWidget>("Label_ShedObstruction")->setVisible(window->bIsInRoofLight(false));
    m_windowBinder->load(window, kWindowBindings);
    CheckBox_bUseWhichObstructionClick();
    pShowWindowHeight();
    const qint64 total = window->GetnArea().raw() * window->GetiQuantity();
    control<QLineEdit>("AdvEdit_GeneralArea")->setText(NameValueCodec::strFormatFixed(total, 2));
    const int incline = int(window->GeteInclines());
    pSetInputShown("AdvComboBox_eConstructionConsiderAs", incline >= 1 && incline <= 3);
}

void TFrameZones41ConstructionElements::AdvEdit_nOrigin_yExit()
{
    if (!m_window)
        return;
    m_window->SetnOrigin_fh(m_window->GetnOrigin_y() + nShownNumber("AdvEdit_nWindowHeight"));
    pShowWindowHeight();
    pWindowAreaRule();
}

void TFrameZones41ConstructionElements::AdvEdit_nWindowHeightExit()
{
    TQDConstructionElement *window = m_window;
    if (!window)
        return;
    const TKXCurrency height = nShownNumber("AdvEdit_nWindowHeight");
    window->SetnOrigin_fh(window->GetnOrigin_y() + height);
    // An area from the calculator stays: the width gives way.
    if (window->bHasAreaCalculatorRows() && height != TKXCurrency())
        window->Setnfw(window->GetnArea() / height.toDouble());
    pShowWindowHeight();
    pWindowAreaRule();
}

void TFrameZones41ConstructionElements::AdvEdit_nfwExit()
{
    TQDConstructionElement *window = m_window;
    if (!window)
        return;
    const TKXCurrency width = window->Getnfw();
    if (window->bHasAreaCalculatorRows() && width != TKXCurrency())
        window->SetnOrigin_fh(window->GetnArea() / width.toDouble() + window->GetnOrigin_y());
    pShowWindowHeight();
    pWindowAreaRule();
}

void TFrameZones41ConstructionElements::pCommitNumber(const char *name, const TKXCurrency &value)
{
    auto *edit = control<QLineEdit>(name);
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        edit->setText(NameValueCodec::strFormatFixed(value.raw(), 3));
    }
    if (qstrcmp(name, "AdvEdit_nWindowHeight") == 0) {
        AdvEdit_nWindowHeightExit();
    } else if (qstrcmp(name, "AdvEdit_nOrigin_y") == 0) {
        m_window->SetnOrigin_y(value);
        AdvEdit_nOrigin_yExit();
    } else if (qstrcmp(name, "AdvEdit_nfw") == 0) {
        m_window->Setnfw(value);
        AdvEdit_nfwExit();
    }
}

void TFrameZones41ConstructionElements::pTakeWindowArea(const TKXCurrency &area)
{
    TQDConstructionElement *window = m_window;
    if (!window)
        return;
    window->SetnArea(area);
    if (nShownNumber("AdvEdit_nWindowHeight") <= TKXCurrency())
        pCommitNumber("AdvEdit_nWindowHeight", TKXCurrency(1.7));
    if (window && window->GetnOrigin_y() <= TKXCurrency())
        pCommitNumber("AdvEdit_nOrigin_y", TKXCurrency(0.8));
    const TKXCurrency height = window->GetnOrigin_fh() - window->GetnOrigin_y();
    if (height != TKXCurrency())
        pCommitNumber("AdvEdit_nfw", window->GetnArea() / height.toDouble());
    pWindowAreaRule();
}

void TFrameZones41ConstructionElements::CheckBox_bUseWhichObstructionClick()
{
    TQDConstructionElement *window = m_window;
    if (!window)
        return;
    if (!bSuppressEvents)
        pSetModified(true);
    const bool fromHost = window->GetbUseWhichObstruction();
    for (const PageBinding &angle : kWindowAngles)
        control<QWidget>(angle.control)->setEnabled(!fromHost);
    TQDConstructionElement *host = window->oGetHost();
    if (!fromHost || !host)
        return;
    // The enclosing element's angles are the window's.
    for (const PageBinding &angle : kWindowAngles) {
        const QVariant value = host->property(angle.property);
        window->setProperty(angle.property, value);
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_windowBinder->reload(control<QWidget>(angle.control));
    }
}

// ---- roof lights ----------------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pLoadRoofLight(TQDConstructionElement *roofLight)
{
    if (!roofLight)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_roofLight = roofLight;
    const bool shed = roofLight->bIsOfType(Type::ShedRoofLight);
    auto *orientations = control<QComboBox>("AdvComboBox_OrientationShed");
    if (orientations->count() == 0) {
        PageHelpers::pFillComboFromEnum(orientations, roofLight->GetoOrientation());
        orientations->removeItem(0);
        PageHelpers::pFillComboFromEnum(control<QComboBox>("AdvComboBox_eRoofLightDomeRefValue"),
                                        roofLight->GetoRoofLightDomeRefValue());
    }
    pShowDetailTabs(shed ? ShedDetails : DomeDetails, roofLight);
    m_roofBinder->load(roofLight, kRoofLightBindings);
}

void TFrameZones41ConstructionElements::pRepaintRoofLight()
{
    QTreeWidgetItem *node = oNodeOf(m_roofLight);
    if (!node)
        return;
    pPaintNode(node);
    for (QTreeWidgetItemIterator it(node); *it; ++it) {
        if (*it != node && !node->isExpanded() && (*it)->parent() == node->parent())
            break;
        pPaintNode(*it);
    }
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_roofBinder->reload(control<QWidget>("AdvEdit_nRoofArea"));
}

// ---- lighting domains -----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pShowDomainValues()
{
    if (!m_domain)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    control<QLineEdit>("AdvEdit_nAreaLightingDomain")->setText(NameValueCodec::strFormatFixed(m_domain->GetnArea().raw(), 2));
    control<QLineEdit>("AdvEdit_nPartZoneArea")
        ->setText(NameValueCodec::strFormatFixed(m_domain->GetnPartZoneArea().raw(), 2));
}

void TFrameZones41ConstructionElements::pLoadDomain(TQDLighteningDomain *domain)
{
    if (!domain)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_domain = domain;
    pShowDetailTabs(DomainDetails);
    m_domainBinder->load(domain, kDomainBindings);
    pShowDomainValues();
    auto *profiles = control<QComboBox>("AdvComboBox_eUserProfile");
    if (TQDKernelProfile *profile = domain->oGetProfile()) {
        const int row = profiles->findData(QVariant::fromValue(static_cast<QObject *>(profile)));
        profiles->setCurrentIndex(row >= 0 ? row : 0);
    }
}

void TFrameZones41ConstructionElements::AdvEdit_nAreaLightingDomainExit()
{
    if (!m_domain)
        return;
    m_domain->pSetAreaWithinZone(nShownNumber("AdvEdit_nAreaLightingDomain"));
    pShowDomainValues();
    pRepaintSelected();
}

void TFrameZones41ConstructionElements::AdvEdit_nPartZoneAreaExit()
{
    if (!m_domain)
        return;
    // A share above the whole zone is refused: the field shows the current share again.
    m_domain->bSetPartZoneAreaWithinZone(nShownNumber("AdvEdit_nPartZoneArea"));
    pShowDomainValues();
    pRepaintSelected();
}

// ---- the user's edits -----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::OnTransparentWritten(QWidget *written)
{
    if (!written || bSuppressEvents)
        return;
    const QString name = written->objectName();
    if (name == QLatin1String("AdvEdit_nOrigin_y")) {
        AdvEdit_nOrigin_yExit();
    } else if (name == QLatin1String("AdvEdit_nfw")) {
        AdvEdit_nfwExit();
    } else if (name == QLatin1String("AdvEdit_iQuantity")) {
        pShowWindowTotal();
    } else if (name == QLatin1String("CheckBox_bUseWhichObstruction")) {
        CheckBox_bUseWhichObstructionClick();
    } else if (name == QLatin1String("AdvComboBox_OrientationShed")) {
        // The shed turns its parts and its window with it: their rows show the new directions too.
        pCoupleInclineToOrientation(m_roofLight);
        pRepaintRoofLight();
    } else if (bIsOneOf(name, {"AdvEdit_aNameTransparent", "AdvEdit_aNameLightingDomain", "AdvEdit_aNameRoofLight",
                               "AdvEdit_nRoofArea"})) {
        pRepaintSelected();
    } else {
        for (const char *input : kRoofLightAreaInputs)
            if (name == QLatin1String(input))
                pRepaintRoofLight();
    }
    pSetModified(false);
}

TQDConstructionElement *TFrameZones41ConstructionElements::oGetWindowElement() const
{
    return m_window;
}

TQDLighteningDomain *TFrameZones41ConstructionElements::oGetDomain() const
{
    return m_domain;
}
