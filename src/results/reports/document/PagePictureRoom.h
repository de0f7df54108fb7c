#pragma once

#include <QList>

class QTextDocument;

// Pictures anchored to the page stand at their place on the page, out of the text's flow; the text makes
// room for them. A picture that lets the text wrap sends the lines beside it to its other side (the side with
// the wider room), one that does not sends them below it; either way the text goes on below the picture and
// never runs under it. The room is an invisible float reaching from the text area's edge to the picture's far
// side, anchored at the first line that would meet the picture.
namespace PagePictureRoom {

// Makes room in a body laid out on its pages (ReportLayout::pSetUpPages) for the pictures whose marks it
// holds, in document order. The positions given are kept pointing at the same text while the room is put
// in. The number of pictures that got room.
int iMakeRoom(QTextDocument &text, const QList<int *> &positions = {});

} // namespace PagePictureRoom
