#include "PageFixtures.h"

#include "PageClassOf.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TestPage::TestPage(QWidget *parent, TKXBAObject *adapter) : PageFrame(parent, adapter)
{
    ++made;
    ++alive;
    setObjectName(QStringLiteral("TestPage"));
    resize(400, 300);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Edit_Name"));
    edit->setGeometry(10, 10, 150, 24);
    label = new QLabel(QStringLiteral("Name"), this);
    label->setObjectName(QStringLiteral("Label_Name"));
    label->setGeometry(10, 50, 150, 24);
    button = new QPushButton(QStringLiteral("Apply"), this);
    button->setObjectName(QStringLiteral("Button_Apply"));
    button->setGeometry(10, 90, 100, 24);
    tool = new QToolButton(this);
    tool->setObjectName(QStringLiteral("SpeedButton_Add"));
    combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("Combo_Kind"));
    combo->addItems({QStringLiteral("Büro"), QStringLiteral("Lager")});
    combo->setGeometry(10, 130, 100, 24);
    disabledLabel = new QLabel(QStringLiteral("gesperrt"), this);
    disabledLabel->setObjectName(QStringLiteral("Label_Locked"));
    disabledLabel->setGeometry(200, 10, 100, 24);
    disabledLabel->setEnabled(false);
}

TestPage::~TestPage()
{
    --alive;
}

void TestPage::pLoadFromObject()
{
    ++loads;
    auto *room = qobject_cast<TestRoom *>(oGetBusinessObject());
    edit->setText(room ? room->GetaName() : QString());
}

void TestPage::pLeave()
{
    if (auto *room = qobject_cast<TestRoom *>(oGetBusinessObject()))
        room->SetaName(edit->text());
}

void TestPage::pSetReadOnly(bool value)
{
    readOnly = value;
    edit->setReadOnly(value);
}

void TestPageAdapter::pInit()
{
    TKXBAFrameObject::pInit();
    SetPageClass(pageClassOf<TestPage>());
}

TestTool::TestTool(QWidget *parent, TKXBAObject *adapter) : ToolWindow(parent, adapter)
{
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Edit_Remark"));
}

void TestTool::pLoadFromObject()
{
    auto *room = qobject_cast<TestRoom *>(oGetBusinessObject());
    edit->setText(room ? room->GetaRemark() : QString());
}

void TestTool::pCommit()
{
    if (auto *room = qobject_cast<TestRoom *>(oGetBusinessObject()))
        room->SetaRemark(edit->text());
}

void TestToolAdapter::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TestTool>());
}

int TestToolAdapter::iRunModal(PageView *form)
{
    auto *tool = static_cast<TestTool *>(form);
    tool->edit->setText(typed);
    return accept ? KXModalResult::Ok : KXModalResult::Cancel;
}
