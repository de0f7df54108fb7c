#pragma once

// The assistant page shown through its real adapter on the main part of the opened project's first variant,
// without a three-dimensional view; the user's inputs on the page's own controls.

#include "AssistantFixture.h"

#include "PageAdapterRegistry.h"
#include "ResidentialPages.h"
#include "TFrameLumoraAssistent.h"
#include "UserInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// The assistant page of the first variant's main part, shown through its adapter in a page area of the
// opened project's context, without a three-dimensional view.
class AssistantPage : public AssistantFixture
{
protected:
    void SetUp() override
    {
        TFrameLumoraAssistent::SetViewMaker([](QWidget *) { return nullptr; });
        AssistantFixture::SetUp();
        showMainPart();
    }
    void showMainPart()
    {
        pageArea = new QWidget;
        pageArea->resize(1000, 700);
        new QVBoxLayout(pageArea);
        PageAdapterRegistry registry;
        registerResidentialPageAdapters(registry);
        context->pCreateAdapters(registry, pageArea);
        ASSERT_NE(mainPart(), nullptr);
        pageArea->show();
        show(mainPart());
    }
    void TearDown() override
    {
        opened.reset();
        delete pageArea;
        TFrameLumoraAssistent::SetViewMaker({});
    }
    void show(TVLBuildingPart *part)
    {
        part->pFindAdapter(context->adapters());
        adapter = qobject_cast<TBALumoraAssistent *>(part->oGetAdapter());
        ASSERT_NE(adapter, nullptr);
        part->pShow();
        page = adapter->oGetPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
    }
    template <class T> T *find(const char *name) const
    {
        T *found = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Types the text key by key into the field and leaves it, as the user does.
    void type(const char *name, const QString &text)
    {
        auto *edit = find<QLineEdit>(name);
        user::typeInto(edit, text);
        user::leave(edit);
    }
    void pick(const char *group, int item)
    {
        find<QRadioButton>((QByteArray(group) + '_' + QByteArray::number(item)).constData())->click();
    }
    QString text(const char *name) const { return find<QLineEdit>(name)->text(); }
    bool shown(const char *name) const { return !find<QWidget>(name)->isHidden(); }

    QWidget *pageArea = nullptr;
    TBALumoraAssistent *adapter = nullptr;
    TFrameLumoraAssistent *page = nullptr;
};
