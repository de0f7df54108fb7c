#pragma once

#include "TKXCurrency.h"
#include "TQDObject.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TQDBCGeometricParam;

// Base of every body of the building constructor (ground plans, roofs, basement, dormers, levels). A body
// publishes its measures as properties and lists the editable ones in its parameter list, whose handles
// the assistant reads and writes by name. Bodies are made through the object factory; their set-up fills
// the parameter list.
class TQDBCVolumeBody : public TQDObject
{
    Q_OBJECT
public:
    explicit TQDBCVolumeBody(QObject *owner = nullptr);
    ~TQDBCVolumeBody() override;

    // Total area of the body's surfaces, enclosed volume, area of the lowest outline.
    virtual TKXCurrency nGetArea() = 0;
    virtual TKXCurrency nGetVolume() = 0;
    virtual TKXCurrency nGetGroundArea() = 0;
    // Appends the body's handles (after pClearParamList).
    virtual void pCreateParamList() = 0;
    // Writes every listed property's value again through its setter, from the handle or to it; both re-apply
    // the setters, so derived lengths and clamps are recomputed.
    virtual void pParamsToProperties();
    virtual void pPropertiesToParams();

    void pClearParamList();
    // The parameter list: property names and their handles, in order.
    int iParamCount() const { return int(m_params.size()); }
    TQDBCGeometricParam *oGetParam(int index) const { return m_params.at(size_t(index)).get(); }
    TQDBCGeometricParam *oFindParam(const QString &propertyName) const;
    QStringList paramNames() const;

    // A body is the assistant's working geometry, rebuilt on every change and never part of the project
    // document: a change saves nothing and does not mark the building for calculation.
    void pChanged() override {}

protected:
    void pInit() override;
    void pDone() override;
    // Never stored: no database interface sticks, and reading, writing and deleting do nothing even for a
    // body that was given a place in the document.
    void OnDBInterfaceChanged() override;
    void pDBRead() override {}
    void pDBWrite(bool) override {}
    void pDBDelete() override {}
    // Appends a handle on the property of that name.
    TQDBCGeometricParam *pAddParam(const QString &propertyName, const QString &label, bool readOnly);

private:
    friend class TQDBCGeometricParam;
    std::vector<std::unique_ptr<TQDBCGeometricParam>> m_params;
};

// A named handle on one published number of a body, with the caption the user sees and whether the value
// is derived. A missing property reads 0 and ignores writes.
class TQDBCGeometricParam
{
public:
    // Appends the handle to the body's parameter list, which owns it.
    static TQDBCGeometricParam *oCreate(TQDBCVolumeBody *body);

    TQDBCVolumeBody *oGetBody() const { return m_body; }
    const QString &aPropertyName() const { return m_propertyName; }
    void SetaPropertyName(const QString &name) { m_propertyName = name; }
    const QString &aLabel() const { return m_label; }
    void SetaLabel(const QString &label) { m_label = label; }
    bool bReadOnly() const { return m_readOnly; }
    void SetbReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The property's value as fixed point; 0 without body or property.
    TKXCurrency nGetValue() const;
    // Writes the value through the property's setter, when the property exists and has one.
    void SetnValue(TKXCurrency value);

private:
    explicit TQDBCGeometricParam(TQDBCVolumeBody *body) : m_body(body) {}

    TQDBCVolumeBody *m_body = nullptr;
    QString m_propertyName;
    QString m_label;
    bool m_readOnly = false;
};
