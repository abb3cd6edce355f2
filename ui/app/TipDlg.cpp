#include "ui/app/TipDlg.h"

#include "ui/platform/form/FormWindow.h"

#include "core/document/ConfigStore.h"
#include "core/support/FileAccess.h"
#include "ui/platform/services/ShellServices.h"
#include "ui/platform/services/ShippedIcon.h"
#include "ui/platform/services/Translations.h"
#include "ui_TipDlg.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>

#include <limits>

namespace tallymere {

namespace {

constexpr int kBitmapSize = 48; // the drawn height and width of the picture, in pixels
constexpr int kPictureMargin = 10;

// Drops the line end, then tries UTF-8. The byte 0xE9 followed by a space is not valid UTF-8, for
// instance, so such a line is decoded again as a whole, as Latin-1, and shows é.
QString TipLineText(const std::string& line)
{
    std::string_view text = line;
    // The file is read as bytes; a CR LF line end counts as one line end.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder runs when its result is converted to a QString, so the type must be spelled out
    // here; with auto, hasError() below would be asked before any decoding.
    QString decoded = utf8.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    // A file saved in a single-byte code page is shown as such rather than with marks.
    if (utf8.hasError())
        decoded = QString::fromLatin1(text.data(), qsizetype(text.size()));
    return decoded;
}

// Far more than any tips file; a larger one is not read.
constexpr std::uint64_t kMaxTipsBytes = 4 * 1024 * 1024;

} // namespace

CTipDlg::CTipDlg(ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CTipDlg)
    , store(store)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The tip lies on the page colour (white in the desktop's look), in its text colour.
    for (QWidget* page : { static_cast<QWidget*>(ui->tipFrame), static_cast<QWidget*>(ui->tipLabel),
             static_cast<QWidget*>(ui->tipScroll) }) {
        page->setBackgroundRole(QPalette::Base);
        page->setForegroundRole(QPalette::Text);
    }
    ui->tipFrame->setAutoFillBackground(true);
    ui->tipLabel->setAutoFillBackground(true);
    // A long tip scrolls inside the page rather than being cut off.
    ui->tipScroll->viewport()->setAutoFillBackground(false);
    ui->tipLabel->setContentsMargins(kPictureMargin + 4, 6, kPictureMargin + 4, kPictureMargin);
    ui->tipScroll->setMinimumSize(400, 110);
    // A long word (an address) is cut at the edge rather than widening the form.
    ui->tipLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // Drawn at the build at 1x and 2x; the SVG only at another scale.
    bitmap = ShippedIcon(QStringLiteral("images/tip"), OneAndTwoTimes(kBitmapSize));
    ui->pictureArea->setFixedHeight(kBitmapSize + 2 * kPictureMargin);
    ui->pictureArea->installEventFilter(this);

    connect(ui->nextTipButton, &QPushButton::clicked, this, &CTipDlg::NextTip);
    connect(ui->closeButton, &QPushButton::clicked, this, &CTipDlg::CloseAndStore);

    ui->showOnStartupCheck->setChecked(store.GetInt("Tip", "StartUp", 0) == 0);
    std::int64_t position = store.GetInt("Tip", "FilePos", 0);

    // The tips in the language of the texts (tips.fr.txt), the English ones otherwise.
    QString path;
    if (TextLanguage() != QLatin1String("en"))
        path = ShellServices::FindDataFile(QStringLiteral("tips.%1.txt").arg(TextLanguage()));
    if (path.isEmpty())
        path = ShellServices::FindDataFile(QStringLiteral("tips.txt"));
    Bytes bytes;
    if (path.isEmpty()
        || !ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxTipsBytes, bytes).ok()) {
        tipText = tr("Tips file does not exist in the prescribed directory");
        ui->nextTipButton->setEnabled(false);
        ShowTip();
        return;
    }
    tips.assign(bytes.begin(), bytes.end());
    reader.emplace(tips);

    // An edited file is read again from its start.
    const QDateTime modified = QFileInfo(path).lastModified();
    const std::string stamp = TimeStampText(modified.isValid() ? modified.toSecsSinceEpoch() : 0);
    if (stamp != store.GetText("Tip", "TimeStamp", "")) {
        store.WriteText("Tip", "TimeStamp", stamp);
        position = 0;
    }
    if (!reader->Seek(position))
        ShowTroubleMessage();
    else
        ReadNextTip();
    ShowTip();
}

CTipDlg::~CTipDlg()
{
    if (reader) {
        // The position has 64 bits and the setting 32, so a larger value is stored as 2147483647
        // rather than wrapping. The file limit of 4194304 bytes keeps real positions far below
        // that.
        const std::int64_t position = reader->Position();
        store.WriteInt("Tip", "FilePos",
            static_cast<std::int32_t>(
                std::min<std::int64_t>(position, std::numeric_limits<std::int32_t>::max())));
        reader.reset();
    }
}

bool CTipDlg::ShowOnStartup() const
{
    return ui->showOnStartupCheck->isChecked();
}

void CTipDlg::NextTip()
{
    if (!reader)
        return;
    ReadNextTip();
    ShowTip();
}

void CTipDlg::ReadNextTip()
{
    const TipReader::Result result = reader->Next();
    switch (result.status) {
    case TipReader::Status::Tip:
        tipText = TipLineText(result.tip);
        break;
    case TipReader::Status::NoTip:
        tipText.clear();
        break;
    }
}

void CTipDlg::ShowTip()
{
    ui->tipLabel->setText(tipText);
}

void CTipDlg::ShowTroubleMessage()
{
    // A failed seek is reported from the constructor, while the dialog is still hidden, so the
    // message box then belongs to the parent.
    QMessageBox::warning(
        isVisible() ? this : parentWidget(), tr("Tallymere"), tr("Trouble reading the tips file"));
}

void CTipDlg::CloseAndStore()
{
    accept();
    store.WriteInt("Tip", "StartUp", ui->showOnStartupCheck->isChecked() ? 0 : 1);
}

bool CTipDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Qt lets a widget be painted only during its own paint event, which is when this filter runs.
    // Returning true keeps the widget's own painting from following.
    if (watched == ui->pictureArea && event->type() == QEvent::Paint) {
        PaintPictureArea();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CTipDlg::PaintPictureArea()
{
    QWidget* area = ui->pictureArea;
    QPainter painter(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area->rect(), area->palette().color(QPalette::Base));

    const QRect picture(kPictureMargin, kPictureMargin, kBitmapSize, kBitmapSize);
    bitmap.paint(&painter, picture);

    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    painter.setFont(font);
    painter.setPen(area->palette().color(QPalette::Text));
    const QRect heading(picture.right() + 1 + kPictureMargin, picture.top(),
        area->width() - picture.right() - 2 * kPictureMargin, picture.height());
    painter.drawText(
        heading, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tr("Did you know..."));

    painter.setPen(area->palette().color(QPalette::Mid));
    painter.drawLine(
        heading.left(), area->height() - 1, area->width() - kPictureMargin, area->height() - 1);
}

} // namespace tallymere
