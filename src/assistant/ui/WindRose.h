#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;

// The residential pictures (wind roses, house and roof symbols) live in a static library: their resource is
// made known once, by the first widget that shows one.
void initResidentialPictures();

// A wind rose: the picture of the chosen direction in the middle and eight hot spots around it, north up.
// The hot spots are tool buttons named after their direction ("hsNord" ... "hsNordWest") plus the rose's
// suffix, so a page with two roses tells them apart; the picture is the label "Image_WindRose" + suffix.
class WindRose : public QWidget
{
    Q_OBJECT
public:
    // The hot spots clockwise from north, and the picture of each direction.
    static const std::array<const char *, 8> kHotSpots;
    static const std::array<const char *, 8> kPictures;
    // The picture of a rose without a direction.
    static constexpr const char *kNoDirection = "oNone";

    explicit WindRose(const QString &suffix = {}, QWidget *parent = nullptr);

    // Shows the rose's picture of that name (a resource of the residential pictures) and keeps the name in
    // the label's property "image".
    void setPicture(const QString &ident);
    QLabel *pictureLabel() const { return m_picture; }
    // The position of a hot spot in kHotSpots; -1 for another name.
    static int iIndexOf(const QString &hotSpot);

signals:
    // The hot spot's name without the suffix.
    void hotSpotClicked(const QString &hotSpot);

private:
    QLabel *m_picture;
};
