#include "print/dialogs/preview_window.h"

#include "print/dialogs/twips_geometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

// Window definition, twips.
constexpr int kClientWidth = 11820;
constexpr int kClientHeight = 8550;
constexpr int kPic2Left = 60, kPic2Top = 150, kPic2Width = 11460, kPic2Height = 7815;
constexpr int kPic1DesignWidth = 11400;
constexpr int kScrollBarWidth = 300;
constexpr int kHScrollHeight = 345;
// Millimetres the page moves for one notch of the mouse wheel.
constexpr int kWheelStepMm = 10;

const QColor kWindowGrey(0x80, 0x80, 0x80);
const QColor kGuideRed(0xFF, 0x00, 0x00);

// A circle outline (Shape2(0)).
class CircleOutline : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kGuideRed, 1));
        const int d = std::min(width(), height()) - 1;
        painter.drawEllipse(QRect((width() - d) / 2, (height() - d) / 2, d, d));
    }
};

QFrame* RedOutline(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid #FF0000; background: "
                                        "transparent; }")
                             .arg(name));
    return frame;
}

}  // namespace

PreviewWindow::PreviewWindow(UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Window), dialogs_(dialogs), forceQuit_([] { std::_Exit(0); })
{
    setObjectName(QStringLiteral("KVprintV"));
    setWindowTitle(QStringLiteral("プレビュー"));
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowGrey);
    setPalette(p);
    setAutoFillBackground(true);
    pixelsPerTwip_ = PixelsPerTwip(*this);

    pic2_ = new QFrame(this);
    pic2_->setObjectName(QStringLiteral("Pic2"));
    pic2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pic2_->setLineWidth(2);
    pic2_->setAutoFillBackground(true);
    pic1_ = new QLabel(pic2_);
    pic1_->setObjectName(QStringLiteral("Pic1"));
    pic1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pic1_->setAutoFillBackground(true);
    QPalette white = pic1_->palette();
    white.setColor(QPalette::Window, Qt::white);
    pic1_->setPalette(white);
    shape1_ = RedOutline(pic1_, QStringLiteral("Shape1"));
    shape2Box_ = RedOutline(pic1_, QStringLiteral("Shape2(1)"));
    shape2Circle_ = new CircleOutline(pic1_);
    shape2Circle_->setObjectName(QStringLiteral("Shape2(0)"));
    shape2Circle_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_->hide();

    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    hScroll_->setFocusPolicy(Qt::NoFocus);
    hScroll_->hide();

    waku_ = new QCheckBox(QStringLiteral("枠ガイド表示"), this);
    waku_->setObjectName(QStringLiteral("Chk_waku"));
    waku_->setChecked(true);
    waku_->setAutoFillBackground(true);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Cmd_ok"));
    ok_->setDefault(true);
    end_ = new QPushButton(QStringLiteral("ソフト強制終了"), this);
    end_->setObjectName(QStringLiteral("cmd_end"));
    QFont small(QStringLiteral("ＭＳ ゴシック"));
    small.setPointSizeF(8.25);
    end_->setFont(small);

    Place();

    setTabOrder(ok_, vScroll_);
    setTabOrder(vScroll_, waku_);
    setTabOrder(waku_, end_);

    connect(vScroll_, &QScrollBar::valueChanged, this, &PreviewWindow::Scrolled);
    connect(hScroll_, &QScrollBar::valueChanged, this, &PreviewWindow::Scrolled);
    connect(waku_, &QCheckBox::clicked, this, [this] { ShowGuides(waku_->isChecked() ? 1 : 0); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(end_, &QPushButton::clicked, this, &PreviewWindow::ForceQuitClicked);
    pic2_->installEventFilter(this);
    pic1_->installEventFilter(this);
}

int PreviewWindow::MmToPixels(double mm) const
{
    return int(std::lround(mm * kTwipsPerMm * pixelsPerTwip_));
}

void PreviewWindow::Place()
{
    const double f = pixelsPerTwip_;
    setFixedSize(TwipsToPixels(0, 0, kClientWidth, kClientHeight, f).size());
    const QRect screen = ScreenRect(*this);
    move(screen.left() + (screen.width() - width()) / 2,
         screen.top() + (screen.height() - height()) / 2);

    const QRect pic2 = TwipsToPixels(kPic2Left, kPic2Top, kPic2Width, kPic2Height, f);
    pic2_->setGeometry(pic2);
    // The page picture at A4 portrait proportions, in the top-left corner of the viewport.
    const int pageWidth = int(std::lround(kPic1DesignWidth * f));
    const int pageHeight = int(std::lround(kPic1DesignWidth * f * 297.0 / 210.0));
    pic1_->setGeometry(pic2_->contentsRect().left(), pic2_->contentsRect().top(), pageWidth,
                       pageHeight);

    const QRect shape2Circle = TwipsToPixels(675, 2115, 915, 870, f);
    const QRect shape2Box = TwipsToPixels(630, 585, 1050, 1140, f);
    shape2Circle_->setGeometry(shape2Circle);
    shape2Box_->setGeometry(shape2Box);
    shape1_->setGeometry(TwipsToPixels(0, 0, 645, 690, f));

    // Scroll ranges in millimetres of the viewport: the part of the page that does not fit.
    const double pxPerMm = kTwipsPerMm * f;
    const QRect inner = pic2_->contentsRect();
    const int vRange = int(std::lround((pageHeight - inner.height()) / pxPerMm));
    const int hRange = int(std::lround((pageWidth - inner.width()) / pxPerMm));
    vScroll_->setGeometry(pic2.right() + 1, pic2.top(), int(std::lround(kScrollBarWidth * f)),
                          pic2.height());
    vScroll_->setRange(0, std::max(0, vRange));
    vScroll_->setPageStep(std::max(1, vRange / 2));
    vScroll_->setSingleStep(std::max(1, vRange / 4));
    vScroll_->setEnabled(vRange > 0);
    hScroll_->setGeometry(TwipsToPixels(8370, kPic2Top + kPic2Height, 1485, kHScrollHeight, f));
    hScroll_->setRange(0, std::max(0, hRange));
    hScroll_->setPageStep(20);
    hScroll_->setSingleStep(5);
    hScroll_->setEnabled(hRange > 0);

    waku_->setGeometry(TwipsToPixels(135, 8100, 1860, 330, f));
    ok_->setGeometry(TwipsToPixels(5220, 8070, 1365, 405, f));
    end_->setGeometry(TwipsToPixels(10350, 8145, 1365, 285, f));
}

QSizeF PreviewWindow::PageMm() const
{
    const double pxPerMm = kTwipsPerMm * pixelsPerTwip_;
    return QSizeF(pic1_->width() / pxPerMm, pic1_->height() / pxPerMm);
}

double PreviewWindow::PixelsPerMm() const
{
    return kTwipsPerMm * pixelsPerTwip_ * devicePixelRatioF();
}

void PreviewWindow::ShowPage(const QImage& page)
{
    QPixmap picture = QPixmap::fromImage(page);
    picture.setDevicePixelRatio(devicePixelRatioF());
    pic1_->setPixmap(picture);
    exec();
}

void PreviewWindow::ShowGuides(int show)
{
    shape1_->move(0, 0);
    shape2Circle_->hide();
    shape2Box_->hide();
    bool visible = show != 0;
    switch (guide_.kind) {
    case 0: visible = false; break;
    case 1:
        shape1_->resize(MmToPixels(guide_.width + guide_.margin), MmToPixels(guide_.height));
        break;
    case 10:
        shape1_->resize(MmToPixels(100 - guide_.margin), MmToPixels(147 - guide_.margin));
        visible = true;
        shape2Circle_->show();
        shape2Box_->show();
        break;
    default: break;
    }
    shape1_->setVisible(visible);
    shape1_->raise();
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The print engine shows the hourglass while it draws; here the user acts.
    if (!arrowPushed_) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        arrowPushed_ = true;
    }
    ShowGuides(waku_->isChecked() ? 1 : 0);
}

void PreviewWindow::hideEvent(QHideEvent* event)
{
    if (arrowPushed_) {
        QApplication::restoreOverrideCursor();
        arrowPushed_ = false;
    }
    QDialog::hideEvent(event);
}

void PreviewWindow::Scrolled()
{
    const QRect inner = pic2_->contentsRect();
    pic1_->move(inner.left() - MmToPixels(hScroll_->value()),
                inner.top() - MmToPixels(vScroll_->value()));
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (watched == pic1_ || watched == pic2_)) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int notches = wheel->angleDelta().y() / 120;
        if (vScroll_->isEnabled() && notches != 0)
            vScroll_->setValue(vScroll_->value() - notches * kWheelStepMm);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::ForceQuitClicked()
{
    if (dialogs_.Confirm(QStringLiteral("ソフトを強制終了します"), kStyleOkCancelDefaultCancel))
        forceQuit_();
}

}  // namespace kv
