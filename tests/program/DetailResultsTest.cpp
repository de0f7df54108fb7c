// "EnEV Detail Ergebnisse" of a calculated project, from the program's own start-up.
#include "CertifiedProject.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

class DetailResults : public CertifiedProject, public ::testing::WithParamInterface<bool>
{
protected:
    // The figure of the first row of that name under the group's row, as a number.
    static double figure(QTreeWidget *tree, const QString &group, const QString &name)
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == group)
                for (QTreeWidgetItemIterator row(*it); *row; ++row)
                    if ((*row)->text(0) == name)
                        return germanNumber((*row)->text(2));
        ADD_FAILURE() << "no row " << name.toStdString() << " under " << group.toStdString();
        return std::nan("");
    }
};

// After "Berechnen" every row of the EnEV check in "EnEV Detail Ergebnisse" shows its value with its unit,
// and q_P and H'T there are those the EnEV page judges.
TEST_P(DetailResults, EveryRowShowsItsValueAndUnitAndTheFiguresAreThoseOfTheEnEVPage)
{
    ASSERT_NO_FATAL_FAILURE(openProject(GetParam()));
    ASSERT_NO_FATAL_FAILURE(calculate());
    QWidget *page = pick(QStringLiteral("EnEV"));
    ASSERT_NE(page, nullptr);
    QWidget *judged = page->findChild<QWidget *>(QStringLiteral("TabSheet_NonResidential"));
    ASSERT_NE(judged, nullptr);
    const QString qp = shown(judged, "Edit_QP"), ht = shown(judged, "Edit_HTFrom19"),
                  htRequirement = shown(judged, "Edit_HTRequirementFrom19");
    ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("EnEV Detail Ergebnisse")));
    auto *tree = page->findChild<QWidget *>(QStringLiteral("TabSheet_Detail"))->findChild<QTreeWidget *>();
    ASSERT_TRUE(tree && tree->isVisible());

    QStringList empty, rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        rows << QStringLiteral("%1 | %2 | %3 | %4").arg((*it)->text(0), (*it)->text(1), (*it)->text(2), (*it)->text(3));
        if ((*it)->childCount() == 0 && ((*it)->text(2).trimmed().isEmpty() || (*it)->text(3).trimmed().isEmpty()))
            empty << (*it)->text(0);
    }
    const std::string all = rows.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(rows.size(), 20) << all;
    EXPECT_EQ(empty, QStringList()) << all;

    // The tree shows the year's q_P in kWh/a, the page per m² of net floor area; both two decimals.
    const QString area = QStringLiteral("Nettogrundfläche");
    const QString qpGroup = QStringLiteral("Primärenergiebedarf Istgebäude (EnEV)");
    const QString from19 = QStringLiteral("Ergebnis für Gebäudeteile mit Raumsolltemperatur >= 19°C");
    EXPECT_NEAR(figure(tree, qpGroup, QStringLiteral("Summe")) / figure(tree, QStringLiteral("Geometrie"), area),
                germanNumber(qp), 0.005 + 1e-6) << all;
    EXPECT_NEAR(figure(tree, from19, QStringLiteral("Bestehender Wert des spezifischen Transmissionswärmetrransferkoeffizienten")),
                germanNumber(ht), 0.005 + 1e-9) << all;
    EXPECT_NEAR(figure(tree, from19, QStringLiteral("Höchstwert (zulässiger Wert) des spezifischen Transmissionswärmetrransferkoeffizienten")),
                germanNumber(htRequirement), 0.005 + 1e-9) << all;
}

INSTANTIATE_TEST_SUITE_P(Projects, DetailResults, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
    return info.param ? "TwoZonesWithAirHandling" : "Tutorial";
});

} // namespace
