#pragma once

#include "PageFrame.h"
#include "TKXBAFormObject.h"
#include "TKXBAFrameObject.h"
#include "TKXBusinessObject.h"
#include "ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// A room with a name and a remark, shown on a real page.
class TestRoom : public TKXBusinessObject
{
    Q_OBJECT
    Q_PROPERTY(QString aRemark READ GetaRemark WRITE SetaRemark)
public:
    Q_INVOKABLE explicit TestRoom(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
    QString GetaRemark() const { return m_aRemark; }
    void SetaRemark(const QString &value) { pSetString(m_aRemark, value); }

protected:
    void pInit() override
    {
        TKXBusinessObject::pInit();
        SetAdapterClass(QStringLiteral("TestPageAdapter"));
    }

private:
    QString m_aRemark;
};

// The page of a room: its name in an edit, a label, buttons, a combo box and a disabled label.
class TestPage : public PageFrame
{
    Q_OBJECT
public:
    TestPage(QWidget *parent, TKXBAObject *adapter);
    ~TestPage() override;
    static inline int made = 0;
    static inline int alive = 0;
    static inline int loads = 0;
    static void reset() { made = 0; alive = 0; loads = 0; }

    QLineEdit *edit;
    QLabel *label;
    QPushButton *button;
    QToolButton *tool;
    QComboBox *combo;
    QLabel *disabledLabel;
    quint8 style = 255;
    bool readOnly = false;

    void pLoadFromObject() override;
    void pLeave() override;
    void pSetStyle(quint8 value) override { style = value; }
    void pSetReadOnly(bool value) override;
};

class TestPageAdapter : public TKXBAFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestPageAdapter(QObject *owner = nullptr) : TKXBAFrameObject(owner) {}
    QStringList infosShown;
    void pShowInfo(const QString &controlName) override { infosShown << controlName; }

protected:
    void pInit() override;
};

// A tool window that writes its edit into the object's remark when it commits.
class TestTool : public ToolWindow
{
    Q_OBJECT
public:
    TestTool(QWidget *parent, TKXBAObject *adapter);
    QLineEdit *edit;
    void pLoadFromObject() override;
    void pCommit() override;
};

class TestToolAdapter : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestToolAdapter(QObject *owner = nullptr) : TKXBAFormObject(owner) {}
    // The user's part, played by the test: what is typed, and which command closes the window.
    QString typed;
    bool accept = true;

protected:
    void pInit() override;
    int iRunModal(PageView *form) override;
};
