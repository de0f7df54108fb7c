#pragma once

#include "PageAdapterOf.h"
#include "TFramesNorDesktop.h"

class TFrameKXWBGuiConstructionElementsSummarized;
class TFrameKXWBGuiTechnicConfiguration;

// The pages of the summarised construction elements and the technic configuration of residential
// buildings: the page's panel and nothing on it yet.
class TFrameKXWBGuiConstructionElementsSummarized : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameKXWBGuiConstructionElementsSummarized(QWidget *parent, TKXBAObject *adapter);
};

class TFrameKXWBGuiTechnicConfiguration : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameKXWBGuiTechnicConfiguration(QWidget *parent, TKXBAObject *adapter);
};

class TKXWBBAConstructionElementsSummarized : public PageAdapterOf<TFrameKXWBGuiConstructionElementsSummarized>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXWBBAConstructionElementsSummarized(QObject *owner = nullptr);
};

class TKXWBBATechnicConfiguration : public PageAdapterOf<TFrameKXWBGuiTechnicConfiguration>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXWBBATechnicConfiguration(QObject *owner = nullptr);
};
