// A message of the status view that names an input leads to it: a double click shows the page of its object
// on the tab where that input is entered, whichever tab the page showed before. Every message has a headline.
#include "TwoRoads.h"

using namespace tworoads;

namespace {

class MessagesLeadToTheirInput : public TwoRoads
{
protected:
    // The headline row of the message whose headline or text holds the words.
    QTreeWidgetItem *headlineRow(const QString &words) const
    {
        QTreeWidget *view = statusView();
        if (!view)
            return nullptr;
        view->expandAll();
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = view->topLevelItem(i);
            if (row->text(0).contains(words) || (row->childCount() > 0 && row->child(0)->text(0).contains(words)))
                return row;
        }
        return nullptr;
    }
    // The captions of the tabs on show on the page in the work area, outer ones first.
    QStringList shownTabs() const
    {
        QStringList captions;
        for (QWidget *page : shownPages())
            for (QTabWidget *tabs : page->findChildren<QTabWidget *>())
                if (tabs->isVisible())
                    captions << tabs->tabText(tabs->currentIndex());
        return captions;
    }
    // Every headline row of the status view and its text; a row without one shows as "".
    QStringList headlines() const
    {
        QStringList texts;
        QTreeWidget *view = statusView();
        for (int i = 0; view && i < view->topLevelItemCount(); ++i)
            texts << view->topLevelItem(i)->text(0);
        return texts;
    }
};

} // namespace

// Two messages of an office: its heating circuit without pipe sections (after "Berechnen" ran) and its hot
// water demand served by no circuit (refusing "Berechnen"). Before each double click the page of its object
// is left on another tab; the double click shows its input's tab.
TEST_F(MessagesLeadToTheirInput, ADoubleClickShowsTheTabWithTheInputTheMessageNames)
{
    const QString office = QString::fromUtf8("Büro");
    ASSERT_NO_FATAL_FAILURE(enterOffice());

    struct Case
    {
        const char *what;
        std::function<void()> make;
        QString words;      // of the message
        QString node;       // the object's node the double click selects
        QString elsewhere;  // a tab of that page shown before the double click
        QString expected;   // the tabs that must be on show after it, outer first
    };
    const QList<Case> cases = {
        {"circuit without pipe sections", [] {}, QStringLiteral("Kreis ohne Rohrabschnitte"), QStringLiteral("Heizkreis 1"),
         QStringLiteral("Erzeugungseinheit"), QStringLiteral("Verteilung/Rohrabschnitte")},
        {"hot water demand without circuit",
         [&] { ASSERT_NO_FATAL_FAILURE(addOfficeHotWaterDemand(pick(office), QStringLiteral("500"))); },
         QString::fromUtf8("Kein Trinkwarmwasserkreis versorgt die Zone ") + office, office,
         QStringLiteral("Randbedingungen Zone"), QStringLiteral("Warmwasserbedarf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.make());
        // "Berechnen", whatever it says.
        ASSERT_NO_FATAL_FAILURE(pressCalculate());
        settle();
        QTreeWidgetItem *row = headlineRow(c.words);
        ASSERT_NE(row, nullptr) << headlines().join(" | ").toStdString();
        EXPECT_FALSE(headlines().contains(QString())) << "a message without headline: " << headlines().join(" | ").toStdString();

        QWidget *page = pick(c.node);
        ASSERT_NE(page, nullptr);
        showTab(page, c.elsewhere);
        pick(QStringLiteral("Projektdaten"));
        QTreeWidget *view = statusView();
        view->scrollToItem(row);
        settle();
        ASSERT_NO_FATAL_FAILURE(onscreen::doubleClick(view->viewport(), view->visualItemRect(row).center()));
        settle();
        EXPECT_EQ(tree()->currentItem()->text(0), c.node);
        for (const QString &tab : c.expected.split(QLatin1Char('/')))
            EXPECT_TRUE(shownTabs().contains(tab)) << shownTabs().join(" | ").toStdString();
    }
}

// The rule on the net floor area of a new project's zone: its message has the headline of a check's error,
// above the rule's text with the zone and its value. A double click shows the zone's page on "Geometrie", where the
// area is entered, though the page opens on "Randbedingungen Zone".
TEST_F(MessagesLeadToTheirInput, ARuleOfTheCheckHasAHeadlineAndLeadsToTheField)
{
    start();
    newProject();
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acCalculate")));
    QTreeWidgetItem *row = headlineRow(QString::fromUtf8("Nettogrundfläche der Zone"));
    ASSERT_NE(row, nullptr) << headlines().join(" | ").toStdString();
    EXPECT_EQ(row->text(0), QStringLiteral("Eingabe nicht korrekt!"));
    ASSERT_EQ(row->childCount(), 1);
    const QString text = row->child(0)->text(0);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Die Nettogrundfläche der Zone ")) &&
                text.contains(QString::fromUtf8(" muss größer als 0 sein (Wert: 0).")))
        << text.toStdString();
    EXPECT_FALSE(headlines().contains(QString())) << headlines().join(" | ").toStdString();

    QWidget *page = pick(zoneName(0));
    ASSERT_NE(page, nullptr);
    showTab(page, QStringLiteral("Randbedingungen Zone"));
    pick(QStringLiteral("Projektdaten"));
    QTreeWidget *view = statusView();
    view->scrollToItem(row);
    settle();
    ASSERT_NO_FATAL_FAILURE(onscreen::doubleClick(view->viewport(), view->visualItemRect(row).center()));
    settle();
    EXPECT_EQ(tree()->currentItem()->text(0), zoneName(0));
    EXPECT_TRUE(shownTabs().contains(QStringLiteral("Geometrie"))) << shownTabs().join(" | ").toStdString();
    auto *field = m_window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nA_NGF"));
    EXPECT_TRUE(field && field->isVisible()) << "the field of the area in sight";
}
