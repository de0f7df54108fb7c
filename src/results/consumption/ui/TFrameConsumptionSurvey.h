#pragma once

#include "PageAdapterOf.h"
#include "PageBinder.h"
#include "SurveyFile.h"
#include "TFrameQDParent.h"
#include "TQDConsumptionSurvey.h"

#include <QPointer>

#include <span>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTableWidget;
class TFrameConsumptionSurvey;
class TFrameXMLResults;
class TKXObject;
class TQDConsumptionArea;
class TQDConsumptionAreas;
class TQDConsumptionElectricity;
class TQDConsumptionHeating;
class TQDConsumptionPerHeating;
class TQDConsumptionPersHeating;
class TQDConsumptionSpecialZone;
class TQDConsumptionSurvey;
class TQDConsumptionUpgradingAdvice;
class TQDConsumptionsElectricity;
class TQDFormBuildingType;
class TSkala;

// Adapter of the consumption survey page; the program has one page for it.
class TBAConsumptionSurvey : public PageAdapterOf<TFrameConsumptionSurvey>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAConsumptionSurvey(QObject *owner = nullptr);
};

// The input page of the consumption survey: areas by building type (or the building data of a residential
// project), heating billing periods with their carriers, electricity bills, special zones, upgrading advices,
// the imported online survey and the two scales of the resulting values. Every input goes straight into
// the selected model object; the object's grid row is refreshed and the page loaded again.
class TFrameConsumptionSurvey : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameConsumptionSurvey(QWidget *parent, TKXBAObject *adapter);
    ~TFrameConsumptionSurvey() override;

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void pSetReadOnly(bool readOnly) override;

    // The grid row of the object: -1 the last row, otherwise the current row.
    virtual void pUpdateGridRow(QTableWidget *grid, int row);
    void pDefineGridColumns(QTableWidget *grid);
    void pFillGrid(QTableWidget *grid, TKXObject *list);
    void pFillEnergySources();
    void pFillDHWChoices();

    // What the page has selected.
    TQDConsumptionSurvey *oGetSurvey() const { return m_survey.data(); }
    TQDConsumptionArea *oSelectedArea() const;
    TQDConsumptionPerHeating *oSelectedPeriod() const;
    TQDConsumptionHeating *oSelectedCarrier() const;
    TQDConsumptionElectricity *oSelectedBill() const;

    enum Grid { Areas, Periods, Carriers, Bills, SpecialZones, Advices, GridCount };
    QTableWidget *oGetGrid(Grid grid) const { return m_grids[grid]; }
    QAction *oGetAction(const QString &caption, const QString &category) const;
    QMenu *oGetBuildingTypeMenu() const { return m_typeMenu; }
    TFrameXMLResults *oGetXMLResults() const { return m_xml; }
    TSkala *oGetHeatingScale() const { return m_heatingScale; }
    TSkala *oGetElectricityScale() const { return m_electricityScale; }
    QWidget *oGetTab(const char *name) const;

    // Shown beside the climate factor of a carrier entry that has none: %1 the month the billing period
    // starts with, %2 the building's post code.
    static const QString kNoClimateFactor;
    // A billing period's "Von" after its "Bis", typed in either field: the typed date, the other field's,
    // the period as it stays.
    static const QString kFromAfterTo;
    static const QString kToBeforeFrom;
    // The first area of the online survey tab: every group of the document.
    static const QString kAllOnlineGroups;

    // Opens the building-type picker for the selected area entry, listing by category or by number.
    void pChooseBuildingType(bool byCategory);
    void pTranslateBuildingTypeWindow(TQDFormBuildingType &form, bool byCategory);

private:
    struct Section;

    void buildGeometryTab(QWidget *tab);
    void buildResidentialTab(QWidget *tab);
    void buildHeatingTab(QWidget *tab);
    void buildElectricityTab(QWidget *tab);
    void buildAdviceTab(QWidget *tab);
    void buildResultsTab(QWidget *tab);
    QWidget *newTab(QTabWidget *pager, const char *name, const QString &caption);
    QTableWidget *newGrid(const char *name, Grid which);
    QWidget *newGridBox(const QString &caption, const QString &category, QTableWidget *grid);
    QAction *newAction(const char *name, const QString &caption, const QString &category,
                       void (TFrameConsumptionSurvey::*handler)());
    template <class T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    void OnRowChanged(Grid which);
    void OnWritten(QWidget *control);
    void OnTabShown(int index);
    void OnYearChosen();
    void OnCarrierChosen();
    void OnDHWChosen();
    void OnAreaScaleChosen();
    void OnResidentialScaleChosen();
    void OnReasonChosen();
    void pShowResults();
    void pRefreshObjectRows(TKXObject *object);
    void pRefreshPeriodRows();
    void pSetPeriodActions(bool periods, bool carrierAdd, bool carrierDelete);
    void pSelect(QPointer<TKXObject> &slot, TKXObject *object);
    // Where the page keeps the object selected in the grid.
    QPointer<TKXObject> *oSlotOf(const QTableWidget *grid);
    int iRowOf(QTableWidget *grid, const TKXObject *object) const;
    void pLoadCarrierUnit();
    void pLoadClimateFactorHint();
    void pFillOnlineLists(const QString &document);
    void pShowOnlineGroup();

    // Actions.
    void pAddTo(Grid which, TKXObject *list, QPointer<TKXObject> &slot);
    bool bDeleteCurrent(Grid which);
    void pDeleteFrom(Grid which, QPointer<TKXObject> &slot);
    void pAddArea();
    void pSaveArea();
    void pDeleteArea();
    void pAddPeriod();
    void pDeletePeriod();
    void pAddCarrier();
    void pDeleteCarrier();
    void pAddBill();
    void pDeleteBill();
    void pAddSpecialZone();
    void pDeleteSpecialZone();
    void pAddAdvice();
    void pDeleteAdvice();

    QList<Section> m_sections;
    QPointer<TQDConsumptionSurvey> m_survey;
    QPointer<TKXObject> m_area;
    QPointer<TKXObject> m_advice;
    QPointer<TKXObject> m_period;
    QPointer<TKXObject> m_carrier;
    QPointer<TKXObject> m_bill;
    QPointer<TKXObject> m_zone;
    // The carrier entry the climate-factor hint was last loaded for.
    QPointer<TKXObject> m_hintCarrier;
    // The labels the page writes itself: the chosen carrier's unit and the hint of a missing climate factor.
    QLabel *m_carrierUnit = nullptr;
    QLabel *m_noClimateFactor = nullptr;
    QTableWidget *m_grids[GridCount] = {};
    QList<QAction *> m_actions;
    QMenu *m_typeMenu = nullptr;
    TFrameXMLResults *m_xml = nullptr;
    TSkala *m_heatingScale = nullptr;
    TSkala *m_electricityScale = nullptr;
    bool m_residential = false;
    QList<SurveyGroup> m_onlineGroups;
};
