#pragma once

#include "TBAGener62Parameter.h"

#include <span>

class QComboBox;
struct PageBinding;

namespace TechnicsPages {
struct StandardPair;
} // namespace TechnicsPages

// A parameter page of one kind list and at most one value: the kind list offers every entry of its
// enumeration, refilled at every showing.
class TFrameGener62KindParameter : public TFrameGener62Parameter
{
    Q_OBJECT
public:
    void pPrepare() override;
    void pLoadFromObject() override;

protected:
    // enumeration: the class of the kind list's entries (none: no list); pairs: the standard-value boxes.
    TFrameGener62KindParameter(QWidget *parent, TKXBAObject *adapter, const char *enumeration, std::span<const PageBinding> bindings,
                               std::span<const TechnicsPages::StandardPair> pairs = {});
    QGridLayout *oGetGeneral() const { return m_general; }
    // The kind list in the first row of the group.
    void pAddKindList(const char *name, const QString &caption);
    // Call once the controls stand.
    void pControlsMade();

private:
    const char *m_enumeration;
    std::span<const PageBinding> m_bindings;
    std::span<const TechnicsPages::StandardPair> m_pairSpecs;
    QGridLayout *m_general = nullptr;
    QComboBox *m_kind = nullptr;
    TechnicsPages::StandardPairs *m_pairs = nullptr;
};

class TFrameGener62HallHeatingDecentralParameter : public TFrameGener62KindParameter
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

class TFrameGener62ElectricHeatingParameter : public TFrameGener62KindParameter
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

class TFrameGener62DecentralFuelSystemParameter : public TFrameGener62KindParameter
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
class TFrameGener62DHWHeatedStorageParameter : public TFrameGener62KindParameter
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
