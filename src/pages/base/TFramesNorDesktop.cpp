#include "TFramesNorDesktop.h"

#include "ControlTexts.h"
#include "PageHelpers.h"
#include "PageListTab.h"
#include "TKXBAObject.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

TFramesNorDesktop::TFramesNorDesktop(QWidget *parent, TKXBAObject *adapter, Room room)
    : PageFrame(parent, adapter)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_panelMain = new QWidget;
    m_panelMain->setObjectName(QStringLiteral("AdvPanelMain"));
    if (room == Room::Scrolls) {
        // Where the page area is smaller than the page's controls need (a small screen, a tall status area),
        // the page scrolls instead of squeezing its fields and captions into a few pixels.
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("ScrollBoxPage"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(m_panelMain);
        outer->addWidget(scroll);
    } else {
        m_panelMain->setParent(this);
        outer->addWidget(m_panelMain);
    }
    m_panelLayout = new QVBoxLayout(m_panelMain);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
}

TFramesNorDesktop::~TFramesNorDesktop()
{
    pBeforeDestroy();
    // The fields go after this: the one with the focus must not call into the parts already gone.
    pStopFieldExits(this);
}

void TFramesNorDesktop::pSetStyle(quint8 styleNumber)
{
    // Numbers outside the known styles keep the look as it is; the edits' disabled colour is set anyway.
    if (styleNumber <= KXStyle::Last)
        m_style = styleNumber;
    PageHelpers::pApplyDisabledEditColour(this);
}

TFramesNorDesktop *TFramesNorDesktop::oGetParentDesktop() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *page = qobject_cast<TFramesNorDesktop *>(w))
            return page;
    return nullptr;
}

void TFramesNorDesktop::pFillComboFromEnum(QComboBox *combo, const TKXEnumObject *enumObject)
{
    // Filling and selecting is never the user's edit: the page's change handlers stay quiet.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    PageHelpers::pFillComboFromEnum(combo, enumObject);
}

void TFramesNorDesktop::pFillComboFromList(QComboBox *combo, const QStringList &texts, const QList<QObject *> &objects)
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    PageHelpers::pFillComboFromList(combo, texts, objects);
}

void TFramesNorDesktop::pSelectComboText(QComboBox *combo, const QString &text)
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    PageHelpers::pSelectComboText(combo, text);
}

void TFramesNorDesktop::pOnUserChoice(QComboBox *combo, std::function<void()> handler)
{
    connect(combo, &QComboBox::activated, this, [this, handler = std::move(handler)] {
        if (!bSuppressEvents)
            handler();
    });
}

void TFramesNorDesktop::pAdjustComboDropWidth(QComboBox *combo)
{
    PageHelpers::pAdjustComboDropWidth(combo);
}

void TFramesNorDesktop::pFollowModel()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    PageHelpers::pFollowRows(this);
}

void TFramesNorDesktop::pSetGridColumns(QTableWidget *grid, const QStringList &list)
{
    PageHelpers::pGridColumnsFromList(grid, list);
    // The headers in the page's language: a grid is given its columns again whenever it is filled, after the
    // page's captions were applied.
    if (grid) {
        const QString key = grid->objectName() + QStringLiteral(".Columns");
        const QString headers = PageHelpers::strCaption(oGetAdapter(), key, QString());
        if (!headers.isEmpty()) {
            ControlTexts::bApplyPart(grid, ControlTexts::strPart(key), headers);
            PageHelpers::pKeepCaptionsWhole(grid->horizontalHeader());
        }
    }
}

void TFramesNorDesktop::pAddGridObject(QTableWidget *grid, TKXObject *object)
{
    PageHelpers::pAddGridObject(grid, object);
}

TKXObject *TFramesNorDesktop::oGetGridObject(const QTableWidget *grid, int row) const
{
    return PageHelpers::oGetGridObject(grid, row);
}

void TFramesNorDesktop::pClearGridObjects(QTableWidget *grid)
{
    PageHelpers::pClearGridObjects(grid, oGetAdapter());
}

#include "moc_TFramesNorDesktop.cpp"
