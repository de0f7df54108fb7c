#pragma once

#include "CatalogueAdapters.h"
#include "CatalogueListBase.h"
#include "ClassRegistry.h"
#include "MasterDataFixture.h"
#include "TKXBAFormObject.h"
#include "TKXBPFactory.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

#include <functional>

// A catalogue list window (materials, constructions, windows, sun protections) on a fresh master database
// with its starter rows: each showing of the list window is read at once and handed to onList, its entry
// editor to onEditor, any other modal window to onOther; each answers Cancel when not set. The helpers act as
// the user does.
template <class ListWindow, class Editor> class CatalogueWindowFixture : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        registerCatalogueAdapters(ClassRegistry::instance());
        CatalogueListBase::setRefreshInterval(0);
        TKXBAFormObject::installModalRunner([this](PageView *form) -> int {
            if (auto *window = dynamic_cast<ListWindow *>(form)) {
                read(window);
                return onList ? onList(window) : KXModalResult::Cancel;
            }
            if (auto *editor = dynamic_cast<Editor *>(form))
                return onEditor ? onEditor(editor) : KXModalResult::Cancel;
            return onOther ? onOther(form) : KXModalResult::Cancel;
        });
        catalogue = kxCreate<TKXBPFactory>(db);
    }
    void TearDown() override
    {
        kxFree(catalogue);
        TKXBAFormObject::installModalRunner({});
        CatalogueListBase::setRefreshInterval(300);
        MasterDataFixture::TearDown();
    }

    // The read the refresh timer would start.
    static void read(ListWindow *window)
    {
        if constexpr (requires { window->TimerTimer(); })
            window->TimerTimer();
        else
            window->pRefresh();
    }
    static QListWidget *list(QWidget *form, const char *name) { return form->findChild<QListWidget *>(QLatin1String(name)); }
    // Clicks the line with that text; an empty text leaves the list without selection.
    static void click(QListWidget *box, const QString &text)
    {
        if (text.isEmpty()) {
            box->setCurrentItem(nullptr);
            box->clearSelection();
            return;
        }
        const QList<QListWidgetItem *> found = box->findItems(text, Qt::MatchExactly);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown.append(box->item(i)->text());
        ASSERT_EQ(found.size(), 1) << text.toStdString() << " in " << shown.join(QLatin1Char('|')).toStdString();
        box->setCurrentItem(found.first());
        emit box->itemClicked(found.first());
    }
    // Type, sub-type and catalogue clicked in that order, then the delayed read at once.
    static void filter(ListWindow *window, const QString &type, const QString &subType, const QString &catalog)
    {
        click(list(window, "ListBox_Types"), type);
        click(list(window, "ListBox_SubTypes"), subType);
        click(list(window, "ListBox_Catalogs"), catalog);
        read(window);
    }
    static QStringList names(const CatalogueListBase *window)
    {
        QStringList found;
        for (int i = 0; i < window->tree()->topLevelItemCount(); ++i)
            found.append(window->tree()->topLevelItem(i)->text(0));
        return found;
    }
    static void focus(const CatalogueListBase *window, const QString &name)
    {
        const QList<QTreeWidgetItem *> found = window->tree()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        window->tree()->setCurrentItem(found.first());
        emit window->tree()->itemClicked(found.first(), 0);
    }
    static QAction *action(QWidget *form, const char *name) { return form->findChild<QAction *>(QLatin1String(name)); }
    // The entry menu's item as the menu shows it.
    static QAction *menuItem(const CatalogueListBase *window, const char *name)
    {
        emit window->entryMenu()->aboutToShow();
        return window->entryMenu()->findChild<QAction *>(QLatin1String(name));
    }
    static QString countText(QWidget *form) { return form->findChild<QLabel *>(QStringLiteral("Label_Count"))->text(); }

    std::function<int(ListWindow *)> onList;
    std::function<int(Editor *)> onEditor;
    // Any other window shown modally (a picker the editor opens).
    std::function<int(PageView *)> onOther;
    TKXBPFactory *catalogue = nullptr;
};
