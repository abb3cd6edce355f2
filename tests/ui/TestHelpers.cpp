#include "TestHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tallymere::test {

struct ModalAnswerer::Impl
{
    std::function<void(QDialog*)> handler;
    QStringList texts;
    QTimer timer;
};

ModalAnswerer::ModalAnswerer(std::function<void(QDialog*)> handler)
    : impl(new Impl)
{
    impl->handler = std::move(handler);
    impl->timer.setInterval(20);
    QObject::connect(&impl->timer, &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            impl->texts << box->text();
            QAbstractButton* b = box->defaultButton()
                ? static_cast<QAbstractButton*>(box->defaultButton())
                : box->buttons().value(0);
            if (b)
                b->click();
            else
                box->reject();
            return;
        }
        if (auto* dlg = qobject_cast<QDialog*>(w)) {
            if (impl->handler)
                impl->handler(dlg);
            else
                dlg->reject();
        }
    });
    impl->timer.start();
}

ModalAnswerer::~ModalAnswerer()
{
    delete impl;
}

QStringList ModalAnswerer::texts() const
{
    return impl->texts;
}
int ModalAnswerer::count() const
{
    return int(impl->texts.size());
}

void LeaveField(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

} // namespace tallymere::test
