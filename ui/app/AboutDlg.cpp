/*
 * Builds the About box from a set of machine facts, either read from this computer or handed in by
 * the caller. The facts become display texts through FormatAboutTexts, and the constructor puts
 * them in the labels beside a picture, an icon and an enlarged product name. The form's widgets
 * exist only after setupUi, so everything else follows it.
 */
#include "ui/app/AboutDlg.h"

#include "ui/platform/form/FormWindow.h"

#include "ui/platform/services/MachineInfo.h"
#include "ui_AboutDlg.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace tallymere {

namespace {

// An SVG of the resources drawn at a height, its width from the picture's proportions.
QPixmap SvgPixmap(const QString& path, int height, qreal ratio)
{
    // A missing or unreadable picture gives a null pixmap, which leaves the label blank.
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSizeF natural = renderer.defaultSize();
    // A 200 x 100 drawing at height 170 becomes 340 wide; one without a height falls back to a
    // square.
    const int width
        = natural.height() > 0 ? qRound(height * natural.width() / natural.height()) : height;
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // Set after painting, so the drawing fills the real pixels: at ratio 2, 680 x 340 pixels then
    // show as 340 x 170.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : CAboutDlg(MachineInfo::Read(), parent)
{ }

CAboutDlg::CAboutDlg(const MachineFacts& facts, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CAboutDlg)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const qreal ratio = devicePixelRatioF();
    ui->pictureLabel->setPixmap(SvgPixmap(QStringLiteral(":/images/about.svg"), 170, ratio));
    QIcon icon = QApplication::windowIcon();
    // The bundled icon stands in only when the application has set none; if both are absent, the
    // label is hidden below.
    if (icon.isNull() && QFile::exists(QStringLiteral(":/icons/tallymere.svg")))
        icon = QIcon(QStringLiteral(":/icons/tallymere.svg"));
    ui->iconLabel->setPixmap(icon.pixmap(48, 48));
    ui->iconLabel->setVisible(!icon.isNull());

    QFont productFont = ui->productLabel->font();
    productFont.setBold(true);
    productFont.setPointSizeF(productFont.pointSizeF() * 1.6);
    ui->productLabel->setFont(productFont);

    const AboutTexts texts = FormatAboutTexts(facts);
    auto shown = [](const std::string& text) {
        // The core's texts are its own English words and figures; only those words are
        // translated here.
        if (text == kUnavailable)
            return tr("Unavailable");
        if (text == "Unknown")
            return tr("Unknown");
        return QString::fromStdString(text);
    };
    ui->processorTypeText->setText(shown(texts.processorType));
    ui->architectureText->setText(shown(texts.architecture));
    ui->memoryText->setText(shown(texts.memory));
    ui->diskText->setText(shown(texts.disk));

    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

// Defined here, where ui_AboutDlg.h makes Ui::CAboutDlg complete, as the unique_ptr needs to
// delete it.
CAboutDlg::~CAboutDlg() = default;

} // namespace tallymere
