#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "core/tools/SavingsModel.h"

namespace Ui {
class CSavingsOptionDlg;
}

namespace tallymere {

class FormHost;
class ConfigStore;
struct CCorvaleDoc;

// Context number of the savings and effective-rate help topic.
inline constexpr int kSavingsHelpTopic = 5003;

// Form "Select Option", the view's "&Savings" command: four buttons lead to the
// effective annual rate and the three savings projections. It stays open underneath
// while a calculator runs; each calculator reads its fields from the document and
// writes them back only when it is closed with "&Finished".
class CSavingsOptionDlg : public QDialog
{
    Q_OBJECT

public:
    CSavingsOptionDlg(CCorvaleDoc& doc, ConfigStore& store, QWidget* parent = nullptr);
    ~CSavingsOptionDlg() override;

    // Runs after a calculator's figures were written into the document (the view saves
    // the document to the store).
    std::function<void()> figuresStored;

    void RunEffectiveRate();
    void RunSavings(SavingsMode mode);

private:
    void TakeBackFocus();

    std::unique_ptr<Ui::CSavingsOptionDlg> ui;
    CCorvaleDoc& doc;
    ConfigStore& store;
};

// The view's "&Savings" command.
void RunSavingsCommand(FormHost& host);

} // namespace tallymere
