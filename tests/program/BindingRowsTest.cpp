// Every row of the binding table of every page the program shows binds: its control is on the page and its
// property is one the shown object can write, or the row says that it only shows it. The tutorial and a new
// project with zones, elements, a generation unit and a circuit are walked node by node and tab by tab; a
// row that binds nothing fails the walk (BindingFaults.h), and so does a page line whose caption its row
// lacks. The registered page adapters that showed a page are counted, so that a page the walk no longer
// reaches is noticed.
#include "AssembledProgram.h"

#include "PageAdapterRegistry.h"
#include "TKXBAObject.h"

#include <QFile>

namespace {

class BindingRows : public AssembledProgram
{
protected:
    // The registered page adapters of the open project that made their page.
    QStringList shownAdapters() const
    {
        QStringList shown;
        for (const QMetaObject *meta : PageAdapterRegistry::program().classes())
            if (const TKXBAObject *adapter = project()->oGetAdapter(meta); adapter && adapter->oGetPage())
                shown << QString::fromLatin1(meta->className());
        return shown;
    }
};

TEST_F(BindingRows, EveryRowOfEveryPageShownBindsItsControlToAWritableProperty)
{
    start();
    const QString tutorial = path(QStringLiteral("Tutorial.halvek18599"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599"), tutorial));
    QFile(tutorial).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    reopen(tutorial);
    walkEveryPage();
    QStringList shown = shownAdapters();

    m_dialogs.answer(KXModalResult::No);
    command(QStringLiteral("acProjectClose"))->trigger();
    settle();
    newProject();
    ASSERT_NO_FATAL_FAILURE(buildProject(path(QStringLiteral("Every.qve"))));
    walkEveryPage();
    shown += shownAdapters();
    shown.removeDuplicates();

    EXPECT_GE(shown.size(), 35) << shown.join(QLatin1Char(' ')).toStdString();
}

} // namespace
