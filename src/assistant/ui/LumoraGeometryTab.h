#pragma once

#include "LumoraTab.h"

#include <QPicture>
#include <QPointer>

#include <array>
#include <memory>

class QLabel;
class QStackedWidget;
class QToolButton;
class TKXPropertyTree;
class TVLGroundPlanEdge;
class WindRose;
class tPicGrundriss;

// The assistant page's tab "&Geometrie": the ground plan, orientation, roof, deductions, windows, roof
// windows and dormers of the selected part.
//
// A row of tool buttons chooses the topic: its property tree above and, for the ground plan and the
// orientation, the sketch or the wind rose below. Every edit in a tree writes the part at once; the part is
// then rebuilt, the sketch redrawn and partChanged emitted, so the page shows the body and its totals again.
// A second row of buttons works the page's three-dimensional view.
class LumoraGeometryTab : public LumoraTab
{
    Q_OBJECT
public:
    enum Topic { GroundPlan, Orientation, Roof, Covered, Windows, RoofWindows, Dormers, TopicCount };

    explicit LumoraGeometryTab(QWidget *parent = nullptr);
    ~LumoraGeometryTab() override;

    void pLoad(TVLProject *project, TVLBuildingPart *part) override;
    // Ends an edit still open in a tree, writing its value.
    void pCommit() override;

    TVLBuildingPart *part() const { return m_part.data(); }
    // Shows the topic's tree and picture; a topic whose button is hidden shows the ground plan instead.
    void pShowTopic(Topic topic);
    Topic topic() const { return m_topic; }
    TKXPropertyTree *tree(Topic topic) const { return m_trees[topic]; }
    QToolButton *topicButton(Topic topic) const { return m_buttons[topic]; }

    // The offset a hot spot of the wind rose gives: its direction's value (north 315, then 45° steps
    // clockwise) less 23; -1 for another name.
    static int iOffsetOfHotSpot(const QString &hotSpot);
    // A click on a hot spot, as the user makes it.
    void pWindRoseClicked(const QString &hotSpot);

    // The sketch's painter and last picture.
    tPicGrundriss *painter() const { return m_painter.get(); }
    const QPicture &sketch() const { return m_sketch; }

protected:
    // The other tabs change the rules of the buttons (windows from the living area, the roof's condition).
    void showEvent(QShowEvent *event) override;

private:
    void buildTrees();
    void buildViewButtons(class QHBoxLayout *row);
    void pApplyButtonRules();
    void pBindTrees();
    void pRefreshTrees();
    void pRedrawSketch();
    void pShowWindRose();
    void pShowBody();
    // The part was written: rebuild it and show it again. Posted from the trees, whose editor is still
    // closing when its value is written.
    void pEdited();
    void pAfterEdit();
    void OnRowChanged(Topic topic);
    void OnCheckNode(QObject *object, bool checked);
    void OnDormerCell(const class QModelIndex &index);
    void pShowDormerMenu(TVLGroundPlanEdge *side);

    QPointer<TVLProject> m_project;
    QPointer<TVLBuildingPart> m_part;
    Topic m_topic = GroundPlan;
    bool m_loading = false;
    bool m_editPending = false;
    std::array<QToolButton *, TopicCount> m_buttons{};
    std::array<TKXPropertyTree *, TopicCount> m_trees{};
    QStackedWidget *m_treeStack = nullptr;
    QStackedWidget *m_pictureStack = nullptr;
    QLabel *m_sketchLabel = nullptr;
    WindRose *m_windRose = nullptr;
    QToolButton *m_rotation = nullptr;
    std::unique_ptr<tPicGrundriss> m_painter;
    QPicture m_sketch;
};
