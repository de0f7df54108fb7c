#pragma once

#include "TKXCurrency.h"

#include <QObject>
#include <QString>
#include <QStringList>

// One column of a property tree: a caption and width as the header shows them, and the published
// properties of the row's object that the column shows (several names give several values in one cell).
// The published values are the column's settings as a page stores them; the caption, width, visibility and
// alignment are the header's.
class TKXFieldPropertyColumn : public QObject
{
    Q_OBJECT
    // The settings are plain values of the column (no persistence of their own), so the accessors are
    // written here instead of the model's property macros, which need a persistent object.
    Q_PROPERTY(QString aPropertyName READ GetaPropertyName WRITE SetaPropertyName)
    Q_PROPERTY(QString aPropertyName2 READ GetaPropertyName2 WRITE SetaPropertyName2)
    Q_PROPERTY(bool bIsSortable READ GetbIsSortable WRITE SetbIsSortable)
    Q_PROPERTY(bool bIsGroupable READ GetbIsGroupable WRITE SetbIsGroupable)
    Q_PROPERTY(bool bUseBAObject READ GetbUseBAObject WRITE SetbUseBAObject)
    Q_PROPERTY(bool bIsReadOnly READ GetbIsReadOnly WRITE SetbIsReadOnly)
    Q_PROPERTY(bool bUseCalculator READ GetbUseCalculator WRITE SetbUseCalculator)
    Q_PROPERTY(bool bUseSpinButton READ GetbUseSpinButton WRITE SetbUseSpinButton)
    Q_PROPERTY(TKXCurrency minValue READ GetminValue WRITE SetminValue)
    Q_PROPERTY(TKXCurrency maxVlaue READ GetmaxVlaue WRITE SetmaxVlaue)
    Q_PROPERTY(bool bUseMin READ GetbUseMin WRITE SetbUseMin)
    Q_PROPERTY(bool bUseMax READ GetbUseMax WRITE SetbUseMax)
    Q_PROPERTY(qint32 iDigits READ GetiDigits WRITE SetiDigits)
    Q_PROPERTY(QString aShapeObject READ GetaShapeObject WRITE SetaShapeObject)
public:
    explicit TKXFieldPropertyColumn(QObject *parent = nullptr);

    QString GetaPropertyName() const { return m_aPropertyName; }
    void SetaPropertyName(const QString &value);
    QString GetaPropertyName2() const { return m_aPropertyName2; }
    void SetaPropertyName2(const QString &value) { m_aPropertyName2 = value; }
    bool GetbIsSortable() const { return m_bIsSortable; }
    void SetbIsSortable(bool value) { m_bIsSortable = value; }
    bool GetbIsGroupable() const { return m_bIsGroupable; }
    void SetbIsGroupable(bool value) { m_bIsGroupable = value; }
    bool GetbUseBAObject() const { return m_bUseBAObject; }
    void SetbUseBAObject(bool value) { m_bUseBAObject = value; }
    bool GetbIsReadOnly() const { return m_bIsReadOnly; }
    void SetbIsReadOnly(bool value) { m_bIsReadOnly = value; }
    bool GetbUseCalculator() const { return m_bUseCalculator; }
    void SetbUseCalculator(bool value) { m_bUseCalculator = value; }
    bool GetbUseSpinButton() const { return m_bUseSpinButton; }
    void SetbUseSpinButton(bool value) { m_bUseSpinButton = value; }
    TKXCurrency GetminValue() const { return m_minValue; }
    void SetminValue(const TKXCurrency &value) { m_minValue = value; }
    // The name as the stored settings spell it.
    TKXCurrency GetmaxVlaue() const { return m_maxVlaue; }
    void SetmaxVlaue(const TKXCurrency &value) { m_maxVlaue = value; }
    bool GetbUseMin() const { return m_bUseMin; }
    void SetbUseMin(bool value) { m_bUseMin = value; }
    bool GetbUseMax() const { return m_bUseMax; }
    void SetbUseMax(bool value) { m_bUseMax = value; }
    // Decimal places of numbers; a column never given any shows two.
    qint32 GetiDigits() const { return m_iDigits; }
    void SetiDigits(qint32 value) { m_iDigits = value; }
    QString GetaShapeObject() const { return m_aShapeObject; }
    void SetaShapeObject(const QString &value) { m_aShapeObject = value; }

    // The names of aPropertyName, trimmed, empty entries left out.
    const QStringList &propertyNames() const { return m_names; }

    // The header's side of the column.
    QString caption() const { return m_caption; }
    void setCaption(const QString &value) { m_caption = value; }
    int width() const { return m_width; }
    void setWidth(int value) { m_width = value; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool value) { m_visible = value; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment value) { m_alignment = value; }

private:
    QString m_aPropertyName;
    QStringList m_names;
    QString m_aPropertyName2;
    bool m_bIsSortable = false;
    bool m_bIsGroupable = false;
    bool m_bUseBAObject = false;
    bool m_bIsReadOnly = false;
    bool m_bUseCalculator = false;
    bool m_bUseSpinButton = false;
    TKXCurrency m_minValue;
    TKXCurrency m_maxVlaue;
    bool m_bUseMin = false;
    bool m_bUseMax = false;
    qint32 m_iDigits = 2;
    QString m_aShapeObject;

    QString m_caption;
    int m_width = 100;
    bool m_visible = true;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
