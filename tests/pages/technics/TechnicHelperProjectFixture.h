#pragma once

// The table method's pages through their real adapters, on a residential project opened by the project
// context with a fresh master database made from the program's script.

#include "OpenProjectFixture.h"

#include "FirebirdTestSupport.h"
#include "TFirebirdDatabase.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDTechnicHelper.h"
#include "TechnicsPages.h"

namespace pagetest {

// The hand-written project as a residential one (kind 1) whose building holds the table method's root with
// the given lists of units.
inline QByteArray residentialProject(const QByteArray &unitLists = {})
{
    QByteArray bytes = kindFourProject();
    bytes.replace("<eProjectType>4</eProjectType>", "<eProjectType>1</eProjectType>");
    const QByteArray profile = "<aProfileID>u01_Single_Office</aProfileID>";
    const qsizetype at = bytes.indexOf(profile);
    if (at >= 0)
        bytes.insert(at + profile.size(), "\n              <bIsResidental>true</bIsResidental>");
    bytes.replace("<Zones>", "<TechnicHelper><iID>1</iID><aName>Anlagenassistent</aName>" + unitLists + "</TechnicHelper><Zones>");
    return bytes;
}

class TechnicHelperProject : public OpenProject
{
protected:
    void SetUp() override
    {
        master = oOpenTestMasterDatabase(folder);
        ASSERT_NE(master, nullptr);
        registerTechnicsPageAdapters(desktop.registry);
        OpenProject::SetUp();
        open(residentialProject(unitLists()));
        findHelper();
    }
    void TearDown() override
    {
        OpenProject::TearDown();
        kxFree(master);
    }
    ProjectContextOptions options() override
    {
        ProjectContextOptions made = OpenProject::options();
        made.masterDatabase = master;
        return made;
    }
    // The lists of units the document's root holds.
    virtual QByteArray unitLists() const { return {}; }
    void findHelper()
    {
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        helper = qobject_cast<TQDTechnicHelper *>(find(variant(0), "TQDTechnicHelper"));
        ASSERT_NE(helper, nullptr);
    }

    // The ordinals a list offers, in its order.
    static QList<int> ordinals(const QComboBox *list)
    {
        QList<int> result;
        for (int i = 0; i < list->count(); ++i)
            result.append(list->itemData(i).toInt());
        return result;
    }
    TKXEnergySource *firstMasterOfCategory(int category) const
    {
        TKXEnergySources *sources = context->energySources().oGetEnergySources();
        for (TKXEnergySource *source : sources ? sources->masterList() : QList<TKXEnergySource *>())
            if (source->iCategory() == category)
                return source;
        return nullptr;
    }

    FirebirdTestFolder folder;
    TFirebirdDatabase *master = nullptr;
    TQDTechnicHelper *helper = nullptr;
};

} // namespace pagetest
