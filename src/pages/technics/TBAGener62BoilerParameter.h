#pragma once

#include "TBAGener62Parameter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TQDGeneratorTypeBoiler;

namespace TechnicsPages {
class StandardPairs;
} // namespace TechnicsPages

// A boiler's parameters: the kind admissible for the generator's energy source with its sub-kind and
// burner, temperatures, the operating mode of combined generators, pump management and the characteristic
// values, each beside its standard-value box.
class TFrameGener62BoilerParameter : public TFrameGener62Parameter
{
    Q_OBJECT
public:
    TFrameGener62BoilerParameter(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;

    // A hot-water-only boiler has no part-load and test rows and no supply and return temperatures.
    void pSetDHWOnlyLayout(bool bIsDHWOnlyGenerator);
    void pLoadBoiler(TQDGeneratorTypeBoiler *boiler);

private:
    TQDGeneratorTypeBoiler *oGetBoiler() const;
    // The kind shown decides the sub-kinds and burners offered (also run once per fill).
    void pBoilerTypeRule();
    void pWriteSubType();
    void pWriteBurnerType();

    QComboBox *m_kind = nullptr;
    QComboBox *m_subKind = nullptr;
    QLabel *m_subKindLabel = nullptr;
    QComboBox *m_burner = nullptr;
    QComboBox *m_principle = nullptr;
    QLabel *m_principleLabel = nullptr;
    QComboBox *m_pumpManagement = nullptr;
    QCheckBox *m_blender = nullptr;
    QList<QWidget *> m_heatingOnlyLines;
    TechnicsPages::StandardPairs *m_pairs = nullptr;
};

class TBAGener62BoilerParameter : public ParameterAdapterOf<TFrameGener62BoilerParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62BoilerParameter(QObject *owner = nullptr);
};
