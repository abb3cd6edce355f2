#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/app/TipReader.h"

namespace Ui {
class CTipDlg;
}

namespace tallymere {

class ConfigStore;

// "Tip of the Day": one tip of "tips.txt" at a time. Creating the form reads
// the "Tip" settings and the first tip; destroying it stores where reading stopped, so
// the next showing brings the next tip (even when the form was never shown).
class CTipDlg : public QDialog
{
    Q_OBJECT

public:
    CTipDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CTipDlg() override;

    // Whether the form is to be shown at start-up (the check box).
    bool ShowOnStartup() const;
    // The tip on display, without its line end.
    QString TipText() const { return tipText; }

    // "&Next Tip".
    void NextTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseAndStore();
    void ReadNextTip();
    void ShowTip();
    void ShowTroubleMessage();
    void PaintPictureArea();

    std::unique_ptr<Ui::CTipDlg> ui;
    ConfigStore& store;
    QString tipText;
    std::string tips; // the tips file's bytes
    std::optional<TipReader> reader; // over tips, when the file was read
    QIcon bitmap;
};

} // namespace tallymere
