#include "app/Doc.h"

#include <algorithm>

CQV5208VivozeZirorDoc::~CQV5208VivozeZirorDoc() {
    for (CDocView* v : m_views)
        v->m_pDocument = nullptr;
}

bool CQV5208VivozeZirorDoc::OnNewDocument() {
    SetTitle("QV-510");
    return true;
}

void CQV5208VivozeZirorDoc::OnFileSave() {
    m_bSaveRequested = 1;
    UpdateAllViews(nullptr, 0, nullptr);
    m_bSaveRequested = 0;
}

void CQV5208VivozeZirorDoc::OnFileOpen() {
    // As the framework does before opening another document: the question comes before the dialog.
    if (!SaveModified())
        return;
    m_bOpenRequested = 1;
    UpdateAllViews(nullptr, 0, nullptr);
    m_bOpenRequested = 0;
}

bool CQV5208VivozeZirorDoc::SaveModified() {
    const std::vector<CDocView*> views = m_views;
    return std::all_of(views.begin(), views.end(), [](CDocView* v) { return v->SaveModified(); });
}

void CQV5208VivozeZirorDoc::AddView(CDocView* view) {
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CQV5208VivozeZirorDoc::RemoveView(CDocView* view) {
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

void CQV5208VivozeZirorDoc::UpdateAllViews(CDocView* sender, long hint, void* hintObject) {
    // A view may run a modal dialog while it updates; copy the list so nothing it does to the
    // document's views can invalidate the walk.
    const std::vector<CDocView*> views = m_views;
    for (CDocView* v : views) {
        if (v != sender)
            v->OnUpdate(sender, hint, hintObject);
    }
}
