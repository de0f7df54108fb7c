// "EnEV Detail Ergebnisse" of a calculated project, from the program's own start-up.
#include "CertifiedProject.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// "EnEV Detail Ergebnisse" after "Berechnen": every result row of the reference building's EnEV check shows
// its value with its unit, and the primary energy it names is the page's.
class DetailResults : public CertifiedProject
{
};

TEST_F(DetailResults, EveryRowOfTheEnEVDetailResultsShowsItsValueAndUnit)
{
    ASSERT_NO_FATAL_FAILURE(openProject(false));
    ASSERT_NO_FATAL_FAILURE(calculate());
    QWidget *page = pick(QStringLiteral("EnEV"));
    ASSERT_NE(page, nullptr);
    QTabWidget *tabs = nullptr;
    for (QTabWidget *shown : page->findChildren<QTabWidget *>())
        for (int i = 0; i < shown->count(); ++i)
            if (shown->tabText(i) == QStringLiteral("EnEV Detail Ergebnisse"))
                tabs = shown;
    ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(tabs, QStringLiteral("EnEV Detail Ergebnisse")));
    QTreeWidget *tree = nullptr;
    for (QTreeWidget *shown : tabs->currentWidget()->findChildren<QTreeWidget *>())
        if (shown->isVisible())
            tree = shown;
    ASSERT_NE(tree, nullptr);
    QStringList empty, rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        rows << QStringLiteral("%1 | %2 | %3").arg((*it)->text(0), (*it)->text(2), (*it)->text(3));
        if ((*it)->childCount() == 0 && ((*it)->text(2).trimmed().isEmpty() || (*it)->text(3).trimmed().isEmpty()))
            empty << (*it)->text(0);
    }
    ASSERT_GT(rows.size(), 5);
    EXPECT_EQ(empty, QStringList()) << rows.join(QLatin1Char('\n')).toStdString();
}

} // namespace
