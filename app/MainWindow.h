// Start-up of the windows: the single-document template of the program (document, frame, main form).
#pragma once

class CMainFrame;
class CQV5208VivozeZirorApp;
class CQV5208VivozeZirorDoc;

// Installs the main-window and About steps into the application object; `InitInstance` then creates
// the document, the frame with its main form, runs File New and shows the frame.
void InstallMainWindow(CQV5208VivozeZirorApp& app);

// The windows made by the start-up step (null before it, or after DestroyMainWindow).
CMainFrame* GetMainFrame();
CQV5208VivozeZirorDoc* GetMainDocument();

// Creates the document and the frame, runs File New and shows the frame. False when the frame cannot
// be created (nothing is left behind).
bool CreateMainWindow(CQV5208VivozeZirorApp& app);

// Deletes the frame and the document (after the event loop, before the application object goes).
void DestroyMainWindow();
