#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The splash window: the edition's picture with program and kernel version while the program starts, and
// the "Über..." box (then with a close button). Editions derive from it and bring their own picture.
class TFormQDGuiBasicSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TFormQDGuiBasicSplash(QWidget *owner = nullptr, bool withCloseButton = false);

    virtual void pSetKernelVersion(const QString &text);
    virtual void pSetProgramVersion(const QString &text);
    virtual void pSetInfoText(const QString &text);
    // Lets pending events run, then repaints, so the splash stays alive while start-up works.
    void pRefreshSplash();

    const QString &kernelVersion() const { return m_kernelVersion; }
    const QString &programVersion() const { return m_programVersion; }
    const QString &infoText() const { return m_infoText; }

protected:
    void pSetPicture(const QPixmap &picture);
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_image;
    QLabel *m_version;
    QLabel *m_kernelVersionLabel;
    QLabel *m_pers;
    QPushButton *m_close;
    bool m_withClose;
    QString m_kernelVersion;
    QString m_programVersion;
    QString m_infoText;
};
