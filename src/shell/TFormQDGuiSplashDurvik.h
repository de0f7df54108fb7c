#pragma once

#include "TFormQDGuiBasicSplash.h"

// The splash of this edition: the basic splash with the edition's picture.
class TFormQDGuiSplashDurvik : public TFormQDGuiBasicSplash
{
    Q_OBJECT
public:
    explicit TFormQDGuiSplashDurvik(QWidget *owner = nullptr, bool withCloseButton = false);

    static QPixmap editionPicture();
};
