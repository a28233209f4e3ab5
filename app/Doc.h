// The single document. It holds no configuration data (the image belongs to the application object);
// it only relays the File commands and the language toggle to its views through three request flags:
// a command sets one flag, asks every view to update, and clears the flag again. Whether the
// configuration holds edits not yet saved is the views' to tell (`SaveModified`).
#pragma once

#include <string>
#include <vector>

class CQV5208VivozeZirorDoc;

// What the document asks of a view (the main form).
class CDocView {
public:
    virtual ~CDocView() = default;
    // Called by `UpdateAllViews`; the view reads the document's request flags.
    virtual void OnUpdate(CDocView* sender, long hint, void* hintObject) = 0;
    // The framework's initial update, run after a new document (start-up and File New).
    virtual void OnInitialUpdate() = 0;
    // Asked before the configuration the view shows is thrown away: true when that may happen (nothing
    // unsaved, or the user saved it or chose to discard it), false when it must stay.
    virtual bool SaveModified() { return true; }

    CQV5208VivozeZirorDoc* m_pDocument = nullptr;
};

class CQV5208VivozeZirorDoc {
public:
    CQV5208VivozeZirorDoc() = default;
    virtual ~CQV5208VivozeZirorDoc();
    CQV5208VivozeZirorDoc(const CQV5208VivozeZirorDoc&) = delete;
    CQV5208VivozeZirorDoc& operator=(const CQV5208VivozeZirorDoc&) = delete;

    // The new-document step: sets the title "QV-510". The framework's own step cannot fail here.
    virtual bool OnNewDocument();

    // Command 57603: a save request to the views.
    void OnFileSave();
    // Command 57601: an open request to the views, once they agree to give up what they show.
    void OnFileOpen();
    // Asks every view whether what it shows may be thrown away (File Open, File New, the language
    // switch, closing the window); false as soon as one says no, and the later views are not asked.
    bool SaveModified();

    void AddView(CDocView* view);
    void RemoveView(CDocView* view);
    // Asks every view but `sender` to update.
    void UpdateAllViews(CDocView* sender, long hint = 0, void* hintObject = nullptr);

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    // Request flags; at most one is set, and only while the views update.
    unsigned char m_bLanguageChanged = 0;
    unsigned char m_bSaveRequested = 0;
    unsigned char m_bOpenRequested = 0;

private:
    std::vector<CDocView*> m_views;
    std::string m_strTitle;
};
