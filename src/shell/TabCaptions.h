#pragma once

class QTabWidget;

// Tab captions that stay readable in a narrow area: a caption that does not fit ends in "…" and is whole in
// its tool tip, and no tab hides behind scroll arrows. For tab widgets whose tabs are all added.
void elideTabCaptions(QTabWidget *tabs);
