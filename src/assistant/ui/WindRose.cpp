#include "WindRose.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

void initResidentialPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(residential);
        return true;
    }();
    Q_UNUSED(done)
}

const std::array<const char *, 8> WindRose::kHotSpots = {"hsNord", "hsNordOst",  "hsOst",  "hsSuedOst",
                                                         "hsSued", "hsSuedWest", "hsWest", "hsNordWest"};
const std::array<const char *, 8> WindRose::kPictures = {"oNorth", "oNorthEast", "oEast", "oSouthEast",
                                                         "oSouth", "oSouthWest", "oWest", "oNorthWest"};

namespace {

constexpr int kPictureSize = 96;

} // namespace

WindRose::WindRose(const QString &suffix, QWidget *parent) : QWidget(parent), m_picture(new QLabel(this))
{
    initResidentialPictures();
    setObjectName(QStringLiteral("WindRose") + suffix);
    auto *grid = new QGridLayout(this);
    // Grid cells of the hot spots, clockwise from north.
    const struct
    {
        int row;
        int column;
    } places[] = {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
    for (size_t i = 0; i < kHotSpots.size(); ++i) {
        const QString name = QLatin1String(kHotSpots[i]);
        auto *button = new QToolButton(this);
        button->setObjectName(name + suffix);
        button->setAutoRaise(true);
        button->setText(name.mid(2));
        connect(button, &QToolButton::clicked, this, [this, name] { emit hotSpotClicked(name); });
        grid->addWidget(button, places[i].row, places[i].column);
    }
    m_picture->setObjectName(QStringLiteral("Image_WindRose") + suffix);
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    grid->addWidget(m_picture, 1, 1);
}

void WindRose::setPicture(const QString &ident)
{
    m_picture->setProperty("image", ident);
    m_picture->setPixmap(QIcon(QStringLiteral(":/residential/") + ident).pixmap(kPictureSize, kPictureSize));
}

int WindRose::iIndexOf(const QString &hotSpot)
{
    for (size_t i = 0; i < kHotSpots.size(); ++i)
        if (hotSpot == QLatin1String(kHotSpots[i]))
            return int(i);
    return -1;
}

#include "moc_WindRose.cpp"
