#pragma once

#include <QString>

class QWidget;

// The program's help: HTML pages in the resources under ":/help/", one per context
// number as listed in ":/help/topics.txt" (lines "contextNumber fileName"). The contents
// page is the one listed for number 0, else "contents.html" or "index.html".
//
// Help opens in one reusable top-level window beside the program's forms: it is never
// modal, and while a modal form is open it is that form's own window, so the form's
// modality does not block it.
namespace tallymere::HelpViewer {

void ShowContents(QWidget* parent);
void ShowTopic(QWidget* parent, int contextId);

// The page file of a context number, relative to ":/help/"; the contents page for a
// number without a page of its own. Empty when the resources hold no help at all.
QString TopicPage(int contextId);
QString ContentsPage();

// The help window once help has been shown (nullptr before).
QWidget* Window();

} // namespace tallymere::HelpViewer
