#pragma once

#include "TKXResult.h"
#include "TQDObjectResults.h"

// The parts of the EnEV check results of a building or a zone. Each part makes its results when it is
// bound to a language, from the table of its class, and frees and resets them with itself.

// Primary energy by use.
class TQDEnEVQPResults : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXEnEVResult *, oVentilation)
    KX_PROPERTY_READONLY(TKXResult *, oBonusCHP)
    KX_PROPERTY_READONLY(TKXEnEVResult *, oCooling)
    KX_PROPERTY_READONLY(TKXEnEVResult *, oHeating)
    KX_PROPERTY_READONLY(TKXEnEVResult *, oDHW)
    KX_PROPERTY_READONLY(TKXEnEVResult *, oLightening)
    KX_PROPERTY_READONLY(TKXResult *, oValue)
public:
    Q_INVOKABLE explicit TQDEnEVQPResults(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};

// Envelope areas.
class TQDEnEVAResults : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXResult *, oA_iu)
    KX_PROPERTY_READONLY(TKXResult *, oA_D)
    KX_PROPERTY_READONLY(TKXResult *, oA_s)
    KX_PROPERTY_READONLY(TKXResult *, oValue)
public:
    Q_INVOKABLE explicit TQDEnEVAResults(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};

// Window area share.
class TQDEnEVfAWResults : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXResult *, oValue)
    KX_PROPERTY_READONLY(TKXResult *, oA_AW)
    KX_PROPERTY_READONLY(TKXResult *, oA_W)
public:
    Q_INVOKABLE explicit TQDEnEVfAWResults(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};

// Transmission heat transfer coefficients.
class TQDEnEVHT_DetailResults : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXResult *, oF_X_H_T_s)
    KX_PROPERTY_READONLY(TKXResult *, oF_X_H_T_iu)
    KX_PROPERTY_READONLY(TKXResult *, oH_T_D)
    KX_PROPERTY_READONLY(TKXResult *, oValue)
public:
    Q_INVOKABLE explicit TQDEnEVHT_DetailResults(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};

// The mean U-values of the opaque elements, the windows, the curtain walls and the roof lights with their
// limits (EnEV 2009 Anlage 2 Tabelle 2).
class TQDEnEVMeanUResults : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXResult *, oOpaqueExist)
    KX_PROPERTY_READONLY(TKXResult *, oOpaqueMax)
    KX_PROPERTY_READONLY(TKXResult *, oTransparentExist)
    KX_PROPERTY_READONLY(TKXResult *, oTransparentMax)
    KX_PROPERTY_READONLY(TKXResult *, oCurtainWallExist)
    KX_PROPERTY_READONLY(TKXResult *, oCurtainWallMax)
    KX_PROPERTY_READONLY(TKXResult *, oRoofLightExist)
    KX_PROPERTY_READONLY(TKXResult *, oRoofLightMax)
public:
    Q_INVOKABLE explicit TQDEnEVMeanUResults(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};

// The specific transmission figures of one range of set temperatures.
class TQDEnEVHTResults : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXResult *, oANGF)
    KX_PROPERTY_READONLY(TKXResult *, oVe)
    KX_PROPERTY_READONLY(TKXResult *, oAVe)
    KX_PROPERTY_READONLY(TKXResult *, oHT_Specific_Max)
    KX_PROPERTY_READONLY(TKXResult *, oHT_Specific_Exist)
    KX_PROPERTY_READONLY(TQDEnEVHT_DetailResults *, oHT)
    KX_PROPERTY_READONLY(TQDEnEVAResults *, oA)
    KX_PROPERTY_READONLY(TQDEnEVfAWResults *, ofa)
    KX_PROPERTY_READONLY(TQDEnEVMeanUResults *, oMeanU)
public:
    Q_INVOKABLE explicit TQDEnEVHTResults(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};

// The EnEV check of a building: the existing and the maximum permitted primary energy, the envelope and
// the transmission figures below 19 °C and from 19 °C on.
class TQDEnEVResult : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXResult *, oANGF)
    KX_PROPERTY_READONLY(TKXResult *, oVe)
    KX_PROPERTY_READONLY(TQDEnEVQPResults *, oQPExist)
    KX_PROPERTY_READONLY(TQDEnEVQPResults *, oQPMax)
    KX_PROPERTY_READONLY(TQDEnEVAResults *, oA)
    KX_PROPERTY_READONLY(TQDEnEVHTResults *, oHTLower19)
    KX_PROPERTY_READONLY(TQDEnEVHTResults *, oHTEqualOrGreater19)
public:
    Q_INVOKABLE explicit TQDEnEVResult(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};
