#include "BoundPage.h"

#include "PageClassOf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QScopedValueRollback>

const PageBinding BoundPage::kBindings[] = {
    {"AdvEdit_o_Area_p_nF_p_Total", "nF_p_Total", 2},
    {"Edit_Name", "fHeight", 2},
    {"AdvEdit_Remark", "aRemark"},
    {"AdvEdit_Volume", "nVolume", -1, WriteOn::Change},
    {"AdvComboBox_Kind", "eKind"},
    {"CheckBox_Heated", "bHeated", -1, WriteOn::Click},
};

BoundPage::BoundPage(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), binder(this, &bSuppressEvents)
{
    auto *form = new QFormLayout(oGetFirstTabContent());
    total = new QLineEdit;
    total->setObjectName("AdvEdit_o_Area_p_nF_p_Total");
    height = new QLineEdit;
    height->setObjectName("Edit_Name");
    remark = new QLineEdit;
    remark->setObjectName("AdvEdit_Remark");
    volume = new QLineEdit;
    volume->setObjectName("AdvEdit_Volume");
    kind = new QComboBox;
    kind->setObjectName("AdvComboBox_Kind");
    heated = new QCheckBox;
    heated->setObjectName("CheckBox_Heated");
    form->addRow("Fläche", total);
    form->addRow("Höhe", height);
    form->addRow("Bemerkung", remark);
    form->addRow("Volumen", volume);
    form->addRow("Art", kind);
    form->addRow("Beheizt", heated);
    const auto count = [this] {
        if (!bSuppressEvents)
            ++handlerRuns;
    };
    for (QLineEdit *edit : {total, height, remark})
        connect(edit, &QLineEdit::textChanged, this, count);
    connect(kind, &QComboBox::currentIndexChanged, this, count);
    connect(heated, &QCheckBox::toggled, this, count);
}

void BoundPage::pPrepare()
{
    TFrameQDParent::pPrepare();
    // Ordinals 0..3; the page offers no "Zwei" here, so rows and ordinals part after row 1.
    pFillComboFromList(kind, {"Null", "Eins", "Zwei", "Drei"});
    const QScopedValueRollback quiet(bSuppressEvents, true);
    for (int i = 0; i < kind->count(); ++i)
        kind->setItemData(i, i);
    kind->removeItem(2);
}

void BoundPage::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    binder.load(oGetBusinessObject(), kBindings);
}

void BoundPage::pLeave()
{
    binder.commit();
    TFrameQDParent::pLeave();
}

void BoundPageAdapter::pInit()
{
    TBAQDBasicFrameObject::pInit();
    SetPageClass(pageClassOf<BoundPage>());
}
