// Whatever the pages delete leaves the model, the kernel and the saved document with everything below it:
// an office is given one object of every kind the pages delete, then each is deleted on its page as the
// consultant deletes it. After each deletion the saved document holds no object without its owner and no
// trace of the deleted one, the kernel's model names it no more, and the reopened project shows none of it.
#include "TwoRoads.h"

#include "NameValueList.h"
#include "ProgramSecrets.h"
#include "TQDProjectContainer.h"
#include "TXMLProjectDB18599.h"

#include <QBuffer>

using namespace tworoads;

namespace {

class DeletedObjects : public TwoRoads
{
protected:
    // The row of the page's grid whose cells hold the text, clicked where it shows. (The grids of a
    // distribution's pipes and pumps are taller than the pane below the distributions: a hand clicks the
    // row it sees.)
    void pickRow(QWidget *page, const char *gridName, const QString &text)
    {
        auto *grid = control<QTableWidget>(page, gridName);
        ASSERT_NE(grid, nullptr);
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (grid->item(row, column) && grid->item(row, column)->text() == text) {
                    onscreen::bringIntoView(grid);
                    grid->scrollToItem(grid->item(row, column));
                    settle();
                    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
                    QWidget *hit = grid->window()->childAt(grid->viewport()->mapTo(grid->window(), at));
                    ASSERT_TRUE(hit == grid->viewport() || grid->viewport()->isAncestorOf(hit))
                        << text.toStdString() << " in " << gridName << " is not in sight";
                    onscreen::pressAt(grid->viewport(), at);
                    settle();
                    return;
                }
        ADD_FAILURE() << "no row " << text.toStdString() << " in " << gridName;
    }
    QStringList gridTexts(QWidget *page, const char *gridName)
    {
        QStringList texts;
        auto *grid = control<QTableWidget>(page, gridName);
        for (int row = 0; grid && row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (grid->item(row, column))
                    texts << grid->item(row, column)->text();
        return texts;
    }
    // The tool button clicked with the question before the deletion answered "Ja".
    void deleteWith(QWidget *page, const char *button)
    {
        m_dialogs.answer(KXModalResult::Yes);
        clickOn(page, button);
    }
    // The page of the circuit's distribution (its tab on the circuit's page).
    QWidget *distributionOf(const QString &circuit)
    {
        QWidget *page = pick(circuit);
        EXPECT_NE(page, nullptr);
        if (page)
            showTab(page, QStringLiteral("Verteilung"));
        return page;
    }
    // "Speichern", the document read back: every object in it has its owner, and the names are not in it.
    void expectGoneFromTheDocument(const QStringList &names)
    {
        save();
        const QString document = saved::unpackedDocument(m_file, path(QStringLiteral("deleted")));
        ASSERT_FALSE(document.isEmpty());
        EXPECT_EQ(saved::ownerless(document), QStringList());
        const QStringList lines = saved::linesWithoutDates(document);
        for (const QString &name : names)
            for (const QString &line : lines)
                EXPECT_FALSE(line.contains(QStringLiteral("/Building/")) && line.endsWith(QStringLiteral("/aName = ") + name))
                    << line.toStdString();
        const QStringList kernel = kernelInput(false);
        for (const QString &name : names)
            for (const QString &line : kernel)
                EXPECT_FALSE(line.contains(QLatin1Char(' ') + name + QStringLiteral(" :"))) << line.toStdString();
    }
};

TEST_F(DeletedObjects, EveryKindThePagesDeleteLeavesNothingBehind)
{
    const QString office = QString::fromUtf8("Büro");
    ASSERT_NO_FATAL_FAILURE(enterOffice());

    // A north wall with a window of its own.
    QWidget *page = zonePart(office, QStringLiteral("Bauteile"));
    ASSERT_NE(page, nullptr);
    addElement(page, QStringLiteral("Wand Nord"), QString::fromUtf8("Außenwand"), QStringLiteral("Nord"), QStringLiteral("87,5"),
               QStringLiteral("0,28"));
    pickElement(page, QStringLiteral("Wand Nord"));
    addWindow(page, QStringLiteral("Fenster Nord"), QStringLiteral("5"), QStringLiteral("2"));

    // A second lighting area.
    page = zonePart(office, QStringLiteral("Beleuchtung"));
    ASSERT_NE(page, nullptr);
    fill(page, "AdvEdit_nAreaLightingDomain", QStringLiteral("400"));
    clickOn(page, "AdvToolBarButton_DomainInsert");
    fill(page, "AdvEdit_aBezeichnungArbeitszone", QStringLiteral("Flurbereich"));
    fill(page, "AdvEdit_nAreaLightingDomain", QStringLiteral("100"));

    // The heating circuit's distribution with a pipe and a pump.
    page = distributionOf(QStringLiteral("Heizkreis 1"));
    ASSERT_NE(page, nullptr);
    clickOn(page, "AdvToolBarButton_InsertDistribution");
    fill(page, "AdvEdit_aBezeichnungVerteilung", QStringLiteral("Verteilung Büro"));
    saveIfPending(page, "AdvToolBarButton_PostDistribution");
    showTab(page, QStringLiteral("Rohrabschnitte"));
    clickOn(page, "AdvToolBarButton_InsertPipe");
    fill(page, "AdvEdit_aBezeichnungRohrabschnitt", QStringLiteral("Steigleitung"));
    saveIfPending(page, "AdvToolBarButton_PostPipe");
    showTab(page, QStringLiteral("Pumpen"));
    clickOn(page, "AdvToolBarButton_InsertPump");
    fill(page, "AdvEdit_aBezeichnungPumpe", QStringLiteral("Umwälzpumpe"));
    saveIfPending(page, "AdvToolBarButton_PostPump");

    // A second heating unit that feeds the circuit as well, and hot water from a unit of its own.
    const QString secondUnit = addBoiler();
    page = pick(QStringLiteral("Heizkreis 1"));
    ASSERT_NE(page, nullptr);
    showTab(page, QStringLiteral("Erzeugungseinheit"));
    clickOn(page, "AdvToolBarButton_InsertGU");
    choose(page, "AdvComboBox_GU", secondUnit);
    saveIfPending(page, "AdvToolBarButton_PostGU");
    ASSERT_NO_FATAL_FAILURE(addOfficeHotWaterDemand(pick(office), QStringLiteral("500")));
    const QString hotWaterUnit = addUnit(QStringLiteral("Neue Erzeugereinheit Trinkwarmwasser"),
                                         QStringLiteral("elektrischer Durchlauferhitzer"), QStringLiteral("Strom-Mix"));
    const QString hotWater = addCircuit(QStringLiteral("Neuer Verteilkreis Trinkwarmwasser"), hotWaterUnit);
    ASSERT_NO_FATAL_FAILURE(addEmission(hotWater, office));
    // A second generator in the first unit.
    page = pick(secondUnit);
    ASSERT_NE(page, nullptr);
    showTab(page, QStringLiteral("Erzeuger"));
    clickOn(page, "AdvToolBarButton_InsertGenerator");
    saveIfPending(page, "AdvToolBarButton_PostGenerator");
    const QStringList generators = gridTexts(page, "AdvStringGridErzeuger");
    save();

    const auto elementsPage = [&] { return zonePart(office, QStringLiteral("Bauteile")); };
    struct Deletion
    {
        const char *what;
        QStringList gone;
        std::function<void()> remove;
    };
    const QList<Deletion> deletions = {
        {"window", {QStringLiteral("Fenster Nord")}, [&] {
             QWidget *elements = elementsPage();
             ASSERT_NE(elements, nullptr);
             pickElement(elements, QStringLiteral("Fenster Nord"));
             deleteWith(elements, "AdvToolBarButton_Delete");
         }},
        {"element with its window", {QString::fromUtf8("Wand Süd"), QString::fromUtf8("Fenster Süd")}, [&] {
             QWidget *elements = elementsPage();
             ASSERT_NE(elements, nullptr);
             pickElement(elements, QString::fromUtf8("Wand Süd"));
             deleteWith(elements, "AdvToolBarButton_Delete");
         }},
        {"lighting area", {QStringLiteral("Flurbereich")}, [&] {
             QWidget *lighting = zonePart(office, QStringLiteral("Beleuchtung"));
             ASSERT_NE(lighting, nullptr);
             pickRow(lighting, "AdvStringGridBeleuchtungsbereiche", QStringLiteral("Flurbereich"));
             deleteWith(lighting, "AdvToolBarButton_DomainDelete");
         }},
        {"pump", {QString::fromUtf8("Umwälzpumpe")}, [&] {
             QWidget *distribution = distributionOf(QStringLiteral("Heizkreis 1"));
             ASSERT_NE(distribution, nullptr);
             showTab(distribution, QStringLiteral("Pumpen"));
             pickRow(distribution, "AdvStringGridPumpen", QString::fromUtf8("Umwälzpumpe"));
             deleteWith(distribution, "AdvToolBarButton_DeletePump");
         }},
        {"pipe", {QStringLiteral("Steigleitung")}, [&] {
             QWidget *distribution = distributionOf(QStringLiteral("Heizkreis 1"));
             ASSERT_NE(distribution, nullptr);
             showTab(distribution, QStringLiteral("Rohrabschnitte"));
             pickRow(distribution, "AdvStringGridRohrabschnitte", QStringLiteral("Steigleitung"));
             deleteWith(distribution, "AdvToolBarButton_DeletePipe");
         }},
        {"distribution", {QString::fromUtf8("Verteilung Büro")}, [&] {
             QWidget *distribution = distributionOf(QStringLiteral("Heizkreis 1"));
             ASSERT_NE(distribution, nullptr);
             pickRow(distribution, "AdvStringGridVerteilung", QString::fromUtf8("Verteilung Büro"));
             deleteWith(distribution, "AdvToolBarButton_DeleteDistribution");
         }},
        {"generator", {generators.value(generators.size() - 1)}, [&] {
             QWidget *unit = pick(secondUnit);
             ASSERT_NE(unit, nullptr);
             showTab(unit, QStringLiteral("Erzeuger"));
             pickRow(unit, "AdvStringGridErzeuger", generators.value(generators.size() - 1));
             deleteWith(unit, "AdvToolBarButton_DeleteGenerator");
         }},
        {"unit", {secondUnit}, [&] {
             m_dialogs.answer(KXModalResult::Yes);
             contextEntry(secondUnit, QString::fromUtf8("Erzeugereinheit löschen"));
         }},
        {"emitter", {}, [&] {
             QWidget *circuit = pick(hotWater);
             ASSERT_NE(circuit, nullptr);
             showTab(circuit, QString::fromUtf8("Übergabe"));
             auto *grid = control<QTableWidget>(circuit, "AdvStringGridUebergabe");
             ASSERT_TRUE(grid && grid->rowCount() == 1);
             ASSERT_NO_FATAL_FAILURE(onscreen::clickRow(grid, grid->model()->index(0, 1)));
             deleteWith(control(circuit, "AdvPanel_Emission"), "AdvToolBarButton_delete");
             EXPECT_EQ(grid->rowCount(), 0);
         }},
        {"circuit", {hotWater}, [&] {
             m_dialogs.answer(KXModalResult::Yes);
             contextEntry(hotWater, QString::fromUtf8("Kreis löschen"));
         }},
    };
    for (const Deletion &deletion : deletions) {
        SCOPED_TRACE(deletion.what);
        ASSERT_NO_FATAL_FAILURE(deletion.remove());
        for (const QString &name : deletion.gone)
            EXPECT_EQ(node(name), nullptr) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(expectGoneFromTheDocument(deletion.gone));
    }

    // Reopened, the project shows none of them.
    ASSERT_NO_FATAL_FAILURE(closeAndReopen());
    for (const Deletion &deletion : deletions)
        for (const QString &name : deletion.gone)
            EXPECT_EQ(node(name), nullptr) << name.toStdString();
    // (Without its hot-water circuit the office cannot be calculated, so the reports are not printed.)
    const Shown shownNow = shown(false);
    for (const QString &name : {QString::fromUtf8("Wand Süd"), QString::fromUtf8("Fenster Süd"), QStringLiteral("Fenster Nord")})
        for (const QString &row : shownNow.envelope + shownNow.elements)
            EXPECT_FALSE(row.contains(name)) << row.toStdString();
}

// A zone its circuit's radiators serve is refused before the question: nobody is asked about a deletion that
// cannot be done, the refusal comes alone, and the zone's page stays on show (it went blank after the
// question's "Ja").
TEST_F(DeletedObjects, AZoneInUseIsRefusedBeforeTheQuestionAndItsPageStaysOnShow)
{
    ASSERT_NO_FATAL_FAILURE(enterOffice());
    ASSERT_NO_FATAL_FAILURE(calculate());
    // "Zone löschen" is offered while another zone remains.
    contextEntry(QStringLiteral("Zonen"), QStringLiteral("Neue Zone"));
    const QString office = QString::fromUtf8("Büro");
    QWidget *page = pick(office);
    ASSERT_NE(page, nullptr);
    const qsizetype before = m_dialogs.shown().size();
    m_dialogs.answer(KXModalResult::Yes);   // a yes, were the user asked
    contextEntry(office, QString::fromUtf8("Zone löschen"));
    ASSERT_EQ(m_dialogs.shown().size(), before + 1) << m_dialogs.last().instruction.toStdString();
    EXPECT_EQ(m_dialogs.last().kind, DialogKind::Error);
    EXPECT_EQ(m_dialogs.last().instruction, QString::fromUtf8("Dieses Objekt können Sie nicht löschen!"));
    // The refusal names what uses the zone, the circuits of its radiators and hot water, as the navigation
    // shows them: the user knows where to look.
    const QString reason = m_dialogs.last().content;
    EXPECT_TRUE(reason.startsWith(QString::fromUtf8("Das Objekt wird von anderen Objekten verwendet (z.B. ist an einer "
                                                    "Zone eine Übergabe angeschlossen).")))
        << reason.toStdString();
    const QString users = reason.section(QStringLiteral("Es wird verwendet von: "), 1);
    ASSERT_TRUE(users.endsWith(QLatin1Char('.'))) << reason.toStdString();
    const QStringList circuits = users.chopped(1).split(QStringLiteral(", "));
    EXPECT_GE(circuits.size(), 1);
    for (const QString &circuit : circuits)
        EXPECT_NE(node(circuit), nullptr) << circuit.toStdString();
    EXPECT_NE(node(office), nullptr);
    EXPECT_EQ(shownPages(), QList<QWidget *>{page});
    EXPECT_EQ(pageFault(office), std::string());
}

// A project saved by the builds that wrote a deleted zone's wall back into the document and kept a
// circuit's link to a deleted unit: the wall, in no zone, and the link open without being shown in any list
// or report, the status view says they were left out, and the next save drops them.
TEST_F(DeletedObjects, LeftoversOfEarlierBuildsOpenWithoutThemAndTheNextSaveDropsThem)
{
    ASSERT_NO_FATAL_FAILURE(enterOffice());
    save();
    command(QStringLiteral("acProjectClose"))->trigger();
    settle();
    ASSERT_EQ(project(), nullptr);

    // The wall as those builds left it: its values of a zone and a lighting area no longer in the project,
    // listed by no zone.
    const QString elements = QStringLiteral("Variants,Variant1,Building,Database,ConstructionElements");
    auto *container = kxCreate<TQDProjectContainer>(m_file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
    auto *document = kxCreate<TXMLProjectDB18599>(nullptr, 0, nullptr, container->oGetProjectStream());
    NameValueList wall;
    document->pReadValues(elements + QStringLiteral(",Element1"), wall);
    ASSERT_GT(wall.count(), 10);
    const QHash<QString, QString> leftover = {
        {QStringLiteral("iID"), QStringLiteral("99")},
        {QStringLiteral("aGUID"), QStringLiteral("{5E1F0D00-0000-4000-8000-000000000099}")},
        {QStringLiteral("aName"), QStringLiteral("Flurwand")},
        {QStringLiteral("aAdjacentToZoneGUID"), QStringLiteral("{5E1F0D00-0000-4000-8000-0000000000AA}")},
        {QStringLiteral("aAdjacentToDomainGUID"), QStringLiteral("{5E1F0D00-0000-4000-8000-0000000000BB}")}};
    NameValueList written;
    for (int i = 0; i < wall.count(); ++i)
        written.appendNameValue(wall.name(i), leftover.value(wall.name(i), wall.valueFromIndex(i)));
    document->pWriteValues(elements + QStringLiteral(",Element99"), written);
    const QString links = QStringLiteral("Variants,Variant1,Building,Technics,Circuits,Heating,Circuit1,LinkedGenerationUnits");
    NameValueList link;
    document->pReadValues(links + QStringLiteral(",LinkedGu1"), link);
    ASSERT_GT(link.count(), 3);
    NameValueList deletedUnit;
    for (int i = 0; i < link.count(); ++i)
        deletedUnit.appendNameValue(link.name(i), link.name(i) == QLatin1String("aLinkedGuid") ? QStringLiteral("{5E1F0D00-0000-4000-8000-0000000000CC}")
                                                 : link.name(i) == QLatin1String("aGUID")     ? QStringLiteral("{5E1F0D00-0000-4000-8000-0000000000DD}")
                                                 : link.name(i) == QLatin1String("iID")       ? QStringLiteral("99")
                                                                                               : link.valueFromIndex(i));
    document->pWriteValues(links + QStringLiteral(",LinkedGu99"), deletedUnit);
    document->pSave();
    kxFree(document);
    container->pSaveProjectContainer(true);
    kxFree(container);
    QFile::remove(m_file + ".bak");

    reopen(m_file);
    EXPECT_TRUE(statusShows(QString::fromUtf8("Das Bauteil „Flurwand“ gehört zu keiner Zone mehr")));
    EXPECT_TRUE(statusShows(QString::fromUtf8("Der Kreis „Heizkreis 1“ war noch mit einer gelöschten Erzeugungseinheit verbunden")));
    QWidget *circuit = pick(QStringLiteral("Heizkreis 1"));
    ASSERT_NE(circuit, nullptr);
    showTab(circuit, QStringLiteral("Erzeugungseinheit"));
    auto *units = control<QTableWidget>(circuit, "AdvStringGrid_GU");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->rowCount(), 1);
    const Shown opened = shown();
    for (const QString &row : opened.envelope + opened.elements)
        EXPECT_FALSE(row.contains(QStringLiteral("Flurwand"))) << row.toStdString();
    EXPECT_FALSE(opened.envelopeList.contains(QStringLiteral("Flurwand"))) << opened.envelopeList.toStdString();
    EXPECT_FALSE(opened.inputLog.contains(QStringLiteral("Flurwand"))) << opened.inputLog.toStdString();

    // Dropping it is a change: "Speichern" writes the document without it.
    save();
    const QString saved = saved::unpackedDocument(m_file, path(QStringLiteral("dropped")));
    EXPECT_EQ(saved::ownerless(saved), QStringList());
    for (const QString &line : saved::linesWithoutDates(saved))
        EXPECT_FALSE(line.contains(QStringLiteral("Flurwand")) || line.contains(QStringLiteral("LinkedGu99"))) << line.toStdString();
}

} // namespace
