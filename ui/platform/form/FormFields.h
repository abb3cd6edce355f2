#pragma once

#include <initializer_list>
#include <string>

class QLabel;
class QLineEdit;

// Small helpers the calculator forms share to show what their model hands back.
namespace tallymere {

// Shows text in edit unless it already shows it, so the caret and selection of an edit
// being typed in stay where they are.
void ShowText(QLineEdit* edit, const std::string& text);

// A result edit: read-only, with the window's background so the user sees at a glance
// which fields are typed and which are worked out.
void MarkResultEdit(QLineEdit* edit, bool readOnly = true);

// Gives the labels of a form's label columns one width (the widest label's, or at
// least minimumWidth), so the "$" and "%" beside the edits of separate grids line up.
void AlignLabelColumn(std::initializer_list<QLabel*> labels, int minimumWidth = 0);

} // namespace tallymere
