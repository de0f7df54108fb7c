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

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

using namespace ConstructionElementInputs;

namespace {

using Type = KXEnums::QDConstructionType;

const PageBinding kWindowBindings[] = {
    kWindowName, kWindowInclines, kWindowOrientation, kConsiderAs, kLintel, kSill, kWindowWidth, kWindowArea, kWindowCount,
    kWindowU, kObstructionFromHost, kWindowAngles[0], kWindowAngles[1], kWindowAngles[2], kWindowAngles[3],
};

// Both kinds of roof light: the tab of the other kind is hidden, so its controls are never edited.
const std::vector<PageBinding> kRoofLightBindings = [] {
    std::vector<PageBinding> table{kRoofLightName, kRoofArea, kRoofLightCount};
    table.insert(table.end(), std::begin(kReductionFactors), std::end(kReductionFactors));
    table.insert(table.end(), std::begin(kDomeSizes), std::end(kDomeSizes));
    table.push_back(kDomeBuild);
    table.push_back(kShedOrientation);
    table.insert(table.end(), std::begin(kShedSizes), std::end(kShedSizes));
    return table;
}();

// The sizes of a dome and a shed before a roof light is loaded, in the order of their lines.
const char *const kDomeSizesAtFirst[] = {"2,00", "1,00", "1,50", "1,00", "2,00", "90,00"};
const char *const kShedSizesAtFirst[] = {"10,00", "1,00", "30,00", "60,00", "1,00"};

const PageBinding kDomainBindings[] = {kDomainName};

// A field that only shows a value the page gives it.
QLineEdit *shown(QLineEdit *edit)
{
    display(edit)->setReadOnly(true);
    return edit;
}

// The row is one of the rows (the one written, say).
bool bIsOneOf(const PageBinding &row, std::span<const PageBinding> rows)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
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
    QGridLayout *grid = oTabGrid("AdvOfficePage_AllgemeinDomain");
    addInput(grid, kDomainName);
    addInput(grid, kDomainProfile).caption->setObjectName(QStringLiteral("Label_DomainProfil"));
    addInput(grid, kDomainArea);
    addInput(grid, kDomainShare);

    grid = oTabGrid("AdvOfficePage_TransAllgemein");
    addInput(grid, kWindowName);
    addInput(grid, kWindowInclines).control->setEnabled(false);
    addInput(grid, kWindowOrientation).control->setEnabled(false);
    addInput(grid, kConsiderAs);
    shown(addInput(grid, kLintel).edit());
    addInput(grid, kSill);
    addInput(grid, kWindowHeight);
    addInput(grid, kWindowWidth);
    shown(addInput(grid, kWindowArea).edit());
    addInput(grid, kWindowCount);
    for (const PageBinding &row : {kWindowTotal, kWindowU, kGTotal, kGPerpendicular})
        shown(addInput(grid, row).edit());
    addInput(grid, kGlazing).control->setEnabled(false);

    grid = oTabGrid("AdvOfficePage_TransVerschattung");
    auto *note = new QLabel(QStringLiteral("Die Verschattung des Shed-Fensters wird bei der lichttechnischen Berechnung "
                                           "nicht berücksichtigt"));
    note->setObjectName(QStringLiteral("Label_ShedObstruction"));
    note->setWordWrap(true);
    grid->addWidget(note, grid->rowCount(), 0, 1, 3);
    addInput(grid, kObstructionFromHost);
    for (const PageBinding &row : kWindowAngles)
        addInput(grid, row);

    grid = oTabGrid("AdvOfficePage_General_RoofLight");
    for (const PageBinding &row : {kRoofLightName, kRoofArea, kRoofLightCount})
        addInput(grid, row);
    for (const PageBinding &row : kReductionFactors)
        addInput(grid, row);

    grid = oTabGrid("AdvOfficePage_Construction_Domelight");
    for (std::size_t i = 0; i < std::size(kDomeSizes); ++i)
        addInput(grid, kDomeSizes[i]).edit()->setText(QString::fromUtf8(kDomeSizesAtFirst[i]));
    addInput(grid, kDomeBuild);

    grid = oTabGrid("AdvOfficePage_Construction_Shed");
    addInput(grid, kShedOrientation);
    for (std::size_t i = 0; i < std::size(kShedSizes); ++i)
        addInput(grid, kShedSizes[i]).edit()->setText(QString::fromUtf8(kShedSizesAtFirst[i]));

    m_windowBinder = new PageBinder(this, &bSuppressEvents);
    m_roofBinder = new PageBinder(this, &bSuppressEvents);
    m_domainBinder = new PageBinder(this, &bSuppressEvents);
    for (PageBinder *binder : {m_windowBinder, m_roofBinder, m_domainBinder})
        connect(binder, &PageBinder::written, this, &TFrameZones41ConstructionElements::OnTransparentWritten);
    // The fields that are no property of their own run their rules on exit.
    const auto onExit = [this](const PageBinding &row, void (TFrameZones41ConstructionElements::*rule)()) {
        connect(oControlOf<QLineEdit>(this, row), &QLineEdit::editingFinished, this, [this, rule] {
            if (!bSuppressEvents)
                (this->*rule)();
        });
    };
    onExit(kWindowHeight, &TFrameZones41ConstructionElements::AdvEdit_nWindowHeightExit);
    onExit(kDomainArea, &TFrameZones41ConstructionElements::AdvEdit_nAreaLightingDomainExit);
    onExit(kDomainShare, &TFrameZones41ConstructionElements::AdvEdit_nPartZoneAreaExit);
    connect(oControlOf<QComboBox>(this, kDomainProfile), &QComboBox::activated, this, [this] {
        auto *combo = oControlOf<QComboBox>(this, kDomainProfile);
        auto *profile = qobject_cast<TQDKernelProfile *>(combo->currentData().value<QObject *>());
        if (bSuppressEvents || !m_domain || !profile)
            return;
        m_domain->SetaProfileGUID(profile->GetaGUID());
        pClearInfo();
    });
}

// ---- windows --------------------------------------------------------------------------------------------

TKXCurrency TFrameZones41ConstructionElements::nShownNumber(const PageBinding &row) const
{
    return fieldValue(oControlOf<QLineEdit>(this, row));
}

void TFrameZones41ConstructionElements::pShowWindowHeight()
{
    if (!m_window)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const TKXCurrency height = m_window->GetnOrigin_fh() - m_window->GetnOrigin_y();
    oControlOf<QLineEdit>(this, kWindowHeight)->setText(NameValueCodec::strFormatFixed(height.raw(), kWindowHeight.decimals));
    for (const PageBinding &row : {kLintel, kSill, kWindowWidth})
        m_windowBinder->reload(oControlOf<QWidget>(this, row));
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
    m_windowBinder->reload(oControlOf<QWidget>(this, kWindowArea));
    const qint64 total = window->GetnArea().raw() * window->GetiQuantity();
    oControlOf<QLineEdit>(this, kWindowTotal)->setText(NameValueCodec::strFormatFixed(total, kWindowTotal.decimals));
    pRepaintSelected();
}

void TFrameZones41ConstructionElements::pLoadWindow(TQDConstructionElement *window)
{
    if (!window)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_window = window;
    auto *inclines = oControlOf<QComboBox>(this, kWindowInclines);
    if (inclines->count() == 0) {
        PageHelpers::pFillComboFromEnum(inclines, window->oGetEnumeration("eInclines"));
        PageHelpers::pFillComboFromEnum(oControlOf<QComboBox>(this, kWindowOrientation), window->GetoOrientation());
        PageHelpers::pFillComboFromEnum(oControlOf<QComboBox>(this, kConsiderAs),
                                        window->oGetEnumeration("eConstructionConsiderAs"));
    }
    pShowDetailTabs(WindowDetails, window);
    control<QWidget>("Label_ShedObstruction")->setVisible(window->bIsInRoofLight(false));
    m_windowBinder->load(window, kWindowBindings);
    CheckBox_bUseWhichObstructionClick();
    pShowWindowHeight();
    const qint64 total = window->GetnArea().raw() * window->GetiQuantity();
    oControlOf<QLineEdit>(this, kWindowTotal)->setText(NameValueCodec::strFormatFixed(total, kWindowTotal.decimals));
    const int incline = int(window->GeteInclines());
    pSetInputShown(kConsiderAs, incline >= 1 && incline <= 3);
}

void TFrameZones41ConstructionElements::AdvEdit_nOrigin_yExit()
{
    if (!m_window)
        return;
    m_window->SetnOrigin_fh(m_window->GetnOrigin_y() + nShownNumber(kWindowHeight));
    pShowWindowHeight();
    pWindowAreaRule();
}

void TFrameZones41ConstructionElements::AdvEdit_nWindowHeightExit()
{
    TQDConstructionElement *window = m_window;
    if (!window)
        return;
    const TKXCurrency height = nShownNumber(kWindowHeight);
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

void TFrameZones41ConstructionElements::pCommitNumber(const PageBinding &row, const TKXCurrency &value)
{
    auto *edit = oControlOf<QLineEdit>(this, row);
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        edit->setText(NameValueCodec::strFormatFixed(value.raw(), row.decimals));
    }
    if (row == kWindowHeight) {
        AdvEdit_nWindowHeightExit();
    } else if (row == kSill) {
        m_window->SetnOrigin_y(value);
        AdvEdit_nOrigin_yExit();
    } else if (row == kWindowWidth) {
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
    if (nShownNumber(kWindowHeight) <= TKXCurrency())
        pCommitNumber(kWindowHeight, TKXCurrency(1.7));
    if (window && window->GetnOrigin_y() <= TKXCurrency())
        pCommitNumber(kSill, TKXCurrency(0.8));
    const TKXCurrency height = window->GetnOrigin_fh() - window->GetnOrigin_y();
    if (height != TKXCurrency())
        pCommitNumber(kWindowWidth, window->GetnArea() / height.toDouble());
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
        oControlOf<QWidget>(this, angle)->setEnabled(!fromHost);
    TQDConstructionElement *host = window->oGetHost();
    if (!fromHost || !host)
        return;
    // The enclosing element's angles are the window's.
    for (const PageBinding &angle : kWindowAngles) {
        const QVariant value = host->property(angle.property);
        window->setProperty(angle.property, value);
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_windowBinder->reload(oControlOf<QWidget>(this, angle));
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
    auto *orientations = oControlOf<QComboBox>(this, kShedOrientation);
    if (orientations->count() == 0) {
        PageHelpers::pFillComboFromEnum(orientations, roofLight->GetoOrientation());
        orientations->removeItem(0);
        PageHelpers::pFillComboFromEnum(oControlOf<QComboBox>(this, kDomeBuild),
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
    m_roofBinder->reload(oControlOf<QWidget>(this, kRoofArea));
}

// ---- lighting domains -----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pShowDomainValues()
{
    if (!m_domain)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    oControlOf<QLineEdit>(this, kDomainArea)
        ->setText(NameValueCodec::strFormatFixed(m_domain->GetnArea().raw(), kDomainArea.decimals));
    oControlOf<QLineEdit>(this, kDomainShare)
        ->setText(NameValueCodec::strFormatFixed(m_domain->GetnPartZoneArea().raw(), kDomainShare.decimals));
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
    auto *profiles = oControlOf<QComboBox>(this, kDomainProfile);
    if (TQDKernelProfile *profile = domain->oGetProfile()) {
        const int row = profiles->findData(QVariant::fromValue(static_cast<QObject *>(profile)));
        profiles->setCurrentIndex(row >= 0 ? row : 0);
    }
}

void TFrameZones41ConstructionElements::AdvEdit_nAreaLightingDomainExit()
{
    if (!m_domain)
        return;
    m_domain->pSetAreaWithinZone(nShownNumber(kDomainArea));
    pShowDomainValues();
    pRepaintSelected();
}

void TFrameZones41ConstructionElements::AdvEdit_nPartZoneAreaExit()
{
    if (!m_domain)
        return;
    // A share above the whole zone is refused: the field shows the current share again.
    m_domain->bSetPartZoneAreaWithinZone(nShownNumber(kDomainShare));
    pShowDomainValues();
    pRepaintSelected();
}

// ---- the user's edits -----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::OnTransparentWritten(QWidget *written)
{
    if (!written || bSuppressEvents)
        return;
    // The control is bound by the binder of the object it shows.
    const PageBinding *row = nullptr;
    for (const PageBinder *binder : {m_windowBinder, m_roofBinder, m_domainBinder})
        if (!row)
            row = binder->rowOf(written);
    const auto is = [row](const PageBinding &field) { return row && *row == field; };
    if (is(kSill)) {
        AdvEdit_nOrigin_yExit();
    } else if (is(kWindowWidth)) {
        AdvEdit_nfwExit();
    } else if (is(kWindowCount)) {
        pShowWindowTotal();
    } else if (is(kObstructionFromHost)) {
        CheckBox_bUseWhichObstructionClick();
    } else if (is(kShedOrientation)) {
        // The shed turns its parts and its window with it: their rows show the new directions too.
        pCoupleInclineToOrientation(m_roofLight);
        pRepaintRoofLight();
    } else if (is(kWindowName) || is(kDomainName) || is(kRoofLightName) || is(kRoofArea)) {
        pRepaintSelected();
    } else if (is(kRoofLightCount) || (row && bIsOneOf(*row, kShedSizes))) {
        // The values whose change alters a roof light's area: the tree and the area field follow them.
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
