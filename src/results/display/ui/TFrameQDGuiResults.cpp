#include "TFrameQDGuiResults.h"

#include "ResultPageTools.h"
#include "ResultTreeFill.h"
#include "TQDObject.h"
#include "TXMLTree.h"
#include "XMLTreeView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TBAQDResults::TBAQDResults(QObject *owner) : PageAdapterOf<TFrameQDGuiResults>(owner) {}

TFrameQDGuiResults::TFrameQDGuiResults(QWidget *parent, TKXBAObject *adapter) : TFramesNorDesktop(parent, adapter)
{
    setObjectName(QStringLiteral("FrameQDGuiResults"));
    m_tabs = new QTabWidget(oGetPanelMain());
    auto *tab = new QWidget(m_tabs);
    tab->setObjectName(QStringLiteral("TabSheet_Overview"));
    m_tabs->addTab(tab, QStringLiteral("Ergebnisübersicht DIN V 18599 - Gebäude"));
    auto *layout = new QVBoxLayout(tab);
    auto *bar = new QHBoxLayout();
    auto *copy = new QToolButton(tab);
    copy->setObjectName(QStringLiteral("Button_Copy"));
    copy->setText(QStringLiteral("Kopieren"));
    auto *save = new QToolButton(tab);
    save->setObjectName(QStringLiteral("Button_Save"));
    save->setText(QStringLiteral("Speichern"));
    bar->addWidget(copy);
    bar->addWidget(save);
    bar->addStretch(1);
    layout->addLayout(bar);

    m_view = new XMLTreeView(tab);
    m_view->setObjectName(QStringLiteral("XMLTree"));
    m_view->setItemDelegate(new ResultRowFontDelegate(m_view));
    TXMLTree *tree = m_view->tree();
    tree->SetColumns({QStringLiteral("Bezeichner"), QStringLiteral("Formelzeichen"), QStringLiteral("Einheit"),
                      QStringLiteral("Aktive Variante")});
    tree->SetValueColumn(3);
    tree->SetiSymbolColumn(1);
    tree->SetiUnitColumn(2);
    tree->SetTreeType(TXMLTree::xVariant);
    tree->SetAutoExpand(TXMLTree::aeFullExpand);
    tree->SetUseTextNodes(false);
    m_view->SetColumnAlignment(3, Qt::AlignRight);
    QHeaderView *header = m_view->header();
    header->setMinimumSectionSize(60);
    // Names, symbols and units as wide as the shown rows need.
    m_view->SetFittedColumn(0, 200);
    m_view->SetFittedColumn(1, 90);
    m_view->SetFittedColumn(2, 60);
    header->resizeSection(3, 120);
    layout->addWidget(m_view, 1);
    oGetPanelLayout()->addWidget(m_tabs, 1);

    connect(copy, &QToolButton::clicked, this, [this] {
        if (!bSuppressEvents)
            pCopyToClipboard();
    });
    connect(save, &QToolButton::clicked, this, [this] {
        if (!bSuppressEvents)
            pSaveToFile();
    });
}

void TFrameQDGuiResults::pLoadFromObject()
{
    ResultTreeFill::pFillResultTree(*m_view->tree(), qobject_cast<TQDObject *>(oGetBusinessObject()),
                                    QStringLiteral("18599_ResultOverview_building"));
}

void TFrameQDGuiResults::pCopyToClipboard()
{
    m_view->pCopyToClipboard();
}

bool TFrameQDGuiResults::pSaveToFile()
{
    return ResultPageTools::bSaveText(QStringLiteral("Ergebnisübersicht speichern"), QStringLiteral("CSV|*.csv"),
                                      QStringLiteral("Ergebnisübersicht.csv"),
                                      m_view->tree()->strContentToText(QLatin1Char('\t')));
}

#include "moc_TFrameQDGuiResults.cpp"
