// The consumption survey page prepared and loaded: its lists, the online survey, the fields of the selected
// objects and the rows of its grids.
#include "TFrameConsumptionSurvey.h"

#include "ConsumptionSurveyPage.h"
#include "EKXException.h"
#include "PageHelpers.h"
#include "ProjectContext.h"
#include "ProjectEnergySources.h"
#include "ResultTreeFill.h"
#include "SurveyFile.h"
#include "TFrameXMLResults.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TXMLTree.h"
#include "XMLTreeView.h"
#include "TKXWeatherstation.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionElectricity.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionLists.h"
#include "TQDConsumptionSurvey.h"
#include "TQDProjectData.h"
#include "TSkala.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QXmlStreamWriter>

#include <algorithm>
#include <span>
#include <vector>

// Carries the warning that pFillOnlineLists writes when a stored survey cannot be parsed; Qt's
// logging rules can switch it by this name.
Q_LOGGING_CATEGORY(lcSurveyPage, "kx.results.consumption.page")

using namespace consumptionsurvey;

// Runs in a fixed order: the base class first, then the survey and its residential flag, which
// decide the tabs, then the grids, then the choices of the combo boxes, and the fields last.
// pLoadFromObject has to close the sequence because it reads the selected objects set here and
// picks entries in combo boxes that must be filled by then. Events stay suppressed for the whole
// run, so the many changes to widgets are not taken for input by the user.
void TFrameConsumptionSurvey::pPrepare()
{
    TFrameQDParent::pPrepare();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    // The cast gives null for any other kind of business object. The page is then prepared without
    // a survey: the grids get their columns but no rows, and the residential flag is false.
    m_survey = qobject_cast<TQDConsumptionSurvey *>(oGetBusinessObject());
    m_residential = m_survey && m_survey->GetbIsWB();
    QTabWidget *pager = oGetPager();
    PageHelpers::pSetTabShown(pager, oGetFirstTab(), !m_residential);
    PageHelpers::pSetTabShown(pager, oGetTab("AdvOfficePage_Residential"), m_residential);
    PageHelpers::pSetTabShown(pager, oGetTab("AdvOfficePage_Electricity"), !m_residential);
    // Chosen after the tabs are shown or hidden, since the tab that was current before may be one
    // that has just disappeared.
    pager->setCurrentWidget(m_residential ? oGetTab("AdvOfficePage_Residential") : oGetFirstTab());
    // The scale with its title.
    m_electricityScale->setVisible(!m_residential);
    m_electricityScale->parentWidget()->setVisible(!m_residential);
    const auto text = [this](const char *key, const QString &german) {
        return PageHelpers::strCaption(oGetAdapter(), QLatin1String(key), german);
    };
    for (TSkala *scale : {m_heatingScale, m_electricityScale})
        scale->SetaLabel(text("Text_ThisBuilding", kThisBuilding));
    m_heatingScale->SetaRefLabel(text("Text_ForHeating", kForHeating));
    m_electricityScale->SetaRefLabel(text("Text_ForElectricity", kForElectricity));
    control<QLabel>("Label_Footnote")->setVisible(!m_residential);

    // The selections of the survey shown before are dropped before any grid is filled. Without a
    // survey they all stay null, and the fields are then loaded with nothing selected.
    m_area = nullptr;
    m_period = nullptr;
    m_carrier = nullptr;
    m_bill = nullptr;
    m_zone = nullptr;
    m_advice = nullptr;
    for (QTableWidget *grid : m_grids) {
        pDefineGridColumns(grid);
        pApplyGridStyle(grid);
    }
    // The carriers are the one grid not filled from the survey below, so rows left from the survey
    // shown before have to be removed here. Its columns are defined again after the clearing.
    pClearGridObjects(m_grids[Carriers]);
    pDefineGridColumns(m_grids[Carriers]);
    if (m_survey) {
        pFillGrid(m_grids[Areas], m_survey->oGetAreas());
        // With no areas there is no row to make current, and m_area stays null.
        if (m_grids[Areas]->rowCount() > 0) {
            m_grids[Areas]->setCurrentCell(0, 0);
            m_area = oGetGridObject(m_grids[Areas], 0);
        }
        pFillGrid(m_grids[SpecialZones], m_survey->oGetChildOfClass(&TQDConsumptionSpecialZones::staticMetaObject, true));
        pFillGrid(m_grids[Bills], m_survey->oGetElectricity());
        m_bill = oGetGridObject(m_grids[Bills]);
        pFillGrid(m_grids[Periods], m_survey->oGetHeating());
        pFillGrid(m_grids[Advices], m_survey->oGetChildOfClass(&TQDConsumptionUpgradingAdvices::staticMetaObject, true));
        m_advice = oGetGridObject(m_grids[Advices]);
        m_zone = oGetGridObject(m_grids[SpecialZones]);
    }
    // Both combo boxes need their entries before pLoadFromObject runs, which selects the energy
    // source by its name.
    pFillEnergySources();
    pFillDHWChoices();

    QWidget *online = oGetTab("AdvOfficePage_Online");
    const QString document = m_survey ? m_survey->GetaXML() : QString();
    // Called for an empty document too, because that call is what empties the lists and the tree
    // of the survey shown before. The tab itself appears only when there is a document, even one
    // that does not parse.
    pFillOnlineLists(document);
    PageHelpers::pSetTabShown(pager, online, !document.isEmpty());
    pLoadFromObject();
}

// Rebuilds the three combo boxes and the tree of the online tab from the stored document. The
// group chosen before is remembered by its text, not by its index, so that it is found again when
// the groups have changed their order or number.
void TFrameConsumptionSurvey::pFillOnlineLists(const QString &document)
{
    QComboBox *cases = m_xml->oGetComboCase();
    const QString chosen = cases->currentText();
    cases->clear();
    m_xml->oGetComboView()->clear();
    m_xml->oGetComboReference()->clear();
    // Emptied before the parsing, so a document that fails leaves no groups of the previous one
    // behind; the assignment below does not take place when the parser throws.
    m_onlineGroups.clear();
    if (document.isEmpty()) {
        m_xml->oGetTree()->pClear();
        return;
    }
    try {
        m_onlineGroups = SurveyFile::parse(document, QStringLiteral("TFrameConsumptionSurvey.pFillOnlineLists")).groups();
    } catch (const EKXException &error) {
        // The import checked the document before keeping it, so this is a project edited by hand: the tab
        // stays, with nothing to list.
        qCWarning(lcSurveyPage) << "The stored online survey does not parse:" << error.message();
    }
    // The areas are the document's groups in its order, after the whole survey; the one view is the
    // survey's template, and its answers are shown as they were given.
    cases->addItem(PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_AllOnlineGroups"), kAllOnlineGroups));
    for (const SurveyGroup &group : std::as_const(m_onlineGroups))
        cases->addItem(group.name);
    // With the groups Lage and Technik the entries are the whole survey at 0, Lage at 1 and
    // Technik at 2. If Technik was chosen it is selected again at 2; if it no longer exists,
    // findText returns -1 and the whole survey is chosen instead.
    const int index = cases->findText(chosen);
    cases->setCurrentIndex(index < 0 ? 0 : index);
    m_xml->oGetComboView()->addItem(PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_OnlineView"), kOnlineView));
    m_xml->oGetComboReference()->addItem(PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_Absolute"),
                                                                 QStringLiteral("Absolut")));
    // Called directly rather than left to a signal of the combo box: adding the first entry
    // already makes index 0 current, so setting 0 again would announce no change.
    pShowOnlineGroup();
}

// Writes the chosen groups into a small XML text of its own and hands that to the tree, so the
// stored document is not read again. It relies on m_onlineGroups and on the case list having been
// filled together by pFillOnlineLists.
void TFrameConsumptionSurvey::pShowOnlineGroup()
{
    // The tree shows the chosen groups as the import reads them: groups by their names, answers by theirs.
    QComboBox *cases = m_xml->oGetComboCase();
    // Index 0 is the entry for the whole survey, and -1, no choice at all, is treated alike. The
    // test uses the index and not the text, so a group that happens to be named like that entry
    // can still be shown alone.
    const bool all = cases->currentIndex() <= 0;
    const QString chosen = cases->currentText();
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("data"));
    for (const SurveyGroup &group : std::as_const(m_onlineGroups)) {
        // Groups are matched by name, so two groups of the same name are shown together whichever
        // of them was chosen.
        if (!all && group.name != chosen)
            continue;
        writer.writeStartElement(QStringLiteral("gruppe"));
        writer.writeAttribute(QStringLiteral("name"), group.name);
        for (const SurveyItem &item : group.items) {
            // An empty element takes the attributes written right after it and is closed by the
            // writer itself. The end element after this loop therefore closes the group, not the
            // last answer; one more end call per answer would close the group too early.
            writer.writeEmptyElement(QStringLiteral("angabe"));
            writer.writeAttribute(QStringLiteral("name"), item.name);
            writer.writeAttribute(QStringLiteral("value"), item.value);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    ResultTreeFill::pShowInTree(*m_xml->oGetTree(), text,
                                PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_OnlineView"), kOnlineView));
}

// Loads the bound fields section by section, then adjusts what depends on the selected carrier
// entry: which hot-water inputs are shown, which fields can be edited, the unit and the climate
// hint. It can run again on its own after a selection has changed, and m_carrier may be null.
void TFrameConsumptionSurvey::pLoadFromObject()
{
    // The guard restores the value it found. Called from within pPrepare the flag was already set,
    // so it stays set until pPrepare itself ends.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    // Each section is asked for its object at the moment of loading, so the fields follow the
    // current selection without the binders being set up again.
    for (const Section &section : m_sections)
        section.binder->load(section.object(), section.table);

    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    pLoadCarrierUnit();
    // Without a carrier entry the value 0 is used, which hides the three months and the whole
    // quantity line.
    const int consider = carrier ? carrier->GeteDHWConsider() : 0;
    // Below 3 no hot-water input; 3 the quantity; 4 the quantity with its unit; 5 the three summer months.
    for (const char *month : {"AdvEditCarrier_p_nJune", "AdvEditCarrier_p_nJuly", "AdvEditCarrier_p_nAugust"})
        PageHelpers::pSetLineShown(this, month, consider == 5);
    // The amount's line: the field, its caption and, only for the kind that takes the amount in kWh, its unit
    // (the last of the line).
    const QList<QWidget *> quantityDHW = PageHelpers::oLineOf(this, kCarrierQuantityDHW.control);
    // The last widget of the line is the unit and follows its own condition. With 3 the field and
    // its caption are visible and the unit is not, with 4 all of them are visible, with 5 none. A
    // widget added behind the unit would take over its role.
    for (QWidget *widget : quantityDHW)
        widget->setVisible(widget == quantityDHW.last() ? consider == 4 : consider == 3 || consider == 4);

    for (const PageBinding &row : {kCarrierDHWConsider, kCarrierSource, kCarrierQuantity, kCarrierFrom, kCarrierTo,
                                   kCarrierTemporalPurge, kCarrierKWh})
        oControlOf<QWidget>(this, row)->setEnabled(carrier != nullptr);
    // Comes in addition to the fields above: the factor can be typed only when the entry is set to
    // carry its own one.
    oControlOf<QWidget>(this, kCarrierClimateFactor)->setEnabled(carrier && carrier->GetbSetClimaticFactor());
    pLoadClimateFactorHint();
    if (carrier)
        pSelectComboText(oControlOf<QComboBox>(this, kCarrierSource), carrier->GetaEnergySourceName());

    TKXWeatherstation *station = m_survey ? m_survey->oGetWeatherStation() : nullptr;
    // A post code no station serves leaves a station without periods: none is chosen.
    oControlOf<QLineEdit>(this, kWeatherStationName)
        ->setText(station && station->bHasChildren()
                      ? station->GetaName()
                      : PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_NoStation"), kNoStation));
    // The entry is looked up by the value stored with it, not by its position. A value that this
    // list does not offer gives -1 and leaves the box without a choice, as does a missing carrier
    // entry.
    auto *residentialDHW = oControlOf<QComboBox>(this, kResidentialDHWShare);
    residentialDHW->setCurrentIndex(carrier ? residentialDHW->findData(consider) : -1);
}

// Decides from the current carrier entry alone whether the hint is visible, and remembers the
// entry in m_hintCarrier so that the next call can tell a change within one entry from a move to
// another.
void TFrameConsumptionSurvey::pLoadClimateFactorHint()
{
    // Without a factor the entry's heating value is 0: say which factor is missing and where it goes, rather
    // than leave the user to wonder about the 0.
    QLabel *hint = m_noClimateFactor;
    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    // A factor entered by the user is never reported as missing, even when it is 0. The start date
    // must be valid because the hint names its month.
    const bool missing = carrier && !carrier->GetbSetClimaticFactor() && carrier->GetdFrom().isValid()
                         && carrier->GetnClimateFactor() == TKXCurrency();
    // The room a hidden hint keeps belongs to the entry it was shown for; another entry without a hint
    // takes none.
    if (carrier != m_hintCarrier && !missing)
        hint->clear();
    // Set only after the comparison above, which needs the entry of the previous call. If one
    // entry gets its factor, the hint is hidden but keeps its text; moving on to another entry
    // that lacks none clears the text.
    m_hintCarrier = carrier;
    if (missing) {
        // The context or its project data may be absent; the hint then appears with an empty post
        // code.
        const ProjectContext *context = ProjectContext::of(carrier);
        const auto *data = context ? qobject_cast<const TQDProjectData *>(context->oGetProjectData()) : nullptr;
        const QString text = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_NoClimateFactor"), kNoClimateFactor);
        // A start on 01.03.2020 is given as 03.2020. Both values are passed in one call, so a
        // percent sign in the post code is not mistaken for a placeholder.
        hint->setText(text.arg(carrier->GetdFrom().toString(QStringLiteral("MM.yyyy")),
                               data ? data->GetaObjectPostCode() : QString()));
    }
    hint->setVisible(missing);
}

// The kWh setting of the entry goes before the unit of its energy source. Without an entry the
// label is emptied, so that no unit of the previous one remains.
void TFrameConsumptionSurvey::pLoadCarrierUnit()
{
    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    QString unit;
    if (carrier)
        unit = carrier->GetbkWh() ? QStringLiteral("[kWh]") : carrier->GetaEnergySourceHiUnit();
    m_carrierUnit->setText(unit);
}

// The binders commit before the survey is saved, so that edits still pending in the fields are
// part of what is saved. Without a survey the commits still run, but nothing is saved.
void TFrameConsumptionSurvey::pLeave()
{
    TFrameQDParent::pLeave();
    for (const Section &section : m_sections)
        section.binder->commit();
    if (m_survey)
        m_survey->pSave();
}

// The embedded results frame does not follow by itself and is told separately. The grids are
// styled again once the base class has taken over the new state.
void TFrameConsumptionSurvey::pSetReadOnly(bool readOnly)
{
    TFrameQDParent::pSetReadOnly(readOnly);
    m_xml->pSetReadOnly(readOnly);
    for (QTableWidget *grid : m_grids)
        pApplyGridStyle(grid);
}

// Names and sources are collected as two parallel lists: the source at an index belongs to the
// name at the same index, so an entry must be added to both or to neither. Without a survey or its
// project both lists stay empty.
void TFrameConsumptionSurvey::pFillEnergySources()
{
    auto *combo = oControlOf<QComboBox>(this, kCarrierSource);
    ProjectEnergySources *project = m_survey ? ProjectEnergySources::of(m_survey) : nullptr;
    QStringList names;
    QList<QObject *> sources;
    if (project) {
        TKXEnergySources::EntryList list;
        project->pGetMasterEnergySources(list, {1, 2});
        for (const TKXEnergySources::Entry &entry : list) {
            names.append(entry.name);
            sources.append(entry.source);
        }
    }
    pFillComboFromList(combo, names, sources);
}

// The choices depend on the residential flag, so this may run only after pPrepare has set it for
// the current survey.
void TFrameConsumptionSurvey::pFillDHWChoices()
{
    auto *combo = oControlOf<QComboBox>(this, kCarrierDHWConsider);
    if (m_residential)
        fillChoices(combo, kResidentialDHW, PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_ResidentialDHW"), {}));
    else
        fillChoices(combo, kOtherDHW, PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_OtherDHW"), {}));
}

// Grids.

void TFrameConsumptionSurvey::pDefineGridColumns(QTableWidget *grid)
{
    // Entry 0 of the finished list is not a column, so the text for a grid column stands at its
    // index plus one. Captions start at grid column 1, and a width of 0 marks the column that
    // takes the remaining space. The order given here must match the order of the cells in
    // pUpdateGridRow.
    QStringList list;
    if (grid == m_grids[Areas])
        list = columns({{"Bezeichnung", 0}, {"Gebäudetyp", 340}, {"A [m²]", 80}, {"A(NGF) [m²]", 80}});
    else if (grid == m_grids[Periods])
        list = columns({{"Abrechnungszeitraum", 0}, {"Heizung", 100}, {"Warmwasser", 100}, {"Kennwert", 100}});
    else if (grid == m_grids[Carriers])
        list = columns({{"Energieträger", 0}, {"Von", 80}, {"Bis", 80}, {"Verbrauch", 80}, {"Warmwasser", 80},
                        {"Klimafaktor", 60}, {"Heizung", 80}, {"Warmwasser", 80}, {"Kennwert", 80}});
    else if (grid == m_grids[Bills])
        list = columns({{"Energieträger", 0}, {"Von", 90}, {"Bis", 90}, {"Ablesewert", 120}, {"Kennwert", 120}});
    else if (grid == m_grids[SpecialZones])
        list = columns({{"Sonderzone", 0}});
    else if (grid == m_grids[Advices])
        list = columns({{"Bau-/Anlagenteil", 200}, {"Maßnahmenbeschreibung", 0}});
    pSetGridColumns(grid, list);
    // The captions say what a column is, the tip over the header in which unit it counts.
    QString hints;
    if (grid == m_grids[Periods])
        hints = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("AdvStringGrid_Periods.Hints"), kPeriodHints);
    else if (grid == m_grids[Carriers])
        hints = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("AdvStringGrid_Carriers.Hints"), kCarrierHints);
    else if (grid == m_grids[Bills])
        hints = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("AdvStringGrid_Bills.Hints"), kBillHints);
    // The first tip belongs to column 1, hence the index shifted by one. With fewer tips than
    // columns the rest get an empty tip; a grid without hints skips the loop.
    const QStringList tips = hints.split(QLatin1Char('|'));
    for (int column = 1; column < grid->columnCount() && !hints.isEmpty(); ++column)
        if (QTableWidgetItem *item = grid->horizontalHeaderItem(column))
            item->setToolTip(tips.value(column - 1));
    // The pixel widths fit the fonts they were chosen for: no header is cut here, and a column that takes the
    // remaining width keeps room for a name as long as the longest the page gives where the others leave none
    // (the grid scrolls instead).
    const QFontMetrics header(grid->horizontalHeader()->font());
    // Headers and cells can have different fonts, so a caption is measured with the one and the
    // sample name with the other.
    const QFontMetrics cells(grid->font());
    const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) + 6;
    // Columns are only ever widened. One of 80 pixels whose header needs 95 becomes 95, while one
    // that needs 60 keeps its 80. Column 0 has no caption and is left as it is.
    for (int column = 1; column < grid->columnCount(); ++column) {
        const QTableWidgetItem *item = grid->horizontalHeaderItem(column);
        int needed = header.horizontalAdvance(item ? item->text() : QString()) + margins;
        // Tests the end of the text including the equals sign, so a width of 80 or 100 is not
        // taken for 0.
        if (list.value(column + 1).endsWith(QLatin1String("=0")))
            needed = std::max(needed, cells.horizontalAdvance(QStringLiteral("Abrechnungszeitraum 10")) + margins);
        if (grid->columnWidth(column) < needed)
            grid->setColumnWidth(column, needed);
    }
}

// Writes the values of one object into its row. Which values they are depends on the grid, not on
// the object alone, since periods and carriers are both heating objects. The rows of a grid must
// therefore hold objects of the class its branch casts to.
void TFrameConsumptionSurvey::pUpdateGridRow(QTableWidget *grid, int row)
{
    // A negative row stands for the last one, such as a row just added: with four rows it becomes
    // 3. In an empty grid it becomes -1, which the check below turns away.
    if (row < 0)
        row = grid->rowCount() - 1;
    else
        row = grid->currentRow();
    TKXObject *object = oGetGridObject(grid, row);
    if (!object || row < 0)
        return;
    QStringList cells;
    if (auto *area = qobject_cast<TQDConsumptionArea *>(object); area && grid == m_grids[Areas]) {
        const TQDBuldingTypeBWZK *type = area->oGetBuildingType();
        cells = {area->GetaName(), type ? type->GetaBuildingType() : QString(), number(area->GetnA_X()),
                 number(area->GetnA_NGF())};
    } else if (grid == m_grids[Periods]) {
        auto *period = qobject_cast<TQDConsumptionHeating *>(object);
        cells = {period->GetaName(), number(period->GetnCharacteristicHeating()),
                 number(period->GetnCharacteristicDHW()), number(period->GetnCharacteristic())};
    } else if (grid == m_grids[Carriers]) {
        auto *entry = qobject_cast<TQDConsumptionHeating *>(object);
        // An entry whose energy source has not been chosen yet shows a caption saying so instead
        // of a blank name.
        const QString name = entry->GetoEnergySource() ? entry->GetaEnergySourceName()
                                                       : PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_NoCarrier"), kNoCarrier);
        cells = {name,
                 date(entry->GetdFrom()),
                 date(entry->GetdTo()),
                 number(entry->GetnQuantityEnergy()),
                 number(entry->GetnQuantityDHW()),
                 number(entry->GetnClimateFactor()),
                 number(entry->GetnCharacteristicHeating()),
                 number(entry->GetnCharacteristicDHW()),
                 number(entry->GetnCharacteristic())};
    } else if (grid == m_grids[Bills]) {
        auto *bill = qobject_cast<TQDConsumptionElectricity *>(object);
        cells = {bill->GetaName(), date(bill->GetdFrom()), date(bill->GetdTo()), number(bill->GetnQuantityEnergy()),
                 number(bill->GetnCharacteristic())};
    } else if (grid == m_grids[SpecialZones]) {
        cells = {qobject_cast<TKXBusinessObject *>(object)->GetaName()};
    } else if (grid == m_grids[Advices]) {
        auto *advice = qobject_cast<TQDConsumptionUpgradingAdvice *>(object);
        cells = {advice->GetaUpgradingPart(), advice->GetaUpgradingAdvice()};
    }
    // Cell 0 goes to grid column 1, because column 0 carries no value. A grid that matches no
    // branch leaves the list empty, and nothing is written.
    for (int column = 0; column < cells.size(); ++column)
        PageHelpers::pSetGridCell(grid, row, column + 1, cells[column]);
}
