/*
 * Puts shown text, the result look and a common label width onto a form's widgets.
 */
#include "ui/platform/form/FormFields.h"

#include "ui/platform/services/NumberFormat.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

namespace tallymere {

void ShowText(QLineEdit* edit, const std::string& text)
{
    const QString t = ShownEditText(text);
    if (edit->text() != t)
        edit->setText(t);
}

void MarkResultEdit(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette p = edit->palette();
    // The colour comes from the application's palette, not the edit's own, so a call with readOnly
    // false brings the normal background back.
    p.setColor(QPalette::Base,
        QApplication::palette().color(readOnly ? QPalette::Window : QPalette::Base));
    edit->setPalette(p);
}

void AlignLabelColumn(std::initializer_list<QLabel*> labels, int minimumWidth)
{
    int width = minimumWidth;
    // The widest hint must be known before any label is set: hints of 80 and 120 with a minimum of
    // 100 give both labels 120.
    for (const QLabel* label : labels)
        width = std::max(width, label->sizeHint().width());
    for (QLabel* label : labels)
        label->setMinimumWidth(width);
}

} // namespace tallymere
