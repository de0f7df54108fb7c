#pragma once

#include "TBAGener62HeatSourceParameters.h"

// The small parameter pages: one kind list and at most one value each.

class TFrameGener62HallHeatingDecentralParameter : public TFrameGener62TableParameter
{
    Q_OBJECT
public:
    TFrameGener62HallHeatingDecentralParameter(QWidget *parent, TKXBAObject *adapter);
};

class TBAGener62HallHeatingDecentralParameter : public ParameterAdapterOf<TFrameGener62HallHeatingDecentralParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62HallHeatingDecentralParameter(QObject *owner = nullptr);
};

class TFrameGener62ElectricHeatingParameter : public TFrameGener62TableParameter
{
    Q_OBJECT
public:
    TFrameGener62ElectricHeatingParameter(QWidget *parent, TKXBAObject *adapter);
};

class TBAGener62ElectricHeatingParameter : public ParameterAdapterOf<TFrameGener62ElectricHeatingParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62ElectricHeatingParameter(QObject *owner = nullptr);
};

class TFrameGener62DecentralFuelSystemParameter : public TFrameGener62TableParameter
{
    Q_OBJECT
public:
    TFrameGener62DecentralFuelSystemParameter(QWidget *parent, TKXBAObject *adapter);
};

class TBAGener62DecentralFuelSystemParameter : public ParameterAdapterOf<TFrameGener62DecentralFuelSystemParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62DecentralFuelSystemParameter(QObject *owner = nullptr);
};

// A directly heated hot-water storage: its boiler efficiency beside the standard-value box. The storage it
// heats is the single storage of its unit, so the list of storages only carries the note.
class TFrameGener62DHWHeatedStorageParameter : public TFrameGener62TableParameter
{
    Q_OBJECT
public:
    TFrameGener62DHWHeatedStorageParameter(QWidget *parent, TKXBAObject *adapter);
};

class TBAGener62DHWHeatedStorageParameter : public ParameterAdapterOf<TFrameGener62DHWHeatedStorageParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62DHWHeatedStorageParameter(QObject *owner = nullptr);
};
