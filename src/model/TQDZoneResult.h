#pragma once

#include "TKXResult.h"
#include "TQDObjectResults.h"

class TQDEnEVAResults;
class TQDEnEVfAWResults;
class TQDEnEVHT_DetailResults;
class TQDEnEVQPResults;

// The EnEV figures of one zone.
class TQDZoneEnEVResults : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXResult *, oTheta_u_Jan)
    KX_PROPERTY_READONLY(TKXResult *, oVe)
    KX_PROPERTY_READONLY(TKXResult *, oAVe)
    KX_PROPERTY_READONLY(TKXResult *, oH_T_ref)
    KX_PROPERTY_READONLY(TKXResult *, oVirtualFX)
    KX_PROPERTY_READONLY(TQDEnEVHT_DetailResults *, oHT)
    KX_PROPERTY_READONLY(TQDEnEVAResults *, oA)
    KX_PROPERTY_READONLY(TQDEnEVQPResults *, oQP)
    KX_PROPERTY_READONLY(TQDEnEVfAWResults *, ofA)
public:
    Q_INVOKABLE explicit TQDZoneEnEVResults(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};

// The air handling results of one zone. Besides its results it keeps the display groups that the zone
// result page shows as a tree: groups of results (TQDObjectResults without interface) whose child lists
// hold the results without owning them or becoming their parent; the holder frees the groups.
class TQDZoneResultP3 : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXYearResult *, oTheta_V_mech)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oQ_V_h_b)
    KX_PROPERTY_READONLY(TKXResult *, oQdot_h_ac_max)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oQ_V_c_b)
    KX_PROPERTY_READONLY(TKXResult *, oQdot_c_ac_max)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oQ_V_St_b)
    KX_PROPERTY_READONLY(TKXResult *, oQdot_St_ac_max)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oQ_V_E_m)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oP_V_ZUL_m)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oQ_v_E_ZUL_m)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oP_V_ABL_m)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oQ_v_E_ABL_m)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oSumVdot_ZUL)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oVdot_mech_b_m)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oVdot_mech_m)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oSumVdot_AbL)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, oVdot_ABL)
    KX_PROPERTY_READONLY(TKXResult *, oVdot_mech_max_m)
    KX_PROPERTY_READONLY(TKXResult *, oVdot_ac_ZUL)
    KX_PROPERTY_READONLY(TKXResult *, oVdot_ac_ABL)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, ot_St)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, ot_WRG)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, ot_H)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, ot_VB)
    KX_PROPERTY_READONLY(TKXYearResult_Nutz_WE *, ot_C)
public:
    Q_INVOKABLE explicit TQDZoneResultP3(QObject *owner = nullptr);

    // Whether the kernel delivered air handling results for the zone; set by the zone reader.
    bool bHasResults() const { return m_hasResults; }
    void pSetHasResults(bool value) { m_hasResults = value; }

    // The top of the display tree, in order: groups and single results.
    const QList<TKXBusinessObject *> &displayGroups() const { return m_displayGroups; }

protected:
    void OnLanguageSet() override;
    void pDone() override;

private:
    void pBuildDisplayGroups();
    // A group with the name and the entries (results or groups) in order.
    TQDObjectResults *oGroup(const QString &name, std::initializer_list<TKXBusinessObject *> entries);

    bool m_hasResults = false;
    QList<TKXBusinessObject *> m_displayGroups;
    QList<TQDObjectResults *> m_groups;   // every group made, freed with the holder
};

// The result holder of a zone: its EnEV figures and its air handling results.
class TQDZoneResult : public TQDObjectResults
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDZoneEnEVResults *, oEnEVResults)
    KX_PROPERTY_READONLY(TQDZoneResultP3 *, oP3Results)
public:
    Q_INVOKABLE explicit TQDZoneResult(QObject *owner = nullptr);

protected:
    void OnLanguageSet() override;
};
