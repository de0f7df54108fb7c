#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

#include <QPointer>

class PageBinder;
class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;
class TQDContact;
class TQDProjectData;
class TFrameProje10ProjectData;

// Adapter of the project data (name, dates, object, owner, architect, processor and pictures). The page is
// made once per adapter life and prepared and loaded anew on every showing.
class TBAProje10ProjectData : public PageAdapterOf<TFrameProje10ProjectData>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAProje10ProjectData(QObject *owner = nullptr);
};

// The project data page: tabs "Allgemein Projekt", "Eigentümer", "Architekt", "Bearbeiter" and "Bilder".
// Every field writes its property when it is left; the save commands are open from the first change until
// the field is left or the data is saved.
class TFrameProje10ProjectData : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameProje10ProjectData(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void pSetStyle(quint8 style) override;

    TQDProjectData *oGetProjectData() const;
    QAction *oGetPostAction() const { return m_post; }

    // The file that keeps the processor's entries between projects, in the user's settings folder.
    static QString strProcessorFile();

    // The commands of the page, as its buttons and menu items run them.
    void pPost();
    void pShowAddresses(TQDContact *contact);
    void pSaveProcessor();
    void pLoadProcessor();
    void pLoadPicture();
    void pDeletePicture();

protected:
    void pBeforeDestroy() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout, one tab at a time (the contact tabs share theirs).
    void buildGeneralTab(QWidget *tab);
    void buildContactTab(QWidget *tab, const QString &role);
    void buildPicturesTab(QWidget *tab);
    QWidget *toolBar(QWidget *tab, const QString &postName, const QString &menuName);
    void connectSaveState();
    void pAfterCreate();

    QList<PageBinder *> binders() const;
    void OnWritten(QWidget *control);
    void pRememberClicked(bool checked);
    bool bWriteProcessorFile();
    void pRebuildCards();
    void pShowCardPicture(QListWidgetItem *card);
    void pSetPictureButtons();

    template <class T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    PageBinder *m_binder;
    PageBinder *m_ownerBinder;
    PageBinder *m_architectBinder;
    PageBinder *m_processorBinder;
    QAction *m_post;
    QMenu *m_popup;
    QMenu *m_pictureMenu = nullptr;
    QListWidget *m_cards = nullptr;
    QLabel *m_picture = nullptr;
    QToolButton *m_openPicture = nullptr;
    QToolButton *m_deletePicture = nullptr;
    QCheckBox *m_remember = nullptr;
    QPointer<TQDProjectData> m_data;
};
