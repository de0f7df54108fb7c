#pragma once

#include "KXPopupMenu.h"
#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

class PageBinder;
class QLabel;
class QLineEdit;
class QToolButton;
class TQDSPWindow;
class TFrameQDGuiSPWindow;

// Adapter of a summer heat protection window: one page for all windows.
class TBASPWindow : public PageAdapterOf<TFrameQDGuiSPWindow>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBASPWindow(QObject *owner = nullptr);
};

// The values of one window and its transparent construction of the project. While a construction is
// linked, the g_tot field shows the construction's value and cannot be edited.
class TFrameQDGuiSPWindow : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiSPWindow(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    TQDSPWindow *oGetWindow() const;
    PageBinder *oGetBinder() const { return m_binder; }
    QLabel *oGetConstructionLabel() const { return m_constructionLabel; }

    // The construction menu as the "Aufbau:" button opens it.
    KXPopupMenu constructionMenu();
    void pShowTransparentConstruction();
    // A construction of the project (its GUID), or a new one made in the project and opened in the editor.
    void pSelectTransparentConstruction(const QString &guid);
    // Opens the editor on the linked construction (the link label's click).
    void pEditTransparentConstruction();
    void pDeleteTransparentConstruction();

private:
    void OnWritten(QWidget *control);
    bool eventFilter(QObject *watched, QEvent *event) override;

    PageBinder *m_binder;
    QLabel *m_constructionLabel;
    QToolButton *m_constructionButton;
    QLineEdit *m_gTot;
};
