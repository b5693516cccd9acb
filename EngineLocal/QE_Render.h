#pragma once
// Frame rendering: the whole frame's passes under the render lock.

void Render();                                 // draws the frame
void TakeScreenShot();                         // the back buffer into "Screenshots\...png"
class QE_EngineGlobalClass;
// Whether the software cursor is drawn this frame, from the input method and the console.
void UpdateCursorVisibility(QE_EngineGlobalClass* root);
