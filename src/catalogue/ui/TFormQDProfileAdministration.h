#pragma once

#include "PageBinder.h"
#include "TFormsModToolbox.h"

#include <QPointer>

class QAction;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class TQDKernelProfile;
class TQDProfileAdministration;
class TQDProfileList;

// "Verwaltung der Nutzerprofile": the usage profiles of one source at a time (the standard profiles, the
// own certificate or the own consulting profiles), the values of the selected one on six pages, copies
// into the own sources, and, when opened for choosing, the choice of a profile. Own profiles are edited
// and stored at once; the standard profiles are shown read-only.
class TFormQDProfileAdministration : public TFormsModToolbox
{
    Q_OBJECT
public:
    enum Source { Standard, Certificate, Consulting };

    TFormQDProfileAdministration(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pCommit() override;

    TQDProfileAdministration *oGetAdministration() const;
    // Opened for choosing: accept is offered; in certificate mode the own consulting profiles are not.
    // The window offers the choice; the profile named `current` (the one the zone has) is shown first.
    void pSetSelection(bool certificationMode, const QString &current = {});
    TQDKernelProfile *oGetChosenProfile() const { return m_chosen.data(); }

    void pChooseSource(Source source);
    Source eGetSource() const { return m_source; }
    // Shows the profile's values (nil: empties every field). The commands act on the profile shown.
    void pShowProfile(TQDKernelProfile *profile);
    TQDKernelProfile *oGetShownProfile() const { return m_profile.data(); }
    // The copy's target is selected in its own source; answers the copy.
    TQDKernelProfile *pCopyProfile(bool asCertificate);

public slots:
    void AdvToolBarButton_PostClick();
    void AdvToolBarButton_DeleteClick();
    void mnItem_CopyToDBClick();
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pBuildEditors();
    void pSetEditing(bool editing);
    // A change in an editor is pending (post offered, delete not) or was taken over.
    void pSetChanged(bool changed);
    // The editor was left: its value is in the profile, which is stored.
    void pValueTakenOver();
    // A pending edit is written into the profile shown and stored.
    void pTakeOverPending();
    void pCommitMemos();
    void pUpdateHeatInput();
    void pUpdateDeleteState();
    void pUpdateDBEntry();
    void pSelectRow(int row);
    void pShowName(int row, const QString &name);
    void pFitNameColumn();
    int iProfileRows() const;
    TQDProfileList *oListOf(Source source) const;

    bool m_loading = false;
    bool m_selection = false;
    bool m_editing = false;
    bool m_changed = false;
    Source m_source = Standard;
    QString m_current;
    QPointer<TQDKernelProfile> m_profile;
    QPointer<TQDKernelProfile> m_chosen;
    PageBinder m_binder;
    QTableWidget *m_grid = nullptr;
    QToolButton *m_sourceButton = nullptr;
    QAction *m_sourceActions[3] = {};
    QToolButton *m_delete = nullptr;
    QToolButton *m_post = nullptr;
    QToolButton *m_copyCertificate = nullptr;
    QToolButton *m_copyConsulting = nullptr;
    QAction *m_toDB = nullptr;
    QAction *m_asCertificate = nullptr;
    QAction *m_asConsulting = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPlainTextEdit *m_statement = nullptr;
    QComboBox *m_humidification = nullptr;
    QLineEdit *m_heatInput[3] = {};
    QList<QWidget *> m_editors;
};
