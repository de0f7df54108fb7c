#include "DisplayStyles.h"

#include <QApplication>
#include <QPalette>

namespace {

struct StyleColours
{
    QRgb window;
    QRgb base;
    QRgb button;
    QRgb highlight;
    QRgb text;
};

// Window, input, button, selection and text colours of the fixed styles 1..6.
constexpr StyleColours kColours[] = {
    {0xdfe9f5, 0xffffff, 0xd5e3f3, 0x3d6fb4, 0x15283d},   // Office 2007 Luna
    {0xe7e9ed, 0xffffff, 0xdcdfe4, 0x6b7a8f, 0x1e2126},   // Office 2007 Silver
    {0xecedd8, 0xffffff, 0xdfe2c2, 0x7a8c3c, 0x25280f},   // Office 2003 Olive
    {0xeeeef4, 0xffffff, 0xe0e0ea, 0x7b7b9c, 0x1f1f2a},   // Office 2003 Silver
    {0xdae7f8, 0xffffff, 0xc5d9f4, 0x2f5fb0, 0x0f1f3a},   // Office 2003 Blue
    {0xece9d8, 0xffffff, 0xe3e0cf, 0x316ac5, 0x000000},   // Office XP
};

QPalette &desktopPalette()
{
    static QPalette palette = QApplication::palette();
    return palette;
}

// Halfway between the text and the window colour.
QColor halfway(QColor text, QColor window)
{
    return QColor::fromRgb(qRgb((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
                                (text.blue() + window.blue()) / 2));
}

// Disabled texts halfway between text and window, so they read as disabled on every background and stay
// legible: where the desktop's own disabled grey is fainter than that (pale grey on white), a figure's decimal
// comma could no longer be told from a point. Where it is stronger, it stays.
void pKeepDisabledLegible(QPalette &p)
{
    const QColor window = p.color(QPalette::Active, QPalette::Window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const QColor legible = halfway(p.color(QPalette::Active, role), window);
        const QColor own = p.color(QPalette::Disabled, role);
        if (qAbs(qGray(own.rgb()) - qGray(window.rgb())) < qAbs(qGray(legible.rgb()) - qGray(window.rgb())))
            p.setColor(QPalette::Disabled, role, legible);
    }
}

} // namespace

QStringList DisplayStyles::captions()
{
    return {QStringLiteral("Office 2007 Obsidian"), QStringLiteral("Office 2007 Luna"),
            QStringLiteral("Office 2007 Silver"),   QStringLiteral("Office 2003 Olive"),
            QStringLiteral("Office 2003 Silver"),   QStringLiteral("Office 2003 Blue"),
            QStringLiteral("Office XP")};
}

bool DisplayStyles::bIsValid(int style)
{
    return style >= 0 && style < Count;
}

QPalette DisplayStyles::palette(int style)
{
    if (style <= 0 || style >= Count) {
        QPalette desktop = desktopPalette();
        pKeepDisabledLegible(desktop);
        return desktop;
    }
    const StyleColours &c = kColours[style - 1];
    QPalette p(QColor::fromRgb(c.button), QColor::fromRgb(c.window));
    p.setColor(QPalette::Base, QColor::fromRgb(c.base));
    p.setColor(QPalette::AlternateBase, QColor::fromRgb(c.window).lighter(104));
    p.setColor(QPalette::Highlight, QColor::fromRgb(c.highlight));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, QColor::fromRgb(c.text));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, halfway(QColor::fromRgb(c.text), QColor::fromRgb(c.window)));
    p.setColor(QPalette::ToolTipBase, QColor::fromRgb(c.base));
    p.setColor(QPalette::ToolTipText, QColor::fromRgb(c.text));
    return p;
}

void DisplayStyles::pApply(int style)
{
    if (!bIsValid(style))
        return;
    desktopPalette();   // remember the desktop's palette before the first change
    QApplication::setPalette(palette(style));
}
