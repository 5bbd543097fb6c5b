#pragma once
// KVprintV, the preview window: one printed page on the screen. The print engine draws
// the page on the preview page surface at the size of the page picture Pic1 (millimetres
// from its top-left corner, at the screen's real resolution); the window then shows it
// modally until OK. The window is made once at start-up and kept for the run.

#include "platform/user_dialogs.h"

#include <QDialog>
#include <QImage>
#include <QSizeF>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace kv {

// The paper-outline guide: kind 0 none, 1 an outline of width + margin by height
// (millimetres), 10 a postcard outline with its two extra marks; other kinds keep the
// outline's size.
struct PreviewGuide {
    int kind = 0;
    double width = 0;   // W
    double margin = 0;  // M
    double height = 0;  // H
};

class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(UserDialogs& dialogs, QWidget* parent = nullptr);

    // The page picture: its size in millimetres and the device pixels per millimetre
    // that the page is to be drawn with.
    QSizeF PageMm() const;
    double PixelsPerMm() const;

    void SetGuide(const PreviewGuide& guide) { guide_ = guide; }
    const PreviewGuide& Guide() const { return guide_; }

    // Shows the page modally; returns when the user closes the window.
    void ShowPage(const QImage& page);

    // Shape1 and the marks Shape2(0), Shape2(1) from the guide; show: Chk_waku's value.
    void ShowGuides(int show);

    // What "ソフト強制終了" does after the user confirmed; by default the program ends
    // at once.
    void SetForceQuit(std::function<void()> quit) { forceQuit_ = std::move(quit); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void Scrolled();
    void ForceQuitClicked();
    int MmToPixels(double mm) const;

    UserDialogs& dialogs_;
    PreviewGuide guide_;
    std::function<void()> forceQuit_;
    double pixelsPerTwip_ = 1;
    QFrame* pic2_ = nullptr;
    QLabel* pic1_ = nullptr;
    QFrame* shape1_ = nullptr;
    QWidget* shape2Circle_ = nullptr;
    QFrame* shape2Box_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QCheckBox* waku_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* end_ = nullptr;
    bool arrowPushed_ = false;
};

}  // namespace kv
