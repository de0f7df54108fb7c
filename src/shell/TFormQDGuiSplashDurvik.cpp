/*
 * Paints the edition's picture in code and hands it to the basic splash, which takes its fixed
 * size from it. The palette is then adapted to the dark sky behind the labels.
 */
#include "TFormQDGuiSplashDurvik.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

TFormQDGuiSplashDurvik::TFormQDGuiSplashDurvik(QWidget *owner, bool withCloseButton)
    : TFormQDGuiBasicSplash(owner, withCloseButton)
{
    setObjectName(QStringLiteral("TFormQDGuiSplashDurvik"));
    pSetPicture(editionPicture());
    // The labels already exist here, but inherit the changed palette from the dialog, so their
    // text turns white.
    QPalette light = palette();
    light.setColor(QPalette::WindowText, Qt::white);
    setPalette(light);
}

QPixmap TFormQDGuiSplashDurvik::editionPicture()
{
    // Drawn rather than loaded: the splash must appear even when the installation lacks its data files.
    QPixmap picture(520, 320);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    sky.setColorAt(1, QColor(0x9d, 0xc3, 0xe6));
    // A new pixmap has undefined content, so the gradient has to cover the whole rectangle before
    // anything else is drawn.
    p.fillRect(picture.rect(), sky);
    // A house outline: the subject of every project.
    QPolygon house({{330, 250}, {330, 170}, {400, 110}, {470, 170}, {470, 250}});
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPolygon(house);
    // The door is centred under the ridge at x = 400 and ends on the base line, as 200 + 50 = 250.
    p.drawRect(385, 200, 30, 50);
    QFont title = p.font();
    title.setPointSize(28);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(24, 30, 480, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kaltrex18599"));
    QFont sub = p.font();
    sub.setPointSize(12);
    sub.setBold(false);
    p.setFont(sub);
    p.drawText(QRect(26, 80, 480, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Energiebilanz nach DIN V 18599"));
    return picture;
}

#include "moc_TFormQDGuiSplashDurvik.cpp"
