/*
 * Stacks text labels over a picture in a frameless dialog. The constructor builds the widgets
 * once; the setters then fill labels and keep the raw text for the getters. The picture fixes the
 * dialog's size, so it must be set before showing for the centring to fit. Position and close
 * button are settled again at each show.
 */
#include "TFormQDGuiBasicSplash.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormQDGuiBasicSplash::TFormQDGuiBasicSplash(QWidget *owner, bool withCloseButton)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog), m_withClose(withCloseButton)
{
    setObjectName(QStringLiteral("TFormQDGuiBasicSplash"));
    // Created before the labels, because later siblings stack above earlier ones and the texts
    // must stay in front.
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image_Basic"));
    m_image->setAlignment(Qt::AlignCenter);

    m_version = new QLabel(QStringLiteral("Version 2.6"), this);
    m_version->setObjectName(QStringLiteral("LabelVersion"));
    m_kernelVersionLabel = new QLabel(this);
    m_kernelVersionLabel->setObjectName(QStringLiteral("LabelKernelversion"));
    m_kernelVersionLabel->hide();
    m_pers = new QLabel(this);
    m_pers->setObjectName(QStringLiteral("Label_Pers"));
    m_close = new QPushButton(tr("Schließen"), this);
    m_close->setObjectName(QStringLiteral("AdvGlowButton_Close"));
    m_close->hide();
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    // The labels lie on the picture: a grid cell shared by the image and a column of texts.
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(24, 24, 24, 16);
    texts->addStretch();
    texts->addWidget(m_version);
    texts->addWidget(m_kernelVersionLabel);
    texts->addWidget(m_pers);
    texts->addWidget(m_close, 0, Qt::AlignRight);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_image, 0, 0);
    grid->addLayout(texts, 0, 0);
}

void TFormQDGuiBasicSplash::pSetKernelVersion(const QString &text)
{
    m_kernelVersion = text;
    m_kernelVersionLabel->setText(tr("Kernelversion:") + QLatin1Char(' ') + text);
    // Shown even for an empty text, so a caller without a kernel version has to skip the call.
    m_kernelVersionLabel->show();
}

void TFormQDGuiBasicSplash::pSetProgramVersion(const QString &text)
{
    m_programVersion = text;
    m_version->setText(tr("Programmversion:") + QLatin1Char(' ') + text);
}

void TFormQDGuiBasicSplash::pSetInfoText(const QString &text)
{
    m_infoText = text;
    m_pers->setText(text);
}

void TFormQDGuiBasicSplash::pRefreshSplash()
{
    // Clicks and keys stay queued, so none is handled in the middle of a start-up step.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (isVisible())
        repaint();
}

void TFormQDGuiBasicSplash::pSetPicture(const QPixmap &picture)
{
    m_image->setPixmap(picture);
    setFixedSize(picture.size());
}

void TFormQDGuiBasicSplash::showEvent(QShowEvent *event)
{
    m_close->setVisible(m_withClose);
    // Centred on the owner, or on the screen while there is no owner yet.
    const QRect area = parentWidget() ? parentWidget()->frameGeometry()
                                      : (screen() ? screen()->availableGeometry() : QRect());
    // With a 520 x 320 picture on a free 1920 x 1080 area at the origin, (959, 539) minus (259,
    // 159) puts the top left corner at (700, 380).
    if (area.isValid())
        move(area.center() - rect().center());
    QDialog::showEvent(event);
}

#include "moc_TFormQDGuiBasicSplash.cpp"
