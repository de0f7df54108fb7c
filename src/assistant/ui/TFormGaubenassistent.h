#pragma once

#include "TFormsModToolbox.h"
#include "TBAQDFormObject.h"

#include <QPointer>

#include <functional>

class PageBinder;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;
class TKXPropertyTree;
class TPanelBCViewerD3D;
class TVLGaubenModel;

// Makes the dormer dialog's three-dimensional view inside the given panel, or none (nullptr). The program
// makes the real view; a test without OpenGL may make none.
using DormerViewFactory = std::function<TPanelBCViewerD3D *(QWidget *panel)>;

// The dormer dialog ("Gaubenassistent"): one dormer model's type, geometric parameters, count, front window
// area and the constructions of side walls, roof and window, with the dormer in a view of its own and the
// areas and the additional volume it gives.
class TFormGaubenassistent : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormGaubenassistent(QWidget *parent, TKXBAObject *adapter);
    ~TFormGaubenassistent() override;

    // Replaces the factory of the views made afterwards; an empty factory restores the real view. Answers
    // the factory it replaced.
    static DormerViewFactory installViewFactory(DormerViewFactory factory);

    // Makes the view on first use and loads the adapter's object when it is a dormer model.
    void pLoadFromObject() override;
    // Writes the fields' pending edits into the model.
    void pCommit() override;

    // Fills every control from the model while the loading flag keeps the write-backs quiet.
    void pLoadDormer(TVLGaubenModel *dormer);
    TVLGaubenModel *oGetDormer() const;
    bool bLoading() const { return m_loading; }
    TPanelBCViewerD3D *oGetView() const { return m_view; }

    // Closing hands the focus to the parameter grid first, so that an edit still open there is written.
    void done(int result) override;

private:
    void pBuildGeometryPage(QTabWidget *pager);
    void pBuildSurfacesPage(QTabWidget *pager);
    void pBuildGroups(QWidget *parent);
    void pBuildTypeBar();
    void OnTypeChosen(QAction *item);
    void OnParameterEdited();
    void OnFieldWritten(QWidget *control);
    void OnConstructionChosen(int which);
    void OnPageChanged(int index);
    // Everything but the two input fields: view, grid, areas, volume, type mark and construction lists.
    void pShowDormer();
    void pFillConstructions(int which);
    void pShowRoofCutOut();
    void pMarkType(QAction *item);

    PageBinder *m_binder = nullptr;
    QPointer<TVLGaubenModel> m_dormer;
    bool m_loading = false;
    TPanelBCViewerD3D *m_view = nullptr;
    bool m_viewMade = false;
    QWidget *m_viewPanel = nullptr;
    QTabWidget *m_pager = nullptr;
    TKXPropertyTree *m_parameters = nullptr;
    TKXPropertyTree *m_surfaces = nullptr;
    QLineEdit *m_walls = nullptr;
    QLineEdit *m_roof = nullptr;
    QLineEdit *m_cutOut = nullptr;
    QLineEdit *m_volume = nullptr;
    QComboBox *m_constructions[3] = {};
    QToolButton *m_typeButton = nullptr;
    QAction *m_typeItems[3] = {};
};

// Adapter of the dormer dialog: holds the one dialog, which stays for the next showing when it is hidden.
class TBAGaubenAssistent : public TBAQDFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGaubenAssistent(QObject *owner = nullptr);

    QString strGetGUIName() const override { return QStringLiteral("FormGaubenAssistent"); }

    // Shows the dormer in the dialog of its factory's adapter (found afresh when the dormer has none yet);
    // answers the dialog's modal result, 0 when there is no adapter.
    static int iShowDormer(TVLGaubenModel *dormer);

protected:
    void pInit() override;
};
