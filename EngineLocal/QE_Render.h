#pragma once
// Frame rendering: the whole frame's passes under the render lock, and its present.

void Render();                                 // draws the frame
void PresentFrame();                           // presents the back buffer
