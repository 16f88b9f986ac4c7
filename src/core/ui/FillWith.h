#pragma once
// A widget that is only a frame around one other widget (a chart whose
// drawing library stays out of the frame's header): the content covers the
// whole frame, and the frame sizes and takes the focus as the content does.
class QWidget;

namespace quobix {

// Puts content into host (which becomes its parent), edge to edge. The host
// keeps whatever geometry its window gives it: the content asks for no
// minimum size of its own.
void fillWith(QWidget* host, QWidget* content);

}  // namespace quobix
