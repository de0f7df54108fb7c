/*
 * Pairs an adapter with the window it shows. The adapter's initialisation hands the window class
 * to the base, and later language notifications reach the window through the adapter, which
 * translates it again. The window's constructor builds its widgets from the outside in, pager,
 * page, tool bar and grid, and leaves the grid without rows.
 */
#include "TBAProje11Constructions.h"

#include "ClassIdentity.h"
#include "PageClassOf.h"
#include "TQDLanguage.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// ---- adapter ------------------------------------------------------------------------------------------

TBAProje11Constructions::TBAProje11Constructions(QObject *owner) : TBAQDFormObject(owner) {}

void TBAProje11Constructions::pInit()
{
    TBAQDFormObject::pInit();
    // oGetWindow() casts to this same class, so both must change together; with another class here
    // it would return null.
    SetPageClass(pageClassOf<TFormProje11Constructions>());
}

QString TBAProje11Constructions::strGetGUIName() const
{
    return QStringLiteral("FormProje11Constructions");
}

void TBAProje11Constructions::OnNotify(TKXObject *sender, quint8 code)
{
    // The code is not looked at: each notification from a language object translates again,
    // provided a window exists.
    TBAQDFormObject::OnNotify(sender, code);
    // The language object of any project tells its change this way.
    if (sender && bIsExactlyA<TQDLanguage>(sender) && oGetForm())
        pTranslate();
}

TFormProje11Constructions *TBAProje11Constructions::oGetWindow() const
{
    // Null as long as there is no form, so callers must check.
    return dynamic_cast<TFormProje11Constructions *>(oGetForm());
}

// ---- window -------------------------------------------------------------------------------------------

TFormProje11Constructions::TFormProje11Constructions(QWidget *parent, TKXBAObject *adapter)
    : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("FormProje11Constructions"));
    setWindowTitle(QStringLiteral("Konstruktionen"));

    auto *pager = new QTabWidget(oGetPanelMain());
    pager->setObjectName(QStringLiteral("AdvOfficePager1"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("AdvOfficePage_DINConstructions"));
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QToolBar(page);
    bar->setObjectName(QStringLiteral("AdvToolBar_DINConstructions"));
    for (const char *name : {"AdvToolBarButton1", "AdvToolBarButton2", "AdvToolBarButton3"}) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QLatin1String(name));
        // A click on a button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(button);
    }
    layout->addWidget(bar);
    m_grid = new QTableWidget(page);
    m_grid->setObjectName(QStringLiteral("AdvStringGrid_DINConstructions"));
    // Must come before the labels: Qt drops labels beyond the column count, so with 0 columns all
    // five would be lost.
    m_grid->setColumnCount(5);
    m_grid->setHorizontalHeaderLabels({QString(), QStringLiteral("Bereich"), QStringLiteral("Schicht"),
                                       QStringLiteral("Dicke"), QStringLiteral("U-Wert")});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Stretch factor 1 gives the grid the height the tool bar does not need.
    layout->addWidget(m_grid, 1);
    pager->addTab(page, QStringLiteral("DIN-Bauteile"));
    oGetPanelLayout()->addWidget(pager, 1);
}

#include "moc_TBAProje11Constructions.cpp"
