#pragma once

#include "TBAQDBasicFrameObject.h"
#include "TFrameQDParent.h"

#include <QPointer>

#include <functional>

class PageBinder;
class QAction;
class QMenu;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TQDZone;

// The calculators of a zone's floor area and of its gross and net volume. They open their own windows and
// write what they work out into the zone; a calculator that is not there leaves the zone as it is.
struct ZoneCalculators
{
    std::function<void(TQDZone *zone)> area;
    std::function<void(TQDZone *zone)> grossVolume;
    std::function<void(TQDZone *zone)> netVolume;
};

// Adapter of the zone's boundary-condition page. The page is made once per adapter life and prepared and
// loaded anew on every showing.
class TBAZones40Condition : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAZones40Condition(QObject *owner = nullptr);

    QString strGetGUIName() const override;
    void pCertificationModeChanged() override;

    class TFrameZones40Condition *oGetPage() const;

    // The program's calculators (none by default).
    static void SetCalculators(ZoneCalculators calculators);
    static const ZoneCalculators &calculators();

protected:
    void pInit() override;
};

// The zone's boundary conditions: name, construction type and heat capacity, thermal bridges, summer heat
// protection, conditioning, reduced operation and individual holidays, areas and volumes with their
// calculators, and the lower building closure with its perimeter and edge insulation.
class TFrameZones40Condition : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameZones40Condition(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void pSetStyle(quint8 style) override;

    // In certificate mode the operation modes are fixed and the individual holidays are not used.
    void pApplyCertificateRule();

    TQDZone *oGetZone() const;
    PageBinder *oGetBinder() const { return m_binder; }
    QAction *oGetPostAction() const { return m_post; }

private:
    void buildConditionTab(QWidget *tab);
    void buildGeometryTab(QWidget *tab);
    void buildGroundTab(QWidget *tab);
    QWidget *toolBar(QWidget *tab, const QString &postName, const QString &menuName);
    void connectSaveState();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void OnWritten(QWidget *control);
    void pPost();
    void pConstructionTypeRule();
    void pThermalBridgeRule();
    void pConditioningRule();
    void pFxRule();
    void pExactNetVolumeRule();
    void pGrossVolumeExit();
    void pHolidaysRule();
    void pGroundRule();
    void pOrientationRule();
    void pRunCalculator(const std::function<void(TQDZone *)> &calculator, bool area, bool net);
    void pShowGroundTab(bool visible);
    // Shows the stored value of a type's edit when the type is ticked, otherwise 0.
    void pShowTypeValue(QLineEdit *edit, bool ticked);

    template <class T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    PageBinder *m_binder;
    QAction *m_post;
    QMenu *m_popup;
    QWidget *m_geometryTab = nullptr;
    QWidget *m_groundTab = nullptr;
    QPointer<TQDZone> m_zone;
};
