#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>

// One answer of the report data layer to a merge field: a text or number, a picture (a photo, or a chart
// as vector drawing) or a ready-made table text. Made by the data layer, owned and freed by the caller.
class TKXField
{
public:
    bool bIsPicture = false;
    // The picture: a photo as image, a chart as vector drawing (SVG bytes); both empty unless put in.
    QImage oPicture;
    QByteArray oVectorPicture;
    // The table text; for a request naming a provider instance that does not exist the code "InG".
    QString aText;
    bool bValid = false;
    QVariant vValue;   // null until set
    bool bIsTable = false;
};
