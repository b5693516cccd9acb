#pragma once
// Frame rendering: the whole frame's passes under the render lock.

void Render();                                 // draws the frame
void TakeScreenShot();                         // the back buffer into "Screenshots\...png"
