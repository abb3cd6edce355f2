/*
 * Checks a form's child widgets against lists of object names and hands the widgets back in list
 * order. The fault functions only collect texts, while the bind functions pass those texts to Stop
 * before any lookup, so no pointer they return is null.
 */
#include "ui/platform/form/EditBinding.h"

#include <QLineEdit>
#include <QSet>

namespace tallymere {

namespace {

// The form's widgets of type W with a name (Qt's own inner widgets, "qt_...", left out).
template <typename W> QList<W*> NamedChildren(const QWidget* form)
{
    QList<W*> named;
    for (W* w : form->findChildren<W*>()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            named.push_back(w);
    }
    return named;
}

template <typename W>
QStringList NameFaults(const QWidget* form, std::span<const char* const> names, const char* what)
{
    QStringList faults;
    QSet<QString> seen;
    for (const char* name : names) {
        const QString n = QString::fromUtf8(name);
        // Both checks run for each name, so a name given twice that the form lacks yields three
        // faults: missing, on two lines, missing again.
        if (seen.contains(n))
            faults << QStringLiteral("%1 \"%2\" is on two lines").arg(QLatin1String(what), n);
        seen.insert(n);
        if (!form->findChild<W*>(n))
            faults << QStringLiteral("no %1 \"%2\" in %3")
                          .arg(QLatin1String(what), n, form->metaObject()->className());
    }
    return faults;
}

void Stop(const QWidget* form, const QStringList& faults)
{
    if (faults.isEmpty())
        return;
    // qFatal does not return, so a caller goes on only when the list was empty.
    qFatal("%s: the widgets and the edit table differ: %s", form->metaObject()->className(),
        qPrintable(faults.join(QStringLiteral("; "))));
}

} // namespace

QStringList EditBindingFaults(const QWidget* form, std::span<const char* const> editNames,
    std::span<const char* const> alsoBound)
{
    QStringList faults = NameFaults<QLineEdit>(form, editNames, "edit");
    QSet<QString> named;
    for (const auto names : { editNames, alsoBound }) {
        for (const char* name : names)
            named.insert(QString::fromUtf8(name));
    }
    // The opposite direction: typeable edits that no name covers. Names in alsoBound only excuse
    // an edit here; they are not themselves looked up in the form.
    for (const QLineEdit* edit : NamedChildren<QLineEdit>(form)) {
        if (!edit->isReadOnly() && !named.contains(edit->objectName()))
            faults << QStringLiteral("the edit \"%1\" is on no line").arg(edit->objectName());
    }
    return faults;
}

QStringList SpinBindingFaults(const QWidget* form, std::span<const char* const> spinNames)
{
    return NameFaults<CSpinButton>(form, spinNames, "spin");
}

std::vector<QLineEdit*> BindEdits(
    QWidget* form, std::span<const char* const> editNames, std::span<const char* const> alsoBound)
{
    Stop(form, EditBindingFaults(form, editNames, alsoBound));
    std::vector<QLineEdit*> edits;
    // One entry a name, in the same order, because BoundEdits indexes this vector by field number.
    for (const char* name : editNames)
        edits.push_back(form->findChild<QLineEdit*>(QString::fromUtf8(name)));
    return edits;
}

std::vector<CSpinButton*> BindSpins(QWidget* form, std::span<const char* const> spinNames)
{
    Stop(form, SpinBindingFaults(form, spinNames));
    std::vector<CSpinButton*> spins;
    // BoundSpinButtons pairs entry i with line i, so the order must stay that of spinNames.
    for (const char* name : spinNames)
        spins.push_back(form->findChild<CSpinButton*>(QString::fromUtf8(name)));
    return spins;
}

} // namespace tallymere
