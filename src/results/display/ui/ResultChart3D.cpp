#include "ResultChart3D.h"

#include <QImage>
#include <QPainter>

ResultChart3D::ResultChart3D(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Chart3D"));
    // Opaque over the explanation that lies behind every chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResultChart3D::pShow(const ResultChartDescription &description)
{
    m_description = description;
    update();
}

Chart3DDrawing ResultChart3D::paint(QPainter &painter, const QSize &size) const
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    return ResultChart3DPainter::draw(painter, QRect(QPoint(0, 0), size), m_description, font());
}

QImage ResultChart3D::image(const QSize &size) const
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, size);
    return picture;
}

void ResultChart3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_drawn = paint(painter, size());
}

#include "moc_ResultChart3D.cpp"
