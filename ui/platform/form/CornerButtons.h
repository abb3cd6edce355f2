#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace tallymere {

class ConfigStore;

// The two icon buttons every calculator form has in its lower corners: the left one
// brings up the desktop calculator, the right one opens the form's help topic. The
// form's layout holds the two buttons; this gives them their icons, tooltips and
// actions. helpTopic is asked at each click, so a form that changes mode (mortgage or
// loan) opens the right topic.
// F1 anywhere in the form opens the same topic.
void SetUpCornerButtons(QWidget* form, QAbstractButton* calculatorButton,
    QAbstractButton* helpButton, const ConfigStore& store, std::function<int()> helpTopic);

} // namespace tallymere
